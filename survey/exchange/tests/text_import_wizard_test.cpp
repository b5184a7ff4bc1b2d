// The text import wizard headless, on files made here: through its three
// steps on a comma, a tab and a fixed-column file by queued answers and
// clicks (the layout it hands over read back through the import's line
// reader against the values written), the breaks refused past 64, the
// options a step refuses, going back, and what Finish keeps as defaults.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "core/fixed_list.h"
#include "database/points/survey_coord.h"
#include "import_frame_fixture.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/controls.h"
#include "platform/ui/user_input.h"
#include "platform/ui/window_font.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using W = CTextImportDlg;
using P1 = CTextImportPage1;
using P2 = CTextImportPage2;
using P3 = CTextImportPage3;

// Runs the wizard in two ways. Some tests queue a script of clicks and the closing answer and then
// call DoModal through RunWizard; others create the window, click its buttons and look at the
// controls between steps. Stored defaults have to be set before Prepare, which reads them into the
// shared import state and the loaded layout that the wizard starts from. What the wizard leaves
// behind is then checked in its layout, in the shared options, in the stored keys and in the
// messages shown.
struct Point {
    const char* name;
    double y, x, z;
    int surface;
};
// No value has more than three decimals, so printing with three loses nothing and the numbers read
// back can be compared with those here. Signs, lengths and surfaces differ to show up a column
// taken for another.
const Point kPoints[] = {
    {"P1", 1502.125, -3021.5, 101.25, 2},
    {"STN22", -87.004, 15.75, 99.5, 1},
    {"B3", 0.5, 24017.125, -3.125, 7},
};

// Holds the layout given to the wizard, m_loaded, apart from the one it returns, m_layout, so that
// a test can compare the two.
class TextImportWizard : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        // The options are reached through a free function and not through the fixture, so without
        // this a test could start with those left by the one before.
        surveyResetImportState();
    }

    // The import as its settings runner leaves it for the wizard.
    void Prepare(const std::string& file, int mode = kImportAscii) {
        // A reference, so the mode and the stored options go straight into the state the tests
        // compare after the wizard has run.
        ASCII_OPTIONS& o = surveyImportState().options;
        o.mode = mode;
        surveyReadImportOptions(o);
        surveyReadLayoutFields(m_loaded, "SurveyImport", "Fields");
        surveyReadLayoutColumns(m_loaded, "SurveyImport", "Columns");
        importCommandSettings().userFile = file;
    }
    INT_PTR RunWizard() {
        CTextImportDlg wizard(&Frame(), m_loaded);
        const INT_PTR result = wizard.DoModal();
        // Taken before the wizard goes out of scope, and taken whatever the result, so after a
        // cancel m_layout is no sign of success.
        m_layout = wizard.Layout();
        return result;
    }
    static std::string Key(const char* key) {
        char text[1024];
        // The fallback text marks a key that was never stored, so a test can check that nothing
        // was saved.
        coreGetDefault("SurveyImport", key, "absent", text, sizeof text);
        return text;
    }
    static std::string Delimited(char delimiter) {
        std::string text;
        char line[200];
        for (const Point& p : kPoints) {
            std::snprintf(line, sizeof line, "%s%c%.3f%c%.3f%c%.3f%c%d\n", p.name, delimiter, p.y, delimiter,
                          p.x, delimiter, p.z, delimiter, p.surface);
            text += line;
        }
        return text;
    }
    // Name in columns 1 to 10, y to 21, x to 32, the height after.
    static std::string FixedColumns() {
        std::string text;
        char line[200];
        for (const Point& p : kPoints) {
            // The widths 10, 11, 11 and 8 make lines of 40 characters with columns ending at 10,
            // 21 and 32. The surface is not written, so readers of this text must not expect one.
            std::snprintf(line, sizeof line, "%-10s%11.3f%11.3f%8.3f\n", p.name, p.y, p.x, p.z);
            text += line;
        }
        return text;
    }
    // Each line of the file read with the layout the wizard handed over, as
    // the import reads it, against the values written.
    void ExpectPointsRead(const std::string& text, bool surfaces) const {
        std::size_t at = 0;
        for (const Point& p : kPoints) {
            // Both text makers end each line with a line feed, so the search finds one for every
            // point; a text without the last one would break the step to the next line.
            const std::size_t end = text.find('\n', at);
            // A new zeroed record for each line, so a value that was not read cannot pass as the
            // one left by the line before.
            SURVCOORD rec{};
            ASSERT_EQ(surveyReadLayoutPoint(m_layout, std::string_view(text).substr(at, end - at), rec), 1);
            at = end + 1;
            EXPECT_STREQ(rec.name, p.name);
            EXPECT_DOUBLE_EQ(rec.y, p.y);
            EXPECT_DOUBLE_EQ(rec.x, p.x);
            EXPECT_DOUBLE_EQ(rec.z, p.z);
            if (surfaces) {
                // Only the low byte of the field is compared with the surface number.
                EXPECT_EQ(rec.surface & 0xFF, p.surface);
            }
        }
    }
    // The width of a character in the break list's font, as the list takes it.
    static int BreakListCharWidth() {
        // The scripted clicks are queued before the wizard has a window, so the width cannot be
        // asked of its own list. A small dialog with one list box in the same font gives it
        // instead.
        static const DlgTemplate table{9, "Width", {{1, DlgKind::ListBox, "", nullptr, 0, 0, 100, 40}}};
        CDialog dialog(table);
        dialog.Create();
        CFixedList list;
        list.SubclassDlgItem(1, &dialog);
        CFont font;
        font.CreatePointFont(100, "Courier New");
        SetWindowFont(&list, font.Description());
        const int width = list.GetCharWidth();
        dialog.DestroyWindow();
        return width;
    }
    // A break is aimed at by its character position times the width: with characters 8 wide,
    // position 10 is clicked at x 80.
    static std::string Click(const char* verb, int column, int width) {
        return std::string(verb) + " " + std::to_string(P2::kBreakList) + " " +
               std::to_string(column * width) + " 5";
    }
    // A heading clicked and the menu's pick queued after the script.
    static std::string Heading(int column) {
        return "heading " + std::to_string(P3::kFieldList) + " " + std::to_string(column);
    }
    // The menu is answered with the command number of the slot, counted from the first field
    // command, so slot 1 picks the name. Picks are used in the order queued, which has to match
    // the headings in the script.
    static void Pick(int slot) { uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + slot)); }

    ASCII_LAYOUT m_loaded;
    ASCII_LAYOUT m_layout;
};

