/*
 * Lets the user pick up to five related strings to draw over the long section, each with a pen and
 * a tick. The dialog edits the caller's slots and display rows word through references:
 * OnInitDialog copies the slots into the controls, and only OnOK writes them back, so cancelling
 * leaves both as they were. The names on offer come from walking the child links in the strings
 * file, starting at a master string. The control tables are indexed by slot, so entry n of the
 * checks, combos and pens belongs to slot n throughout.
 */
#include "string_ls_more_dlg.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "cad/window/colour_button.h"
#include "core/defaults.h"
#include "database/points/dialog_help.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "dialog_tool_tips.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "terrain_state.h"

namespace {

using D = CMoreStringsDlg;

// Every slot's row is placed from these two, as are the buttons and the dialog height: slot 2 has
// its combo at 7 + 2 * 18 = 43, and OK sits at 7 + 5 * 18 + 4 = 101.
constexpr int kRowY = 7, kRowStep = 18;

// The box sits 2 units below the row's top, which centres its 10 units against the 14 of the combo
// and pen.
DlgControl Check(int slot) {
    return {D::kChecks[slot], DlgKind::CheckBox, "", nullptr, 7, kRowY + 2 + slot * kRowStep, 12, 10};
}
DlgControl Combo(int slot) {
    return {D::kCombos[slot], DlgKind::ComboDropList, "", nullptr, 22, kRowY + slot * kRowStep, 130, 14};
}
// BS_OWNERDRAW leaves the painting to the CColourButton that OnInitDialog attaches to this id.
DlgControl Pen(int slot) {
    return {D::kPens[slot], DlgKind::PushButton, "", nullptr, 158, kRowY + slot * kRowStep, 40, 14,
            BS_OWNERDRAW};
}

const DlgTemplate kTemplate{
    D::kResourceId,
    "Display Additional Strings",
    {
        Check(0),
        Combo(0),
        Pen(0),
        Check(1),
        Combo(1),
        Pen(1),
        Check(2),
        Combo(2),
        Pen(2),
        Check(3),
        Combo(3),
        Pen(3),
        Check(4),
        Combo(4),
        Pen(4),
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 94, kRowY + 5 * kRowStep + 4, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 148, kRowY + 5 * kRowStep + 4, 50, 14},
    },
    205,
    kRowY + 5 * kRowStep + 25,
};

template <std::size_t N>
bool OneOf(int id, const int (&ids)[N]) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// OnNotify passes this as the callback. The ids are not consecutive, so each table is searched; OK
// and Cancel get an empty text.
const char* ToolTip(int id, bool /*enabled*/) {
    if (OneOf(id, D::kChecks))
        return "Overlay other strings of this same family onto the view";
    if (OneOf(id, D::kCombos))
        return "String of this family to overlay on the view";
    if (OneOf(id, D::kPens))
        return "Colour with which to draw the string";
    return "";
}

// A header's name field, which a damaged file may leave unterminated.
std::string NameOf(const char (&field)[32]) {
    return std::string(field, strnlen(field, sizeof field));
}

}  // namespace

// Defined here so that the header needs only a forward declaration. The wrappers live as long as
// the dialog object.
struct CMoreStringsDlg::Controls {
    CComboBox combos[kSlots];
    CColourButton pens[kSlots];
};

CMoreStringsDlg::CMoreStringsDlg(CWnd* parent, FILE* file, StringOverlaySlot (&slots)[kSlots],
                                 std::uint32_t& displayRows)
    : CDialog(kTemplate, parent),
      m_file(file),
      m_slots(slots),
      m_displayRows(displayRows),
      m_controls(std::make_unique<Controls>()) {}

// Defaulted here and not in the header, because unique_ptr can delete Controls only where the type
// is complete.
CMoreStringsDlg::~CMoreStringsDlg() = default;

// Each control is attached to its wrapper before the wrapper is used to fill or set it.
BOOL CMoreStringsDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    Controls& c = *m_controls;
    for (int n = 0; n < kSlots; ++n) {
        c.pens[n].SubclassDlgItem(kPens[n], this);
        c.pens[n].SetPen(m_slots[n].pen);
        CheckDlgButton(kChecks[n], m_slots[n].enabled != 0 ? BST_CHECKED : BST_UNCHECKED);
        c.combos[n].SubclassDlgItem(kCombos[n], this);
    }
    // The first slot's list is filled from the family, the others copied from it.
    for (const std::string& name : FillFamilyNames())
        c.combos[0].AddString(name.c_str());
    // Reading back from the first list saves walking the strings file again for every slot.
    for (int n = 1; n < kSlots; ++n)
        for (int i = 0; i < c.combos[0].GetCount(); ++i) {
            std::string entry;
            c.combos[0].GetLBText(i, entry);
            c.combos[n].AddString(entry.c_str());
        }
    for (int n = 0; n < kSlots; ++n) {
        // The match is exact and the first one wins. A stored name that is not in the list leaves
        // -1, no selection, which OnOK would store as an empty name.
        int selection = -1;
        for (int i = 0; i < c.combos[n].GetCount() && selection < 0; ++i) {
            std::string entry;
            c.combos[n].GetLBText(i, entry);
            if (entry == m_slots[n].name)
                selection = i;
        }
        c.combos[n].SetCurSel(selection);
    }
    EnableToolTips(terrainState().toolTips != 0 ? TRUE : FALSE);
    return TRUE;
}

