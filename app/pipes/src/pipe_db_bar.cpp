// The database bar: its template, tool tips, help and command routing.

#include "pipes/pipe_db_bar.h"

#include "database/points/dialog_help.h"
#include "pipes/pipe_db_spread.h"
#include "platform/ui/tool_tip_ctrl.h"

namespace {

constexpr const char* kHelpTopic = "Vazuv/Pipe_Menu/Pipe_Database.htm";

// Create looks up each id on the bar and passes over a tip whose control is not there.
constexpr DbfToolTip kTips[] = {
    {CPipeDbBar::kEditId, "Click this button to edit the properties of the selected database"},
    {CPipeDbBar::kRemoveId, "Click this button to remove the selected database from the list"},
    {CPipeDbBar::kListId, "Select a database from the list to be displayed on the spreadsheet"},
    {CPipeDbBar::kAddId, "Click this button to add a new database to the list"},
};

}  // namespace

// Built on the first call and kept, so the returned reference stays valid. The ids are the ones
// OnCommand and the tips go by.
const DlgTemplate& CPipeDbBar::Template() {
    using K = DlgKind;
    static const DlgTemplate kTemplate{
        static_cast<int>(kTemplateId),
        nullptr,
        {
            {-1, K::GroupBox, "Active Pipe Database", nullptr, 4, 2, 382, 30},
            {kListId, K::ComboDropList, "", nullptr, 10, 13, 130, 12},
            {kAddId, K::PushButton, "Add New Database", nullptr, 148, 12, 84, 14},
            {kEditId, K::PushButton, "Edit Settings", nullptr, 238, 12, 70, 14},
            {kRemoveId, K::PushButton, "Remove", nullptr, 314, 12, 66, 14},
        },
        390,
        36};
    return kTemplate;
}

// Constructor and destructor are defined here, where CToolTipCtrl is complete, as the unique_ptr
// m_toolTip needs to delete it.
CPipeDbBar::CPipeDbBar() = default;

CPipeDbBar::~CPipeDbBar() = default;

// The bar is made first, since the list can only be subclassed once its control exists. FALSE from
// any step leaves the later ones undone.
BOOL CPipeDbBar::Create(CWnd* parent, const DlgTemplate* dialogTemplate, UINT style, UINT id) {
    if (!CDialogBar::Create(parent, dialogTemplate, style, id) || !m_list.SubclassDlgItem(kListId, this))
        return FALSE;
    m_toolTip = std::make_unique<CToolTipCtrl>();
    if (!m_toolTip->Create(this))
        return FALSE;
    for (const DbfToolTip& tip : kTips) {
        if (CWnd* control = GetDlgItem(tip.id))
            m_toolTip->AddTool(control, tip.text);
    }
    // Tips stay off until LoadList sets them by the user's option.
    m_toolTip->Activate(FALSE);
    return TRUE;
}

// Slots are filled from 0 without gaps, so an empty slot 0 means that no database is loaded.
bool CPipeDbBar::HasActiveDatabase() const {
    return m_sheet != nullptr && m_sheet->Slot(0) != nullptr;
}

// The list reports a choice as CBN_SELCHANGE and the buttons report BN_CLICKED, so the code is
// tested along with the id.
BOOL CPipeDbBar::OnCommand(WPARAM wParam, LPARAM lParam) {
    const int id = LOWORD(wParam);
    const int code = HIWORD(wParam);
    if (id == kListId && code == CBN_SELCHANGE) {
        OnSelChange();
        return TRUE;
    }
    if (code == BN_CLICKED) {
        switch (id) {
            case kAddId:
                OnAddDatabase();
                return TRUE;
            case kEditId:
                OnEditDatabase();
                return TRUE;
            case kRemoveId:
                OnRemoveDatabase();
                return TRUE;
            default:
                break;
        }
    }
    return CDialogBar::OnCommand(wParam, lParam);
}

// The tip control is null until Create has run. The range takes in mouse moves and left, right and
// middle buttons but not the wheel, and the message still goes on to the base class.
BOOL CPipeDbBar::PreTranslateMessage(MSG* msg) {
    // Moves and button presses tell the tips which control the mouse is on.
    if (m_toolTip != nullptr && m_toolTip->IsActive() && msg != nullptr && msg->message >= WM_MOUSEMOVE &&
        msg->message <= WM_MBUTTONUP)
        m_toolTip->RelayEvent(msg);
    return CDialogBar::PreTranslateMessage(msg);
}

BOOL CPipeDbBar::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, kHelpTopic);
    return TRUE;
}