std::string Press(int id) {
    return "press " + std::to_string(id);
}

TEST_F(TextImportWizard, ACommaFileGoesFromTheOptionsToTheFieldsAndTheLayoutReadsItsPoints) {
    const std::string text = Delimited(',');
    Prepare(WriteFile("points.csv", text));
    // One Next is enough, since a delimited file goes from the options straight to the fields. The
    // first answer belongs to the wizard and the picks queued after it go to the menus its five
    // headings open.
    uiQueueAnswer(IDOK, Press(W::kNext) + "; " + Heading(0) + "; " + Heading(1) + "; " + Heading(2) + "; " +
                            Heading(3) + "; " + Heading(4) + "; check " + std::to_string(P3::kSave));
    for (int slot : {1, 2, 3, 4, 5})
        Pick(slot);
    EXPECT_EQ(RunWizard(), IDOK);
    for (int item = 0; item < kLayoutItems; ++item) {
        SCOPED_TRACE(item);
        const LAYOUT_ITEM& got = m_layout.items[static_cast<std::size_t>(item)];
        // Slots 1 to 5 were picked on columns 0 to 4, so item 0 reads field 1 and item 4 reads
        // field 5; the other items read none.
        EXPECT_EQ(got.field, item < 5 ? item + 1 : 0);
        // A delimited file keeps the columns the runner loaded.
        EXPECT_EQ(got.start, m_loaded.items[static_cast<std::size_t>(item)].start);
        EXPECT_EQ(got.stop, m_loaded.items[static_cast<std::size_t>(item)].stop);
    }
    EXPECT_TRUE(surveyImportState().options.delimited);
    EXPECT_EQ(surveyImportState().options.delimiter, ',');
    ExpectPointsRead(text, true);
    // The stored value has one column for each of the 13 items, counted from 0, with -1 for an
    // item not assigned. The layout counts the same fields from 1.
    EXPECT_EQ(Key("ColumnFields"), "0,1,2,3,4,-1,-1,-1,-1,-1,-1,-1,-1");
    // Only the fields step's box was checked.
    EXPECT_EQ(Key("Switch"), "absent");
    EXPECT_EQ(Key("ColumnBreaks"), "absent");
}

