/*
 * Lets the user name one fence or pick several from the name lists kept in the job. The
 * single-name dialog can also take a new name, which it adds to the list on OK; the nodes are not
 * written here. The multiple-choice dialog fills the caller's vector and, when it is given a
 * selection section, saves the choice there for next time. The functions at the end build the
 * dialogs and return 1 for OK and 0 otherwise. Fences and polyfences have separate lists of names,
 * and the section passed in decides which is used.
 */
#include "terrain/fence_dlg.h"

#include <strings.h>

#include <algorithm>
#include <cstring>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/dialog_help.h"
#include "fence_sections.h"
#include "platform/ui/controls.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "terrain_state.h"

namespace {

using D = CFenceDlg;

// A new name is typed into the combo's field; an existing one is only picked.
DlgTemplate NameTemplate(DlgKind combo) {
    return DlgTemplate{
        D::kResourceId,
        "Select Fence",
        {
            {-1, DlgKind::Static, "Fence name:", nullptr, 7, 9, 50, 8},
            {D::kName, combo, "", nullptr, 60, 7, 130, 60},
            {IDOK, DlgKind::DefPushButton, "OK", nullptr, 86, 28, 50, 14},
            {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 140, 28, 50, 14},
        },
        197,
        49,
    };
}

const DlgTemplate kNewNameTemplate = NameTemplate(DlgKind::ComboDropDown);
const DlgTemplate kExistingNameTemplate = NameTemplate(DlgKind::ComboDropList);

const DlgTemplate kSelectTemplate{
    CFenceSelectDlg::kResourceId,
    "Select Polygon(s)",
    {
        {CFenceSelectDlg::kList, DlgKind::ListBox, "", nullptr, 7, 7, 130, 110, LBS_MULTIPLESEL},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 144, 7, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 144, 24, 50, 14},
    },
    201,
    124,
};

// Removes spaces and tabs from both ends and keeps those inside. For "  A B " the first kept place
// is 2 and the last is 4, so three characters remain, "A B". A text of blanks alone gives an empty
// string.
std::string Trimmed(std::string text) {
    const auto first = text.find_first_not_of(" \t");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

// The template has to be chosen here, since the base class receives it before any member is set.
CFenceDlg::CFenceDlg(CWnd* parent, int newName, int fences)
    : CDialog(newName ? kNewNameTemplate : kExistingNameTemplate, parent),
      m_newName(newName),
      m_fences(fences) {}

CFenceDlg::~CFenceDlg() = default;

BOOL CFenceDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_fences)
        SetWindowText("Select Polygon");
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kName));
    const auto names = terrainFenceNames(m_fences ? kFenceNamesSection : kPolygonNamesSection, false);
    for (const std::string& name : names)
        combo->AddString(name.c_str());
    // Kept for OnOK, which numbers an added name from it.
    m_count = static_cast<int>(names.size());
    if (m_newName) {
        // The field starts empty, as nothing is picked yet.
        combo->SetCurSel(-1);
        combo->LimitText(kFenceNameLength);
    } else {
        combo->SetCurSel(0);
        // Nothing can be picked, so OK is disabled and Cancel is the way out.
        if (m_count == 0) {
            GetDlgItem(IDOK)->EnableWindow(FALSE);
            ErrorMessage(m_fences ? "No fence names have been defined" : "No polygon names have been defined",
                         m_hWnd);
        }
    }
    dbfSetDialogToolTips(*this, {{kName, m_newName ? "New fence name" : "Existing fences"}});
    return TRUE;
}

// Commas are handled and blanks trimmed before any check, so the tests and the saved entry use the
// same text. An empty name leaves the dialog open without a message.
void CFenceDlg::OnOK() {
    std::string text;
    GetDlgItemText(kName, text);
    const std::string name = Trimmed(coreStripComma(text));
    if (name.empty())
        return;
    // The name is a section of its own: one holding the project's settings
    // would take the nodes in, and lose its settings when the fence goes.
    if (m_newName) {
        // An empty answer means the name is allowed; otherwise it holds the reason, which is shown
        // above the request for another name.
        const std::string refused = terrainRefusedFenceName(name, !m_fences);
        if (!refused.empty()) {
            ErrorMessage((refused + "\nPlease choose another name.").c_str(), m_hWnd);
            return;
        }
    }
    auto* combo = static_cast<CComboBox*>(GetDlgItem(kName));
    // Only a name not yet in the list is added, so typing an existing one picks it again without a
    // second entry. With three names listed, the new one becomes Item4, which keeps the numbering
    // free of gaps.
    if (combo->FindStringExact(-1, name.c_str()) == CB_ERR) {
        const std::string key = "Item" + std::to_string(m_count + 1);
        coreSetJobDefault(m_fences ? kFenceNamesSection : kPolygonNamesSection, key.c_str(), name.c_str());
    }
    m_name = name;
    CDialog::OnOK();
}

BOOL CFenceDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Select_Fence_Dialog.htm");
    return TRUE;
}

