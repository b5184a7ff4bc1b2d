// The MOSS export and import dialogs through their control tables: what
// they start from, the ID list's buttons, what OK stores in the project and
// Cancel leaves, the browse buttons, a file name too long to keep, the tool
// tips and the help page.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "core/defaults.h"
#include "exchange/moss_ids.h"
#include "moss_fixture.h"
#include "platform/ui/controls.h"

namespace {

using E = CRoadExportMoss;
using I = CImportMossDlg;

// The dialog as OK finds it: its edits, list, layer, caption, tool tips
// and the control holding the focus.
template <class Dialog>
class Watched : public Dialog {
public:
    explicit Watched(CWnd* parent) : Dialog(parent) {}
    // The controls are gone once DoModal returns, so they are read here, while the window still
    // stands. The base OnOK has to come last, since it stores the choices and closes the dialog.
    // When it refuses, the next OK reads the controls again and adds the list's lines to those
    // already listed.
    void OnOK() override {
        this->GetWindowText(caption);
        for (const int id : ids) {
            tips[id] = AskedToolTip(*this, id);
            std::string text;
            this->GetDlgItemText(id, text);
            texts[id] = text;
        }
        // The template also wraps the import dialog, where kIds is the export's number and may
        // belong to nothing or to another control. The cast and isExport both guard the list
        // reading.
        if (CListBox* list = dynamic_cast<CListBox*>(this->GetDlgItem(E::kIds)); list != nullptr && isExport)
            for (int i = 0; i < list->GetCount(); ++i) {
                std::string line;
                list->GetText(i, line);
                listed.push_back(line);
            }
        Dialog::OnOK();
    }
    bool isExport = false;
    // To be filled before DoModal. Asking texts or tips for an id left out of it gives an empty
    // string, not an error, because operator[] makes the entry.
    std::vector<int> ids;
    std::string caption;
    std::map<int, std::string> tips, texts;
    std::vector<std::string> listed;
};

// Gives "(unset)" for a key the project lacks, so a test can tell a choice never stored from one
// stored empty.
std::string Job(const char* section, const char* key) {
    char value[512] = "";
    coreGetJobDefault(section, key, "(unset)", value, sizeof value);
    return value;
}

}  // namespace

// Adds nothing to the base fixture; it gives these tests a suite name of their own, apart from the
// command tests on tMossTest.
class MossDialogs : public tMossTest {};

TEST_F(MossDialogs, TheExportDialogStartsFromTheProjectAndOkStoresItsChoices) {
    coreSetJobDefault("MossExport", "HorFile", "/data/road.hal");
    // Reading stops at the empty entry: "5,12,,99," gives 5 and 12, the 99 is lost, and OK writes
    // the list back as "5,12,".
    coreSetJobDefault("MossExport", "IDs", "5,12,,99,");
    coreSetJobDefault("MossExport", "Surf", "3");
    Watched<CRoadExportMoss> dialog(&Frame());
    dialog.isExport = true;
    dialog.ids = {E::kHorizontal, E::kVertical, E::kStrings, E::kId,    E::kIds,
                  E::kLayer,      E::kAdd,      E::kRemove,  E::kClear, E::kHorizontalBrowse};
    // An empty script presses OK at once, so what is stored afterwards is what the dialog started
    // from.
    uiQueueAnswer(IDOK, "");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.caption, "Export to MOSS\\MX Vazuv");
    EXPECT_EQ(dialog.texts[E::kHorizontal], "/data/road.hal");
    EXPECT_EQ(dialog.texts[E::kVertical], "<None>");
    EXPECT_EQ(dialog.texts[E::kId], "0");
    EXPECT_EQ(dialog.texts[E::kLayer], "Layer 3");
    EXPECT_EQ(dialog.listed, (std::vector<std::string>{"5", "12"}));
    EXPECT_EQ(dialog.tips[E::kHorizontal],
              "Specify the destination ASCII file for Horizontal Alignment data");
    EXPECT_EQ(dialog.tips[E::kStrings], "Specify the destination ASCII file for additional strings");
    EXPECT_EQ(dialog.tips[E::kHorizontalBrowse], "Click here to Browse");
    EXPECT_EQ(dialog.tips[E::kId], "Enter an ID number to be added to the list");
    EXPECT_EQ(dialog.tips[E::kIds], "Lists the Template ID values to be exported to the Strings ASCII file");
    EXPECT_EQ(dialog.tips[E::kAdd], "Add the specified ID number to the list");
    EXPECT_EQ(dialog.tips[E::kRemove], "Remove the selected element from the list");
    EXPECT_EQ(dialog.tips[E::kClear], "Clear the entire list");
    EXPECT_EQ(dialog.tips[E::kLayer], "Specify the batter layer of the current road");
    EXPECT_EQ(Job("MossExport", "HorFile"), "/data/road.hal");
    // A file never chosen is shown as "<None>" and OK stores that word, so the key is set from
    // then on.
    EXPECT_EQ(Job("MossExport", "StrFile"), "<None>");
    EXPECT_EQ(Job("MossExport", "IDs"), "5,12,");
    EXPECT_EQ(Job("MossExport", "Surf"), "3");
}

