#pragma once

#include <initializer_list>
#include <set>
#include <string>

#include "calc/spell_table.h"

namespace vrel::testing {

// The names of every minimum and maximum field of the given schools.
inline std::set<std::string> resultFieldsOf(std::initializer_list<School> schools) {
    std::set<std::string> fields;
    for (School school : schools) {
        for (const Spell& spell : spellsOf(school)) {
            fields.emplace(spell.minimumField);
            fields.emplace(spell.maximumField);
        }
    }
    return fields;
}

}  // namespace vrel::testing
