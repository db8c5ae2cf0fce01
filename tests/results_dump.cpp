// Prints, for a fixed series of character sheets, every school run's result texts or its failure
// message, one line per sheet. Two builds agree digit for digit when their outputs are equal.
//   results_dump [sheet count]

#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/character_sheets.h"
#include "calc/failure.h"
#include "calc/runs.h"

int main(int argc, char** argv) {
    using namespace vrel;
    const long count = argc > 1 ? std::strtol(argv[1], nullptr, 10) : 20000;
    testing::SheetGenerator generator(1332);
    for (long n = 0; n < count; ++n) {
        const testing::CharacterSheet sheet = generator.next();
        FieldStore fields;
        fields.setText(kIntelligenceField, std::to_string(sheet.statistics.intelligence));
        fields.setText(kWisdomField, std::to_string(sheet.statistics.wisdom));
        fields.setText(kLevelField, std::to_string(sheet.statistics.level));
        for (const SchoolInfo& school : kSchools) {
            if (school.powerField.empty())
                continue;
            fields.setText(school.powerField, std::to_string(sheet.of(school.school).power));
            fields.setText(school.resistanceField,
                           std::to_string(sheet.of(school.school).resistance));
        }
        std::string line;
        for (const InputField& input : kInputFields) line += fields.text(input.field) + ' ';
        for (const SchoolInfo& school : kSchools) {
            line += '|';
            try {
                runSchool(school.school, fields);
            } catch (const Failure& failure) {
                line += withFullStop(failure.message());
            }
            for (const Spell& spell : spellsOf(school.school)) {
                line +=
                    ' ' + fields.text(spell.minimumField) + ' ' + fields.text(spell.maximumField);
            }
        }
        std::puts(line.c_str());
    }
    return 0;
}
