/*
 * Runs the modal cover check for sewer or storm links: it lists the findings in a grid, prints
 * them and, when closed with IDOK, can pass the marker points to a CAD layer. The two commands at
 * the end open it with kind 0 or 1, which selects the network table, the job default keys and the
 * help page. OnCheck brackets a run and RunCheck fills the grid through a callback. The handlers
 * share m_stop and m_checking with the run, so that a close asked for during a check is put off
 * until it has ended. Job defaults are read in OnInitDialog and written in Close.
 */
#include "pipes/cover_dlg.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "core/ini_file.h"
#include "core/messages.h"
#include "core/number_edit.h"
#include "cover_check.h"
#include "cover_network.h"
#include "cover_picture.h"
#include "cover_report.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "pipes/check_grid.h"
#include "pipes/marker_layer.h"
#include "platform/ui/control_looks.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/wait_cursor.h"

namespace {

using D = CCoverDlg;

constexpr const char* kSection = "MinimumCover";
constexpr int kColumns = 9;
// The links named when the walk could not reach their next node, at most.
constexpr std::size_t kNamedUnread = 20;

// The IDOK button starts with the caption "Cancel" and RunCheck renames it "Done"; its identifier,
// and so its way through OnOK, stays the same.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Minimum Link Cover",
    {
        {D::kGrid, DlgKind::Static, "", nullptr, 7, 7, 471, 104},
        {-1, DlgKind::Static, kCoverPicture, nullptr, 7, 116, 194, 64, SS_ICON},
        {D::kTolerance, DlgKind::Edit, "", nullptr, 150, 151, 44, 12},
        {D::kCheck, DlgKind::PushButton, "C&heck", nullptr, 214, 118, 50, 14},
        {D::kPrint, DlgKind::PushButton, "Print", nullptr, 270, 118, 50, 14},
        {D::kMarkerBox, DlgKind::CheckBox, "Minimum Link Cover to CAD layer", nullptr, 214, 142, 130, 10},
        {D::kLayer, DlgKind::Edit, "", nullptr, 348, 141, 74, 12},
        {D::kPen, DlgKind::PushButton, "Pen", nullptr, 428, 140, 50, 14, BS_OWNERDRAW},
        {IDOK, DlgKind::DefPushButton, "Cancel", nullptr, 428, 166, 50, 14},
    },
    485,
    186,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kPrint, "Click on the Print button to output the table to a printer"},
    {D::kLayer, "Enter the cad layer name"},
    {D::kMarkerBox, "Select to draw the cover problem positions to a cad layer"},
    {D::kTolerance,
     "Enter a tolerance value that must be subtracted from the minimum cover values for checking the cover "
     "over "
     "the link length"},
    {D::kCheck, "Click on the Check button to start the analysis"},
    {D::kPen, "Open the Color Dialog where the color for the Show Link indicator can be changed"},
};

// Layer and pen have a key for each kind, so the sewer and storm dialogs remember their own; the
// tolerance has one key that both share.
const char* LayerKey(int kind) {
    return kind == 1 ? "SWLayer" : "SELayer";
}
const char* PenKey(int kind) {
    return kind == 1 ? "SWSymPen" : "SESymPen";
}

void SetUpColumns(CGridWnd& grid) {
    grid.SetMaxCol(kColumns);
    grid.SetMaxRow(0);
    grid.SetColumn(1, GRIDCOL_TEXT, 55, "Link (Upstream Node (A) to Downstream Node (B))");
    grid.SetColumn(2, GRIDCOL_NUMBER, 12, "Min Cover", "at A (m)");
    grid.SetColumn(3, GRIDCOL_NUMBER, 12, "Min Cover", "at B (m)");
    grid.SetColumn(4, GRIDCOL_NUMBER, 12, "Lowest Cover on", "Link at C (m)");
    grid.SetColumn(5, GRIDCOL_NUMBER, 12, "Distance from", "A to C (m)");
    grid.SetColumn(6, GRIDCOL_NUMBER, 12, "X Coordinate", "for A");
    grid.SetColumn(7, GRIDCOL_NUMBER, 12, "Y Coordinate", "for A");
    grid.SetColumn(8, GRIDCOL_NUMBER, 12, "X Coordinate", " for B");
    grid.SetColumn(9, GRIDCOL_NUMBER, 12, "Y Coordinate", "for B");
    // The node covers are limited to 0 to 99.999, while the columns from 4 on also take negative
    // numbers, as coordinates may need them.
    grid.SetMinMax(2, 0, 99.999, 3);
    grid.SetMinMax(3, 0, 99.999, 3);
    for (int col = 4; col <= kColumns; ++col)
        grid.SetMinMax(col, -9999999.999, 9999999.999, 3);
    // Row headings wide enough for "100".
    grid.SetRowText(0, "100");
    grid.SetRowText(0, "");
    grid.SetEditable(FALSE);
}

