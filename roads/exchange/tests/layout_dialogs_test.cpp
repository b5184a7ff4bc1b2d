// The layout and range dialogs of the section exchange opened on a real
// road: the preview of the file under its ruler, what each mode enables,
// what OK takes and stores.

#include <string>
#include <vector>

#include "exchange/layout_controls.h"
#include "exchange/long_detail_dlg.h"
#include "exchange/road_file_import_dlg.h"
#include "exchange/transfer_details_dlg.h"
#include "platform/ui/controls.h"
#include "runners/exchange_runners.h"
#include "section_exchange_fixture.h"

namespace {

using L = LayoutControls;
using D = CRoadFileImportDlg;

// Adds two readers of a dialog's controls to the road and windows the base fixture sets up. The
// tests reach a dialog in one of two ways: Create leaves it open for its controls to be looked at,
// and DestroyWindow must then end it, or an answer is queued before a runner function that opens
// the dialog by itself.
class LayoutDialogs : public tSectionExchangeTest {
protected:
    // Copies the preview's rows in list order, the ruler's included, so a test can compare them
    // all at once. The cast is unchecked: kPreview has to be a list box in the dialog passed in.
    std::vector<std::string> Preview(CDialog& dialog) const {
        auto* list = static_cast<CListBox*>(dialog.GetDlgItem(L::kPreview));
        std::vector<std::string> lines;
        for (int i = 0; i < list->GetCount(); ++i) {
            std::string line;
            list->GetText(i, line);
            lines.push_back(line);
        }
        return lines;
    }
    // The id must name a control of the dialog, since the pointer GetDlgItem gives is used without
    // a test.
    static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
};

// The three rows are 80 characters wide: the tens digit at each tenth column, the units, then a
// '+' at each tenth column. Column 20 reads as 2 over 0 over '+'.
const std::vector<std::string> kRuler{
    "         1         2         3         4         5         6         7         8",
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
    "---------+---------+---------+---------+---------+---------+---------+---------+",
};

}  // namespace

TEST_F(LayoutDialogs, ThePreviewShowsTheRulerOverTheFilesFirstTwentyFiveLines) {
    std::string text;
    // Five lines more than the preview takes, the second made 206 characters long so that it runs
    // far past the ruler's 80 columns.
    for (int i = 1; i <= 30; ++i)
        text += "line " + std::to_string(i) + (i == 2 ? std::string(200, 'x') : "") + "\n";
    // The path goes into the road state before the dialog is made, because the list is already
    // filled when Create returns.
    roadState().exchangeFile = File("thirty.dat", text);
    D dialog(m_frame.get(), 0);
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    const std::vector<std::string> shown = Preview(dialog);
    ASSERT_EQ(shown.size(), 28u);
    EXPECT_EQ(std::vector<std::string>(shown.begin(), shown.begin() + 3), kRuler);
    EXPECT_EQ(shown[3], "line 1");
    EXPECT_EQ(shown[4], "line 2" + std::string(200, 'x'));
    EXPECT_EQ(shown[27], "line 25");
    dialog.DestroyWindow();

    // A file that cannot be opened leaves the ruler alone.
    roadState().exchangeFile = (m_folder / "missing.dat").string();
    D missing(m_frame.get(), 0);
    ASSERT_TRUE(missing.Create(m_frame.get()));
    EXPECT_EQ(Preview(missing), kRuler);
    missing.DestroyWindow();
}

