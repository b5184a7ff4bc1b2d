/*
 * Common part of the two details dialogs, fixed and delimited. It lays out the item labels and the
 * switch rows for their templates, and runs the one switch and item box that belong to the side
 * being edited: the name filter for the source, the line number for the destination. A derived
 * class calls OnInitDialog here before setting up its own boxes, and TakeSwitch before it stores
 * anything. The switch and item of the other side are shown but stay disabled.
 */
#include "survey/exchange/format_details_dlg.h"

#include "core/number_edit.h"
#include "platform/ui/ui_defs.h"
#include "survey/exchange/convert_format_settings.h"

namespace {

using D = CFormatDetailsDlg;

constexpr const char* kSourceOnly = "Enabled only for source file";
constexpr const char* kDestinationOnly = "Enabled only for destination file";

constexpr const char* kItemNames[kConvertItems] = {"Item 1", "Item 2", "Item 3", "Item 4", "Item 5",
                                                   "Item 6", "Item 7", "Item 8", "Item 9", "Item 10"};
constexpr int kRowsTop = 22, kRowHeight = 15;

}  // namespace

struct CFormatDetailsDlg::Fields {
    CIntEdit item;
};

CFormatDetailsDlg::CFormatDetailsDlg(const DlgTemplate& table, CWnd* parent, const char* page,
                                     std::span<const DbfToolTip> tips, int side, const ConvertSide& format,
                                     const char* title, int itemMin, int itemMax)
    : CSurveyDialog(table, parent, page, tips),
      m_side(side),
      m_format(format),
      m_fields(std::make_unique<Fields>()),
      m_title(title),
      m_itemMin(itemMin),
      m_itemMax(itemMax) {}

CFormatDetailsDlg::~CFormatDetailsDlg() = default;

// Adds the label of item i, counted from 0, and returns the top of its row so that the caller can
// line up its edit boxes. For i = 3 the row is at 22 + 3 * 15 = 67, and the label sits 2 lower to
// match the text in the box.
int CFormatDetailsDlg::AddItemLabel(std::vector<DlgControl>& controls, int i) {
    const int top = kRowsTop + i * kRowHeight;
    controls.push_back({-1, DlgKind::Static, kItemNames[i], nullptr, 10, top + 2, 44, 8});
    return top;
}

int CFormatDetailsDlg::ItemsBottom() {
    return kRowsTop + kConvertItems * kRowHeight;
}

// Adds both switches and the buttons from top downwards and returns the height the dialog needs.
// The buttons start at top + 36 and are 14 high, so the result of top + 58 leaves 8 units below
// them.
int CFormatDetailsDlg::AddSwitchRows(std::vector<DlgControl>& controls, int top) {
    controls.push_back(
        {kFilterSwitch, DlgKind::CheckBox, "Apply name filter to item...", nullptr, 10, top, 120, 10});
    controls.push_back({kFilterItem, DlgKind::Edit, "", nullptr, 136, top - 1, 30, 12});
    controls.push_back(
        {kNumberSwitch, DlgKind::CheckBox, "Store line number in item...", nullptr, 10, top + 16, 120, 10});
    controls.push_back({kNumberItem, DlgKind::Edit, "", nullptr, 136, top + 15, 30, 12});
    controls.push_back({IDOK, DlgKind::DefPushButton, "OK", nullptr, 30, top + 36, 50, 14});
    controls.push_back({IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 96, top + 36, 50, 14});
    return top + 58;
}

// Subclassing comes first, as the edit object has no window before it. The box must already be in
// the template under this id.
void CFormatDetailsDlg::NumberField(CIntEdit& edit, int id, int value) {
    edit.SubclassDlgItem(id, this);
    edit.SetParameters(0, kConvertNumberMax, "%d");
    edit.SetValue(value);
}

BOOL CFormatDetailsDlg::OnInitDialog() {
    CSurveyDialog::OnInitDialog();
    SetWindowText(m_title);
    const bool source = m_side == kConvertSource;
    const int ownSwitch = source ? kFilterSwitch : kNumberSwitch;
    const int ownItem = source ? kFilterItem : kNumberItem;
    // Only the item box of this side is tied to the number edit; the other one stays a plain,
    // disabled control and is never read.
    m_fields->item.SubclassDlgItem(ownItem, this);
    m_fields->item.SetParameters(m_itemMin, m_itemMax, "%d");
    m_fields->item.SetValue(m_format.item);
    CheckDlgButton(ownSwitch, m_format.itemSwitch ? BST_CHECKED : BST_UNCHECKED);
    // These two are disabled for good: EnableItem touches only the item box of the dialog's own
    // side.
    for (int id : {source ? kNumberSwitch : kFilterSwitch, source ? kNumberItem : kFilterItem})
        GetDlgItem(id)->EnableWindow(FALSE);
    EnableItem();
    return TRUE;
}

// The item box follows its switch, so a number can be typed only while it would be used. Called
// once at the start and again after each click on a switch.
void CFormatDetailsDlg::EnableItem() {
    const bool source = m_side == kConvertSource;
    const bool on = IsDlgButtonChecked(source ? kFilterSwitch : kNumberSwitch) == BST_CHECKED;
    GetDlgItem(source ? kFilterItem : kNumberItem)->EnableWindow(on ? TRUE : FALSE);
}

BOOL CFormatDetailsDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const BOOL handled = CSurveyDialog::OnCommand(wParam, lParam);
    if (HIWORD(wParam) == BN_CLICKED && (id == kFilterSwitch || id == kNumberSwitch))
        EnableItem();
    return handled;
}

// Moves the switch and its item into m_format, or returns false and changes nothing if the number
// had to be corrected. The caller must then leave the dialog open.
bool CFormatDetailsDlg::TakeSwitch() {
    const bool on =
        IsDlgButtonChecked(m_side == kConvertSource ? kFilterSwitch : kNumberSwitch) == BST_CHECKED;
    // With the switch off the box is not read, so the earlier item number is kept for the next
    // time the switch is turned on.
    if (on) {
        const int item = m_fields->item.GetValue();
        if (m_fields->item.TakeCorrection())
            return false;
        m_format.item = item;
    }
    m_format.itemSwitch = on;
    return true;
}

// Gives the text for the four switch controls by their present state: a disabled one says which
// side it belongs to. An id of 0 or of any other control gives null, which makes OnNotify pass the
// request on.
const char* CFormatDetailsDlg::ToolTip(int id) const {
    const bool enabled = GetDlgItem(id) != nullptr && GetDlgItem(id)->IsWindowEnabled() != FALSE;
    switch (id) {
        case kFilterSwitch:
            return enabled ? "Filter specific item by name and/or surface" : kSourceOnly;
        case kFilterItem:
            return enabled ? "Specific item to be filtered" : kSourceOnly;
        case kNumberSwitch:
            return enabled ? "Store the line number in a specific field" : kDestinationOnly;
        case kNumberItem:
            return enabled ? "Specific field for line number" : kDestinationOnly;
        default:
            return nullptr;
    }
}

BOOL CFormatDetailsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    if (TOOLTIPTEXT* request = dbfToolTipRequest(lParam)) {
        const CWnd* control = dbfToolTipControl(*this, *request);
        if (const char* tip = ToolTip(control != nullptr ? control->GetDlgCtrlID() : 0)) {
            // The request keeps only a pointer, which is fine here because ToolTip returns string
            // literals that live as long as the program.
            request->lpszText = tip;
            return TRUE;
        }
    }
    return CSurveyDialog::OnNotify(wParam, lParam, result);
}
