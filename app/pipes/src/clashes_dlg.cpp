/*
 * Runs the dialog that picks two services and a clearance, shows the clashes in a grid and can
 * draw them to a CAD layer. OnInitDialog fills the controls from the job's stored settings, and
 * Close writes them back before the dialog ends. The check pumps messages while it runs, so OnOK
 * and OnCancel can arrive in the middle of it; they then only leave a request that OnCheck carries
 * out afterwards.
 */
#include "pipes/clashes_dlg.h"

#include <string>
#include <utility>

#include "cad/base/cad_library.h"
#include "cad/window/colour_button.h"
#include "clash_sources.h"
#include "clashes_dlg_controls.h"
#include "core/defaults.h"
#include "core/grid_messages.h"
#include "core/number_edit.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "pipes/check_grid.h"
#include "pipes/marker_layer.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/ui_defs.h"

namespace {

using D = CClashesDlg;

// The grid is declared as a plain static that OnInitDialog subclasses, and the pen button is
// owner-drawn for its colour. The button labelled Close carries IDOK, so pressing it saves the
// settings, while cancelling does not.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Service Clashes",
    {
        {-1, DlgKind::Static, "Clashes between", nullptr, 7, 9, 55, 8},
        {D::kFirstService, DlgKind::ComboDropList, "", nullptr, 63, 7, 110, 14},
        {-1, DlgKind::Static, "and", nullptr, 177, 9, 15, 8},
        {D::kSecondService, DlgKind::ComboDropList, "", nullptr, 193, 7, 110, 14},
        {-1, DlgKind::Static, "with", nullptr, 307, 9, 17, 8},
        {D::kClearance, DlgKind::Edit, "", nullptr, 325, 7, 40, 12},
        {-1, DlgKind::Static, "m clearance", nullptr, 368, 9, 45, 8},
        {D::kCheck, DlgKind::PushButton, "C&heck", nullptr, 428, 6, 50, 14},
        {D::kGrid, DlgKind::Static, nullptr, nullptr, 7, 24, 471, 62},
        {D::kMarkerBox, DlgKind::CheckBox, "Clashes to CAD layer", nullptr, 7, 93, 85, 10},
        {D::kLayer, DlgKind::Edit, "", nullptr, 95, 91, 80, 12},
        {D::kPen, DlgKind::PushButton, "Pen", nullptr, 180, 90, 40, 14, BS_OWNERDRAW},
        {IDOK, DlgKind::DefPushButton, "&Close", nullptr, 428, 90, 50, 14},
    },
    485,
    110,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kCheck, "Click on the Check button to start the analysis"},
    {D::kFirstService, "Select the first service to test for clashes"},
    {D::kSecondService, "Select the second service to test for clashes"},
    {D::kClearance, "Specify the clearance required between the services"},
    {D::kLayer, "Enter the cad layer name"},
    {D::kMarkerBox, "Select to draw the clash positions to a cad layer"},
    {D::kPen, "Open the Color Dialog where the color for the Show Clash indicator can be changed"},
};

constexpr const char* kSection = "PipeClashes";
constexpr int kHeadingText = 20;
constexpr std::size_t kServiceTextLength = 40;

// With nothing stored the list starts at index 1, "Sewer". A stored name that is no longer in the
// list gives -1, which leaves the list without a selection.
void SelectSetting(CComboBox& list, const char* key) {
    char text[64] = "";
    coreGetJobDefault(kSection, key, "", text, sizeof text);
    list.SetCurSel(text[0] == '\0' ? 1 : list.FindStringExact(-1, text));
}

}  // namespace

// Empty when nothing is selected; otherwise the chosen text cut to 40 characters. The same text
// serves as stored setting, grid heading and status text.
std::string CClashesDlg::ServiceText(int id) const {
    const auto* list = static_cast<const CComboBox*>(GetDlgItem(id));
    std::string text;
    if (list != nullptr && list->GetCurSel() >= 0)
        list->GetLBText(list->GetCurSel(), text);
    return text.substr(0, kServiceTextLength);
}

CClashesDlg::CClashesDlg(CWnd* parent)
    : CDialog(kTemplate, parent), m_controls(std::make_unique<Controls>()) {}

// Controls is a complete type only where its own header is included, so the destructor cannot be
// defaulted in the class.
CClashesDlg::~CClashesDlg() = default;

CClashFormatGrid& CClashesDlg::Grid() {
    return m_controls->grid;
}