TEST_F(MossDialogs, AddTakesTheWholeNumberRemoveTheChosenLineClearAllAndTheFocusGoesBackToTheId) {
    coreSetJobDefault("MossExport", "IDs", "5,");
    Watched<CRoadExportMoss> dialog(&Frame());
    dialog.isExport = true;
    const std::string id = std::to_string(E::kId), add = std::to_string(E::kAdd);
    // The list goes from 5 to 5, 42 to 5, 42, -7, and loses the 5 that is selected before Remove.
    // New IDs are put at the end, not sorted, and a minus sign is kept.
    uiQueueAnswer(IDOK, "type " + id + " 42;press " + add + ";type " + id + " -7;press " + add + ";select " +
                            std::to_string(E::kIds) + " 5;press " + std::to_string(E::kRemove) + ";");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.listed, (std::vector<std::string>{"42", "-7"}));
    EXPECT_EQ(Job("MossExport", "IDs"), "42,-7,");

    // A second dialog, starting from the "42,-7," the first one stored, so Clear has something to
    // remove.
    Watched<CRoadExportMoss> cleared(&Frame());
    cleared.isExport = true;
    uiQueueAnswer(IDOK, "press " + std::to_string(E::kClear) + ";");
    ASSERT_EQ(cleared.DoModal(), IDOK);
    EXPECT_TRUE(cleared.listed.empty());
    EXPECT_TRUE(roadMossIds().empty());
}

// The focus on the ID edit, its text selected, after each of the list's
// buttons.
TEST_F(MossDialogs, TheListButtonsGiveTheFocusBackToTheIdWithItsTextSelected) {
    CRoadExportMoss dialog(&Frame());
    // Opened with Create and not DoModal, so the test can look at the focus between one button and
    // the next.
    ASSERT_TRUE(dialog.Create(&Frame()));
    const auto expectIdSelected = [&](const char* after) {
        auto* id = static_cast<CEdit*>(dialog.GetDlgItem(E::kId));
        ASSERT_NE(CWnd::GetFocus(), nullptr) << after;
        EXPECT_EQ(CWnd::GetFocus()->m_hWnd, id->m_hWnd) << after;
        std::string text;
        id->GetWindowText(text);
        // Both start at -1, so a GetSel that filled in nothing could not pass for a selection. The
        // whole text is selected when start is 0 and end is its length.
        int start = -1, end = -1;
        id->GetSel(start, end);
        EXPECT_EQ(start, 0) << after;
        EXPECT_EQ(end, static_cast<int>(text.size())) << after;
    };
    for (const int button : {E::kAdd, E::kRemove, E::kClear}) {
        // The focus is put on the button first, as a real click would do. Without this, an edit
        // that had kept the focus from the button before would pass.
        dialog.GetDlgItem(button)->SetFocus();
        dialog.SendMessage(WM_COMMAND, MAKELONG(button, BN_CLICKED), 0);
        // Messages still waiting are handled before the focus is looked at.
        PeekAndPump();
        expectIdSelected(std::to_string(button).c_str());
    }
    dialog.DestroyWindow();
}

TEST_F(MossDialogs, CancelStoresNothing) {
    CRoadExportMoss exportDialog(&Frame());
    uiQueueAnswer(IDCANCEL,
                  "type " + std::to_string(E::kStrings) + " /x.str;press " + std::to_string(E::kClear) + ";");
    // Set after the answer is queued but before DoModal, which is when the dialog reads it. Clear
    // empties the list on screen, and the project still holds "5," after the cancel.
    coreSetJobDefault("MossExport", "IDs", "5,");
    EXPECT_EQ(exportDialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Job("MossExport", "StrFile"), "(unset)");
    EXPECT_EQ(Job("MossExport", "IDs"), "5,");
    CImportMossDlg importDialog(&Frame());
    uiQueueAnswer(IDCANCEL, "type " + std::to_string(I::kVertical) + " /x.ver;");
    EXPECT_EQ(importDialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Job("MossImport", "VerFile"), "(unset)");
}

