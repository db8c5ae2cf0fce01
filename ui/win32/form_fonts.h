#pragma once

// The forms' fonts as GDI fonts at the screen's density.

#include <windows.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "forms/form.h"
#include "ui/win32/owned_handle.h"
#include "ui/win32/scale.h"

namespace vrel::win32 {

// The system's fonts and sizes for captions, menus, messages and the status bar; none if it gives
// none.
std::optional<NONCLIENTMETRICSW> nonClientMetrics();

// The system's message font at scale's density; empty if the system gives none.
OwnedFont createMessageFont(Scale scale);

// The family drawn for font: the first of font.families() that the system has, looked up once
// per typeface; when it has none, the family of the system's message font.
std::wstring familyFor(const forms::Font& font);

// Creates each font once, at its character height scaled, and deletes them all with itself.
class FormFonts {
  public:
    explicit FormFonts(Scale scale) : scale_(scale) {}
    FormFonts(const FormFonts&) = delete;
    FormFonts& operator=(const FormFonts&) = delete;

    HFONT get(const forms::Font& font);
    // From now on, fonts at scale's density. The earlier ones stay alive until the next change
    // of density, for the controls that still hold them until they are given the new ones.
    void rescale(Scale scale);

  private:
    using Made = std::vector<std::pair<forms::Font, OwnedFont>>;

    Scale scale_;
    Made fonts_;
    Made retired_;
};

}  // namespace vrel::win32
