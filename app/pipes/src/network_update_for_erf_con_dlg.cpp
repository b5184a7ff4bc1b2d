/*
 * Runs the dialog that brings fixed sewer levels into line with the erf connections, lists each
 * changed node and, on request, marks the nodes in the drawing. Update Network passes from
 * OnCommand through OnUpdateNetwork to UpdateLevels, where a CErfLevelUpdate does the walk and its
 * nodes fill the grid. The grid and m_rows then hold the result that printing and the marker layer
 * read. The job's layer name and pen are read when the dialog opens and written back when it
 * closes, and only then is the marker layer drawn.
 */
#include "pipes/network_update_for_erf_con_dlg.h"

#include <string>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "cad/window/colour_button.h"
#include "check_report.h"
#include "core/defaults.h"
#include "core/grid_messages.h"
#include "core/messages.h"
#include "core/ui_list.h"
#include "database/network/network_table_sewer.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/dialog_help.h"
#include "database/points/network_tables.h"
#include "pipes/check_grid.h"
#include "pipes/erf_update.h"
#include "pipes/marker_layer.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/ui/wait_cursor.h"

namespace {

using D = NetworkUpdateForErfConDlg;

// The kGrid static is only a placeholder that SetUpGrid subclasses into the grid. The Pen button
// is owner-drawn because CColourButton takes it over in OnInitDialog.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Update Sewer Levels for Erf Connections",
    {
        {-1, DlgKind::Static,
         "Sewer Nodes with Fixed Invert Levels or Slopes that were affected by the Network Update", nullptr,
         7, 7, 400, 8},
        {D::kGrid, DlgKind::Static, nullptr, nullptr, 7, 19, 471, 108},
        {D::kMarkerBox, DlgKind::CheckBox, "Updated Node positions to CAD layer", nullptr, 7, 138, 135, 10},
        {D::kLayer, DlgKind::Edit, "", nullptr, 145, 136, 80, 12},
        {D::kPen, DlgKind::PushButton, "Pen", nullptr, 230, 135, 40, 14, BS_OWNERDRAW},
        {D::kPrint, DlgKind::PushButton, "Print", nullptr, 318, 135, 50, 14},
        {D::kUpdate, DlgKind::PushButton, "Update Network", nullptr, 372, 135, 56, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 432, 135, 46, 14},
    },
    485,
    157,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kPrint, "Click on the Print button to output the table to a printer"},
    {D::kLayer, "Enter the cad layer name"},
    {D::kMarkerBox, "Select to draw the updated node positions to a cad layer"},
    {D::kUpdate, "Click on the Update Network button to start the analysis"},
    {D::kPen, "Open the Color Dialog where the color for the Show Link indicator can be changed"},
};

// OnInitDialog reads the layer and pen under this section and OnCancel writes them; section and
// key names must stay the same in both, or the last choice is not found again.
constexpr const char* kSection = "UpdateNetwork";

// Does nothing without a current CAD view, so the dialog does not depend on an open drawing.
void SetPrompt(const char* text) {
    if (CCadWindow* cad = cadGetCurrentView())
        cad->gsSetPrompt(text);
}

}  // namespace

// The unique_ptr m_controls needs this type complete to create and delete it, so the constructor
// and destructor are defined below it.
struct NetworkUpdateForErfConDlg::Controls {
    CUpdateGrid grid;
    CColourButton pen;
};

// The settings pointer may be null; OnUpdateNetwork tests it before any level is touched.
NetworkUpdateForErfConDlg::NetworkUpdateForErfConDlg(CWnd* parent)
    : CDialog(kTemplate, parent),
      m_controls(std::make_unique<Controls>()),
      m_settings(dbfSewerGetIniFile()) {}

// Clears the prompt however the dialog ends, also when no update was run.
NetworkUpdateForErfConDlg::~NetworkUpdateForErfConDlg() {
    SetPrompt("");
}

CUpdateGrid& NetworkUpdateForErfConDlg::Grid() {
    return m_controls->grid;
}

