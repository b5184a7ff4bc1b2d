// The recent-file entries of a menu file's File menu: recent drawings for the
// "CAD" menu (the CAD settings' [Drawings]), recent projects for the others
// (the program defaults' [Projects]).

#include <strings.h>

#include <algorithm>
#include <cstdio>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "core/file_names.h"
#include "core/ini_list.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "shell/menu_file.h"
#include "shell/shell_helpers.h"
#include "shell/shell_host.h"

namespace {

constexpr const char* kDrawingsSection = "Drawings";
constexpr const char* kProjectsSection = "Projects";

// Positions in the stored keys start at 1, while recentPaths starts at 0: recentPaths[0] is
// "Recent1".
std::string RecentKey(int position) {
    return "Recent" + std::to_string(position);
}

std::string NameWithoutExtension(const std::string& path) {
    // Without a separator find_last_of gives npos, and npos + 1 wraps to 0, so the whole path is
    // the name. "C:\jobs\site.tvp" gives "site".
    std::string name = path.substr(path.find_last_of("\\/:") + 1);
    return name.substr(0, name.rfind('.'));
}

bool IsProjectPath(const std::string& path) {
    char extension[MAX_PATH];
    coreExtractFileExtension(path.c_str(), extension);
    // Accepts the extension with or without its leading dot.
    return strcasecmp(extension[0] == '.' ? extension + 1 : extension, "tvp") == 0;
}

void RedrawMenuBar() {
    if (shellHost() != nullptr && shellHost()->MainWindow() != nullptr)
        shellHost()->MainWindow()->DrawMenuBar();
}

}  // namespace

bool MenuFile::IsCadMenu() const {
    return strcasecmp(name.c_str(), "CAD") == 0;
}

// Reading stops at the first empty key, so the list has no gaps: with Recent1 and Recent3 set but
// Recent2 empty, only one path is read.
void MenuFile::ReadRecentList() {
    INI_LIST* cadSettings = IsCadMenu() ? GetAllPaths()->Settings() : nullptr;
    recentCount = 0;
    for (int i = 1; i <= kRecentFiles; ++i) {
        // Emptied on each round: without CAD settings nothing fills it, and the list of the CAD
        // menu ends up empty.
        char path[MAX_PATH] = "";
        if (IsCadMenu()) {
            if (cadSettings != nullptr)
                cadSettings->GetString(kDrawingsSection, RecentKey(i).c_str(), "", path, sizeof path);
        } else {
            coreGetDefault(kProjectsSection, RecentKey(i).c_str(), "", path, sizeof path);
        }
        if (path[0] == '\0')
            break;
        recentPaths[recentCount++] = path;
    }
}

// Each list goes back where it was read from, so the CAD menu's drawings never
// take the place of the recent projects.
void MenuFile::WriteRecentList() const {
    INI_LIST* cadSettings = IsCadMenu() ? GetAllPaths()->Settings() : nullptr;
    for (int i = 0; i < kRecentFiles; ++i) {
        // Unused positions are written as empty strings; otherwise a path dropped from the list
        // would come back at the next read.
        const char* path = i < recentCount ? recentPaths[i].c_str() : "";
        if (!IsCadMenu())
            coreSetDefault(kProjectsSection, RecentKey(i + 1).c_str(), path);
        else if (cadSettings != nullptr)
            cadSettings->SetString(kDrawingsSection, RecentKey(i + 1).c_str(), path);
    }
    if (cadSettings != nullptr)
        cadSettings->Save();
}

// Runs once the items are complete, because the recent entries take the identifiers right behind
// them. With 20 items the first recent entry is kFirstMenuCommand + 20, and an item added later
// would get that same identifier.
void MenuFile::AppendRecentFiles() {
    CMenu* file = FileMenu();
    // Zero tells OnRecentFile that this menu has no recent entries.
    firstRecentId = 0;
    recentEntries = 0;
    if (file == nullptr)
        return;
    ReadRecentList();
    firstRecentId = kFirstMenuCommand + static_cast<UINT>(items.size());
    if (recentCount > 0)
        file->AppendMenu(MF_SEPARATOR);
    AppendEntries(*file);
}

