// Feeds arbitrary bytes as the input texts of the all-schools run and checks what a user could
// see afterwards: the result fields and the failure message.
//
// Input format: the bytes are split on '\n' into the texts of kInputFields, in table order; the
// last field takes everything after the 14th '\n' (newlines included), and fields left without
// a piece keep their initial texts. Any other byte, NUL included, belongs to a text.
//
// Besides the sanitizers, it checks:
//  - the text-to-integer rule against a second, independent reading of the rule;
//  - every result field holds either its untouched marker or a plain decimal int64 text;
//  - each school run on its own fails exactly when its inputs say it must, with the right
//    message; the all-schools run leaves each school's fields as that school's own run does, up
//    to the first failure, whose message it ends with, and touches nothing after it;
//  - min <= max or min >= max as the sign of the scale factor says (rounding is monotonic);
//  - on x86, every result against the x87's own long double, which is the format emulated.

#include <algorithm>
#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calc/failure.h"
#include "calc/integer_text.h"
#include "calc/runs.h"
#include "calc/spell_table.h"

namespace {

using namespace vrel;

// Written into every result field before a run. A field that still holds it afterwards was not
// written, which is how the checks tell where a run stopped.
constexpr std::string_view kUntouched = "untouched";

// Prints the broken invariant and its detail to stderr, then aborts, so the fuzzing engine keeps
// the input as a crash. The detail is printed with an explicit length because a string_view need
// not end in NUL.
[[noreturn]] void fail(const char* what, std::string_view detail = {}) {
    std::fprintf(stderr, "invariant broken: %s [%.*s]\n", what, static_cast<int>(detail.size()),
                 detail.data());
    std::abort();
}

// Used for every invariant below. When the condition is false it never returns.
void check(bool condition, const char* what, std::string_view detail = {}) {
    if (!condition)
        fail(what, detail);
}

// The integer rule, written again from its description and in a different way: strip, then
// match the whole remainder against one digit class, then count significant digits.
std::optional<std::int32_t> referenceInteger(std::string_view text) {
    // Only ASCII spaces are skipped, and only at the front. An empty or all-space text is refused
    // here; "  25" continues as "25".
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos)
        return std::nullopt;
    std::string_view rest = text.substr(start);
    bool negative = false;
    // At most one sign is taken. A second one is left for the digit check, which then refuses
    // "--25".
    if (rest.front() == '-' || rest.front() == '+') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    bool hex = false;
    // The one-character prefixes are tested first. "0x$19" loses "0x" and then fails on '$', and
    // "0x" alone leaves nothing and fails below.
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
        hex = true;
        rest.remove_prefix(1);
    } else if (rest.starts_with("0x") || rest.starts_with("0X")) {
        hex = true;
        rest.remove_prefix(2);
    }
    const std::string_view digitClass = hex ? "0123456789abcdefABCDEF" : "0123456789";
    // The whole remainder must be digits of the class, so "25 " and "1.5" fail here.
    if (rest.empty() || rest.find_first_not_of(digitClass) != std::string_view::npos)
        return std::nullopt;
    // Strips leading zeros. The min covers an all-zero remainder, where find gives npos:
    // "$00000000" becomes empty and reads as 0.
    rest.remove_prefix(std::min(rest.find_first_not_of('0'), rest.size()));
    // More than eight hex or ten decimal significant digits is out of range whatever the value.
    // This also keeps the uint64 accumulation far from overflow.
    if (rest.size() > (hex ? 8u : 10u))
        return std::nullopt;
    const std::uint64_t base = hex ? 16 : 10;
    std::uint64_t magnitude = 0;
    for (char c : rest) {
        // Uppercase letters sit at indices 16 to 21 of the class, so subtracting 6 gives 10 to 15:
        // 'C' is at 18 and reads as 12.
        const std::uint64_t digit = digitClass.find(c);  // "A".."F" come after "a".."f"
        magnitude = magnitude * base + (digit < 16 ? digit : digit - 6);
    }
    // A hex text is a 32-bit pattern and its negation wraps: "-$FFFFFFFF" gives 0u - 0xFFFFFFFF =
    // 1.
    if (hex) {
        const auto pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // The decimal range is checked after the sign is applied, so "-2147483648" passes while
    // "2147483648" does not.
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < INT32_MIN || value > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

// Accepts only canonical decimal text: an optional minus, and no leading zero except in "0"
// itself. A '+' fails because from_chars refuses it, and a value beyond int64 fails through its
// error code.
std::optional<std::int64_t> plainInt64(std::string_view text) {
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    if (digits.empty() || (digits.front() == '0' && text.size() > 1))
        return std::nullopt;  // "", "-", "-0", "007"
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// The failure the run threw, if any, and every result text, minimum then maximum per spell, so
// spell i owns entries 2i and 2i+1.
struct Outcome {
    std::optional<Failure> failure;
    std::vector<std::string> results;  // every result field, in kSpells order
};

// Builds a fresh store holding the inputs and the untouched markers, then runs. Only Failure is
// caught; any other exception escapes and ends the fuzz run. Afterwards it checks that the inputs
// are unchanged and that every result is a marker or canonical int64 text.
template <typename Run>
Outcome runOn(const std::array<std::string, kInputFields.size()>& inputs, Run run) {
    FieldStore fields;
    for (std::size_t i = 0; i < inputs.size(); ++i)
        fields.setText(kInputFields[i].field, inputs[i]);
    for (const Spell& spell : kSpells) {
        fields.setText(spell.minimumField, kUntouched);
        fields.setText(spell.maximumField, kUntouched);
    }
    Outcome outcome;
    try {
        run(fields);
    } catch (const Failure& failure) {
        outcome.failure = failure;
    }
    for (std::size_t i = 0; i < inputs.size(); ++i)
        check(fields.text(kInputFields[i].field) == inputs[i], "a run changed an input field");
    for (const Spell& spell : kSpells) {
        for (std::string_view field : {spell.minimumField, spell.maximumField}) {
            std::string text = fields.text(field);
            check(text == kUntouched || plainInt64(text).has_value(),
                  "a result field is not a plain int64 text", text);
            outcome.results.push_back(std::move(text));
        }
    }
    return outcome;
}

// Finds a field's text by its position in kInputFields. Any other name aborts, so fieldsReadBy
// must name input fields only.
std::string_view inputText(const std::array<std::string, kInputFields.size()>& inputs,
                           std::string_view field) {
    for (std::size_t i = 0; i < kInputFields.size(); ++i) {
        if (kInputFields[i].field == field)
            return inputs[i];
    }
    fail("unknown input field", field);
}

// The fields a school run converts, in the order it converts them.
std::vector<std::string_view> fieldsReadBy(School school) {
    const SchoolInfo& info = schoolInfo(school);
    // The order matters: checkSchoolRun expects the failure to name the first unreadable field in
    // this list, and it takes power and resistance as the last two values read.
    switch (school) {
        case School::Arcane:
            return {kIntelligenceField};
        case School::Air:
            return {kWisdomField, kIntelligenceField, info.powerField, info.resistanceField};
        case School::Light:
            return {kWisdomField, kLevelField, info.powerField, info.resistanceField};
        case School::Earth:
            return {kWisdomField, info.powerField, info.resistanceField};
        default:
            return {kIntelligenceField, info.powerField, info.resistanceField};
    }
}

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
// Defined only where long double is the x87 format with its 64-bit mantissa. It enables the exact
// comparison block in checkSchoolRun.
#define VREL_FUZZ_X87 1
// The formula in x87 arithmetic (Linux starts it at 64-bit precision, round to nearest even);
// nullopt when the truncated value is outside the int64 range.
std::optional<std::int64_t> x87Result(const Spell& spell, int base, long double intelligence,
                                      long double wisdom, std::int32_t levelDivisor,
                                      long double ratio) {
    const SchoolInfo& info = schoolInfo(spell.school);
    const long double k = spell.divisor;
    long double value = 0;
    switch (info.family) {
        case FormulaFamily::OneStatistic:
            value =
                ((info.statistic == Statistic::Wisdom ? wisdom : intelligence) / k + base) * ratio;
            break;
        case FormulaFamily::TwoStatistics:
            value = ((intelligence / k + base) + wisdom / k) * ratio;
            break;
        case FormulaFamily::LevelScaled:
            value =
                ((wisdom / 16 + base) * ratio) * (wisdom / static_cast<long double>(levelDivisor));
            break;
        case FormulaFamily::Unscaled:
            value = intelligence / k + base;
            break;
    }
    // Truncates toward zero. The negated range test also refuses NaN and infinities, and 2^63
    // itself is refused because the int64 maximum is 2^63 - 1.
    value = std::trunc(value);
    if (!(value >= -0x1p63L && value < 0x1p63L))
        return std::nullopt;
    return static_cast<std::int64_t>(value);
}
#endif

// Gives -1, 0 or 1.
int sign(std::int64_t value) {
    return (value > 0) - (value < 0);
}

std::size_t resultIndex(const Spell& spell) {
    // The spell must be an element of kSpells, because its position comes from pointer arithmetic
    // on that array.
    return 2 * static_cast<std::size_t>(&spell - kSpells.data());
}

// Checks one school run on its own against what its inputs say.
void checkSchoolRun(School school, const std::array<std::string, kInputFields.size()>& inputs,
                    const Outcome& outcome) {
    // Values are kept in fieldsReadBy order, which the power, resistance, wisdom and level lookups
    // below rely on.
    std::vector<std::int32_t> values;
    for (std::string_view field : fieldsReadBy(school)) {
        const std::string_view text = inputText(inputs, field);
        const std::optional<std::int32_t> value = referenceInteger(text);
        // Conversions come before writes, so the first unreadable text must be the one reported,
        // and the school must have written nothing.
        if (!value) {
            check(outcome.failure.has_value() &&
                      outcome.failure->kind() == FailureKind::NotAnInteger &&
                      outcome.failure->message() == Failure::notAnInteger(text).message(),
                  "the first unreadable input is not the one reported", text);
            for (const Spell& spell : spellsOf(school))
                check(outcome.results[resultIndex(spell)] == kUntouched &&
                          outcome.results[resultIndex(spell) + 1] == kUntouched,
                      "a conversion failure came after a write");
            return;
        }
        values.push_back(*value);
    }

    // The product of the divisions' signs, used at the end to decide whether minimum <= maximum or
    // minimum >= maximum.
    int scaleSign = 1;
    if (school != School::Arcane) {
        const std::int32_t power = values[values.size() - 2];
        const std::int32_t resistance = values.back();
        std::optional<FailureKind> expected;
        // Follows IEEE division: 0/0 is an invalid operation, while any other value over 0 is a
        // division by zero.
        if (resistance == 0)
            expected = power == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero;
        scaleSign = sign(power) * sign(resistance);
        if (!expected && school == School::Light) {
            const std::int32_t wisdom = values[0];
            // Computed in unsigned arithmetic so that it wraps as 32-bit arithmetic does. For
            // example, level -10 gives 2*(-10)+20 = 0, a zero divisor.
            const auto divisor =
                static_cast<std::int32_t>(2u * static_cast<std::uint32_t>(values[1]) + 20u);
            if (divisor == 0)
                expected =
                    wisdom == 0 ? FailureKind::InvalidOperation : FailureKind::DivisionByZero;
            scaleSign *= sign(wisdom) * sign(divisor);
        }
        if (expected) {
            check(outcome.failure && outcome.failure->kind() == *expected,
                  "a zero divisor did not give the expected failure");
            for (const Spell& spell : spellsOf(school))
                check(outcome.results[resultIndex(spell)] == kUntouched,
                      "a field was written before a divisor failure");
            return;
        }
    }

#ifdef VREL_FUZZ_X87
    {
        // Gives the converted value of a field this school reads, and 0 for a field it does not
        // read.
        const auto valueOf = [&](std::string_view field) -> std::int32_t {
            const std::vector<std::string_view> read = fieldsReadBy(school);
            const auto found = std::find(read.begin(), read.end(), field);
            return found == read.end() ? 0 : values[static_cast<std::size_t>(found - read.begin())];
        };
        const SchoolInfo& info = schoolInfo(school);
        // Arcane reads no power or resistance, so its ratio is set to 0 rather than computed by a
        // division.
        const long double ratio = school == School::Arcane
                                      ? 0.0L
                                      : static_cast<long double>(valueOf(info.powerField)) /
                                            static_cast<long double>(valueOf(info.resistanceField));
        // The same wrapping 32-bit divisor as for Light above.
        const auto levelDivisor =
            static_cast<std::int32_t>(2u * static_cast<std::uint32_t>(valueOf(kLevelField)) + 20u);
        // Once one result has left the int64 range, every later field is expected to be untouched,
        // as a run that stops at that point leaves them.
        bool overflowed = false;
        for (const Spell& spell : spellsOf(school)) {
            for (const auto& [base, index] :
                 {std::pair{spell.minimumBase, resultIndex(spell)},
                  std::pair{spell.maximumBase, resultIndex(spell) + 1}}) {
                const std::string& text = outcome.results[index];
                const std::optional<std::int64_t> expected =
                    overflowed ? std::nullopt
                               : x87Result(spell, base, valueOf(kIntelligenceField),
                                           valueOf(kWisdomField), levelDivisor, ratio);
                overflowed = overflowed || !expected;
                check(expected ? text == std::to_string(*expected) : text == kUntouched,
                      "a result differs from the x87's",
                      std::string(spell.displayName) + ": " + text);
            }
        }
        // An out-of-range result and an InvalidOperation failure must occur together.
        check(overflowed == (outcome.failure.has_value() &&
                             outcome.failure->kind() == FailureKind::InvalidOperation),
              "an int64 overflow and the failure disagree");
    }
#endif

    // Only Light can leave the int64 range; a row that did is the last one written.
    if (outcome.failure) {
        // After the divisor cases have returned, the only failure left is Light's int64 overflow.
        check(school == School::Light && outcome.failure->kind() == FailureKind::InvalidOperation,
              "an unexpected failure", outcome.failure->message());
        // Checks that the maximum of the school's first spell was left untouched when the run
        // failed.
        check(outcome.results[resultIndex(spellsOf(school)[0]) + 1] == kUntouched,
              "the failed maximum was written");
    }
    for (const Spell& spell : spellsOf(school)) {
        const std::string& minimumText = outcome.results[resultIndex(spell)];
        const std::string& maximumText = outcome.results[resultIndex(spell) + 1];
        // On failure, a spell with either field untouched was not finished, so it has no pair to
        // compare.
        if (outcome.failure && (minimumText == kUntouched || maximumText == kUntouched))
            continue;
        // Every text that is not a marker passed plainInt64 in runOn, so both hold values here.
        const std::int64_t minimum = *plainInt64(minimumText);
        const std::int64_t maximum = *plainInt64(maximumText);
        if (school != School::Light) {
            // Results of schools other than Light must lie strictly within ±7e17.
            constexpr std::int64_t kBound = 700'000'000'000'000'000;
            check(minimum > -kBound && minimum < kBound && maximum > -kBound && maximum < kBound,
                  "a non-Light result beyond 7e17", minimumText + " " + maximumText);
        }
        // A positive scale keeps minimum <= maximum, a negative one reverses it, and a zero scale
        // forces both to 0.
        const bool ordered = scaleSign > 0   ? minimum <= maximum
                             : scaleSign < 0 ? minimum >= maximum
                                             : minimum == 0 && maximum == 0;
        check(ordered, "minimum and maximum disagree with the sign of the scale",
              std::string(spell.displayName) + ": " + minimumText + " " + maximumText);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::array<std::string, kInputFields.size()> inputs;
    // Fields that the input does not reach keep their initial texts.
    for (std::size_t i = 0; i < inputs.size(); ++i) inputs[i] = kInputFields[i].initialText;
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        // The last field is not split, so it keeps any further newlines. For example, "12\n$1F"
        // fills field 0 with "12" and field 1 with "$1F".
        const std::size_t newline =
            i + 1 < inputs.size() ? rest.find('\n') : std::string_view::npos;
        inputs[i] = rest.substr(0, newline);
        if (newline == std::string_view::npos)
            break;
        rest.remove_prefix(newline + 1);
    }

    // Each input text is also checked against the reference rule on its own, whether or not a run
    // reads it.
    for (const std::string& text : inputs) {
        const std::optional<std::int32_t> expected = referenceInteger(text);
        check(parseInteger(text) == expected, "parseInteger disagrees with the rule", text);
        // convertInteger must return the rule's value, or throw the NotAnInteger failure that
        // quotes this text when the rule refuses it.
        try {
            check(convertInteger(text) == expected, "convertInteger accepted a bad text", text);
        } catch (const Failure& failure) {
            check(!expected && failure.message() == Failure::notAnInteger(text).message(),
                  "convertInteger failed on a good text", text);
        }
    }

    // One outcome per step: Arcane first, then kAllSchoolsRunOrder, the same order the step index
    // below assumes.
    std::vector<Outcome> alone;
    const auto runAlone = [&](School school) {
        Outcome outcome = runOn(inputs, [school](FieldAccess& fields) {
            if (school == School::Arcane) {
                // The Arcane row has no run of its own; the all-schools run stopped right after
                // it gives the same fields.
                runAllSchools(fields, [](School) {});
            } else {
                runSchool(school, fields);
            }
        });
        checkSchoolRun(school, inputs, outcome);
        alone.push_back(std::move(outcome));
    };
    runAlone(School::Arcane);
    for (School school : kAllSchoolsRunOrder) runAlone(school);

    // Runs the whole chain once on the same inputs, for comparison with the single-school
    // outcomes.
    const Outcome all = runOn(inputs, [](FieldAccess& fields) { runAllSchools(fields); });
    bool ended = false;
    // Up to and including the first school that failed, each field must match that school's own
    // run. After it, every field must be untouched.
    for (std::size_t step = 0; step < alone.size(); ++step) {
        const School school = step == 0 ? School::Arcane : kAllSchoolsRunOrder[step - 1];
        for (const Spell& spell : spellsOf(school)) {
            for (std::size_t i : {resultIndex(spell), resultIndex(spell) + 1}) {
                check(all.results[i] == (ended ? std::string(kUntouched) : alone[step].results[i]),
                      "the all-schools run wrote a field unlike the school's own run",
                      spell.displayName);
            }
        }
        // The first failing school ends the comparison, and the chain's failure must equal it in
        // kind and message.
        if (!ended && alone[step].failure) {
            ended = true;
            check(all.failure && all.failure->kind() == alone[step].failure->kind() &&
                      all.failure->message() == alone[step].failure->message(),
                  "the all-schools run did not end with the first school failure");
        }
    }
    if (!ended)
        check(!all.failure, "the all-schools run failed where no school did");
    // withFullStop must append exactly one "." to the message.
    if (all.failure)
        check(withFullStop(all.failure->message()) == all.failure->message() + ".",
              "a failure message does not get its full stop", all.failure->message());
    // libFuzzer expects 0 from each input.
    return 0;
}