// The base call comes first because the steps after it look up the child controls.
BOOL NetworkUpdateForErfConDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    SetUpGrid();
    char layer[64] = "";
    coreGetJobDefault(kSection, "UpdateLayer", "UPDATEDNODES", layer, sizeof layer);
    SetDlgItemText(kLayer, layer);
    // The box starts clear and the layer field disabled to match; OnCommand keeps the two in step
    // from then on.
    CheckDlgButton(kMarkerBox, BST_UNCHECKED);
    GetDlgItem(kLayer)->EnableWindow(FALSE);
    m_controls->pen.SubclassDlgItem(kPen, this);
    m_controls->pen.SetPen(coreGetJobDefaultInt(kSection, "UpdateSymPen", 4));
    // There is nothing to print until an update has run.
    GetDlgItem(kPrint)->EnableWindow(FALSE);
    SetPrompt(
        "Click Update Network to adjust the sewer network levels according to the erf connection levels");
    return TRUE;
}

// The column order set here is the order in which UpdateLevels writes its values, so a column
// added or moved must change in both places, and in OnPrint when it is printed.
void NetworkUpdateForErfConDlg::SetUpGrid() {
    CUpdateGrid& grid = m_controls->grid;
    grid.SubclassDlgItem(kGrid, this);
    grid.Initialize(this);
    grid.SetEditable(FALSE);
    grid.SetLongSectionFlag(false);
    // One text column for the node and six number columns, 2 to 7.
    grid.SetMaxCol(7);
    grid.SetMaxRow(0);
    grid.SetColumn(1, GRIDCOL_TEXT, 20, "Node");
    const struct {
        const char* line1;
        const char* line2;
        double minimum, maximum;
    } numbers[] = {
        {"Previous", "Fixed Invert(m)", -999.999, 9999.999},
        {"Previous", "Fixed Slope(%)", 0, 999.999},
        {"Calculated", "Fixed Invert(m)", -999.999, 9999.999},
        {"Calculated", "Fixed Slope(%)", 0, 999.999},
        {"Node", "X Coordinate", -9999999.999, 9999999.999},
        {"Node", "Y Coordinate", -9999999.999, 9999999.999},
    };
    int col = 2;
    for (const auto& n : numbers) {
        grid.SetColumn(col, GRIDCOL_NUMBER, 12, n.line1, n.line2);
        // The increment sits in the second call, so SetColumn and SetMinMax both work on the same
        // column before col moves on.
        grid.SetMinMax(col++, n.minimum, n.maximum, 3);
    }
    grid.SetRowText(0, "100");
}

// Every run starts from an empty table: m_rows goes back to 0 and counts up again in UpdateLevels.
void NetworkUpdateForErfConDlg::OnUpdateNetwork() {
    CUpdateGrid& grid = m_controls->grid;
    m_rows = 0;
    grid.Clear();
    grid.SetMaxRow(1);
    grid.SetBusy(true);
    {
        CWaitCursor wait;
        // With both buttons off, neither a second update nor a print of a half-filled table can be
        // started during the walk.
        GetDlgItem(kUpdate)->EnableWindow(FALSE);
        GetDlgItem(kPrint)->EnableWindow(FALSE);
        // UpdateLevels stands last, so it runs only when both tables are open and the settings
        // exist. If any of these fails, the closing button keeps its Cancel caption.
        if (dbfSewerIsOpen() && dbfErfConIsOpen() && m_settings != nullptr && UpdateLevels()) {
            // The network and its erf connections are analysed anew by the
            // sewer commands, which the program does not have yet.
            dbfDispStatus("", 5);
            // Only the caption changes; the button still sends IDCANCEL and closes through
            // OnCancel.
            SetDlgItemText(IDCANCEL, "Done");
            SetPrompt("");
        }
    }
    // Fits the grid to the rows filled; with no changed nodes this also takes away the one blank
    // row set at the start.
    grid.SetMaxRow(m_rows);
    grid.SetMarkerPen(m_controls->pen.GetPen());
    GetDlgItem(kUpdate)->EnableWindow(TRUE);
    grid.SetBusy(false);
    dbfDispStatus("", 5);
    GetDlgItem(kPrint)->EnableWindow(TRUE);
}

