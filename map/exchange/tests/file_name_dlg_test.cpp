// "File Name": the eight upper-case characters of a shapefile's name, any
// name for the others, and the empty name refused.

#include <gtest/gtest.h>

#include <string>

#include "map/exchange/file_name_dlg.h"
#include "map_database_fixture.h"
#include "platform/ui/controls.h"

namespace {

// Drives the file name dialog as a plain window: a test creates it over the main frame, sets the
// name box, calls OnOK itself, then reads Name() and the recorded messages. Every dialog starts
// from the name WELLS and is destroyed by the test that created it.
class FileNameDlgTest : public MapDatabaseTest {};

struct NameCase {
    bool eightCharacters;
    const char* typed;
    // What Name() must give after OnOK: with the flag, "boreholes" loses its ninth character and
    // is raised to BOREHOLE.
    const char* taken;
    bool labelShown;
};

TEST_F(FileNameDlgTest, TheFlagLimitsTheNameToEightUpperCaseCharacters) {
    const NameCase cases[] = {
        {true, "boreholes", "BOREHOLE", true},
        {false, "Bore holes of 2020", "Bore holes of 2020", false},
    };
    for (const NameCase& c : cases) {
        CFileNameDlg dialog("WELLS", c.eightCharacters, &m_frame);
        ASSERT_TRUE(dialog.Create(&m_frame));
        EXPECT_EQ(dialog.GetDlgItem(CFileNameDlg::kLimitLabel)->IsWindowVisible() != FALSE, c.labelShown);
        std::string shown;
        dialog.GetDlgItemText(CFileNameDlg::kName, shown);
        EXPECT_EQ(shown, "WELLS");
        dialog.SetDlgItemText(CFileNameDlg::kName, c.typed);
        dialog.OnOK();
        EXPECT_EQ(dialog.Name(), c.taken);
        dialog.DestroyWindow();
    }
}

TEST_F(FileNameDlgTest, AnEmptyNameIsRefused) {
    CFileNameDlg dialog("WELLS", true, &m_frame);
    ASSERT_TRUE(dialog.Create(&m_frame));
    dialog.SetDlgItemText(CFileNameDlg::kName, "");
    dialog.OnOK();
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must supply a name for the file"});
    // The refused OnOK leaves Name() at the value given to the constructor.
    EXPECT_EQ(dialog.Name(), "WELLS");
    dialog.DestroyWindow();
}

}  // namespace
