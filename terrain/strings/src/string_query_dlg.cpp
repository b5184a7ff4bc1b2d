/*
 * Shows a string's header fields and lets the user change the string's name and closed flag. The
 * constructor keeps a copy of the header, OnInitDialog fills the controls from it, and OnOK hands
 * back the results: the flag through the caller's pointer, the name through NewName(). A name
 * starting with "CHG_" is fixed, which both OnInitDialog and OnOK enforce. The other fields are
 * for display and are not read back.
 */
#include "string_query_dlg.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "database/points/dialog_help.h"
#include "database/points/string_names_edit.h"
#include "dialog_tool_tips.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CStringQueryDlg;

// The empty statics, one unit wide or high, follow a tree from the name to its children: from
// 90,20 down 8 units to 90,28, then 8 to the right towards Child String 1. Moving a name or child
// row means moving these too.
const DlgTemplate kTemplate{
    D::kResourceId,
    "Query String",
    {
        {-1, DlgKind::Static, "String Name", nullptr, 7, 9, 70, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 82, 7, 120, 12},
        {-1, DlgKind::Static, "", nullptr, 90, 20, 1, 8},
        {-1, DlgKind::Static, "", nullptr, 90, 28, 8, 1},
        {-1, DlgKind::Static, "Child String 1", nullptr, 7, 27, 70, 8},
        {D::kChild1, DlgKind::Edit, "", nullptr, 100, 25, 102, 12},
        {-1, DlgKind::Static, "", nullptr, 90, 29, 1, 17},
        {-1, DlgKind::Static, "", nullptr, 90, 46, 8, 1},
        {-1, DlgKind::Static, "Child String 2", nullptr, 7, 45, 70, 8},
        {D::kChild2, DlgKind::Edit, "", nullptr, 100, 43, 102, 12},
        {-1, DlgKind::Static, "Number of Vertices", nullptr, 7, 63, 70, 8},
        {D::kVertices, DlgKind::Edit, "", nullptr, 82, 61, 60, 12},
        {-1, DlgKind::Static, "String Code", nullptr, 7, 79, 70, 8},
        {D::kCode, DlgKind::Edit, "", nullptr, 82, 77, 30, 12},
        {-1, DlgKind::Static, "String ID", nullptr, 7, 95, 70, 8},
        {D::kIdentifier, DlgKind::Edit, "", nullptr, 82, 93, 30, 12},
        {D::kClosed, DlgKind::CheckBox, "Closed", nullptr, 7, 112, 70, 10},
        {IDOK, DlgKind::DefPushButton, "Close", nullptr, 152, 128, 50, 14},
    },
    210,
    149,
};

const char* ToolTip(int id, bool /*enabled*/) {
    switch (id) {
    case D::kName:
        return "Read-only display of the string name";
    case D::kChild1:
        return "Read-only display of the first child string name";
    case D::kVertices:
        return "Read-only display of the number of vertices in this string";
    case D::kChild2:
    case D::kCode:
    case D::kIdentifier:
        return "Presently unused";
    case D::kClosed:
        return "String forms a closed polygon";
    default:
        return "";
    }
}

// A header's fixed-size name, which a damaged file may leave unterminated.
std::string NameOf(const char (&field)[32]) {
    // The length stops at 32, so a field without a terminator gives a 32-character string instead
    // of reading on into the next field.
    return std::string(field, strnlen(field, sizeof field));
}

// Searching backwards from position 0 can match only at the very start: "CHG_A" is a chainage
// name, "A_CHG_" is not. The test is case-sensitive.
bool IsChainageName(const STR_HEADER& header) {
    return NameOf(header.name).rfind("CHG_", 0) == 0;
}

}  // namespace

// Defined here so that the header needs nothing of CStringNamesEdit. The destructor has to stay
// below it, as unique_ptr can delete only a complete type.
struct CStringQueryDlg::Controls {
    CStringNamesEdit name;
};

// The header is copied, but closed is kept as a pointer: it may not be null and must stay valid
// until the dialog has closed, since OnInitDialog and OnOK both go through it.
CStringQueryDlg::CStringQueryDlg(const STR_HEADER& header, int vertices, int* closed, CWnd* parent)
    : CDialog(kTemplate, parent),
      m_header(header),
      m_vertices(vertices),
      m_closed(closed),
      m_controls(std::make_unique<Controls>()) {}

CStringQueryDlg::~CStringQueryDlg() = default;

BOOL CStringQueryDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    c.name.SubclassDlgItem(kName, this);
    const std::string name = NameOf(m_header.name);
    c.name.SetName(name.c_str());
    // A chainage string is named after its master.
    if (IsChainageName(m_header))
        c.name.SetReadOnly(TRUE);
    // A zero code shows as an empty field; without the test the string would hold one null
    // character. A code of 65 shows as "A".
    const std::string code = m_header.carried1 != 0 ? std::string(1, char(m_header.carried1)) : std::string();
    const struct {
        int id;
        std::string text;
    } shown[] = {
        {kChild1, NameOf(m_header.child1)},
        {kChild2, NameOf(m_header.child2)},
        {kVertices, std::to_string(m_vertices)},
        {kCode, code},
        {kIdentifier, std::to_string(int{static_cast<std::int8_t>(m_header.carried2)})},
    };
    // The cast relies on each of these ids being an Edit in the template. The identifier among
    // them is read as a signed byte, so 255 shows as -1.
    for (const auto& field : shown) {
        auto* edit = static_cast<CEdit*>(GetDlgItem(field.id));
        edit->SetReadOnly(TRUE);
        edit->SetWindowText(field.text);
    }
    // Any nonzero flag counts as closed, but OnOK writes back only 0 or 1.
    CheckDlgButton(kClosed, *m_closed != 0 ? BST_CHECKED : BST_UNCHECKED);
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

void CStringQueryDlg::OnOK() {
    Controls& c = *m_controls;
    *m_closed = IsDlgButtonChecked(kClosed) == BST_CHECKED ? 1 : 0;
    // A chainage name copied in here is cut to 31 characters, to leave room for the terminator.
    char name[32] = {};
    c.name.GetName(name);
    // However its edit was filled, a chainage string keeps its master's name.
    if (IsChainageName(m_header))
        std::snprintf(name, sizeof name, "%s", NameOf(m_header.name).c_str());
    // An empty name is refused: the edit gets the focus with its text selected, and the dialog
    // stays open because the base OnOK is not reached.
    if (name[0] == '\0') {
        GotoDlgCtrl(&c.name);
        c.name.SetSel(0, -1);
        return;
    }
    // Set only on acceptance, so NewName() is empty until an OK has gone through.
    m_newName = name;
    CDialog::OnOK();
}

BOOL CStringQueryDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/String_Query_Dialog.htm");
    return TRUE;
}

BOOL CStringQueryDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