TEST_F(TextImportWizard, ATabFileIsFoundTabDelimitedAndItsOptionsKeptAsDefaults) {
    const std::string text = Delimited('\t');
    // Comma stored: every line holding a tab makes it a tab file.
    Prepare(WriteFile("points.dat", text));
    // The box for saving is checked on the options step only, so the options are stored and the
    // fields are not.
    uiQueueAnswer(IDOK, "check " + std::to_string(P1::kSkipLines) + "; type " +
                            std::to_string(P1::kSkipCount) + " 0; check " + std::to_string(P1::kSave) + "; " +
                            Press(W::kNext) + "; " + Heading(3) + "; " + Heading(1) + "; " + Heading(2));
    // These go with the headings 3, 1 and 2 in that order: the height on column 3, x on column 1
    // and y on column 2. No column gets the name.
    for (int slot : {4, 3, 2})
        Pick(slot);
    EXPECT_EQ(RunWizard(), IDOK);
    EXPECT_EQ(surveyImportState().options.delimiter, '\t');
    EXPECT_TRUE(surveyImportState().options.skipLines);
    EXPECT_EQ(m_layout.items[kLayoutName].field, 0);
    EXPECT_EQ(m_layout.items[kLayoutY].field, 3);
    EXPECT_EQ(m_layout.items[kLayoutX].field, 2);
    EXPECT_EQ(m_layout.items[kLayoutHeight].field, 4);
    EXPECT_EQ(Key("Switch"), "1,0,0,0,1,1");
    // The list starts with the code of the tab, 9, and the count of lines to skip typed above, 0;
    // the three constants follow.
    EXPECT_EQ(Key("Setting"), "9,0,0.000,0.000,0.000");
    EXPECT_EQ(Key("ColumnFields"), "absent");
    // y and x swapped by the user: the layout reads them so.
    SURVCOORD rec{};
    surveyReadLayoutPoint(m_layout, text.substr(0, text.find('\n')), rec);
    EXPECT_DOUBLE_EQ(rec.y, kPoints[0].x);
    EXPECT_DOUBLE_EQ(rec.x, kPoints[0].y);
    EXPECT_DOUBLE_EQ(rec.z, kPoints[0].z);
}

TEST_F(TextImportWizard, AFixedColumnFileTakesTheBreaksClickedOnItsLines) {
    const std::string text = FixedColumns();
    // A first value of 0 turns delimited off, and the detection does not turn it on again, so the
    // wizard goes by way of the breaks step. It must be stored before Prepare reads the options.
    coreSetDefault("SurveyImport", "Switch", "0");
    Prepare(WriteFile("points.dat", text));
    const int w = BreakListCharWidth();
    // The break set at the longest line + 1 (41) removed; 15 set and taken off again.
    const std::string breaks = Click("rclick", 41, w) + "; " + Click("click", 10, w) + "; " +
                               Click("click", 15, w) + "; " + Click("click", 32, w) + "; " +
                               Click("click", 21, w) + "; " + Click("rclick", 15, w) + "; " +
                               Click("click", 0, w) + "; check " + std::to_string(P2::kSave);
    // Next is pressed twice because the breaks step lies between the options and the fields.
    uiQueueAnswer(IDOK, Press(W::kNext) + "; " + breaks + "; " + Press(W::kNext) + "; " + Heading(0) + "; " +
                            Heading(1) + "; " + Heading(2) + "; " + Heading(3));
    for (int slot : {1, 2, 3, 4})
        Pick(slot);
    EXPECT_EQ(RunWizard(), IDOK);
    EXPECT_FALSE(surveyImportState().options.delimited);
    // The count comes first and then the breaks in rising order, although 32 was clicked before
    // 21. The click at 0 has added none.
    EXPECT_EQ(Key("ColumnBreaks"), "3,10,21,32");
    // Each column starts one past the break before it: the breaks 10 and 21 give 11 to 21. The
    // last one, after 32, runs to the greatest column the layout takes.
    const LAYOUT_ITEM expected[] = {{1, 10, 1}, {11, 21, 2}, {22, 32, 3}, {33, kLayoutColumnMax, 4}};
    for (int item = 0; item < 4; ++item)
        EXPECT_EQ(m_layout.items[static_cast<std::size_t>(item)], expected[item]) << item;
    EXPECT_EQ(m_layout.items[kLayoutSurface], (LAYOUT_ITEM{0, 0, 0}));
    ExpectPointsRead(text, false);
}

