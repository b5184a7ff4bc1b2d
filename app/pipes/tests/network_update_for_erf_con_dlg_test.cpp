/*
 * Drives the erf connection update dialog as a user would and checks its grid, buttons, prompt,
 * printed PDF, saved job defaults and marker layer. A test opens a small network first and then
 * either creates the dialog modeless, calling its handlers and destroying it at the end, or runs
 * it modally from queued scripts. The update fills the grid, and both printing and the marker
 * layer take their content from those rows. Message boxes add up until uiClearAnswers, so a second
 * run is checked only after clearing.
 */
#include "pipes/network_update_for_erf_con_dlg.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "asked_tool_tip.h"
#include "cad/base/cad_library.h"
#include "check_grid_fixture.h"
#include "core/defaults.h"
#include "erf_update_fixture.h"
#include "pdf_page.h"
#include "pipes/check_grid.h"

namespace {

using D = NetworkUpdateForErfConDlg;

}  // namespace

class ErfUpdateDialog : public ErfUpdateTest {
protected:
    // N1 had FIX_INVERT 99.900 (changedNode) or none; its connection needs 99.825.
    void OpenFiftyMetreNetwork(bool changedNode) {
        // N1 runs 50 m down to OUT. A fixed invert of 0 means that none is set, so the update has
        // no previous value to replace and lists no row.
        SewerLink n1{"N1", "OUT", 1, 1, 1, 100.0, 99.5, 50, 1.0, changedNode ? 99.9 : 0};
        SewerLink out{"OUT", "", 1, 1, 2, 99.5, 99.5, 0, 0};
        OpenNetwork({n1, out}, {{"N1", 100.20, 100.30, 10}});
    }
    static bool Enabled(CDialog& dialog, int id) { return dialog.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
    static std::string Text(CDialog& dialog, int id) {
        std::string text;
        dialog.GetDlgItemText(id, text);
        return text;
    }
    static std::string Prompt() { return cadLibrary().prompt; }
    static std::vector<std::string> Boxes() { return ShownMessageBoxes(); }
    std::string PrintedText(D& dialog, const char* name) {
        const std::string pdf = (m_folder / name).string();
        // The print target is queued before OnPrint, because the file question is asked inside
        // that call. The -layout option keeps the columns side by side, which lets a test compare
        // the order of values on a line.
        uiQueueAnswer(IDOK, pdf);
        dialog.OnPrint();
        return PdfToolOutput("pdftotext -layout '" + pdf + "' -");
    }
};

TEST_F(ErfUpdateDialog, OpensWithItsPromptAndPrintDisabledThenUpdatesListsAndPrints) {
    OpenFiftyMetreNetwork(true);
    D dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    EXPECT_EQ(Prompt(),
              "Click Update Network to adjust the sewer network levels according to the erf connection "
              "levels");
    // There is nothing to print before the first update, and the layer name stays disabled until
    // the marker box is ticked.
    EXPECT_FALSE(Enabled(dialog, D::kPrint));
    EXPECT_FALSE(Enabled(dialog, D::kLayer));
    EXPECT_EQ(Text(dialog, D::kLayer), "UPDATEDNODES");
    EXPECT_EQ(Text(dialog, IDCANCEL), "Cancel");
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 0);

    // Sent as the button's own message, so the link from button to handler is tested too; other
    // tests call OnUpdateNetwork directly.
    dialog.SendMessage(WM_COMMAND, MAKELONG(D::kUpdate, BN_CLICKED), 0);
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(Text(dialog, IDCANCEL), "Done");
    EXPECT_TRUE(Enabled(dialog, D::kPrint));
    EXPECT_TRUE(Enabled(dialog, D::kUpdate));
    EXPECT_FALSE(dialog.Grid().IsBusy());
    EXPECT_EQ(Prompt(), "");
    EXPECT_EQ(dialog.Grid().MarkerPen(), 4);  // UpdateSymPen's default
    ASSERT_EQ(dialog.RowCount(), 1);
    ASSERT_EQ(dialog.Grid().GetMaxRow(), 1);
    // Grid columns count from 1 and the vector from 0, so column 4 is row[3], the new invert
    // 99.825. Columns 6 and 7 are the coordinates, which the grid holds for the markers but the
    // printout leaves out.
    const std::vector<std::string> row = {"N1", "99.900", "0.000", "99.825", "0.000", "1001.000", "2001.000"};
    for (int col = 1; col <= 7; ++col)
        EXPECT_EQ(dialog.Grid().GetTextRC(1, col), row[col - 1]) << col;
    // The table must hold the new level as well, not just the grid.
    EXPECT_NEAR(Field("N1", "FIX_INVERT"), 99.825, 1e-9);

