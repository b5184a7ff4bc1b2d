/*
 * Asks for a pipe database's table file and the name it is listed under, and keeps the two only
 * once they pass the checks. The constructor takes the starting texts and the list of names in
 * use, OnInitDialog puts the texts into the edit boxes, and OK passes what was typed through
 * Refusal before storing it. A caller runs the dialog first and then copies the result out with
 * GetEntry. After a refusal the dialog stays open; after Cancel the starting texts still stand.
 */
#include "pipes/add_pipe_db_dlg.h"

#include <strings.h>

#include <cctype>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/dialog_help.h"
#include "database/points/pipe_database_list.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/controls.h"
#include "platform/ui/ui_defs.h"
#include "platform/win/paths.h"

namespace {

using D = CAddPipeDbDlg;

const DlgTemplate kTemplate{
    D::kResourceId,
    "Add Pipe Database",
    {
        {-1, DlgKind::Static, "File Name", nullptr, 7, 9, 50, 8},
        {D::kFile, DlgKind::Edit, "", nullptr, 60, 7, 180, 12},
        {D::kBrowse, DlgKind::PushButton, "...", nullptr, 244, 6, 18, 14},
        {-1, DlgKind::Static, "DBase Name", nullptr, 7, 27, 50, 8},
        {D::kName, DlgKind::Edit, "", nullptr, 60, 25, 120, 12},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 156, 46, 50, 14},
        {IDCANCEL, DlgKind::PushButton, "Cancel", nullptr, 212, 46, 50, 14},
    },
    270,
    67,
};

constexpr DbfToolTip kToolTips[] = {
    {D::kFile, "The File Name of the Database (*.dbf)"},
    {D::kBrowse, "Click this button to Browse"},
    {D::kName, "Enter a name by which this database can be referred to"},
};

constexpr const char* kSection = "PipeDatabase";
// One less than the 260 bytes GetEntry copies, which leaves room for the terminating zero.
constexpr std::size_t kLongestPath = 259;
// Names the program gives its own services; a database takes them with "DB".
constexpr const char* kReservedNames[] = {"Sewer", "Storm", "Water", "Pipe"};

// A file this system can find: a local absolute path, or a stored Windows
// path with its drive (both name a file wherever the project is opened). A
// share name or a relative path is refused, and so is a comma, which the
// list would keep as a blank, naming another file.
bool IsUsablePath(const std::string& file) {
    // Cut to what an entry holds, a longer path would name another file.
    if (file.size() > kLongestPath || file.find(',') != std::string::npos)
        return false;
    if (!file.empty() && file[0] == '/')
        return true;
    // Something must follow the separator: "C:\a" passes, "C:\" alone does not. The size is tested
    // first so that the characters indexed after it exist.
    return file.size() > 3 && std::isalpha(static_cast<unsigned char>(file[0])) != 0 && file[1] == ':' &&
           winIsPathSeparator(file[2]);
}

}  // namespace

CAddPipeDbDlg::CAddPipeDbDlg(CWnd* parent, const char* title, const char* file, const char* name,
                             CComboBox* names)
    : CDialog(kTemplate, parent),
      m_title(title != nullptr ? title : ""),
      m_file(file != nullptr ? file : ""),
      m_name(name != nullptr ? name : ""),
      m_names(names) {
    m_title.resize(std::min<std::size_t>(m_title.size(), 255));
    // With a starting text the dialog edits an entry, and its index is kept so that Refusal does
    // not take the entry's own name for a duplicate.
    if ((!m_name.empty() || !m_file.empty()) && m_names != nullptr)
        m_editing = ListedAt(m_name);
}

// Index of the first entry, other than skipped, whose listed form equals that of name regardless
// of case; -1 when none matches or there is no list. Both sides go through
// dbfPipeDatabaseListedName, so two names that differ as typed but are listed alike count as the
// same.
int CAddPipeDbDlg::ListedAt(const std::string& name, int skipped) const {
    const std::string listed = dbfPipeDatabaseListedName(name);
    for (int i = 0; m_names != nullptr && i < m_names->GetCount(); ++i) {
        std::string other;
        m_names->GetLBText(i, other);
        if (i != skipped && ::strcasecmp(dbfPipeDatabaseListedName(other).c_str(), listed.c_str()) == 0)
            return i;
    }
    return -1;
}

BOOL CAddPipeDbDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    if (!m_title.empty())
        SetWindowText(m_title);
    SetDlgItemText(kFile, m_file.c_str());
    SetDlgItemText(kName, m_name.c_str());
    EnableToolTips(dbfToolTips() != 0 ? TRUE : FALSE);
    return TRUE;
}

BOOL CAddPipeDbDlg::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (LOWORD(wParam) == kBrowse && HIWORD(wParam) == BN_CLICKED) {
        OnBrowse();
        return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CAddPipeDbDlg::OnBrowse() {
    char last[260] = "";
    coreGetJobDefault(kSection, "DefPath", "", last, sizeof last);
    // A table that does not exist yet may be typed: it is made empty.
    CFileDialog dialog(TRUE, "dbf", last, OFN_HIDEREADONLY | OFN_NOCHANGEDIR,
                       "Pipe Database Files (*.dbf)|*.dbf||", this);
    if (dialog.DoModal() != IDOK)
        return;
    const std::string chosen = dialog.GetPathName();
    SetDlgItemText(kFile, chosen.c_str());
    // Kept at once, so the next browse starts from this file even when the dialog is then
    // cancelled.
    coreSetJobDefault(kSection, "DefPath", chosen.c_str());
}

// Gives the message of the first check that fails, null when the entry can be accepted. It may
// lengthen name, so the caller has to store that string and not the text typed.
const char* CAddPipeDbDlg::Refusal(const std::string& file, std::string& name) const {
    if (!IsUsablePath(file))
        return "Invalid file name, please specify another file.";
    if (name.empty())
        return "Invalid database name, please enter another name.";
    for (const char* reserved : kReservedNames)
        if (name == reserved)
            name += "DB";
    // Looked up after the suffix is added: "Pipe" is "PipeDB" by now and is refused when another
    // entry has that name.
    if (ListedAt(name, m_editing) >= 0)
        return "The database name you suplied already exists, please enter another name.";
    return nullptr;
}

void CAddPipeDbDlg::OnOK() {
    std::string file;
    char name[256] = "";
    GetDlgItemText(kFile, file);
    GetDlgItemText(kName, name, sizeof name);
    std::string accepted = name;
    if (const char* refusal = Refusal(file, accepted)) {
        ErrorMessage(refusal);
        return;
    }
    // Members change only past the checks, so a refused entry leaves them as they were.
    m_file = file;
    m_name = accepted;
    CDialog::OnOK();
}

// The caller's buffers must hold 260 bytes for file and 256 for name.
void CAddPipeDbDlg::GetEntry(char* file, char* name) const {
    coreStrncpy(file, m_file.c_str(), 260);
    coreStrncpy(name, m_name.c_str(), 256);
}

BOOL CAddPipeDbDlg::OnHelpInfo(void* /*helpInfo*/) {
    dbfShowDialogHelp(m_hWnd, "Vazuv/Dialogs/Edit_or_Add_Pipe_Database.htm");
    return TRUE;
}

BOOL CAddPipeDbDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return dbfAnswerToolTip(*this, lParam, kToolTips) ? TRUE : CDialog::OnNotify(wParam, lParam, result);
}
