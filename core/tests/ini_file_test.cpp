/*
 * Typed values written through one TINIFile are flushed with UpdateFile and read back through a
 * second object on the same path, so the checks cover the text on disk and not the first object's
 * memory.
 */
#include "core/ini_file.h"

#include <gtest/gtest.h>

#include <string>

#include "test_folder.h"

namespace {

TEST(IniFile, TypedValuesGoThroughTheFile) {
    TestFolder folder;
    const std::string path = folder.Path("CAD.INI");
    TINIFile ini(path.c_str());
    EXPECT_STREQ(ini.FileName(), path.c_str());
    ini.WriteString("VMEM", "Vmempath", "/tmp/swap");
    ini.WriteInt("SETTINGS", "Pens", -12);
    ini.WriteDouble("SETTINGS", "Scale", 2.0 / 3.0, 3);
    ini.WriteBool("SETTINGS", "Grid", TRUE);
    ini.UpdateFile();
    EXPECT_NE(folder.Read("CAD.INI").find("Scale=0.667"), std::string::npos);

    TINIFile again(path.c_str());
    EXPECT_STREQ(again.ReadString("vmem", "VMEMPATH", ""), "/tmp/swap");
    EXPECT_EQ(again.ReadInt("SETTINGS", "Pens", 0), -12);
    // The file holds only the three decimals asked for at the write, so 2/3 comes back as 0.667.
    EXPECT_DOUBLE_EQ(again.ReadDouble("SETTINGS", "Scale", 0), 0.667);
    EXPECT_EQ(again.ReadBool("SETTINGS", "Grid", FALSE), TRUE);
    EXPECT_EQ(again.ReadInt("SETTINGS", "Missing", 7), 7);
    // The key is there, so the default 7 is not used; unreadable text counts as 0.
    EXPECT_EQ(again.ReadInt("VMEM", "Vmempath", 7), 0) << "text that is no number";
    EXPECT_EQ(again.ReadDouble("SETTINGS", "Missing", 0.0000001), 0.0)
        << "defaults pass through six decimals";

    again.DeleteKey("SETTINGS", "Pens");
    EXPECT_EQ(again.ReadInt("SETTINGS", "Pens", 5), 5);
    again.EraseSection("SETTINGS");
    EXPECT_EQ(again.ReadBool("SETTINGS", "Grid", FALSE), FALSE);
    EXPECT_STREQ(again.ReadString("VMEM", "Vmempath", ""), "/tmp/swap");
}

}  // namespace
