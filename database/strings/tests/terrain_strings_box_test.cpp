/*
 * Checks how dbfTerrainStringsBox fills a drop-down list from the numbered StrName defaults and
 * the string files they name. The fixture creates a real box under the main frame, and StringFile
 * stores a default together with a matching file on disk. A test sets up its defaults and files
 * first, then calls the function with the current name and reads back item texts, item data,
 * selection and dropped width. The defaults stay set between two calls in one test, so a second
 * fill sees the earlier strings as well.
 */
#include "database/strings/terrain_strings_box.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "database/strings/strings_file.h"
#include "database_fixture.h"
#include "platform/ui/controls.h"

namespace {

class TerrainStringsBoxTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // The width of 200 is the figure the dropped widths are compared with below.
        ASSERT_TRUE(m_box.Create(CBS_DROPDOWNLIST | WS_CHILD, RECT{0, 0, 200, 200}, &Frame(), 100));
    }
    void TearDown() override {
        m_box.DestroyWindow();
        dbfStringsClose();
        DatabaseTest::TearDown();
    }
    // The listed string's file with a chain of strings, each the first child
    // of the one before.
    void StringFile(int listNumber, const std::string& name, std::initializer_list<const char*> chain) {
        // List number 1 with the name Kerb sets StrName1 to Kerb and writes Site.Kerb.str in the
        // jobs folder.
        coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(listNumber)).c_str(), name.c_str());
        const std::string path = (m_jobs / ("Site." + name + ".str")).string();
        FILE* file = std::fopen(path.c_str(), "w+b");
        STR_FILEHEADER fileHeader{};
        fileHeader.version = 64;
        unsigned char image[kStrFileHeaderSize];
        dbfEncodeFileHeader(fileHeader, image);
        std::fwrite(image, 1, sizeof image, file);
        const char* const* names = chain.begin();
        for (std::size_t i = 0; i < chain.size(); ++i) {
            STR_HEADER header;
            dbfInitHeader(header);
            std::strcpy(header.name, names[i]);
            // The last name of the chain gets no child here, which ends the chain.
            if (i + 1 < chain.size())
                std::strcpy(header.child1, names[i + 1]);
            ASSERT_NE(dbfAddStringHeader(&header, file, path.c_str()), 0u);
        }
        // Closing flushes the buffered records, so the box reads a complete file.
        std::fclose(file);
    }
    std::string Item(int i) const {
        std::string text;
        m_box.GetLBText(i, text);
        return text;
    }
    CComboBox m_box;
};

TEST_F(TerrainStringsBoxTest, ListedStringsAreShownWithTheirFirstChildrenIndented) {
    StringFile(1, "Kerb", {"Kerb", "Kerb_L", "Kerb_LL"});
    coreSetJobDefault("TerrainStrings", "StrName2", "Gone");  // no file
    StringFile(3, "Lot", {"Lot"});
    coreSetJobDefault("TerrainStrings", "StrName5", "Unreached");  // after the first empty entry

    char current[32] = "Kerb_L";
    // The result is the index of the current name, found although the item's text has blanks
    // before it.
    EXPECT_EQ(dbfTerrainStringsBox(&m_box, current), 1);
    ASSERT_EQ(m_box.GetCount(), 4);
    EXPECT_EQ(Item(0), "Kerb");
    EXPECT_EQ(Item(1), "  Kerb_L");
    EXPECT_EQ(Item(2), "    Kerb_LL");
    EXPECT_EQ(Item(3), "Lot");
    // Item data is the number of the StrName default: Lot keeps 3 although StrName2 gave no item.
    EXPECT_EQ(m_box.GetItemData(2), 1u);
    EXPECT_EQ(m_box.GetItemData(3), 3u);
    EXPECT_EQ(m_box.GetCurSel(), 1);
}

// The drop-down list shows the longest, most indented name whole, beside its
// scroll bar, even where the box itself is narrower.
TEST_F(TerrainStringsBoxTest, TheDropDownListIsAsWideAsItsLongestName) {
    StringFile(1, "Lot", {"Lot"});
    char current[32] = "Lot";
    EXPECT_EQ(dbfTerrainStringsBox(&m_box, current), 0);
    const int shortNames = m_box.GetDroppedWidth();
    EXPECT_GT(shortNames, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_LT(shortNames, 200);

    m_box.ResetContent();
    StringFile(2, "Edge", {"Edge", "Edge_road", "Edge_of_the_northern_verge_left"});
    EXPECT_EQ(dbfTerrainStringsBox(&m_box, current), 0);
    // StrName1 is still set, so Lot and the three Edge names make 4.
    EXPECT_EQ(m_box.GetCount(), 4);
    EXPECT_GT(m_box.GetDroppedWidth(), 200);  // wider than the box
}

TEST_F(TerrainStringsBoxTest, AnUnknownCurrentStringSelectsTheFirst) {
    StringFile(1, "Lot", {"Lot"});
    char current[32] = "lot";  // names compare with their case
    // The result tells that nothing matched, while the box still shows its first item.
    EXPECT_EQ(dbfTerrainStringsBox(&m_box, current), -1);
    EXPECT_EQ(m_box.GetCurSel(), 0);
}

}  // namespace