TEST_F(LayoutDialogs, EachFileTypeEnablesItsGroupAndTheRowsItsModeUses) {
    struct Case {
        const char* name;
        int cards;
        bool fixed;
        bool counter;
    };
    const Case cases[] = {{"cross, fixed, no counter", 0, true, false},
                          {"cross, delimited, counter", 0, false, true},
                          {"cards, fixed", 1, true, true},
                          {"cards, delimited", 1, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The mode is put into the exchange values before Create, as the dialog takes its check
        // boxes and enabled rows from there.
        roadModules().exchange.fixedColumns = c.fixed ? 1 : 0;
        roadModules().exchange.counter = c.counter ? 1 : 0;
        D dialog(m_frame.get(), c.cards);
        ASSERT_TRUE(dialog.Create(m_frame.get()));
        // The counter counts for cross section files alone. In "cards, fixed" it is on in the
        // values, yet cards is 1, so the row is expected disabled and the box unticked.
        const bool counterRow = c.counter && c.cards == 0;
        for (int r = 0; r < D::kRows; ++r) {
            // Two rows depend on the file type: the counter row follows counterRow, and the
            // indicator row drops out for cards. The others are used in both types. A used row
            // then has either its start and stop edits enabled or its field edit, never both.
            const bool used = r == D::kCounterRow ? counterRow : !(r == D::kIndicatorRow && c.cards == 1);
            EXPECT_EQ(Enabled(dialog, L::kStart + r), c.fixed && used) << r;
            EXPECT_EQ(Enabled(dialog, L::kStop + r), c.fixed && used) << r;
            EXPECT_EQ(Enabled(dialog, L::kField + r), !c.fixed && used) << r;
        }
        EXPECT_EQ(Enabled(dialog, L::kFixedGroup), c.fixed);
        EXPECT_EQ(Enabled(dialog, L::kDelimiter), !c.fixed);
        EXPECT_EQ(Enabled(dialog, D::kCounter), c.cards == 0);
        EXPECT_EQ(dialog.IsDlgButtonChecked(D::kCounter) == BST_CHECKED, counterRow);
        dialog.DestroyWindow();
    }
}

TEST_F(LayoutDialogs, OkTakesTheLayoutAndSavesItOnlyWhenAsked) {
    roadState().exchangeFile = File("layout.dat", "x\n");
    // The script works by control number: 1030 and 1040 are the start and stop of the first row,
    // and 1011 takes the delimiter as a character code, so 59 comes back as ';'.
    uiQueueAnswer(IDOK, "check 1008; type 1030 3; type 1040 12; type 1011 59; check 1012");
    ASSERT_EQ(DisplayRoadFileImportDlg(0), 1);
    const ExchangeValues& v = roadModules().exchange;
    EXPECT_EQ(v.fixedColumns, 1);
    EXPECT_EQ(v.columns[0].first, 3);
    EXPECT_EQ(v.columns[0].last, 12);
    EXPECT_EQ(v.delimiter, ';');
    EXPECT_EQ(v.counter, 1);
    char stored[96] = "";
    coreGetDefault("RoadImport", "Fixed", "<none>", stored, sizeof stored);
    EXPECT_STREQ(stored, "<none>");

    // This run does not start from what the last one took. Column 3 to 12, code 59 and the counter
    // are gone: the stored text has 1 to 8, 44 and 0 in their places. The typed 7 and 9 land in
    // the first and fourth fields, giving "7,4,1,9,3".
    uiQueueAnswer(IDOK, "check 1009; type 1060 7; type 1063 9; check 1013");
    ASSERT_EQ(DisplayRoadFileImportDlg(0), 1);
    const std::pair<const char*, const char*> keys[] = {{"Delimiter", "0,44"},
                                                        {"Fields", "7,4,1,9,3"},
                                                        {"Fixed", "1,8,18,20,1,10,11,20,23,26"},
                                                        {"Counter", "0"}};
    for (const auto& [key, value] : keys) {
        coreGetDefault("RoadImport", key, "<none>", stored, sizeof stored);
        EXPECT_STREQ(stored, value) << key;
    }
    // A column beyond 256 is put back and the OK refused: nothing taken.
    uiQueueAnswer(IDOK, "type 1030 300");
    EXPECT_EQ(DisplayRoadFileImportDlg(0), 0);
    // The 1 is what the run before left, so the refused 300 has not reached the values.
    EXPECT_EQ(roadModules().exchange.columns[0].first, 1);
}

TEST_F(LayoutDialogs, TheLongSectionDialogTakesItsOwnPlacesAndRefusesAFileItCannotOpen) {
    roadState().exchangeFile = File("long.dat", "10,5\n");
    // The first two rows serve as chainage and elevation here and go to the long section's own
    // members, not to columns. Field 4 is taken although fixed columns are chosen.
    uiQueueAnswer(IDOK, "check 1008; type 1030 2; type 1040 9; type 1031 12; type 1041 19; type 1060 4");
    ASSERT_EQ(DisplayLongDetailDlg(), 1);
    const ExchangeValues& v = roadModules().exchange;
    EXPECT_EQ(v.longChainage.first, 2);
    EXPECT_EQ(v.longChainage.last, 9);
    EXPECT_EQ(v.longElevation.first, 12);
    EXPECT_EQ(v.longElevation.last, 19);
    EXPECT_EQ(v.longChainageField, 4);
    EXPECT_EQ(v.fixedColumns, 1);
    // Nothing is saved.
    char stored[96] = "";
    coreGetDefault("RoadImport", "Fixed", "<none>", stored, sizeof stored);
    EXPECT_STREQ(stored, "<none>");

    uiClearAnswers();
    roadState().exchangeFile = (m_folder / "missing.dat").string();
    // No answer is queued for this run: it has to end by itself, with the error box and a result
    // of 0.
    EXPECT_EQ(DisplayLongDetailDlg(), 0);
    EXPECT_EQ(Boxes(), (std::vector<std::string>{"Error: Error opening import file"}));
}

TEST_F(LayoutDialogs, TheRangeDialogsStoreTheRangeLayerAndTheirOwnConstants) {
    using R = CSectionTransferDlg;
    const struct {
        int (*run)();
        const char* section;
        const char* other;
    } cases[] = {{DisplayRoadImportDetailDlg, "RoadImport", "RoadExport"},
                 {DisplayExportDetailsDlg, "RoadExport", "RoadImport"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        coreDeleteItem("RoadImport", "Constant");
        coreDeleteItem("RoadExport", "Constant");
        // One script does for both dialogs because they share their control numbers.
        uiQueueAnswer(IDOK,
                      "type 1019 12.5; type 1020 87.25; select 1197 Layer 4; check 1100; type 1103 1000; "
                      "type 1105 -2.5");
        ASSERT_EQ(c.run(), 1);
        const ExchangeValues& v = roadModules().exchange;
        EXPECT_EQ(v.layer, 4);
        EXPECT_DOUBLE_EQ(v.range.start, 12.5);
        EXPECT_DOUBLE_EQ(v.range.stop, 87.25);
        EXPECT_EQ(v.addConstants, 1);
        EXPECT_DOUBLE_EQ(v.elevationConstant, -2.5);
        char text[64] = "";
        coreGetDefault(c.section, "Constant", "<none>", text, sizeof text);
        // The tick, the chainage constant and the elevation constant, in that order, with three
        // decimals for the two constants.
        EXPECT_STREQ(text, "1,1000.000,-2.500");
        coreGetDefault(c.other, "Constant", "<none>", text, sizeof text);
        EXPECT_STREQ(text, "<none>");
        // Range and layer are stored under Vazuv by both dialogs, whereas the constants go to a
        // section for each direction.
        dbfGetRoadDefault("Vazuv", "Range", "", text, sizeof text);
        EXPECT_STREQ(text, "12.500,87.250");
        EXPECT_EQ(coreGetJobDefaultInt("Vazuv", "BaseSurf", 0), 4);
    }
    // The constants' group follows its check box.
    CExportDetailsDlg dialog(m_frame.get());
    // The passes above left addConstants at 1. It is cleared before Create, where the group's
    // first state is set.
    roadModules().exchange.addConstants = 0;
    ASSERT_TRUE(dialog.Create(m_frame.get()));
    for (int id : {R::kConstantsGroup, R::kChainageConstant, R::kElevationConstant})
        EXPECT_FALSE(Enabled(dialog, id));
    dialog.CheckDlgButton(R::kAddConstants, BST_CHECKED);
    // CheckDlgButton changes the tick without telling the dialog, so the click is sent by hand to
    // run the handler that enables the group.
    dialog.SendMessage(WM_COMMAND, MAKELONG(R::kAddConstants, BN_CLICKED), 0);
    for (int id : {R::kConstantsGroup, R::kChainageConstant, R::kElevationConstant})
        EXPECT_TRUE(Enabled(dialog, id));
    dialog.DestroyWindow();
}

TEST_F(LayoutDialogs, EachDialogOpensItsOwnHelpPage) {
    // The file has to exist, since the long section dialog refuses one it cannot open and would
    // never reach its help button.
    roadState().exchangeFile = File("help.dat", "Chainage,0,Pts,1\n");
    const tHelpRunner runners[] = {
        {"ASCII_Cross_Section_File_Details_Dialog.htm", [] { return DisplayRoadFileImportDlg(1); }},
        {"ASCII_Longsection_File_Details_Dialog.htm", DisplayLongDetailDlg},
        {"ASCII_Cross_Section_Import_Details_Dialog.htm", DisplayRoadImportDetailDlg},
        {"ASCII_Cross_Section_Export_Dialog.htm", DisplayExportDetailsDlg},
    };
    tExpectOwnHelpPages(m_program, runners);
}