TEST_F(MossDialogs, TheImportDialogStartsFromAndStoresItsOwnFiles) {
    // Both dialogs use the keys HorFile and VerFile; the section, MossImport or MossExport, keeps
    // them apart.
    coreSetJobDefault("MossImport", "HorFile", "/in/HALGN.txt");
    coreSetJobDefault("MossExport", "VerFile", "/out/VERAT.txt");
    Watched<CImportMossDlg> dialog(&Frame());
    dialog.ids = {I::kHorizontal, I::kVertical, I::kHorizontalBrowse, I::kVerticalBrowse};
    uiQueueAnswer(IDOK, "type " + std::to_string(I::kVertical) + " /in/VERAT.txt;");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.caption, "Import MX Alignment");
    EXPECT_EQ(dialog.texts[I::kHorizontal], "/in/HALGN.txt");
    EXPECT_EQ(dialog.tips[I::kHorizontal], "Specify the GENIO Horizontal alignment file");
    EXPECT_EQ(dialog.tips[I::kVertical], "Specify the GENIO Vertical Alignment file");
    EXPECT_EQ(dialog.tips[I::kVerticalBrowse], "Click this button to Browse");
    EXPECT_EQ(Job("MossImport", "HorFile"), "/in/HALGN.txt");
    EXPECT_EQ(Job("MossImport", "VerFile"), "/in/VERAT.txt");
}

TEST_F(MossDialogs, ABrowsedFileGoesIntoItsEdit) {
    Watched<CRoadExportMoss> dialog(&Frame());
    dialog.isExport = true;
    dialog.ids = {E::kVertical};
    uiQueueAnswer(IDOK, "press " + std::to_string(E::kVerticalBrowse) + ";");
    // The second answer is for the file dialog that the browse button opens while the first answer
    // is still being played, and it carries the path to choose.
    uiQueueAnswer(IDOK, File("chosen.txt"));
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.texts[E::kVertical], File("chosen.txt"));
    // The text in the edit could have come there another way, so the records are searched for a
    // file dialog that was really opened.
    bool asked = false;
    for (const ModalRecord& r : uiModalRecords())
        asked = asked || r.kind == "FileDialog";
    EXPECT_TRUE(asked);
}

TEST_F(MossDialogs, AFileNameTooLongToKeepIsRefused) {
    const std::string longName = "/" + std::string(300, 'f');
    CImportMossDlg dialog(&Frame());
    // Three answers for one DoModal: OK with a name of 301 characters, OK for the box that refuses
    // it, and Cancel for the dialog, which is still open. Without the last one nothing would end
    // it.
    uiQueueAnswer(IDOK, "type " + std::to_string(I::kHorizontal) + " " + longName + ";");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Job("MossImport", "HorFile"), "(unset)");
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("The file name is too long"), std::string::npos);
}

TEST_F(MossDialogs, HelpOpensTheExportPage) {
    const std::filesystem::path pages = m_program / "Tevan6" / "Vazuv" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page is written under the test's program folder before Help is pressed. The name checked
    // below is relative to Tevan6.
    std::ofstream(pages / "Export_MX_Roads_dialog.htm") << "<html></html>";
    CRoadExportMoss dialog(&Frame());
    // Help leaves the dialog open, so the Cancel of this answer is what closes it.
    uiQueueAnswer(IDCANCEL, "press " + std::to_string(IDHELP) + ";");
    dialog.DoModal();
    EXPECT_EQ(tHelpOpened(), "Vazuv/Dialogs/Export_MX_Roads_dialog.htm");
}

// The list goes to one line of the project file: an ID that would make the
// line longer than the file keeps is refused, and the list stays as it was.
TEST_F(MossDialogs, AnIdBeyondTheProjectLinesRoomIsRefused) {
    std::string full;
    // Each entry takes five characters, and the loop stops when another would not fit, leaving at
    // most four free. The "7," added below needs two, so the refusal depends on kMossIdsRoom
    // leaving less than that over.
    while (full.size() + 5 <= kMossIdsRoom)
        full += "1000,";
    coreSetJobDefault("MossExport", "IDs", full.c_str());
    CRoadExportMoss dialog(&Frame());
    uiQueueAnswer(IDOK, "type " + std::to_string(E::kId) + " 7;press " + std::to_string(E::kAdd) + ";");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // The length divided by five is the number of entries. They are all 1000, so the count also
    // shows that equal IDs are kept and not merged. Unlike a file name that is too long, the
    // refused ID does not stop OK from closing the dialog.
    EXPECT_EQ(roadMossIds().size(), full.size() / 5);
    const std::vector<std::string> boxes = tMessageBoxTexts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("as many IDs as the project can keep"), std::string::npos);
}