// Returns whether the walk succeeded, but lists the changed nodes in either case.
bool NetworkUpdateForErfConDlg::UpdateLevels() {
    CErfLevelUpdate update(m_settings,
                           [this](const std::string& message) { ErrorMessage(message.c_str(), m_hWnd); });
    // The list is made on the first run and kept by the dialog, so later runs hand the same list
    // to a new CErfLevelUpdate.
    if (!m_previous)
        m_previous = std::make_unique<UI_LIST>();
    const bool walked = update.UpdateLevels(*m_previous);
    CUpdateGrid& grid = m_controls->grid;
    for (const UpdatedFixedNode& node : update.UpdatedNodes()) {
        // Counted up before use, because row 0 is the heading and the first node belongs in row 1.
        ++m_rows;
        grid.SetMaxRow(m_rows);
        grid.SetRowText(m_rows, std::to_string(m_rows).c_str());
        grid.SetTextRC(m_rows, 1, node.node.c_str());
        // Same order as the headings in SetUpGrid: previous invert in column 2, up to the Y
        // coordinate in column 7.
        const double values[] = {
            node.previousInvert, node.previousSlope, node.invert, node.slope, node.x, node.y};
        int col = 2;
        for (const double value : values)
            grid.SetNumberRC(m_rows, col++, value);
    }
    return walked;
}

// Prints the node and its four levels; the coordinates stay on screen only. Each column starts
// where the one before ends, for example 50 + 25 = 75, and the last ends at 150.
void NetworkUpdateForErfConDlg::OnPrint() {
    static constexpr CheckReportColumn kColumns[] = {
        {0, 50, {"Node", nullptr, nullptr}, 'C', 0},
        {50, 25, {"Previous", "Fixed Invert", "(m)"}, 'N', 3},
        {75, 25, {"Previous", "Fixed Slope", "(%)"}, 'N', 3},
        {100, 25, {"Calculated", "Fixed Invert", "(m)"}, 'N', 3},
        {125, 25, {"Calculated", "Fixed Slope", "(%)"}, 'N', 3},
    };
    pipesPrintCheckReport(this, "Updated Sewer Network for Erf Connections",
                          "Sewer Fixed Invert Levels or Slopes that were affected by the Network Update",
                          kColumns, m_controls->grid, m_rows);
}

// Serves Cancel and Done alike, so the layer and pen are stored even when no update was made. The
// texts and the check box are read before the base call ends the dialog.
void NetworkUpdateForErfConDlg::OnCancel() {
    std::string layer;
    GetDlgItemText(kLayer, layer);
    coreSetJobDefault(kSection, "UpdateLayer", layer.c_str());
    coreSetJobDefaultInt(kSection, "UpdateSymPen", m_controls->pen.GetPen());
    const bool markers = IsDlgButtonChecked(kMarkerBox) == BST_CHECKED;
    CDialog::OnCancel();
    // The layer name is a local copy, and the pen and points belong to m_controls, which lives as
    // long as this object. An existing layer of that name is replaced, after a question if it
    // holds anything but marker circles.
    if (markers)
        if (CCadWindow* cad = cadGetCurrentView())
            pipesWriteMarkerLayer(*cad, layer.c_str(), m_controls->pen.GetPen(),
                                  m_controls->grid.MarkerPoints());
}

// Handles only clicks on the three controls named here; the rest, IDCANCEL among them, goes to the
// base class.
BOOL NetworkUpdateForErfConDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kUpdate:
                OnUpdateNetwork();
                return TRUE;
            case kPrint:
                OnPrint();
                return TRUE;
            case kMarkerBox:
                GetDlgItem(kLayer)->EnableWindow(IsDlgButtonChecked(kMarkerBox) == BST_CHECKED ? TRUE
                                                                                               : FALSE);
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

// On this message the grid is given the button's present pen, so a colour picked after the update
// is used too.
LRESULT NetworkUpdateForErfConDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CCheckGrid::kWantPenMessage) {
        m_controls->grid.SetMarkerPen(m_controls->pen.GetPen());
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL NetworkUpdateForErfConDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

BOOL NetworkUpdateForErfConDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Sewer/Dialogs/Minimum_Link_Cover_Dialog.htm");
    return TRUE;
}