// Without a file the list is empty. Otherwise the master is the first of the job defaults StrName1
// to StrName64 that names a string present in the file; M_STRING is tried only when none does.
std::vector<std::string> CMoreStringsDlg::FillFamilyNames() const {
    std::vector<std::string> names;
    if (m_file == nullptr)
        return names;
    std::string master;
    for (int k = 1; k <= 64 && master.empty(); ++k) {
        char key[24], name[64] = "";
        std::snprintf(key, sizeof key, "StrName%d", k);
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        STR_HEADER header{};
        // A configured name that the file lacks is passed over and the search goes on to the next
        // key.
        if (name[0] != '\0' && dbfGetStringHeader(name, &header, m_file) != 0)
            master = name;
    }
    if (master.empty()) {
        STR_HEADER header{};
        if (dbfGetStringHeader("M_STRING", &header, m_file) == 0)
            return names;
        master = "M_STRING";
    }
    // The master is not listed; a damaged file that links back to it, or to
    // a string met before, ends there.
    names.push_back(master);
    // The master stays in the list during the walk so that a link back to it counts as already
    // met; it is at the front, so erasing the first entry removes just that.
    AddChildren(master, names);
    names.erase(names.begin());
    return names;
}

// Both children are listed before either is descended into. If M has children A and B, and A has
// child C, the result is A, B, C.
void CMoreStringsDlg::AddChildren(const std::string& name, std::vector<std::string>& names) const {
    STR_HEADER header{};
    if (dbfGetStringHeader(name.c_str(), &header, m_file) == 0)
        return;
    std::string children[2] = {NameOf(header.child1), NameOf(header.child2)};
    // Only names added by this call are followed. Each recursion therefore goes with a new name in
    // the list, which is what ends the walk when links form a loop; two equal children are also
    // listed once.
    bool added[2] = {false, false};
    for (int i = 0; i < 2; ++i)
        if (!children[i].empty() && std::find(names.begin(), names.end(), children[i]) == names.end()) {
            names.push_back(children[i]);
            added[i] = true;
        }
    for (int i = 0; i < 2; ++i)
        if (added[i])
            AddChildren(children[i], names);
}

void CMoreStringsDlg::OnOK() {
    Controls& c = *m_controls;
    // Bits 0 and 1, the chainage and elevation rows, are always set. With slots 0 and 2 ticked the
    // word becomes 3 + 4 + 16 = 23.
    std::uint32_t rows = 3;
    for (int n = 0; n < kSlots; ++n) {
        m_slots[n].pen = c.pens[n].GetPen();
        m_slots[n].enabled = IsDlgButtonChecked(kChecks[n]) == BST_CHECKED ? 1 : 0;
        std::string name;
        if (c.combos[n].GetCurSel() >= 0)
            c.combos[n].GetLBText(c.combos[n].GetCurSel(), name);
        // The name and pen are kept for an unticked slot too, so it can be ticked again later
        // without choosing them anew.
        m_slots[n].name = name;
        if (m_slots[n].enabled != 0)
            rows |= 1u << (2 + n);
    }
    m_displayRows = rows;
    CDialog::OnOK();
}

BOOL CMoreStringsDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Display_Additional_Strings_Dialog.htm");
    return TRUE;
}

BOOL CMoreStringsDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return terrainAnswerToolTip(*this, lParam, ToolTip) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}

// The caller's slots and rows word must outlive the call, as the dialog holds references to them.
// Any modal result other than IDOK is reported as IDCANCEL.
int terrainMoreStringsDialog(CWnd* parent, FILE* file, StringOverlaySlot (&slots)[CMoreStringsDlg::kSlots],
                             std::uint32_t& displayRows) {
    CMoreStringsDlg dialog(parent, file, slots, displayRows);
    return dialog.DoModal() == IDOK ? IDOK : IDCANCEL;
}
