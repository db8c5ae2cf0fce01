/*
 * Tests the text-to-int32 rule: parseInteger gives the value or nullopt, and convertInteger throws
 * a NotAnInteger failure whose message quotes the text exactly as typed.
 */
#include "calc/integer_text.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/failure.h"

namespace vrel {
namespace {

struct Accepted {
    const char* text;
    std::int32_t value;
};

TEST(IntegerText, AcceptsDecimalAndHexadecimalForms) {
    // Hexadecimal texts are read as 32-bit patterns, so "$FFFFFFFF" is -1 and "-$FFFFFFFF" wraps
    // to 1. Decimal texts must fit int32 once their sign is applied. "-2147483647 - 1" spells
    // INT32_MIN without writing an out-of-range literal.
    const Accepted cases[] = {
        {"25", 25},
        {"   25", 25},
        {"+25", 25},
        {"-25", -25},
        {"0025", 25},
        {"-0", 0},
        {"000000000000000000000000042", 42},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$19", 25},
        {"x19", 25},
        {"X19", 25},
        {"0x19", 25},
        {"0X19", 25},
        {"-$19", -25},
        {"+$19", 25},
        {"  -0x19", -25},
        {"$aBcD", 0xABCD},
        {"$FFFFFFFF", -1},
        {"$80000000", -2147483647 - 1},
        {"$7FFFFFFF", 2147483647},
        {"-$80000000", -2147483647 - 1},
        {"-$FFFFFFFF", 1},
        {"$0000000019", 25},  // leading zeros are not significant digits
        {"$00000000", 0},
        {"0", 0},
    };
    for (const Accepted& c : cases) {
        EXPECT_EQ(parseInteger(c.text), c.value) << '"' << c.text << '"';
    }
}

TEST(IntegerText, RejectsEverythingElse) {
    // Only leading ASCII spaces are skipped. Trailing spaces, tabs, fractions, exponents, a second
    // sign, a prefix with no digits and more than eight significant hex digits are all refused.
    const char* const cases[] = {
        "",
        " ",
        "   ",
        "25 ",
        "\t25",
        ("\xC2\xA0"
         "25"),  // a non-breaking space is not skipped
        "1.5",
        "1e3",
        "2147483648",
        "-2147483649",
        "99999999999999999999",
        "$100000000",
        "$123456789",
        "-",
        "+",
        "--25",
        "+-25",
        "- 25",
        "$",
        "x",
        "0x",
        "-$",
        "$G",
        "$19 ",
        "0x$19",
        "$-19",
        "25abc",
        "abc",
        "٣",  // a non-ASCII digit
    };
    for (const char* text : cases) {
        EXPECT_EQ(parseInteger(text), std::nullopt) << '"' << text << '"';
    }
}

TEST(IntegerText, FailureCarriesTheWholeTextAsTyped) {
    // Each case is copied into a std::string so that it can be concatenated with the expected
    // message. The empty and space-led texts show that the message quotes the text untrimmed.
    for (const std::string text : {"abc", "", "  2 5", "$100000000", "\tsept"}) {
        try {
            convertInteger(text);
            ADD_FAILURE() << "accepted \"" << text << '"';
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.kind(), FailureKind::NotAnInteger);
            EXPECT_EQ(failure.message(), "'" + text + "' n'est pas une valeur entière correcte");
        }
    }
}

}  // namespace
}  // namespace vrel