TEST_F(TextImportWizard, ASixtyFifthBreakIsRefusedAndTheSixtyFourKept) {
    // The stored form is the count followed by the breaks, here the 64 even numbers from 2 to 128.
    // That fills the list and leaves every odd position free to be tried.
    std::string stored = "64";
    for (int b = 2; b <= 128; b += 2)
        stored += "," + std::to_string(b);
    coreSetDefault("SurveyImport", "ColumnBreaks", stored.c_str());
    coreSetDefault("SurveyImport", "Switch", "0");
    Prepare(WriteFile("wide.dat", std::string(130, 'a') + "\n"));
    // Created without DoModal, so the test goes on running between clicks and can look at each
    // step. The window then has to be destroyed by the test itself.
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kBreaksStep);
    // The cast holds only on the breaks step, which is why the step is asserted first.
    auto* page = static_cast<P2*>(wizard.Page());
    const int w = page->List().GetCharWidth();
    // Position 3 is not among the even breaks, so this asks for a 65th and not for one already
    // set.
    uiClick(&page->List(), POINT{3 * w, 5});
    EXPECT_EQ(Messages(), std::vector<std::string>{"Exceeded maximum column count"});
    EXPECT_EQ(wizard.ColumnBoundaries().size(), 64u);
    EXPECT_FALSE(std::binary_search(wizard.ColumnBoundaries().begin(), wizard.ColumnBoundaries().end(), 3));
    // One taken off makes room again.
    uiClick(&page->List(), POINT{4 * w, 5}, MK_RBUTTON);
    // The same click as the one refused before, now with 63 breaks set after 4 was taken off. It
    // goes through and adds no second message.
    uiClick(&page->List(), POINT{3 * w, 5});
    EXPECT_TRUE(std::binary_search(wizard.ColumnBoundaries().begin(), wizard.ColumnBoundaries().end(), 3));
    EXPECT_EQ(Messages().size(), 1u);
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, ItOpensOnTheFilesLinesWithTheStoredOptions) {
    std::string text;
    for (int n = 1; n <= 30; ++n)
        text += "P" + std::to_string(n) + ",1,2   \n";
    coreSetDefault("SurveyImport", "Switch", "1,1,0,1,1,0");
    coreSetDefault("SurveyImport", "Setting", "44,3,1.5,-2,0.25");
    Prepare(WriteFile("many.csv", text));
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CWnd* page = wizard.Page();
    CListBox* preview = static_cast<CListBox*>(page->GetDlgItem(P1::kPreview));
    // Thirty lines were written: 25 are shown and one more row tells that the preview ends there.
    ASSERT_EQ(preview->GetCount(), 26);
    std::string line;
    preview->GetText(0, line);
    EXPECT_EQ(line, "P1,1,2");
    preview->GetText(25, line);
    EXPECT_EQ(line, "End of 25 line preview...");
    // Room for the longest line (7 characters) and 25 more of the font's "A".
    CFont courier;
    courier.CreatePointFont(100, "Courier New");
    // The expected extent is measured with the same font on a recording surface, so the test does
    // not depend on a fixed number of pixels.
    CRecordingDC measure(100, 20);
    measure.SelectObject(&courier);
    EXPECT_EQ(preview->GetHorizontalExtent(), (7 + 25) * measure.GetTextExtent("A").cx);
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kComma), BST_CHECKED);
    // The stored 44 is the comma's code. It is shown but closed to typing, because the comma has a
    // button of its own.
    EXPECT_EQ(page->GetDlgItemInt(P1::kDelimiter), 44u);
    EXPECT_FALSE(page->GetDlgItem(P1::kDelimiter)->IsWindowEnabled());
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kFilter), BST_CHECKED);
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kConstants), BST_CHECKED);
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kMultiply), BST_CHECKED);
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kSave), BST_UNCHECKED);
    EXPECT_TRUE(page->GetDlgItem(P1::kFirstConstant)->IsWindowEnabled());
    EXPECT_EQ(page->GetDlgItemInt(P1::kSkipCount), 3u);
    // The crossing check is hidden in the plain import mode that Prepare sets when no other is
    // given.
    EXPECT_FALSE(page->GetDlgItem(P1::kCheckCrossing)->IsWindowVisible());
    char shown[64];
    page->GetDlgItemText(P1::kFirstConstant + 1, shown, sizeof shown);
    // Stored as -2 and shown with three decimals.
    EXPECT_STREQ(shown, "-2.000");
    EXPECT_FALSE(wizard.GetDlgItem(W::kBack)->IsWindowEnabled());
    EXPECT_TRUE(wizard.GetDlgItem(W::kNext)->IsWindowEnabled());
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    wizard.GetDlgItemText(W::kInstruction, shown, sizeof shown);
    EXPECT_STREQ(shown, "Set import options");
    // Fixed width closes the delimiter at 0; "Other" opens it at 32.
    uiClick(page->GetDlgItem(P1::kOther), POINT{3, 3});
    EXPECT_EQ(page->GetDlgItemInt(P1::kDelimiter), 32u);
    EXPECT_TRUE(page->GetDlgItem(P1::kDelimiter)->IsWindowEnabled());
    uiClick(page->GetDlgItem(P1::kFixedWidth), POINT{3, 3});
    EXPECT_EQ(page->GetDlgItemInt(P1::kDelimiter), 0u);
    EXPECT_EQ(AskedToolTip(*page, P1::kFirstConstant + 2), "Constants to apply to imported coordinates");
    EXPECT_EQ(AskedToolTip(*page, P1::kMultiply), "Multiply above constants to imported coordinates");
    EXPECT_EQ(AskedToolTip(*page, P1::kSave), "Save the current settings as default for the next import");
    EXPECT_EQ(AskedToolTip(wizard, W::kInstruction), "Information");
    // Constants off close their fields and their tips say why.
    uiClick(page->GetDlgItem(P1::kConstants), POINT{3, 3});
    EXPECT_FALSE(page->GetDlgItem(P1::kFirstConstant)->IsWindowEnabled());
    EXPECT_FALSE(page->GetDlgItem(P1::kAdd)->IsWindowEnabled());
    EXPECT_EQ(AskedToolTip(*page, P1::kFirstConstant), "Enabled only for 'Apply constants'");
    EXPECT_EQ(AskedToolTip(*page, P1::kAdd), "Enabled only for 'Apply constants'");
    EXPECT_EQ(AskedToolTip(*page, P1::kOther),
              "Import from a file with another specific delimiter character");
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, AZeroConstantToMultiplyByKeepsTheOptionsStep) {
    Prepare(WriteFile("points.csv", Delimited(',')));
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CWnd* page = wizard.Page();
    uiClick(page->GetDlgItem(P1::kConstants), POINT{3, 3});
    uiClick(page->GetDlgItem(P1::kMultiply), POINT{3, 3});
    page->SetDlgItemText(P1::kFirstConstant, "2");
    // Not quite zero, but so small that the step treats it as such: an exact comparison with zero
    // would let it through and no message would come.
    page->SetDlgItemText(P1::kFirstConstant + 1, "0.0000000000001");
    page->SetDlgItemText(P1::kFirstConstant + 2, "3");
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "Multiplying with a constant of zero will destroy data\nPlease correct"});
    EXPECT_EQ(wizard.CurrentStep(), W::kOptionsStep);
    // Added, a zero constant is no harm.
    uiClick(wizard.Page()->GetDlgItem(P1::kAdd), POINT{3, 3});
    // With the constants added instead, the same three values pass, and the message count below
    // stays at one. Comma being the delimiter, Next leads straight to the fields.
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    EXPECT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    EXPECT_EQ(Messages().size(), 1u);
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, BackReturnsToTheStepBeforeAndTheFieldsAreReadAgain) {
    // Name, y and x in the first three columns. Y and x are enough for Finish, so it is open as
    // soon as the fields step is reached.
    coreSetDefault("SurveyImport", "ColumnFields", "0,1,2");
    Prepare(WriteFile("points.csv", Delimited(',')));
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    uiClick(wizard.Page()->GetDlgItem(P1::kOther), POINT{3, 3});
    wizard.Page()->SetDlgItemText(P1::kDelimiter, "59");
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    EXPECT_EQ(wizard.Options().delimiter, 59);
    EXPECT_TRUE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    auto* fields = static_cast<P3*>(wizard.Page());
    // This pointer belongs to the page shown now. After a change of step the page is asked for
    // again and the list looked up anew.
    auto* list = static_cast<CListCtrl*>(fields->GetDlgItem(P3::kFieldList));
    // The whole line is the first field of a file without ";", the others empty.
    EXPECT_EQ(list->GetItemText(0, 0), "P1,1502.125,-3021.500,101.250,2");
    EXPECT_EQ(list->GetItemText(0, 1), "");
    EXPECT_EQ(list->GetItemCount(), 3);
    EXPECT_EQ(list->GetColumnCount(), kImportListColumns);
    fields->ChooseField(0, 1);  // "Ignore" on the y column
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());

    uiClick(wizard.GetDlgItem(W::kBack), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kOptionsStep);
    EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    // "Other" again, its code put back to 32 for the user to type.
    EXPECT_EQ(wizard.Page()->IsDlgButtonChecked(P1::kOther), BST_CHECKED);
    EXPECT_EQ(wizard.Page()->GetDlgItemInt(P1::kDelimiter), 32u);
    uiClick(wizard.Page()->GetDlgItem(P1::kComma), POINT{3, 3});
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    ASSERT_EQ(wizard.CurrentStep(), W::kFieldsStep);
    // The stored fields again, not those chosen before going back.
    EXPECT_EQ(wizard.Fields().Column(1 + kLayoutY), 1);
    EXPECT_TRUE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
    list = static_cast<CListCtrl*>(wizard.Page()->GetDlgItem(P3::kFieldList));
    // Third row, second column: the y of the third point, split at the comma now that this is the
    // delimiter again.
    EXPECT_EQ(list->GetItemText(2, 1), "0.500");
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, AHeightUpdateNeedsTheHeightAndASerialFileOffersTheCrossingCheck) {
    coreSetDefault("SurveyImport", "ColumnFields", "0,1,2,3");
    Prepare(WriteFile("points.csv", Delimited(',')), kImportHeights);
    {
        CTextImportDlg wizard(&Frame(), m_loaded);
        ASSERT_TRUE(wizard.Create(&Frame()));
        // In a height update the filter and the saving of defaults are closed; the serial import
        // below has saving open again.
        EXPECT_FALSE(wizard.Page()->GetDlgItem(P1::kFilter)->IsWindowEnabled());
        EXPECT_FALSE(wizard.Page()->GetDlgItem(P1::kSave)->IsWindowEnabled());
        uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
        EXPECT_TRUE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
        // The name onto the height's column leaves the height unassigned.
        static_cast<P3*>(wizard.Page())->ChooseField(1 + kLayoutName, 3);
        // The name now holds column 3. Y and x are still assigned, but the height update also
        // needs the height, so Finish closes.
        EXPECT_EQ(wizard.Fields().Column(1 + kLayoutHeight), -1);
        EXPECT_FALSE(wizard.GetDlgItem(W::kFinish)->IsWindowEnabled());
        wizard.DestroyWindow();
    }
    // The mode is changed directly in the shared state; the file and the other options stay as
    // Prepare left them. The first wizard has been destroyed by then, so only the second sees the
    // change.
    surveyImportState().options.mode = kImportSerial;
    surveyImportState().options.checkCrossing = true;
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    CWnd* page = wizard.Page();
    EXPECT_TRUE(page->GetDlgItem(P1::kCheckCrossing)->IsWindowVisible());
    EXPECT_EQ(page->IsDlgButtonChecked(P1::kCheckCrossing), BST_CHECKED);
    EXPECT_TRUE(page->GetDlgItem(P1::kSave)->IsWindowEnabled());
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, CancelAndAnUnreadableOrEmptyFileChangeNothing) {
    Prepare(WriteFile("points.csv", Delimited(',')));
    // A copy and not a reference, because the options in the shared state are the ones the wizard
    // could change.
    const ASCII_OPTIONS prepared = surveyImportState().options;
    // Both boxes for saving are checked and y and x are picked before the cancel, so there is
    // something on each step that would be stored if cancelling did not discard it.
    uiQueueAnswer(IDCANCEL, "check " + std::to_string(P1::kSave) + "; " + Press(W::kNext) + "; " +
                                Heading(1) + "; " + Heading(2) + "; check " + std::to_string(P3::kSave));
    Pick(2);
    Pick(3);
    EXPECT_EQ(RunWizard(), IDCANCEL);
    EXPECT_EQ(surveyImportState().options, prepared);
    EXPECT_EQ(Key("Switch"), "absent");
    EXPECT_EQ(Key("ColumnFields"), "absent");

    // A file that cannot be read ends the wizard at once: no answer taken.
    importCommandSettings().userFile = (m_folder / "absent.csv").string();
    // Drops whatever the first run left in the queue, so the IDOK queued next is the only answer a
    // wizard could take. IDCANCEL as the result then shows that it was not used.
    uiClearAnswers();
    uiQueueAnswer(IDOK, Press(W::kNext));
    EXPECT_EQ(RunWizard(), IDCANCEL);
    importCommandSettings().userFile = "";
    EXPECT_EQ(RunWizard(), IDCANCEL);
    // An empty file leaves Next closed: only Cancel ends it.
    importCommandSettings().userFile = WriteFile("empty.csv", "");
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    EXPECT_FALSE(wizard.GetDlgItem(W::kNext)->IsWindowEnabled());
    // Clicking the closed button has no effect, so the step stays at the options.
    uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    EXPECT_EQ(wizard.CurrentStep(), W::kOptionsStep);
    wizard.DestroyWindow();
}

