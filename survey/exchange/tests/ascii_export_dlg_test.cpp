// "Survey Export" driven as the user does: the pages' buttons posted to the
// dialog, the page that follows, what Finish takes and stores, and what
// Cancel and a multiplication by zero leave.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "platform/ui/property_sheet.h"
#include "survey/exchange/ascii_column_dlg.h"
#include "survey/exchange/ascii_delimiter_dlg.h"
#include "survey/exchange/ascii_etype_dlg.h"
#include "survey/exchange/ascii_export_dlg.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey_dialog_fixture.h"

namespace {

using ExportType = CAsciiETypeDlg;

// What the wizard offered after the dialog handled a page's message.
struct ExportOffer {
    int page;
    bool back, next, finish;
    // Lets a test compare the whole history of offers with one EXPECT_EQ.
    bool operator==(const ExportOffer&) const = default;
};

// GoogleTest prints a mismatch through this operator: {1, true, false, true} reads "page 1 back
// finish".
std::ostream& operator<<(std::ostream& out, const ExportOffer& o) {
    return out << "page " << o.page << (o.back ? " back" : "") << (o.next ? " next" : "")
               << (o.finish ? " finish" : "");
}

// The dialog with what it offered after opening and after each message.
class WatchedExportDlg : public CAsciiExportDlg {
public:
    using CAsciiExportDlg::CAsciiExportDlg;
    using CAsciiExportDlg::ScriptItem;

    BOOL OnInitDialog() override {
        const BOOL result = CAsciiExportDlg::OnInitDialog();
        // Taken after the base class has set itself up, so offers.front() is the state the dialog
        // opened in.
        Watch();
        return result;
    }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        const LRESULT result = CAsciiExportDlg::WindowProc(message, wParam, lParam);
        // Recorded after the base class has handled the message. A refused button therefore still
        // adds an entry, one that shows the page the wizard stayed on or went back to, while
        // Cancel adds none.
        if (message >= kAsciiExportBack && message <= kAsciiExportFinish)
            Watch();
        return result;
    }
    // The tip of the shown page's control.
    std::string Tip(int id) {
        // The control's parent is its page, and the tip is asked of that page rather than of the
        // wizard around it.
        auto* page = static_cast<CDialog*>(ScriptItem(id)->GetParent());
        return AskedToolTip(*page, id);
    }

    std::vector<ExportOffer> offers;
    std::vector<std::string> tips;

private:
    // Enabled: the wizard shows Finish in place of Next, and each enabled
    // only where it is offered.
    bool Shows(int id) const { return ScriptItem(id)->IsWindowEnabled() != FALSE; }
    void Watch() {
        offers.push_back({ShownPage(), Shows(ID_WIZBACK), Shows(ID_WIZNEXT), Shows(ID_WIZFINISH)});
    }
};

constexpr ExportOffer kOfferOnType{CAsciiExportDlg::kTypePage, false, true, false};
// Both layout pages are last pages: they offer Finish where the type page offers Next.
constexpr ExportOffer kOfferOnDelimited{CAsciiExportDlg::kDelimitedPage, true, false, true};
constexpr ExportOffer kOfferOnFixed{CAsciiExportDlg::kFixedPage, true, false, true};

// A wizard button pressed and its message let through.
std::string PressExportButton(int id) {
    return "press " + std::to_string(id) + "; wait 30; ";
}

std::string TypeExportField(int id, const std::string& text) {
    return "type " + std::to_string(id) + " " + text + "; ";
}

// Each test builds a script of presses and typed fields, queues it as the answer to the dialog,
// and then checks three things: the recorded offers, the layout and options the dialog holds, and
// the keys it stored. The layout and options below are the starting values, which a test may
// replace before it constructs the dialog.
class AsciiExportDialog : public tSurveyDialogTest {
protected:
    static std::string Key(const char* section, const char* key) {
        char text[512];
        // A key that was not stored reads as "absent", so a test can tell a key left unwritten
        // from one written with zeros.
        coreGetDefault(section, key, "absent", text, sizeof text);
        return text;
    }
    // The dialog run on the script, then cancelled if still open; its result.
    static int Run(WatchedExportDlg& dialog, const std::string& script) {
        // The appended Cancel ends a dialog that the script left open. A result of IDCANCEL after
        // a script with Finish therefore means that Finish was refused.
        uiQueueAnswer(0, script + PressExportButton(IDCANCEL));
        return static_cast<int>(dialog.DoModal());
    }