// Brings the File menu and the stored list into line with recentPaths after a change.
void MenuFile::RebuildRecentMenu() {
    CMenu* file = FileMenu();
    if (file == nullptr)
        return;
    recentCount = std::min<std::int16_t>(recentCount, kRecentFiles);
    // Goes by the number of entries really shown, which can be less than recentCount;
    // AppendEntries resets it, so the deletion has to come first.
    for (UINT i = 0; i < recentEntries; ++i)
        file->DeleteMenu(firstRecentId + i, MF_BYCOMMAND);
    AppendEntries(*file);
    WriteRecentList();
    RedrawMenuBar();
}

// Recent entries have identifiers but no TopBarMenuItem, so ItemOf returns null for them and
// OnRecentFile handles them instead.
void MenuFile::AppendEntries(CMenu& file) {
    recentEntries = 0;
    for (int i = 0; i < recentCount; ++i) {
        const UINT id = firstRecentId + static_cast<UINT>(i);
        if (id > kLastMenuCommand) {
            WarningMessage(
                "Menu file '%s' leaves no identifiers for the recent files; %d of them are not shown",
                name.c_str(), recentCount - i);
            break;
        }
        char shortened[MAX_PATH];
        CopyLimited(shortened, recentPaths[i].c_str(), MAX_PATH - 1);
        coreAbbreviateFileName(shortened, 30, 1);
        char text[MAX_PATH + 8];
        std::snprintf(text, sizeof text, "&%d %s", i + 1, shortened);
        file.AppendMenu(MF_STRING, id, text);
        ++recentEntries;
    }
}

// Keeps the newest path first and each path once, compared without regard to case. Drawings or
// projects still named "Untitled" are not recorded.
void MenuFile::AddRecentFile(const char* path) {
    if (path == nullptr || path[0] == '\0' || strcasecmp(NameWithoutExtension(path).c_str(), "Untitled") == 0)
        return;
    auto* end = recentPaths + recentCount;
    auto* found = std::find_if(recentPaths, end, [path](const std::string& recent) {
        return strcasecmp(recent.c_str(), path) == 0;
    });
    // Already at the front: neither the menu nor the stored list needs to change.
    if (found != end && found == recentPaths)
        return;
    if (found != end) {
        // Moves the path to the front and keeps the order of the others: A, B, C with C opened
        // again becomes C, A, B.
        std::rotate(recentPaths, found, found + 1);
    } else {
        if (recentCount == 0 && FileMenu() != nullptr)
            FileMenu()->AppendMenu(MF_SEPARATOR);
        // Shifts the paths down by one to free slot 0; when the list is full, the last path is
        // overwritten. It moves backward because the source and target ranges overlap.
        std::move_backward(recentPaths, recentPaths + std::min<int>(recentCount, kRecentFiles - 1),
                           recentPaths + std::min<int>(recentCount + 1, kRecentFiles));
        recentPaths[0] = path;
        recentCount = std::min<std::int16_t>(recentCount + 1, kRecentFiles);
    }
    RebuildRecentMenu();
}

// Returns 1 when the identifier belongs to a recent entry, even if nothing could be opened, and 0
// when the caller still has to deal with it.
int MenuFile::OnRecentFile(UINT id) {
    tShellHost* host = shellHost();
    if (firstRecentId == 0 || host == nullptr || host->IsBusy() || id < firstRecentId ||
        id >= firstRecentId + kRecentFiles || id > kLastMenuCommand)
        return 0;
    const int index = static_cast<int>(id - firstRecentId);
    if (index >= recentCount)
        return 1;
    // A copy, so that the name outlives any change to the list during the calls below.
    const std::string path = recentPaths[index];
    if (!FileExists(winLocalPath(path).c_str())) {
        WarningMessage("File %s does not exist", path.c_str());
        // Closes the gap: removing index 1 from A, B, C moves C to slot 1, sets the count to 2 and
        // clears slot 2.
        std::move(recentPaths + index + 1, recentPaths + recentCount, recentPaths + index);
        recentPaths[--recentCount].clear();
        RebuildRecentMenu();
        return 1;
    }
    if (!IsProjectPath(path))
        host->OpenDrawingWindow(2, path.c_str());
    else
        host->OpenProjectFile(path.c_str());
    return 1;
}
