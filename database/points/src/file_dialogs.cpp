// Choosing files over the main frame: each extension remembers the project
// folder it was last chosen in ([File Paths] of the project file).

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "platform/ui/common_dialogs.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "platform/win/paths.h"

namespace {

// The dialog refuses a path or file that does not exist, so the open functions copy its answer out
// without checking the disk.
constexpr DWORD kOpenFlags = OFN_HIDEREADONLY | OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
constexpr DWORD kSaveFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST;

// Ends in a single bar so that pieces can be joined; the caller's last piece closes the list with
// a double bar. Type "Survey" with "csv" gives "Survey File (*.csv)|*.csv|".
std::string TypeFilter(const char* typeName, const char* ext) {
    char text[256];
    std::snprintf(text, sizeof text, "%s File (*.%s)|*.%s|", typeName, ext, ext);
    return text;
}

// An empty result is the sign by which the one-type open dialog knows to start elsewhere.
std::string StoredFolder(const char* ext) {
    char folder[MAX_PATH] = {};
    coreGetJobDefault("File Paths", ext, "", folder, sizeof folder);
    return folder;
}

// The chosen path, its extension replaced by ext when fixExt and the user typed another.
std::string ChosenPath(const CFileDialog& dialog, const char* ext, int fixExt) {
    std::string path = dialog.GetPathName();
    // The comparison is exact, so a difference in case alone counts as another extension: with ext
    // "csv", "pts.CSV" goes through the change too.
    if (fixExt != 0 && dialog.GetFileExt() != ext) {
        char fixed[MAX_PATH] = {};
        coreStrncpy(fixed, path.c_str(), sizeof fixed);
        coreChangeFileExt(fixed, ext);
        path = fixed;
    }
    return path;
}

// The dialog asked before replacing the file chosen, not the one its fixed
// extension names (unless both name one file, case aside); No chooses again.
bool MayReplace(const std::string& path, const CFileDialog& dialog, const char* title) {
    // With ext "csv" and "pts.txt" typed, the dialog could only ask about pts.txt while pts.csv is
    // what gets written, so the question is put here if pts.csv exists. When both names agree the
    // user has already answered, and a second box would repeat it.
    if (winLocalPath(path) == winLocalPath(dialog.GetPathName()) || !coreFileExist(path.c_str()))
        return true;
    const std::string name = std::filesystem::path(path).filename().string();
    CMDIFrameWnd* frame = dbfMainFrame();
    return MessageBox(frame != nullptr ? frame->GetSafeHwnd() : nullptr,
                      (name + " already exists.\nDo you want to replace it?").c_str(), title,
                      MB_YESNO | MB_ICONEXCLAMATION) == IDYES;
}

// Called only after the dialog was accepted, so a cancelled choice leaves the remembered folder as
// it was.
void StoreFolder(const CFileDialog& dialog, const char* ext) {
    coreSetJobDefault("File Paths", ext, dialog.GetFolderPath().c_str());
}

}  // namespace

// On entry buf must hold a string, since its folder is the starting point when none is remembered
// for ext; on success it receives the chosen path, limited by size. Cancel returns 0 and leaves
// buf unchanged.
int dbfSelectOpenFile(char* buf, int size, const char* title, const char* typeName, const char* ext,
                      int fixExt) {
    const std::string filter = TypeFilter(typeName, ext) + "All Files (*.*)|*.*||";
    std::string folder = StoredFolder(ext);
    if (folder.empty()) {
        char current[MAX_PATH] = {};
        coreExtractFilePath(buf, current);
        folder = current;
    }
    CFileDialog dialog(TRUE, ext, nullptr, kOpenFlags, filter.c_str(), dbfMainFrame());
    dialog.m_ofn.lpstrTitle = title;
    // The dialog keeps only the pointer, so folder has to stay alive and unmodified until DoModal
    // returns.
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    if (dialog.DoModal() != IDOK)
        return 0;
    coreStrncpy(buf, ChosenPath(dialog, ext, fixExt).c_str(), static_cast<std::size_t>(size));
    StoreFolder(dialog, ext);
    return 1;
}

int dbfSelectOpenFile(char* buf, int size, const char* title, const char* type1, const char* ext1,
                      const char* type2, const char* ext2) {
    const std::string filter = TypeFilter(type1, ext1) + TypeFilter(type2, ext2) + "All Files (*.*)|*.*||";
    char prefer[16] = {};
    coreGetDefault("SurveyImport", "PreferExt", ext1, prefer, sizeof prefer);
    // Only "dat" and "csv" are honoured as a remembered preference; any other extension chosen
    // last time is dropped, and the first filter is then selected.
    if (std::strcmp(prefer, "dat") != 0 && std::strcmp(prefer, "csv") != 0)
        prefer[0] = '\0';
    const std::string folder = StoredFolder(prefer);
    // No default extension is passed, because either type may be meant; the path is later taken as
    // chosen, without ChosenPath's correction.
    CFileDialog dialog(TRUE, nullptr, nullptr, kOpenFlags, filter.c_str(), dbfMainFrame());
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    // Filter indices count from 1, so 2 is type2's entry. The choice hangs on the text "csv" and
    // not on ext2, so a caller has to pass csv as its second type.
    dialog.m_ofn.nFilterIndex = std::strcmp(prefer, "csv") == 0 ? 2 : 1;
    if (dialog.DoModal() != IDOK)
        return 0;
    coreStrncpy(buf, dialog.GetPathName().c_str(), static_cast<std::size_t>(size));
    char chosenExt[16] = {};
    coreStrncpy(chosenExt, dialog.GetFileExt().c_str(), sizeof chosenExt);
    coreSetDefault("SurveyImport", "PreferExt", chosenExt);
    StoreFolder(dialog, chosenExt);
    return 1;
}

// There is no size parameter: buf must have room for MAX_PATH characters. It also supplies the
// file name first proposed, and is rewritten only once a path is settled.
int dbfSelectSaveFile(char* buf, const char* title, const char* typeName, const char* ext, int fixExt) {
    const std::string filter = TypeFilter(typeName, ext) + "All Files (*.*)|*.*||";
    const std::string folder = StoredFolder(ext);
    CFileDialog dialog(FALSE, ext, buf, kSaveFlags, filter.c_str(), dbfMainFrame());
    dialog.m_ofn.lpstrTitle = title;
    dialog.m_ofn.lpstrInitialDir = folder.c_str();
    std::string path;
    // Answering No shows the same dialog again; only Cancel or an agreed path ends the loop.
    do {
        if (dialog.DoModal() != IDOK)
            return 0;
        path = ChosenPath(dialog, ext, fixExt);
    } while (!MayReplace(path, dialog, title));
    coreStrncpy(buf, path.c_str(), MAX_PATH);
    StoreFolder(dialog, ext);
    return 1;
}

// The path is stored and flushed before coreStartProject, which is given no path of its own.
void dbfNewProject(const char* path) {
    dbfResetDesFile();
    coreSetDefault("Main", "JobPath", path);
    coreFlushDefault();
    coreStartProject();
}