    ASCII_LAYOUT layout = surveyExchangeLayout();
    ASCII_OPTIONS options = Options();

private:
    static ASCII_OPTIONS Options() {
        ASCII_OPTIONS o;
        o.delimited = true;
        o.decimals = 3;
        // The one constant that is not zero. It comes back as 1.500 in the "Setting" texts below,
        // and it leaves X and Z as the zeros that matter when multiplying.
        o.constantY = 1.5;
        return o;
    }
};

TEST_F(AsciiExportDialog, ItOpensOnTheTypePageOfferingNextAndShowsTheOptions) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // The script is empty, so only the appended Cancel is pressed.
    EXPECT_EQ(Run(dialog, ""), IDCANCEL);
    ASSERT_FALSE(dialog.offers.empty());
    EXPECT_EQ(dialog.offers.front(), kOfferOnType);
}

TEST_F(AsciiExportDialog, CommaDelimitedLeadsToTheFieldsAndFinishTakesAndStoresThem) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // Decimals and the filter belong to the type page and must be set before Next; the field
    // numbers and the save box are on the page that follows.
    const std::string script =
        TypeExportField(ExportType::kDecimals, "5") + "check " + std::to_string(ExportType::kFilter) + "; " +
        PressExportButton(ID_WIZNEXT) + TypeExportField(AsciiDelimiterDlg::kFirstField + kLayoutX, "7") +
        TypeExportField(AsciiDelimiterDlg::kFirstField + kLayoutLine1, "0") + "check " +
        std::to_string(CAsciiLayoutPage::kSave) + "; " + PressExportButton(ID_WIZFINISH);
    EXPECT_EQ(Run(dialog, script), IDOK);
    // Three entries for the opening, Next and Finish; the last one repeats the page because Finish
    // does not change it.
    EXPECT_EQ(dialog.offers, (std::vector<ExportOffer>{kOfferOnType, kOfferOnDelimited, kOfferOnDelimited}));
    EXPECT_EQ(dialog.Layout().items[kLayoutX].field, 7);
    EXPECT_EQ(dialog.Layout().items[kLayoutLine1].field, 0);
    EXPECT_EQ(dialog.Layout().items[kLayoutY].field, 2) << "the page showed the layout it was given";
    EXPECT_EQ(dialog.Options().decimals, 5);
    EXPECT_TRUE(dialog.Options().filter);
    EXPECT_TRUE(dialog.Options().delimited);
    // One number for each of the thirteen layout items. The third is the X field typed as 7, the
    // sixth is the first line's field typed as 0, and each of the others equals its place in the
    // list.
    EXPECT_EQ(Key("SurveyImport", "Delimited"), "1,2,7,4,5,0,7,8,9,10,11,12,13");
    // The first number is the delimited switch and the second the filter switch, checked above.
    EXPECT_EQ(Key("SurveyExport", "Switch"), "1,1,0,0,0");
    // The decimals come first, then the constants in the order Y, X, Z, written with three
    // decimals.
    EXPECT_EQ(Key("SurveyExport", "Setting"), "5,1.500,0.000,0.000");
    // The delimited page's save box stores that page's own key and leaves the one for fixed
    // columns alone.
    EXPECT_EQ(Key("SurveyImport", "Fixed"), "absent");
}

TEST_F(AsciiExportDialog, FixedColumnsLeadToTheColumnsAndBackKeepsWhatWasTyped) {
    layout = surveyDefaultLayoutColumns();
    WatchedExportDlg dialog(&Frame(), layout, options);
    // The two columns are typed before going Back, and nothing is typed after the second Next, so
    // what Finish takes must have outlasted the trip to the type page.
    const std::string script =
        "check " + std::to_string(ExportType::kFixed) + "; " + PressExportButton(ID_WIZNEXT) +
        TypeExportField(AsciiColumnDlg::kFirstStart + kLayoutHeight, "0") +
        TypeExportField(AsciiColumnDlg::kFirstStop + kLayoutName, "12") + PressExportButton(ID_WIZBACK) +
        PressExportButton(ID_WIZNEXT) + PressExportButton(ID_WIZFINISH);
    EXPECT_EQ(Run(dialog, script), IDOK);
    // The five entries stand for the opening, Next, Back, Next and Finish.
    EXPECT_EQ(dialog.offers, (std::vector<ExportOffer>{kOfferOnType, kOfferOnFixed, kOfferOnType,
                                                       kOfferOnFixed, kOfferOnFixed}));
    // Only the start was typed, as 0; the stop of 50 is the default and must stay.
    EXPECT_EQ(dialog.Layout().items[kLayoutHeight], (LAYOUT_ITEM{0, 50, 0}));
    EXPECT_EQ(dialog.Layout().items[kLayoutName], (LAYOUT_ITEM{1, 12, 0}));
    EXPECT_FALSE(dialog.Options().delimited);
    EXPECT_EQ(Key("SurveyImport", "Fixed"), "absent") << "its box was not checked";
    // The switches are stored at Finish even though the layout's save box was left unchecked: the
    // box governs only the layout key.
    EXPECT_EQ(Key("SurveyExport", "Switch"), "0,0,0,0,0");
}

