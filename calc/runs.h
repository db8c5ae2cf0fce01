#pragma once

// The calculation runs: each reads the input fields it needs as integers, evaluates the spells of
// its school and writes every result as decimal text into its field, top row first, minimum
// before maximum. A run keeps no state: fields are its only input and output. The first
// Failure ends the run and propagates to whoever started it; fields written before it keep their
// new texts, the failing field and every later one keep their old texts.

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "calc/spell_table.h"

namespace vrel {

// The two operations a run needs on the window's fields, named by their control names.
class FieldAccess {
  public:
    virtual ~FieldAccess() = default;
    virtual std::string text(std::string_view field) const = 0;
    virtual void setText(std::string_view field, std::string_view text) = 0;
};

// Hashes field names so that maps keyed by std::string can be searched with a std::string_view.
struct FieldNameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
        return std::hash<std::string_view>{}(name);
    }
};

template <class Value>
using FieldMap = std::unordered_map<std::string, Value, FieldNameHash, std::equal_to<>>;

// A plain store of named fields, holding the window's initial texts from construction.
// Reading a field that was never set gives the empty text.
class FieldStore final : public FieldAccess {
  public:
    FieldStore();
    std::string text(std::string_view field) const override;
    void setText(std::string_view field, std::string_view text) override;

  private:
    FieldMap<std::string> texts_;
};

// The run of one school of kAllSchoolsRunOrder. Reads, in order: the statistics of its family
// (Fire, Water, Necromancy: Intelligence; Earth: Wisdom; Air: Wisdom then Intelligence; Light:
// Wisdom then Level), then its power, then its resistance. Everything that can fail before the
// first result (conversions, P / R, and for Light W / (2L + 20)) is done before any write.
// School::Arcane runs the Arcane row alone (Intelligence only), as runAllSchools does first.
void runSchool(School school, FieldAccess& fields);

// Starts the run of one school; the window passes one that clicks the school's hidden button.
using SchoolRunStarter = std::function<void(School)>;

// Converts Intelligence, writes the Arcane minimum then maximum, then starts the school runs in
// kAllSchoolsRunOrder through startSchoolRun (by default: runSchool on the same fields).
void runAllSchools(FieldAccess& fields);
void runAllSchools(FieldAccess& fields, const SchoolRunStarter& startSchoolRun);

}  // namespace vrel
