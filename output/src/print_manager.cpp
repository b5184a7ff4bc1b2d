/*
 * Runs the dialog in which the user chooses where a report goes. It works straight on the settings
 * of the report window: OnInitDialog copies them into the controls, the check boxes grey or free
 * their groups, and OnOK copies the controls back, stores them for later sessions and closes the
 * dialog. Starting the printer and opening the file are left to the window once the dialog has
 * ended with OK.
 */
#include "output/print_manager.h"

#include <dlfcn.h>

#include <filesystem>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/help_file.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/message_box.h"

namespace {

enum ControlId {
    kScreen = 2002,
    kPrinter = 2003,
    kFile = 2004,
    kDontShow = 2005,
    kHeadingLabel = 2007,
    kHeading = 2008,
    kFileLabel = 2009,
    kFilePath = 2010,
    kBrowse = 2012,
    kPageNumberLabel = 2013,
    kPageNumber = 2014,
    kNewPage = 2015,
    kAppend = 2016,
};

constexpr int kHeadingChars = 80;
constexpr int kFilePathChars = 256;

// Greyed together while "Printer output" is not ticked; a new control that belongs to the printer
// has to be added here too.
constexpr int kPrinterGroup[] = {kHeadingLabel, kHeading, kPageNumberLabel, kPageNumber, kNewPage};
constexpr int kFileGroup[] = {kFileLabel, kFilePath, kBrowse, kAppend};

// The folder the Output library was loaded from, where its help file lies.
std::filesystem::path LibraryFolder() {
    Dl_info info{};
    // Asks the loader which library holds this function's own address. On failure the folder is
    // empty, which makes the help path a relative one.
    if (dladdr(reinterpret_cast<void*>(&LibraryFolder), &info) == 0 || info.dli_fname == nullptr) {
        return {};
    }
    return std::filesystem::path(info.dli_fname).parent_path();
}

const DlgTemplate kTemplate{
    2000,
    "Print Manager",
    {
        {kScreen, DlgKind::CheckBox, "Screen output", nullptr, 7, 7, 90, 10},
        {kPrinter, DlgKind::CheckBox, "Printer output", nullptr, 7, 20, 90, 10},
        {kFile, DlgKind::CheckBox, "File output", nullptr, 7, 33, 90, 10},
        {kDontShow, DlgKind::CheckBox, "Don't show this dialog in future", nullptr, 110, 7, 143, 10},
        {kHeadingLabel, DlgKind::Static, "Page heading", "printer", 7, 54, 66, 8},
        {kHeading, DlgKind::Edit, nullptr, "printer", 76, 52, 177, 12},
        {kPageNumberLabel, DlgKind::Static, "Page number", "printer", 7, 70, 66, 8},
        {kPageNumber, DlgKind::Edit, nullptr, "printer", 76, 68, 40, 12},
        {kNewPage, DlgKind::CheckBox, "Start printing on new page", "printer", 126, 69, 127, 10},
        {kFileLabel, DlgKind::Static, "Output filename", "file", 7, 92, 66, 8},
        {kFilePath, DlgKind::Edit, nullptr, "file", 76, 90, 156, 12},
        {kBrowse, DlgKind::PushButton, "...", "file", 235, 90, 18, 12},
        {kAppend, DlgKind::CheckBox, "Append to existing file", "file", 76, 106, 140, 10},
        {IDOK, DlgKind::DefPushButton, "OK", nullptr, 203, 126, 50, 14},
    },
    260,
    147,
};

// Cuts by bytes. It also covers text put in by the program, which an edit control's typing limit
// does not hold back.
std::string FieldText(const CWnd& dialog, int id, std::size_t maxChars) {
    std::string text;
    dialog.GetDlgItemText(id, text);
    return text.substr(0, maxChars);
}

}  // namespace

CPrintManager::CPrintManager(COutputWnd* wnd) : CDialog(kTemplate, wnd), m_wnd(wnd) {}

const DlgTemplate& CPrintManager::Template() {
    return kTemplate;
}

BOOL CPrintManager::OnInitDialog() {
    CDialog::OnInitDialog();
    const COutputWnd::Settings& s = m_wnd->m_settings;
    CheckDlgButton(kScreen, s.screen ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kPrinter, s.printer ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kFile, s.file ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kAppend, s.append ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(kNewPage, s.newPage ? BST_CHECKED : BST_UNCHECKED);
    // The box says the opposite of the setting: warn switched on leaves it clear.
    CheckDlgButton(kDontShow, s.warn ? BST_UNCHECKED : BST_CHECKED);
    SetDlgItemText(kFilePath, s.filePath.c_str());
    SetDlgItemText(kHeading, s.heading.c_str());
    if (auto* heading = dynamic_cast<CEdit*>(GetDlgItem(kHeading)))
        heading->SetLimitText(kHeadingChars);
    if (auto* path = dynamic_cast<CEdit*>(GetDlgItem(kFilePath)))
        path->SetLimitText(kFilePathChars);
    // Bound to its control before the range and value are set, as both act on that control.
    m_pageNumber.SubclassDlgItem(kPageNumber, this);
    m_pageNumber.SetParameters(1, 999, "%d");
    m_pageNumber.SetValue(s.pageNo);
    // These read the check boxes, so they come after the boxes have been set.
    EnablePrinterGroup();
    EnableFileGroup();
    return TRUE;
}

// Goes by the tick on the screen rather than by the setting, which OnOK has yet to write.
void CPrintManager::EnablePrinterGroup() {
    const BOOL enable = IsDlgButtonChecked(kPrinter) == BST_CHECKED;
    for (int id : kPrinterGroup) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
    }
}

