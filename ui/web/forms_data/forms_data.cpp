// Writes the forms as JSON for the page, which draws its windows from it: the three forms with
// every control, each form's Tab sequence, the menu bar with its access keys, the title that the
// page's boxes carry, the tooltips' timing, the texts that the page shows around the forms
// ({title} and {reason} in them for the page to fill) and the most that a field takes. Run at
// build time:
//   forms_data CORE_FILE_NAME OUTPUT.json
// CORE_FILE_NAME is the file name of the page's program, from which the title rule takes the
// title, as the desktop programs take it from their executable's.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/application_title.h"
#include "forms/form.h"
#include "forms/front_end_texts.h"
#include "forms/json_writer.h"
#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "forms/static_window_forms.h"

namespace vrel::web {

using forms::JsonWriter;
using forms::writeRect;

namespace {

std::string_view kindName(forms::ControlKind kind) {
    switch (kind) {
        case forms::ControlKind::Group:
            return "group";
        case forms::ControlKind::EditableField:
            return "editableField";
        case forms::ControlKind::ReadOnlyField:
            return "readOnlyField";
        case forms::ControlKind::Button:
            return "button";
        case forms::ControlKind::HiddenButton:
            return "hiddenButton";
        case forms::ControlKind::Label:
            return "label";
        case forms::ControlKind::Tile:
            return "tile";
    }
    return "unknown";
}

void writeFont(JsonWriter& json, const forms::Font& font) {
    json.beginObject();
    json.key("families").beginArray();
    for (std::string_view family : font.families()) json.value(family);
    json.endArray();
    json.key("pixelHeight").value(font.pixelHeight);
    json.endObject();
}

std::string cssColour(const forms::Rgb& rgb) {
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", rgb.red, rgb.green, rgb.blue);
    return text;
}

// A control's font is written only where it is not its form's.
void writeControl(JsonWriter& json, const forms::Control& control, const forms::Font& formFont) {
    json.beginObject();
    json.key("name").value(control.name);
    json.key("kind").value(kindName(control.kind));
    json.key("parent").value(control.parent);
    json.key("rect");
    writeRect(json, control.rect);
    json.key("text").value(control.text);
    json.key("font");
    if (control.font == formFont)
        json.null();
    else
        writeFont(json, control.font);
    json.key("textColour");
    if (control.textColour)
        json.value(cssColour(*control.textColour));
    else
        json.null();
    json.key("tooltip").value(control.tooltip);
    json.key("clicks").value(control.click != forms::Click::None);
    json.key("dockedTopCentred").value(control.dock == forms::Dock::TopCentred);
    json.key("accessibleName").value(control.accessibleName);
    json.key("accessibleDescription").value(control.accessibleDescription);
    json.endObject();
}

void writeForm(JsonWriter& json, const forms::Form& form) {
    json.beginObject();
    json.key("name").value(form.name);
    json.key("className").value(form.className);
    json.key("caption").value(form.caption);
    json.key("outer");
    writeRect(json, form.outer);
    json.key("font");
    writeFont(json, form.font);
    json.key("initialFocus").value(form.initialFocus);
    json.key("controls").beginArray();
    for (const forms::Control& control : form.controls) writeControl(json, control, form.font);
    json.endArray();
    json.key("tabSequence").beginArray();
    for (std::string_view name : forms::tabSequence(form)) json.value(name);
    json.endArray();
    json.endObject();
}

// A caption as the page shows it: the text before its access key, the key, the text after; the
// key is empty when the caption has none.
void writeKeyedCaption(JsonWriter& json, std::string_view caption, std::optional<std::size_t> key,
                       std::size_t keyLength) {
    json.beginArray();
    if (key) {
        json.value(caption.substr(0, *key));
        json.value(caption.substr(*key, keyLength));
        json.value(caption.substr(*key + keyLength));
    } else {
        json.value(caption);
        json.value(std::string_view{});
        json.value(std::string_view{});
    }
    json.endArray();
}

std::size_t characterLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    return std::min(length, text.size() - at);
}

// The menu bar's captions are kept marked for the toolkits ("&" before the key, a caption's own
// "&" doubled); the page takes them plain, with the key's place.
std::string unmarked(std::string_view marked, std::optional<std::size_t>& key,
                     std::size_t& keyLength) {
    std::string plain;
    key.reset();
    keyLength = 0;
    for (std::size_t i = 0; i < marked.size(); ++i) {
        if (marked[i] == '&' && i + 1 < marked.size()) {
            ++i;
            if (marked[i] != '&') {
                key = plain.size();
                keyLength = characterLength(marked, i);
            }
        }
        plain += marked[i];
    }
    return plain;
}

void writeCaption(JsonWriter& json, std::string_view marked) {
    std::optional<std::size_t> key;
    std::size_t keyLength = 0;
    const std::string plain = unmarked(marked, key, keyLength);
    writeKeyedCaption(json, plain, key, keyLength);
}

void writeMenuBar(JsonWriter& json, const forms::MenuBar& bar) {
    json.beginObject();
    json.key("name").value(bar.name);
    json.key("accessibleName").value(bar.accessibleName);
    json.key("menus").beginArray();
    for (const forms::Menu& menu : bar.menus) {
        json.beginObject();
        json.key("name").value(menu.name);
        json.key("caption");
        writeCaption(json, menu.caption);
        json.key("items").beginArray();
        for (const forms::MenuItem& item : menu.items) {
            json.beginObject();
            json.key("name").value(item.name);
            json.key("command").value(static_cast<int>(forms::menuCommandIndex(item.command)));
            json.key("caption");
            writeCaption(json, item.caption);
            json.endObject();
        }
        json.endArray();
        json.endObject();
    }
    json.endArray();
    json.endObject();
}

std::string formsJson(std::string_view coreFileName) {
    JsonWriter json;
    json.beginObject();
    json.key("title").value(forms::titleFromExecutable(coreFileName));
    json.key("tooltip").beginObject();
    json.key("wakeUpMs").value(forms::kTooltipWakeUpMs);
    json.key("shownMs").value(forms::kTooltipShownMs);
    json.endObject();
    json.key("forms").beginArray();
    writeForm(json, forms::mainWindowForm());
    writeForm(json, forms::helpWindowForm());
    writeForm(json, forms::aboutWindowForm());
    json.endArray();
    json.key("menuBar");
    writeMenuBar(json, forms::mainMenuBar());
    json.key("texts").beginObject();
    json.key("error").value(forms::kErrorIconName);
    json.key("close").value(forms::kCloseBoxName);
    json.key("ok").value(forms::kOkCaption);
    json.key("programEnded").value(forms::kProgramEnded);
    json.key("programEndedExplanation").value(forms::kProgramEndedExplanation);
    json.key("startUpFailed").value(forms::kStartUpFailed);
    json.key("description").value(forms::kPageDescription);
    json.endObject();
    json.key("fieldMaxLength").value(forms::kFieldMaxLength);
    json.endObject();
    return json.text() + '\n';
}

}  // namespace

}  // namespace vrel::web

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: forms_data CORE_FILE_NAME OUTPUT.json\n";
        return 2;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << vrel::web::formsJson(argv[1]);
    out.close();
    if (!out) {
        std::cerr << "forms_data: cannot write " << argv[2] << '\n';
        return 1;
    }
    return 0;
}