TEST_F(AsciiExportDialog, TheFixedPageStoresItsColumnsWhenItsBoxIsChecked) {
    layout = surveyDefaultLayoutColumns();
    WatchedExportDlg dialog(&Frame(), layout, options);
    // kLayoutLine1 + 7 is the last of the thirteen items, index 12. Its stop of 256 is accepted,
    // while a later test has 257 refused.
    const std::string script =
        "check " + std::to_string(ExportType::kFixed) + "; " + PressExportButton(ID_WIZNEXT) +
        TypeExportField(AsciiColumnDlg::kFirstStart + kLayoutLine1 + 7, "110") +
        TypeExportField(AsciiColumnDlg::kFirstStop + kLayoutLine1 + 7, "256") + "check " +
        std::to_string(CAsciiLayoutPage::kSave) + "; " + PressExportButton(ID_WIZFINISH);
    EXPECT_EQ(Run(dialog, script), IDOK);
    // A start and a stop for each of the thirteen items, 26 numbers in all, ending with the typed
    // pair 110,256.
    EXPECT_EQ(Key("SurveyImport", "Fixed"),
              "1,16,18,27,29,40,42,50,52,56,58,62,64,68,70,74,76,80,82,86,88,92,94,98,110,256");
    ASCII_LAYOUT read;
    // Reading the key back shows that the stored text is in the form the layout reader takes.
    surveyReadLayoutColumns(read, "SurveyImport", "Fixed");
    EXPECT_EQ(read.items[12], (LAYOUT_ITEM{110, 256, 0}));
}

TEST_F(AsciiExportDialog, MultiplyingByAZeroConstantIsRefusedOnTheTypePage) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // The constants are switched on before Multiply is chosen, because that choice is enabled only
    // while they apply.
    const std::string constantsOn = "check " + std::to_string(ExportType::kConstants) + "; check " +
                                    std::to_string(ExportType::kMultiply) + "; ";
    // Y is 1.5 from the fixture and X becomes 2, so Z alone is still zero at the first Finish. The
    // 0.5 is typed after that refusal, which works only if the type page is shown again.
    const std::string script = constantsOn + TypeExportField(ExportType::kConstantX, "2") +
                               PressExportButton(ID_WIZNEXT) + PressExportButton(ID_WIZFINISH) +
                               TypeExportField(ExportType::kConstantZ, "0.5") +
                               PressExportButton(ID_WIZNEXT) + PressExportButton(ID_WIZFINISH);
    EXPECT_EQ(Run(dialog, script), IDOK);
    // Next is let through with the zero constant; it is the first Finish that goes back to the
    // type page, as the third entry shows. The second Finish stays on its page and ends the
    // dialog.
    EXPECT_EQ(dialog.offers, (std::vector<ExportOffer>{kOfferOnType, kOfferOnDelimited, kOfferOnType,
                                                       kOfferOnDelimited, kOfferOnDelimited}));
    // Exactly one message: the second Finish, with Z at 0.5, raises none.
    EXPECT_EQ(Messages(),
              std::vector<std::string>{"Multiplying by a constant of 0 will destroy data\nPlease respecify"});
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().owner, Frame().m_hWnd) << "told over the main frame";
    EXPECT_TRUE(dialog.Options().constants);
    EXPECT_FALSE(dialog.Options().add);
    EXPECT_EQ(dialog.Options().constantZ, 0.5);
    EXPECT_EQ(Key("SurveyExport", "Setting"), "3,1.500,2.000,0.500");
}