    const std::string text = PrintedText(dialog, "update.pdf");
    for (const char* expected :
         {"Sewer Fixed Invert Levels or Slopes that were affected by the Network Update", "Calculated",
          "Fixed Slope", "Page 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
    const std::size_t node = text.find("N1");
    ASSERT_NE(node, std::string::npos) << text;
    // Cuts the printed line from the node name to the line end, so the checks below can't match
    // text of another line.
    const std::string printedRow = text.substr(node, text.find('\n', node) - node);
    // The first 9 on the line must be the one that starts 99.900; a value containing a 9 printed
    // before it would fail here.
    EXPECT_EQ(printedRow.find("99.900"), printedRow.find_first_of("9"));  // the row in column order
    EXPECT_LT(printedRow.find("99.900"), printedRow.find("99.825")) << printedRow;
    EXPECT_EQ(text.find("1001.000"), std::string::npos);  // coordinates are not printed
    // The document title is not part of the page text, so it is read from the PDF's properties.
    const std::string info = PdfToolOutput("pdfinfo '" + (m_folder / "update.pdf").string() + "'");
    EXPECT_NE(info.find("Updated Sewer Network for Erf Connections"), std::string::npos) << info;
    dialog.DestroyWindow();
}

TEST_F(ErfUpdateDialog, AnUpdateChangingNoFixedNodeIsStillDoneAndPrintsHeadingsOnly) {
    OpenFiftyMetreNetwork(false);
    D dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    // No node had a fixed invert, yet the run counts as finished: Cancel turns into Done and Print
    // is enabled, though the grid has no rows.
    dialog.OnUpdateNetwork();
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 0);
    EXPECT_EQ(Text(dialog, IDCANCEL), "Done");
    EXPECT_TRUE(Enabled(dialog, D::kPrint));
    const std::string text = PrintedText(dialog, "headings.pdf");
    EXPECT_NE(text.find("Previous"), std::string::npos) << text;
    EXPECT_EQ(text.find("N1"), std::string::npos) << text;
    dialog.DestroyWindow();
}

TEST_F(ErfUpdateDialog, AnUpdateThatCannotWalkOrHasNoTablesKeepsCancel) {
    // With its numbers at zero the link belongs to no numbered subnetwork, so the update has
    // nowhere to start.
    SewerLink unnumbered{"N1", "", 0, 0, 0, 100.0, 99.5, 50, 1.0};
    OpenNetwork({unnumbered}, {});
    D dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    dialog.OnUpdateNetwork();
    ASSERT_EQ(Boxes().size(), 1u);
    // A reverse search from position 0 can match only at the start, so this tests the beginning of
    // the message and leaves the rest open.
    EXPECT_EQ(Boxes()[0].rfind("The highest subnetwork number is zero.", 0), 0u);
    EXPECT_EQ(Text(dialog, IDCANCEL), "Cancel");
    EXPECT_TRUE(Enabled(dialog, D::kUpdate));
    // Print is enabled even after a run that stopped with a message; only the Cancel text tells
    // that the update was not done.
    EXPECT_TRUE(Enabled(dialog, D::kPrint));

    // Without the erf connection table the update ends quietly: no box, no rows, and the button
    // still says Cancel.
    dbfErfConCloseFile(false);
    uiClearAnswers();
    dialog.OnUpdateNetwork();
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(dialog.Grid().GetMaxRow(), 0);
    EXPECT_EQ(Text(dialog, IDCANCEL), "Cancel");
    EXPECT_TRUE(Enabled(dialog, D::kUpdate));
    dialog.DestroyWindow();
}

TEST_F(ErfUpdateDialog, ClosingKeepsLayerAndPenAndDrawsTheListedNodesWhenAsked) {
    OpenFiftyMetreNetwork(true);
    coreSetJobDefaultInt("UpdateNetwork", "UpdateSymPen", 6);
    D dialog(nullptr);
    // One script runs the update, ticks the marker box and types the layer name. The ticking comes
    // before the typing because the layer box is enabled only while the marker box is ticked. The
    // second answer closes the dialog, and closing with Cancel still stores the defaults and draws
    // the markers.
    uiQueueAnswer(0, "press 1946; check 1776; type 1595 NODES");
    uiQueueAnswer(IDCANCEL);
    dialog.DoModal();
    char layer[64] = "";
    coreGetJobDefault("UpdateNetwork", "UpdateLayer", "", layer, sizeof layer);
    EXPECT_STREQ(layer, "NODES");
    EXPECT_EQ(coreGetJobDefaultInt("UpdateNetwork", "UpdateSymPen", 0), 6);
    const short index = Cad().gsGetLayerIndexFromName("NODES");
    ASSERT_GE(index, 0);
    const std::vector<DrawnCircle> circles = CirclesOf(Cad(), index);
    // One listed node gives one marker of four rings.
    ASSERT_EQ(circles.size(), 4u);
    for (const DrawnCircle& c : circles) {
        EXPECT_NEAR(c.h, 2001, 1e-6);  // Y_COORD across, X_COORD up
        EXPECT_NEAR(c.v, 1001, 1e-6);
        EXPECT_EQ(c.pen, 6);
    }
    EXPECT_EQ(Prompt(), "");  // cleared with the dialog

    // Closed unticked: no layer; ticked with no rows: an empty one.
    D unticked(nullptr);
    uiQueueAnswer(0, "type 1595 NONE");
    uiQueueAnswer(IDCANCEL);
    unticked.DoModal();
    // A negative index means that there is no layer of that name.
    EXPECT_LT(Cad().gsGetLayerIndexFromName("NONE"), 0);
    D empty(nullptr);
    uiQueueAnswer(0, "check 1776; type 1595 EMPTY");
    uiQueueAnswer(IDCANCEL);
    empty.DoModal();
    const short emptyIndex = Cad().gsGetLayerIndexFromName("EMPTY");
    ASSERT_GE(emptyIndex, 0);
    EXPECT_TRUE(CirclesOf(Cad(), emptyIndex).empty());
}

TEST_F(ErfUpdateDialog, GivesItsTipsAndHelpTiesTheLayerToItsBoxAndHandsTheGridItsPen) {
    OpenFiftyMetreNetwork(false);
    coreSetJobDefaultInt("UpdateNetwork", "UpdateSymPen", 9);
    D dialog(nullptr);
    ASSERT_TRUE(dialog.Create(nullptr));
    // The empty text for IDCANCEL states that this button has no tip.
    const std::map<int, std::string> tips{
        {D::kPrint, "Click on the Print button to output the table to a printer"},
        {D::kLayer, "Enter the cad layer name"},
        {D::kMarkerBox, "Select to draw the updated node positions to a cad layer"},
        {D::kUpdate, "Click on the Update Network button to start the analysis"},
        {D::kPen, "Open the Color Dialog where the color for the Show Link indicator can be changed"},
        {IDCANCEL, ""},
    };
    for (const auto& [id, tip] : tips)
        EXPECT_EQ(AskedToolTip(dialog, id), tip) << id;
    for (const bool ticked : {true, false, true}) {
        // CheckDlgButton changes the tick without notifying the dialog, so the click message is
        // sent separately. Ticking a second time proves that the layer box can be enabled again
        // after it was disabled.
        dialog.CheckDlgButton(D::kMarkerBox, ticked ? BST_CHECKED : BST_UNCHECKED);
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(D::kMarkerBox, BN_CLICKED), 0);
        EXPECT_EQ(Enabled(dialog, D::kLayer), ticked);
    }
    // The grid asks its dialog for a pen with this message, and the dialog answers by setting the
    // pen from the job default, 9 here.
    dialog.SendMessage(CCheckGrid::kWantPenMessage, 0, 0);
    EXPECT_EQ(dialog.Grid().MarkerPen(), 9);
    const std::filesystem::path pages = m_program / "Tevan6" / "Sewer" / "Dialogs";
    std::filesystem::create_directories(pages);
    // The page has to exist before help is asked for. The record then names it relative to the
    // Tevan6 folder.
    std::ofstream(pages / "Minimum_Link_Cover_Dialog.htm") << "<html></html>";
    uiClearAnswers();
    dialog.OnHelpInfo(nullptr);
    ASSERT_EQ(uiModalRecords().size(), 1U);
    EXPECT_EQ(uiModalRecords()[0].kind, "Help");
    EXPECT_EQ(uiModalRecords()[0].text, "Sewer/Dialogs/Minimum_Link_Cover_Dialog.htm");
    dialog.DestroyWindow();
}