void CPrintManager::EnableFileGroup() {
    const BOOL enable = IsDlgButtonChecked(kFile) == BST_CHECKED;
    for (int id : kFileGroup) {
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(enable);
    }
}

// Three clicks are dealt with here; every other command, OK included, goes on to the base class.
BOOL CPrintManager::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == BN_CLICKED) {
        switch (LOWORD(wParam)) {
            case kPrinter:
                EnablePrinterGroup();
                return TRUE;
            case kFile:
                EnableFileGroup();
                return TRUE;
            case kBrowse:
                ChooseFile();
                return TRUE;
            default:
                break;
        }
    }
    return CDialog::OnCommand(wParam, lParam);
}

void CPrintManager::ChooseFile() {
    CFileDialog dialog(FALSE, "txt", "",
                       OFN_HIDEREADONLY | OFN_NOCHANGEDIR | OFN_PATHMUSTEXIST | OFN_CREATEPROMPT,
                       "Text Files (*.txt)|*.txt|All Files (*.*)|*.*||", this);
    dialog.m_ofn.lpstrTitle = "Select output file";
    dialog.m_ofn.nFilterIndex = 1;
    if (dialog.DoModal() != IDOK) {
        return;
    }
    SetDlgItemText(kFilePath, dialog.GetPathName().c_str());
    // A picked file is appended to unless the user clears the box, so choosing an existing report
    // does not by itself overwrite it. The path stays in the field until OnOK reads it.
    m_wnd->m_settings.append = 1;
    CheckDlgButton(kAppend, BST_CHECKED);
}

void CPrintManager::OnOK() {
    COutputWnd::Settings& s = m_wnd->m_settings;
    s.screen = IsDlgButtonChecked(kScreen) == BST_CHECKED;
    s.warn = IsDlgButtonChecked(kDontShow) != BST_CHECKED;
    s.printer = IsDlgButtonChecked(kPrinter) == BST_CHECKED;
    s.file = IsDlgButtonChecked(kFile) == BST_CHECKED;
    s.append = IsDlgButtonChecked(kAppend) == BST_CHECKED;
    s.filePath = FieldText(*this, kFilePath, kFilePathChars);
    s.heading = FieldText(*this, kHeading, kHeadingChars);
    s.newPage = IsDlgButtonChecked(kNewPage) == BST_CHECKED;
    s.pageNo = m_pageNumber.GetValue();
    // Only a file that is there can be overwritten: a new one is not asked about.
    if (s.file && !s.append && coreFileExist(s.filePath.c_str()) != 0 &&
        MessageBox(
            m_hWnd,
            "You selected not to append to the selected file.\nAre you sure that you want to overwrite it?",
            "Overwrite File", MB_YESNO) == IDNO) {
        // The base OnOK is not reached, so the dialog stays open, nothing is stored, and the user
        // can tick append or name another file.
        return;
    }
    // Stored before the window tries the printer and the file, so a choice that fails there is
    // still what later sessions read.
    SaveSettings();
    CDialog::OnOK();
}

// The keys must match those that COutputWnd's constructor and ReadJobSettings read, with the
// window's name as the section. Page number and heading go to the job's defaults and the rest to
// the program's, so each job keeps its own numbering and title.
void CPrintManager::SaveSettings() const {
    const COutputWnd::Settings& s = m_wnd->m_settings;
    const char* section = m_wnd->GetName().c_str();
    coreSetDefaultInt(section, "Warn", s.warn);
    coreSetDefaultInt(section, "Screen", s.screen);
    coreSetDefaultInt(section, "Printer", s.printer);
    coreSetDefaultInt(section, "File", s.file);
    coreSetDefaultInt(section, "NewPage", s.newPage);
    coreSetDefaultInt(section, "Append", s.append);
    coreSetDefault(section, "FilePath", s.filePath.c_str());
    coreSetJobDefaultInt(section, "PageNo", s.pageNo);
    coreSetJobDefault(section, "Heading", s.heading.c_str());
}

BOOL CPrintManager::OnHelpInfo(void* /*helpInfo*/) {
    coreShowHelp(m_hWnd, (LibraryFolder() / "Tevan6.chm").string(), "Dialogs/Print_Manager_Dialog.htm");
    return TRUE;
}
