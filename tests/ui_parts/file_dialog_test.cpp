/*
 * Checks the glob made from an extension: letters become two-case brackets, digits stay bare, an
 * inner star is bracketed to match literally.
 */
#include <gtest/gtest.h>

#include "vfs/gtk_file_dialog.h"

namespace vd {
namespace {

TEST(ExtensionGlob, MatchesEveryLetterCase) {
    EXPECT_EQ(extension_glob("png"), "*.[pP][nN][gG]");
    EXPECT_EQ(extension_glob("*"), "*");
    EXPECT_EQ(extension_glob("7z"), "*.7[zZ]");
    EXPECT_EQ(extension_glob("a*b"), "*.[aA][*][bB]");
}

}  // namespace
}  // namespace vd