TEST_F(AsciiExportDialog, AZeroConstantIsTakenWhenItIsAdded) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // X and Z are left at zero as in the refused case; only the choice of adding differs, and
    // adding 0 alters no coordinate.
    const std::string script = "check " + std::to_string(ExportType::kConstants) + "; check " +
                               std::to_string(ExportType::kAdd) + "; " + PressExportButton(ID_WIZNEXT) +
                               PressExportButton(ID_WIZFINISH);
    EXPECT_EQ(Run(dialog, script), IDOK);
    EXPECT_TRUE(Messages().empty());
    // The last two numbers are the constants and add switches, both on here.
    EXPECT_EQ(Key("SurveyExport", "Switch"), "1,0,0,1,1");
}

TEST_F(AsciiExportDialog, CancelFromAPageEndsItAndTheRunnerHandsNothingBack) {
    surveyResetImportState();
    // A value the runner can have only from the stored key, so that the check on the decimals
    // below proves the key was read.
    coreSetDefault("SurveyExport", "Setting", "6,0,0,0");
    uiQueueAnswer(0, PressExportButton(ID_WIZNEXT) + TypeExportField(AsciiDelimiterDlg::kFirstField, "9") +
                         PressExportButton(IDCANCEL));
    ASCII_LAYOUT chosen = layout;
    // A reference into the shared import state, so the checks below see what the runner left
    // there.
    const ASCII_OPTIONS& chosenOptions = surveyImportState().options;
    // The runner returns 0 for Cancel and 1 for Finish.
    EXPECT_EQ(surveyAsciiExportDialog(chosen), 0);
    EXPECT_EQ(chosen.items[kLayoutName].field, 1) << "the layout read, not the one typed";
    EXPECT_EQ(chosenOptions.decimals, 6) << "the options read before the dialog";
    EXPECT_TRUE(chosenOptions.delimited);
    // Neither the options nor the layout were stored, even though a field had been typed.
    EXPECT_EQ(Key("SurveyExport", "Switch"), "absent");
    EXPECT_EQ(Key("SurveyImport", "Delimited"), "absent");
}

TEST_F(AsciiExportDialog, TheRunnerReadsTheExportsKeysAndHandsBackWhatFinishTook) {
    // The leading 0 means not delimited, so Next leads to the fixed columns without any box being
    // checked.
    coreSetDefault("SurveyExport", "Switch", "0,1,0,1,1");
    coreSetDefault("SurveyExport", "Setting", "2,10,-20,0.25");
    // Only the first item's pair is given; the items after it must fall back to their defaults.
    coreSetDefault("SurveyImport", "Fixed", "3,9");
    uiQueueAnswer(0, PressExportButton(ID_WIZNEXT) + PressExportButton(ID_WIZFINISH));
    surveyResetImportState();
    ASCII_LAYOUT chosen;
    const ASCII_OPTIONS& chosenOptions = surveyImportState().options;
    EXPECT_EQ(surveyAsciiExportDialog(chosen), 1);
    EXPECT_EQ(chosen.items[kLayoutName], (LAYOUT_ITEM{3, 9, 1}));
    // The default pair 18 to 27, since the stored key ended after the name's columns. The third
    // number is the item's field number.
    EXPECT_EQ(chosen.items[kLayoutY], (LAYOUT_ITEM{18, 27, 2}));
    EXPECT_FALSE(chosenOptions.delimited);
    EXPECT_TRUE(chosenOptions.filter && chosenOptions.constants && chosenOptions.add);
    EXPECT_EQ(chosenOptions.decimals, 2);
    // The three constants in the key all differ, so a mix-up of their Y, X, Z order would show
    // here.
    EXPECT_EQ(chosenOptions.constantX, -20);
    EXPECT_EQ(chosenOptions.constantZ, 0.25);
}

TEST_F(AsciiExportDialog, ADecimalsFieldOutOfRangeKeepsTheTypePage) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // The limit is 16, so 17 is one too many. Next is pressed twice to show that the first press
    // only corrects the field.
    EXPECT_EQ(Run(dialog, TypeExportField(ExportType::kDecimals, "17") + PressExportButton(ID_WIZNEXT) +
                              PressExportButton(ID_WIZNEXT)),
              IDCANCEL);
    EXPECT_EQ(dialog.offers, (std::vector<ExportOffer>{kOfferOnType, kOfferOnType, kOfferOnDelimited}))
        << "the first Next corrects the field to 16, the second goes on";
}

