/*
 * Checks that an installer's details come back unchanged from text and from a file in a folder,
 * and that reading refuses anything but one well-formed object. The file tests each work in a
 * temporary folder and go through save_installer_at and read_installer_at. One writes the file
 * directly, so that the reader meets a key the writer leaves out.
 */
#include "app/installer.h"

#include <gtest/gtest.h>

#include "platform/file_io.h"
#include "temp_folder.h"

namespace vd {
namespace {

TEST(Installer, ReadingIsStrict) {
    struct Case {
        const char* text;
        bool present;
    };
    // An unknown key is accepted, but a wrong type, a repeated key or text after the object makes
    // the whole result absent instead of leaving one field blank.
    const Case cases[] = {
        {"{}", true},
        {R"({"company": "Elek BV", "extra": 5})", true},
        {R"({"vat": 123})", false},
        {R"({"name": "a", "name": "b"})", false},
        {"", false},
        {"{} {}", false},
        {"[]", false},
        {R"({"name": "a")", false},
    };
    for (const Case& c : cases) EXPECT_EQ(installer_from_text(c.text).has_value(), c.present) << c.text;
    EXPECT_EQ(installer_from_text("{}"), Installer{});
}

TEST(Installer, SaveAndReadBackKeepsEveryText) {
    testing::TempFolder folder;
    // This subfolder does not exist yet, so saving has to create it.
    const auto dir = folder.path() / "klant";
    const Installer in{"Elek \"Vonk\" BV", "Jan Peeters", "Kerkstraat 1", "3000 Leuven",
                       "016 12 34 56",     "jan@vonk.be", "BE0123.456.789", "C:\\logo\\é.png"};
    // The result is an error text, so nullopt means the save worked.
    EXPECT_EQ(save_installer_at(dir, in), std::nullopt);
    EXPECT_EQ(read_installer_at(dir), in);
    const auto text = platform::read_file(dir / kInstallerFileName);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->substr(0, 2), "{\n");
    EXPECT_EQ(text->back(), '}');
    EXPECT_NE(text->find("  \"company\": \"Elek \\\"Vonk\\\" BV\",\n  \"name\""), std::string::npos);
}

TEST(Installer, ExtraKeyIsDroppedByTheNextWrite) {
    testing::TempFolder folder;
    ASSERT_TRUE(platform::write_file_atomic(folder.path() / kInstallerFileName, R"({"city": "Gent", "fax": "x"})"));
    const auto read = read_installer_at(folder.path());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->city, "Gent");
    EXPECT_EQ(save_installer_at(folder.path(), *read), std::nullopt);
    EXPECT_EQ(platform::read_file(folder.path() / kInstallerFileName)->find("fax"), std::string::npos);
}

TEST(Installer, NoDataFolder) {
    EXPECT_EQ(save_installer_at(std::nullopt, Installer{}), "geen map voor instellingen gevonden");
    EXPECT_EQ(read_installer_at(std::nullopt), std::nullopt);
}

}  // namespace
}  // namespace vd
