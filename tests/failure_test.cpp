/*
 * Checks the failure type's French messages, the rule that ends a shown message with a full stop,
 * and the span that places the typed text inside a conversion message.
 */
#include "calc/failure.h"

#include <gtest/gtest.h>

namespace vrel {
namespace {

TEST(Failure, MessagesAreTheFrenchTexts) {
    // Each message is stored without a final full stop; the reports add it, as the forms tests
    // show.
    EXPECT_EQ(Failure::divisionByZero().message(), "Division par zéro en virgule flottante");
    EXPECT_EQ(Failure::divisionByZero().kind(), FailureKind::DivisionByZero);
    EXPECT_EQ(Failure::invalidOperation().message(), "Opération en virgule flottante incorrecte");
    EXPECT_EQ(Failure::invalidOperation().kind(), FailureKind::InvalidOperation);
    EXPECT_STREQ(Failure::notAnInteger("abc").what(),
                 "'abc' n'est pas une valeur entière correcte");
}

// A full stop is added only when the last byte is coded above '.', so '.', ' ', ',', '-' and ')'
// stay as they are, and the empty message gets nothing.
TEST(Failure, FullStopIsAppendedOnlyAfterBytesAboveThePoint) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"incorrecte", "incorrecte."},
        {"valeur 9", "valeur 9."},
        {"fin/", "fin/."},  // '/' is coded just above '.'
        {"fin.", "fin."},
        {"fin ", "fin "},
        {"fin,", "fin,"},
        {"fin-", "fin-"},
        {"fin)", "fin)"},
        {"'' n'est pas une valeur entière correcte", "'' n'est pas une valeur entière correcte."},
        {"texte é", "texte é."},  // UTF-8 bytes from 0x80 up
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(withFullStop(c.message), c.shown) << c.message;
}

TEST(Failure, TypedTextIsWhereTheConversionMessageQuotesIt) {
    // The cases include empty text, right-to-left bytes, and text repeating the message's own
    // words, so the span must be where the text was put, not where a search would find it.
    for (const std::string_view typed : {"abc", "", "\xD9\x85\xD8\xB1 25", "' n'est pas", "a.b"}) {
        const Failure failure = Failure::notAnInteger(typed);
        const auto span = failure.typedText();
        ASSERT_TRUE(span.has_value()) << typed;
        EXPECT_EQ(failure.message().substr(span->offset, span->length), typed);
        // The full stop goes after the message, so the span holds in the box's text too.
        EXPECT_EQ(withFullStop(failure.message()).substr(span->offset, span->length), typed);
    }
    for (const Failure& other : {Failure::divisionByZero(), Failure::invalidOperation()})
        EXPECT_FALSE(other.typedText().has_value()) << other.message();
}

}  // namespace
}  // namespace vrel