// Rows count from 1, as row 0 holds the headings. The grid is kept one row longer than the
// findings so far; RunCheck cuts it to the exact count at the end.
void ShowFinding(CGridWnd& grid, int row, const CoverFinding& f) {
    grid.SetMaxRow(row + 1);
    grid.SetRowText(row, std::to_string(row).c_str());
    grid.SetTextRC(row, 1, f.link.c_str());
    // The order must follow the columns: column 2 takes values[0], coverA, and column 9 takes
    // values[7], yB.
    const double values[] = {f.coverA, f.coverB, f.lowestCover, f.distance, f.xA, f.yA, f.xB, f.yB};
    for (int col = 2; col <= kColumns; ++col)
        grid.SetNumberRC(row, col, values[col - 2]);
}

// One message for the whole run: with 23 links, 20 are named and "... and 3 more" follows. An
// empty list shows nothing.
void TellUnread(const std::vector<std::string>& links, HWND owner) {
    if (links.empty())
        return;
    std::string text = "These links were not checked, as their downstream node has no record of its own:\n";
    for (std::size_t i = 0; i < links.size() && i < kNamedUnread; ++i)
        text += "\n" + links[i];
    if (links.size() > kNamedUnread)
        text += "\n... and " + std::to_string(links.size() - kNamedUnread) + " more";
    ErrorMessage(text.c_str(), owner);
}

}  // namespace

struct CCoverDlg::Controls {
    CCoverFormatGrid grid;
    CFloatEdit tolerance;
    CColourButton pen;
};

CCoverDlg::CCoverDlg(CWnd* parent, int kind)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()), m_kind(kind) {
    // The template's icon control names this picture, so it has to be registered before DoModal
    // creates the controls.
    coverRegisterPicture();
}

// Defaulted here, where Controls is a complete type, as deleting it requires.
CCoverDlg::~CCoverDlg() = default;

const CCoverFormatGrid& CCoverDlg::Grid() const {
    return m_controls->grid;
}

BOOL CCoverDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    Controls& c = *m_controls;
    c.grid.SubclassDlgItem(kGrid, this);
    c.grid.Initialize(this);
    SetUpColumns(c.grid);
    c.tolerance.SubclassDlgItem(kTolerance, this);
    c.tolerance.SetParameters(0, 10, "%.3lf");
    c.tolerance.SetValue(0);
    char text[256] = "";
    coreGetJobDefault(kSection, "Tolerance", "0", text, sizeof text);
    // Text that is no number reads as 0, so such a default opens the dialog with no tolerance.
    c.tolerance.SetValue(std::atof(text));
    coreGetJobDefault(kSection, LayerKey(m_kind), m_kind == 1 ? "SWMINCOVER" : "SEMINCOVER", text,
                      sizeof text);
    SetDlgItemText(kLayer, text);
    // The marker choice is not kept between runs. The layer edit starts disabled to match the
    // empty box, and OnCommand keeps the two in step.
    CheckDlgButton(kMarkerBox, BST_UNCHECKED);
    GetDlgItem(kLayer)->EnableWindow(FALSE);
    c.pen.SubclassDlgItem(kPen, this);
    c.pen.SetPen(coreGetJobDefaultInt(kSection, PenKey(m_kind), m_kind == 1 ? 5 : 4));
    m_settings = coverNetwork(m_kind).settings();
    return TRUE;
}

BOOL CCoverDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kCheck:
                OnCheck();
                return TRUE;
            case kPrint:
                OnPrint();
                return TRUE;
            case kMarkerBox:
                GetDlgItem(kLayer)->EnableWindow(IsDlgButtonChecked(kMarkerBox) == BST_CHECKED);
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

