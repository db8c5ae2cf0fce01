/*
 * Tests JsonWriter: how it separates members and elements inside nested objects and arrays, and
 * how it escapes string values.
 */
#include "forms/json_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace vrel::forms {
namespace {

TEST(JsonWriter, SeparatesMembersAndElementsAtEveryDepth) {
    // The test never writes a comma; the writer inserts every separator itself, including after an
    // empty nested object or array.
    JsonWriter json;
    json.beginObject();
    json.key("a").value(1);
    json.key("b").beginArray();
    json.value(true);
    json.beginObject();
    json.endObject();
    json.beginArray();
    json.endArray();
    json.null();
    json.endArray();
    json.key("c").value("literal");
    json.key("d").value(-2147483647 - 1);
    json.endObject();
    EXPECT_EQ(json.text(), R"({"a":1,"b":[true,{},[],null],"c":"literal","d":-2147483648})");
}

TEST(JsonWriter, EscapesWhatJsonForbidsAndPassesUtf8Through) {
    const struct {
        std::string text;
        std::string written;
    } cases[] = {
        {"Pluie d'etincelles", R"("Pluie d'etincelles")"},
        {"say \"hi\"", R"("say \"hi\"")"},
        {"C:\\dir", R"("C:\\dir")"},
        {"line\nnext\ttab", R"("line\u000anext\u0009tab")"},
        {std::string("nul\0byte", 8), R"("nul\u0000byte")"},
        {"\x1f", R"("\u001f")"},
        {"équipe \xd7\xa9 \xf0\x9f\x94\xa5", "\"équipe \xd7\xa9 \xf0\x9f\x94\xa5\""},
        {"\x7f", "\"\x7f\""},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        json.value(c.text);
        EXPECT_EQ(json.text(), c.written) << c.text;
    }
}

}  // namespace
}  // namespace vrel::forms