// A null section becomes an empty string, as a std::string must not be built from null. Empty
// means that no selection is restored or saved. The caller's vector is held by pointer and must
// outlive the dialog.
CFenceSelectDlg::CFenceSelectDlg(std::vector<std::string>* selection, const char* selectionSection,
                                 CWnd* parent, const char* namesSection)
    : CDialog(kSelectTemplate, parent),
      m_selection(selection),
      m_selectionSection(selectionSection != nullptr ? selectionSection : ""),
      m_namesSection(namesSection) {}

CFenceSelectDlg::~CFenceSelectDlg() = default;

// Compares the text of the section name, not its address, and so decides the wording of the
// messages.
bool CFenceSelectDlg::Polyfences() const {
    return m_namesSection == kPolygonNamesSection;
}

BOOL CFenceSelectDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    const auto names = terrainFenceNames(m_namesSection.c_str(), false);
    for (const std::string& name : names) {
        // The position returned is the one to select, wherever the list box has placed the name.
        const int line = list->AddString(name.c_str());
        if (m_selectionSection.empty())
            continue;
        // Earlier choices are matched without regard to case. A saved name whose polygon no longer
        // exists matches nothing and is dropped at the next OK.
        for (const std::string& wanted : *m_selection)
            if (strcasecmp(wanted.c_str(), name.c_str()) == 0)
                list->SetSel(line, TRUE);
    }
    if (names.empty()) {
        GetDlgItem(IDOK)->EnableWindow(FALSE);
        ErrorMessage(
            Polyfences() ? "No polyfence names have been defined" : "No fence names have been defined",
            m_hWnd);
    }
    dbfSetDialogToolTips(*this, {{kList, Polyfences() ? "List of defined Polyfences (Exclusion polygons)"
                                                      : "List of defined Fences"}});
    return TRUE;
}

void CFenceSelectDlg::OnOK() {
    auto* list = static_cast<CListBox*>(GetDlgItem(kList));
    // The test also covers a negative error result. The vector has not been touched yet, so the
    // caller's names survive a refusal.
    if (list->GetSelCount() <= 0) {
        ErrorMessage(
            Polyfences() ? "You must select at least one polyfence" : "You must select at least one fence",
            m_hWnd);
        return;
    }
    m_selection->clear();
    for (int line = 0; line < list->GetCount(); ++line) {
        if (list->GetSel(line) <= 0)
            continue;
        std::string name;
        list->GetText(line, name);
        m_selection->push_back(name);
    }
    // ItemCount says how many entries are valid. Going from five names to two rewrites Item1 and
    // Item2 and leaves the later ones in place, and the count of 2 keeps them from being read.
    if (!m_selectionSection.empty()) {
        const char* section = m_selectionSection.c_str();
        coreSetJobDefaultInt(section, "ItemCount", static_cast<int>(m_selection->size()));
        for (std::size_t i = 0; i < m_selection->size(); ++i)
            coreSetJobDefault(section, ("Item" + std::to_string(i + 1)).c_str(), (*m_selection)[i].c_str());
    }
    CDialog::OnOK();
}

BOOL CFenceSelectDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Terrain/Dialogs/Fence_Select_Dialog.htm");
    return TRUE;
}

int terrainFenceNameDialog(char* name, int newName, int fences) {
    CFenceDlg dialog(terrainState().frame, newName, fences);
    if (dialog.DoModal() != IDOK)
        return 0;
    // The caller's buffer must hold kFenceNameLength + 1 characters; a longer name is cut to fit
    // and still terminated. On Cancel the buffer is not written.
    std::snprintf(name, kFenceNameLength + 1, "%s", dialog.GetName().c_str());
    return 1;
}

int terrainFenceSelectDialog(std::vector<std::string>* selection, const char* namesSection) {
    // The empty selection section means that the list opens with nothing marked and the choice is
    // not saved in the job.
    CFenceSelectDlg dialog(selection, "", terrainState().frame, namesSection);
    return dialog.DoModal() == IDOK ? 1 : 0;
}

// Loads the saved choice first, so the dialog can mark it. After Cancel the vector therefore holds
// the saved names and is not empty, and callers must go by the result.
int terrainPolygonSelectDialog(std::vector<std::string>* selection, const char* selectionSection) {
    selection->clear();
    // A damaged count must not size the list: no more names than the section holds.
    const tIniSection saved = coreGetJobSections({selectionSection}).front();
    const int held = static_cast<int>(std::count_if(saved.begin(), saved.end(), [](const auto& entry) {
        return strcasecmp(entry.first.c_str(), "ItemCount") != 0;
    }));
    // The smaller number wins: a stored count of 5000 with three entries gives 3. A negative count
    // gives no names, as the loop does not start.
    const int count = std::min(coreGetJobDefaultInt(selectionSection, "ItemCount", 0), held);
    for (int i = 1; i <= count; ++i) {
        char name[kFenceNameLength + 1] = "";
        coreGetJobDefault(selectionSection, ("Item" + std::to_string(i)).c_str(), "", name, sizeof name);
        selection->emplace_back(name);
    }
    CFenceSelectDlg dialog(selection, selectionSection, terrainState().frame, kPolygonNamesSection);
    return dialog.DoModal() == IDOK ? 1 : 0;
}
