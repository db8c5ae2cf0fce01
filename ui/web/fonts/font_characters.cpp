// Prints the characters that the page shows in one of the forms' typefaces, once each, in code
// point order, as UTF-8, into a file: what the shipped fonts are cut down to at build time.
//   font_characters form|parchment OUTPUT
// The form's typeface also covers the texts a front end shows around the forms in it (menu,
// tooltips, help and error messages, box captions), and printable ASCII for whatever is typed.

#include <cstdio>
#include <fstream>
#include <set>
#include <string>
#include <string_view>

#include "calc/failure.h"
#include "forms/form.h"
#include "forms/main_window_form.h"
#include "forms/menu.h"
#include "forms/static_window_forms.h"
#include "forms/utf8_text.h"

namespace {

using namespace vrel;
using namespace vrel::forms;

void addCharacters(std::set<char32_t>& characters, std::string_view text) {
    for (std::size_t at = 0; at < text.size();) characters.insert(utf8::next(text, at));
}

std::set<char32_t> charactersOf(Typeface typeface) {
    std::set<char32_t> characters;
    const Form* forms[] = {&mainWindowForm(), &helpWindowForm(), &aboutWindowForm()};
    for (const Form* form : forms) {
        for (const Control& control : form->controls) {
            if (control.font.typeface == typeface)
                addCharacters(characters, control.text);
        }
    }
    if (typeface != Typeface::Form)
        return characters;

    for (char32_t c = U' '; c <= U'~'; ++c) characters.insert(c);
    for (const Form* form : forms) {
        addCharacters(characters, form->caption);
        for (const Control& control : form->controls) addCharacters(characters, control.tooltip);
    }
    for (const Menu& menu : mainMenuBar().menus) {
        addCharacters(characters, menu.caption);
        for (const MenuItem& item : menu.items) addCharacters(characters, item.caption);
    }
    for (std::string_view help : {kColourLegend, kPowerHelp}) addCharacters(characters, help);
    for (const Failure& failure :
         {Failure::notAnInteger(""), Failure::divisionByZero(), Failure::invalidOperation()}) {
        addCharacters(characters, withFullStop(failure.message()));
    }
    return characters;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view which = argc == 3 ? argv[1] : "";
    if (which != "form" && which != "parchment") {
        std::fputs("usage: font_characters form|parchment OUTPUT\n", stderr);
        return 2;
    }
    std::string text;
    for (char32_t c : charactersOf(which == "form" ? Typeface::Form : Typeface::Parchment))
        utf8::append(text, c);
    std::ofstream output(argv[2], std::ios::binary);
    output << text;
    output.close();
    if (!output) {
        std::fprintf(stderr, "font_characters: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