TEST_F(AsciiExportDialog, ALayoutFieldOutOfRangeKeepsItsPageAtFinish) {
    // The same text, 257, is tried on both kinds of layout page: once as a field number and once
    // as a stop column.
    const struct {
        const char* what;
        int type, edit;
        ExportOffer page;
    } cases[] = {
        {"a field number", ExportType::kDelimited, AsciiDelimiterDlg::kFirstField + kLayoutX, kOfferOnDelimited},
        {"a stop column", ExportType::kFixed, AsciiColumnDlg::kFirstStop + kLayoutX, kOfferOnFixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WatchedExportDlg dialog(&Frame(), layout, options);
        const std::string script = "check " + std::to_string(c.type) + "; " + PressExportButton(ID_WIZNEXT) +
                                   TypeExportField(c.edit, "257") + PressExportButton(ID_WIZFINISH);
        EXPECT_EQ(Run(dialog, script), IDCANCEL) << "Finish refused";
        ASSERT_FALSE(dialog.offers.empty());
        // The last offer is the one recorded after Finish, so it shows that the wizard kept the
        // page with the bad field.
        EXPECT_EQ(dialog.offers.back(), c.page);
        EXPECT_EQ(dialog.Layout().items[kLayoutX], layout.items[kLayoutX]) << "nothing taken";
    }
}

TEST_F(AsciiExportDialog, TheConstantsTipsSayWhenTheyAreOff) {
    WatchedExportDlg dialog(&Frame(), layout, options);
    // Created modeless, so the test can ask for tips and change controls directly instead of
    // through a script; it must then destroy the window itself.
    ASSERT_TRUE(dialog.Create(&Frame()));
    EXPECT_EQ(dialog.Tip(ExportType::kConstantY), "Enabled only for 'Apply constants'");
    EXPECT_EQ(dialog.Tip(ExportType::kMultiply), "Enabled only for 'Apply constants'");
    // The filter's tip is the plain one from the start, as that control does not depend on the
    // constants.
    EXPECT_EQ(dialog.Tip(ExportType::kFilter), "Accept and reject points by name and/or surface");
    CWnd* page = dialog.ScriptItem(ExportType::kConstants)->GetParent();
    // CheckDlgButton sets the mark without sending a click, so the BN_CLICKED that follows is what
    // lets the page enable the constants and change their tips.
    page->CheckDlgButton(ExportType::kConstants, BST_CHECKED);
    page->SendMessage(WM_COMMAND, MAKELONG(ExportType::kConstants, BN_CLICKED), 0);
    EXPECT_EQ(dialog.Tip(ExportType::kConstantY), "Constants to apply to exported coordinates");
    EXPECT_EQ(dialog.Tip(ExportType::kMultiply), "Multiply above constants to exported coordinates");
    dialog.DestroyWindow();
}

TEST_F(AsciiExportDialog, HelpOpensThePartOfTheShownPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Survey" / "Dialogs";
    std::filesystem::create_directories(pages);
    std::ofstream(pages / "Survey_Export_Dialog.htm") << "<html></html>";
    WatchedExportDlg dialog(&Frame(), layout, options);
    // F1 is pressed once in a field of the type page and once in a field of the fixed page, so
    // each press has its own page shown.
    const std::string f1 = "key " + std::to_string(ExportType::kDecimals) + " F1; ";
    Run(dialog, f1 + "check " + std::to_string(ExportType::kFixed) + "; " + PressExportButton(ID_WIZNEXT) +
                    "key " + std::to_string(AsciiColumnDlg::kFirstStart) + " F1; ");
    std::vector<std::string> topics;
    // Records of other kinds are passed over, so only the help calls are compared, in the order
    // they were made.
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "Help")
            topics.push_back(record.text);
    // Both calls open the same help file; only the part after # follows the shown page.
    EXPECT_EQ(topics, (std::vector<std::string>{
                          "Survey/Dialogs/Survey_Export_Dialog.htm#Survey_Export_Dialog_Main_Page",
                          "Survey/Dialogs/Survey_Export_Dialog.htm#Survey_Export_Dialog_Fixed_Page"}));
}

}  // namespace