TEST_F(TextImportWizard, HelpOpensTheStepsPageOfTheImportTopic) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Survey_Import_Dialog_New.htm") << "<html></html>";
    // Fixed width makes the wizard pass through all three steps, so each of the three help pages
    // can be asked for.
    coreSetDefault("SurveyImport", "Switch", "0");
    Prepare(WriteFile("points.dat", FixedColumns()));
    CTextImportDlg wizard(&Frame(), m_loaded);
    ASSERT_TRUE(wizard.Create(&Frame()));
    std::vector<std::string> topics;
    for (int step = 0; step < 3; ++step) {
        // Clearing each time leaves just the record of the help opened in this round, which the
        // assertion below counts on when it reads the first one.
        uiClearAnswers();
        wizard.OnHelpInfo(nullptr);
        ASSERT_EQ(uiModalRecords().size(), 1u);
        topics.push_back(uiModalRecords()[0].text);
        // Moves on to the step whose topic the next round asks for. In the last round the topics
        // have already been collected, so this click adds nothing to them.
        uiClick(wizard.GetDlgItem(W::kNext), POINT{5, 5});
    }
    const std::string topic = "Survey/Dialogs/Survey_Import_Dialog_New.htm";
    EXPECT_EQ(topics, (std::vector<std::string>{topic + "#New_Survey_Import_Dialog_Main_Page",
                                                topic + "#New_Survey_Import_Dialog_Fixed_Page",
                                                topic + "#New_Survey_Import_Dialog_Details_Page"}));
    wizard.DestroyWindow();
}

}  // namespace