LRESULT CCoverDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // The grid asks for the pen by message, so it gets the colour the button holds at that moment,
    // even one changed after the check.
    if (message == CCheckGrid::kWantPenMessage) {
        m_controls->grid.SetMarkerPen(m_controls->pen.GetPen());
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

// Losing the focus raises the same stop flag as closing or printing does.
void CCoverDlg::OnKillFocus(CWnd* newWnd) {
    m_stop = true;
    CDialog::OnKillFocus(newWnd);
}

void CCoverDlg::OnCheck() {
    // A check asked for while one runs (its status line lets messages through) would walk the same table.
    if (m_checking)
        return;
    Controls& c = *m_controls;
    // An earlier print or loss of focus may have left the flag set, which would stop the new run
    // at once.
    m_stop = false;
    m_checking = true;
    GetDlgItem(kCheck)->EnableWindow(FALSE);
    GetDlgItem(kPrint)->EnableWindow(FALSE);
    c.grid.SetMaxRow(1);
    c.grid.ClearRow(1);
    c.grid.SetBusy(true);
    c.grid.SetNetworkKind(m_kind);
    if (dbfTerrainIsOpen() == 0) {
        c.grid.SetMaxRow(0);
    } else {
        RunCheck();
    }
    m_checking = false;
    GetDlgItem(kCheck)->EnableWindow(TRUE);
    // OnOK and OnCancel leave their result here during a run, and 0 means that neither was called.
    // The dialog may end only now, when RunCheck no longer uses the controls.
    if (m_closeAfterCheck != 0)
        Close(m_closeAfterCheck);
}

void CCoverDlg::RunCheck() {
    const CWaitCursor wait;
    Controls& c = *m_controls;
    int count = 0;
    // Without a settings file the surface counts as 0 and ends in the message below, so the last
    // branch can use m_settings without testing it again.
    const int surface = m_settings != nullptr ? m_settings->ReadInt("Quorvale", "Soft", 0) : 0;
    if (surface < 1) {
        ErrorMessage("Please select a DTM Surface for the Soft Material in the DTM Surface settings", m_hWnd);
    } else if (dbfValidSurface(static_cast<unsigned short>(std::min(surface, 0xFFFF))) == 0) {
        // Said (or its activation declined) once: each link's section would
        // ask again and, finding no ground, list the link at a cover of 0.
    } else {
        CoverCheckSettings check;
        check.kind = m_kind;
        check.settings = m_settings;
        check.surface = static_cast<unsigned short>(surface);
        check.search = m_settings->ReadInt("Quorvale", "SoftSeek", 0);
        check.tolerance = c.tolerance.GetValue();
        // The count is raised before the row is shown, so the first finding lands in row 1, under
        // the headings.
        const std::vector<std::string> unread =
            coverCheckLinks(check, m_stop, [&](const CoverFinding& f) { ShowFinding(c.grid, ++count, f); });
        TellUnread(unread, m_hWnd);
    }
    // Reached from all three branches: when no check was made, the count of 0 removes the blank
    // row OnCheck put up.
    c.grid.SetMaxRow(count);
    c.grid.SetMarkerPen(c.pen.GetPen());
    c.grid.SetBusy(false);
    dbfDispStatus(nullptr, 5);
    GetDlgItem(kPrint)->EnableWindow(TRUE);
    GetDlgItem(IDOK)->SetWindowText("Done");
}

void CCoverDlg::OnPrint() {
    m_stop = true;
    coverPrintReport(m_controls->grid, this);
}

// During a check only the wish to close is noted, and OnCheck carries it out. If OnCancel follows
// in the same run its result replaces this one, and the reverse.
void CCoverDlg::OnOK() {
    m_stop = true;
    if (m_checking) {
        m_closeAfterCheck = IDOK;
        return;
    }
    Close(IDOK);
}

void CCoverDlg::OnCancel() {
    m_stop = true;
    if (m_checking) {
        m_closeAfterCheck = IDCANCEL;
        return;
    }
    Close(IDCANCEL);
}

// Any result but IDOK ends the dialog without storing defaults or drawing markers.
void CCoverDlg::Close(int result) {
    if (result != IDOK) {
        EndDialog(result);
        return;
    }
    Controls& c = *m_controls;
    char value[32];
    // Three decimals, as the edit shows them: 0.05 is stored as "0.050" and read back by
    // OnInitDialog.
    std::snprintf(value, sizeof value, "%.3f", c.tolerance.GetValue());
    coreSetJobDefault(kSection, "Tolerance", value);
    std::string layer;
    GetDlgItemText(kLayer, layer);
    coreSetJobDefault(kSection, LayerKey(m_kind), layer.c_str());
    coreSetJobDefaultInt(kSection, PenKey(m_kind), c.pen.GetPen());
    const bool markers = IsDlgButtonChecked(kMarkerBox) == BST_CHECKED;
    EndDialog(IDOK);
    // The box and layer name were read before EndDialog. The grid and pen belong to this object,
    // which outlives DoModal, so they can still be asked here. Without a current CAD view nothing
    // is drawn.
    if (CCadWindow* cad = cadGetCurrentView(); markers && cad != nullptr)
        pipesWriteMarkerLayer(*cad, layer.c_str(), c.pen.GetPen(), c.grid.MarkerPoints());
}

BOOL CCoverDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, m_kind == 1 ? "Storm/Dialogs/Minimum_Link_Cover_Dialog.htm"
                                          : "Sewer/Dialogs/Minimum_Link_Cover_Dialog.htm");
    return TRUE;
}

BOOL CCoverDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

void SewerGraphicalLinkCoverCommand() {
    CCoverDlg dialog(dbfMainFrame(), 0);
    dialog.DoModal();
}

void StormGraphicalLinkCoverCommand() {
    CCoverDlg dialog(dbfMainFrame(), 1);
    dialog.DoModal();
}