BOOL CClashesDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    auto* first = static_cast<CComboBox*>(GetDlgItem(kFirstService));
    auto* second = static_cast<CComboBox*>(GetDlgItem(kSecondService));
    // Both lists must keep the order of clashServiceTexts, because RunCheck passes the selected
    // index straight to CClashSource::Open: 0 is the road and 4 the first pipe database.
    for (const std::string& text : clashServiceTexts()) {
        first->AddString(text.c_str());
        second->AddString(text.c_str());
    }
    CClashFormatGrid& grid = c.grid;
    grid.SubclassDlgItem(kGrid, this);
    grid.Initialize(this);
    grid.SetEditable(FALSE);
    grid.SetMaxCol(5);
    // The grid starts without rows, since each row would count as a marker if the dialog were
    // closed before a check.
    grid.SetMaxRow(0);
    grid.SetColumn(1, GRIDCOL_TEXT, 47, "Service 1");
    grid.SetColumn(2, GRIDCOL_TEXT, 47, "Service 2");
    grid.SetColumn(3, GRIDCOL_NUMBER, 12, "Clearance (m)");
    grid.SetMinMax(3, 0, 9999999.999, 3);
    grid.SetColumn(4, GRIDCOL_NUMBER, 12, "Y Coordinate");
    grid.SetMinMax(4, -9999999.999, 9999999.999, 3);
    grid.SetColumn(5, GRIDCOL_NUMBER, 12, "X Coordinate");
    grid.SetMinMax(5, -9999999.999, 9999999.999, 3);
    // The row headings are sized for three digits.
    grid.SetRowText(0, "100");
    grid.SetRowText(0, "");
    grid.SetLongSectionFlag(false);
    c.clearance.SubclassDlgItem(kClearance, this);
    c.clearance.SetParameters(0, 10, "%.3lf");
    c.clearance.SetValue(0);
    SelectSetting(*first, "Combo1");
    SelectSetting(*second, "Combo2");
    char layer[64] = "";
    coreGetJobDefault(kSection, "Layer", "CLASHES", layer, sizeof layer);
    SetDlgItemText(kLayer, layer);
    c.clearance.SetValue(coreGetJobDefaultDouble(kSection, "Clearance", 0));
    CheckDlgButton(kMarkerBox, BST_UNCHECKED);
    // Matches the cleared marker box; OnCommand enables the layer name when the box is ticked.
    GetDlgItem(kLayer)->EnableWindow(FALSE);
    c.pen.SubclassDlgItem(kPen, this);
    c.pen.SetPen(coreGetJobDefaultInt(kSection, "SymPen", 1));
    // Has to follow the selection of both lists, whose texts it reads.
    SetHeadings();
    return TRUE;
}

// Names the first two columns after the services, for example "Sewer Element", using at most 20
// characters of the name. RunCheck calls it again, so changing a list alone leaves the headings
// describing the results still in the grid.
void CClashesDlg::SetHeadings() {
    for (const int id : {kFirstService, kSecondService}) {
        const std::string heading = ServiceText(id).substr(0, kHeadingText) + " Element";
        m_controls->grid.SetColText(id == kFirstService ? 1 : 2, heading.c_str());
    }
}

// During a check this runs from the message pump inside RunCheck, which is still using the grid
// and controls. Ending the dialog here would pull them from under it, so the stop flag ends the
// walk and OnCheck closes the dialog once RunCheck has returned.
void CClashesDlg::OnOK() {
    if (m_running) {
        m_stop = true;
        m_endAfterCheck = IDOK;
        return;
    }
    Close();
}

// Deferred like OnOK, but it saves no settings and draws no markers. If both arrive during one
// check, the later one decides.
void CClashesDlg::OnCancel() {
    if (m_running) {
        m_stop = true;
        m_endAfterCheck = IDCANCEL;
        return;
    }
    CDialog::OnCancel();
}

// Reached from OnOK, or from OnCheck when closing was deferred. Everything is read from the
// controls before CDialog::OnOK ends the dialog.
void CClashesDlg::Close() {
    Controls& c = *m_controls;
    coreSetJobDefault(kSection, "Combo1", ServiceText(kFirstService).c_str());
    coreSetJobDefault(kSection, "Combo2", ServiceText(kSecondService).c_str());
    coreSetJobDefaultDouble(kSection, "Clearance", c.clearance.GetValue(), 3);
    std::string layer;
    GetDlgItemText(kLayer, layer);
    coreSetJobDefault(kSection, "Layer", layer.c_str());
    coreSetJobDefaultInt(kSection, "SymPen", c.pen.GetPen());
    // Settings are stored whether or not markers are wanted. Drawing needs the ticked box and an
    // open CAD view; without a view the step is passed over. After a stopped check the markers are
    // those found up to then.
    if (IsDlgButtonChecked(kMarkerBox) == BST_CHECKED)
        if (CCadWindow* cad = cadGetCurrentView())
            pipesWriteMarkerLayer(*cad, layer.c_str(), c.pen.GetPen(), c.grid.MarkerPoints());
    CDialog::OnOK();
}

BOOL CClashesDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    switch (LOWORD(wParam)) {
        case kCheck:
            // Other notifications from the button are swallowed, so only a click starts a check.
            if (HIWORD(wParam) == BN_CLICKED)
                OnCheck();
            return TRUE;
        case kMarkerBox:
            GetDlgItem(kLayer)->EnableWindow(IsDlgButtonChecked(kMarkerBox) == BST_CHECKED ? TRUE : FALSE);
            return TRUE;
        default:
            return CDialog::OnCommand(wParam, lParam);
    }
}

// Hands the grid the button's current pen when it is asked for. Between checks the grid would
// otherwise keep the pen RunCheck last gave it, even after the user picked another colour.
LRESULT CClashesDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == CCheckGrid::kWantPenMessage) {
        m_controls->grid.SetMarkerPen(m_controls->pen.GetPen());
        return 0;
    }
    return CDialog::WindowProc(message, wParam, lParam);
}

BOOL CClashesDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // Notifications that are not answered from the tip table go on to the base class.
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

BOOL CClashesDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Sewer/Dialogs/Clashes_Dialog.htm");
    return TRUE;
}

void GraphicalClashesCommand() {
    CClashesDlg dialog(dbfMainFrame());
    dialog.DoModal();
}
