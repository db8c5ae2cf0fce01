// The About window's version line is the form's own text, written where the rest of its labels
// are; the build's version, from which the resources and the package take theirs, must agree.

#include <gtest/gtest.h>

#include <string>

#include "forms/form.h"
#include "forms/static_window_forms.h"

TEST(Version, AboutWindowShowsTheBuildsVersion) {
    const vrel::forms::Control* line = vrel::forms::find(vrel::forms::aboutWindowForm(), "Label5");
    ASSERT_NE(line, nullptr);
    EXPECT_EQ(line->text, std::string("Version ") + VREL_PROJECT_VERSION);
}
