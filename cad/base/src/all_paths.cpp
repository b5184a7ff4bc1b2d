/*
 * Works out where the logged-in user's files lie and keeps one AllPaths object for the whole
 * process. The constructor's steps depend on each other: the login name comes from the shared
 * settings file, the user folder is built from that name, and the drawing, symbol and macro
 * folders are read from the CAD.INI in that folder. GetAllPaths makes the object on first use;
 * cadFindAllPaths and cadDrawingFolder only look, and accept that there may be none.
 */
#include "cad/base/all_paths.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/base/profile_int.h"
#include "core/data_folders.h"
#include "core/ini_list.h"
#include "platform/win/profile.h"

namespace {

std::string CoreFolder(void (*getter)(char*)) {
    char buffer[MAX_PATH] = {};
    getter(buffer);
    return buffer;
}

// The folder of the file this library was loaded from.
std::string LibraryFolder() {
    // GetAllPaths serves only as an address known to lie in this library, from which dladdr finds
    // the file that holds it.
    Dl_info info{};
    if (::dladdr(reinterpret_cast<void*>(&GetAllPaths), &info) == 0 || info.dli_fname == nullptr)
        return {};
    return std::filesystem::path(info.dli_fname).parent_path().string();
}

}  // namespace

AllPaths::AllPaths() : AllPaths(CoreFolder(coreGetVLPath), CoreFolder(coreGetVLUserPath)) {}

AllPaths::AllPaths(const std::string& sharedFolder, const std::string& users) {
    sharedSettingsFile = cadWithFolderSeparator(sharedFolder) + "vellmor.ini";
    usersFolder = users;
    GetLoginName();
    UserDirectory();
    LoadFolders();
}

AllPaths::~AllPaths() = default;

void AllPaths::GetLoginName() {
    const char* file = sharedSettingsFile.c_str();
    askLogin = static_cast<int>(GetPrivateProfileInt("Logon", "AskLogon", 1, file));
    char name[32] = {};
    GetPrivateProfileString("Logon", "LastLogon", "Guest", name, sizeof name, file);
    loginName = name;
    // Only the spelling of the name is tested here; UserDirectory finds out whether its folder
    // exists.
    if (!cadIsValidLoginName(loginName)) {
        cadErrorBox(
            "Login directory name doesn't exist, or contains space or commas.\nDefaulting to Guest "
            "directory.");
        loginName = "Guest";
    }
}

void AllPaths::SetLoginName() {
    const char* file = sharedSettingsFile.c_str();
    cadWriteProfileInt("Logon", "AskLogon", askLogin, file);
    WritePrivateProfileString("Logon", "LastLogon", loginName.c_str(), file);
}

void AllPaths::UserDirectory() {
    programFolder = LibraryFolder();
    userFolder = cadWithFolderSeparator(usersFolder) + loginName;
    std::error_code error;
    // The error_code form does not throw, so a folder that cannot be examined counts as missing.
    if (!std::filesystem::is_directory(userFolder, error)) {
        cadErrorBox("Unable to find user directory. Defaulting to Guest directory");
        loginName = "Guest";
        userFolder = cadWithFolderSeparator(usersFolder) + loginName;
        askLogin = 1;
        // Guest is written back to the shared file, together with askLogin 1, so the next start
        // reads these instead of the name that failed.
        SetLoginName();
    }
    // The user's program defaults (Tevan6.INI) lie beside CAD.INI; CAD.INI itself is the
    // settings list's, which writes it back whole.
    coreSetDefaultPath(userFolder.c_str(), FALSE);
    cadIniPath = userFolder + "/CAD.INI";
    // The old list is let go before the new one is made. Assigning alone would build the new list
    // while this object still held the old one.
    settings.reset();
    settings = std::make_shared<INI_LIST>(cadIniPath.c_str(), "=");
}

// Each folder falls back to the user folder when its key is missing, empty or names no directory.
// A value of "/work/plans//" is tested and kept as "/work/plans".
void AllPaths::LoadFolders() {
    const auto folder = [this](const char* key) {
        char value[MAX_PATH] = {};
        settings->GetString("Paths", key, "", value, sizeof value);
        std::string path = cadStripFolderSeparators(value);
        std::error_code error;
        return !path.empty() && std::filesystem::is_directory(path, error)
                   ? path
                   : cadStripFolderSeparators(userFolder);
    };
    drawingFolder = folder("drawpath");
    symbolFolder = folder("symbolpath");
    macroFolder = folder("macropath");
    thirdFolder.clear();
}

std::string AllPaths::StartupDrawingPath() const {
    return userFolder + "/Startup.drg";
}

namespace {

// A static inside the function is built at the first call, so the slot can be used whatever the
// order in which files set up their globals.
std::unique_ptr<AllPaths>& PathsSlot() {
    static std::unique_ptr<AllPaths> paths;
    return paths;
}

}  // namespace

// The slot owns the object: a pointer from here is dead once cadSetAllPaths or cadForgetAllPaths
// has run.
AllPaths* GetAllPaths() {
    if (!PathsSlot())
        PathsSlot() = std::make_unique<AllPaths>();
    return PathsSlot().get();
}

void cadSetAllPaths(const AllPaths& paths) {
    // The copy is complete before the old object is destroyed, so paths may be the current object
    // itself.
    PathsSlot() = std::make_unique<AllPaths>(paths);
}

AllPaths* cadFindAllPaths() {
    return PathsSlot().get();
}

std::string cadDrawingFolder() {
    const AllPaths* paths = cadFindAllPaths();
    return paths != nullptr ? paths->drawingFolder : std::string();
}

void cadForgetAllPaths() {
    PathsSlot().reset();
}

std::string cadStripFolderSeparators(std::string folder) {
    // The last character is kept, so "//" becomes "/" and the root does not turn into an empty
    // path.
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == '\\'))
        folder.pop_back();
    return folder;
}

bool cadIsValidLoginName(const std::string& name) {
    return !name.empty() && name.find_first_of(" ,") == std::string::npos;
}

std::string cadWithFolderSeparator(std::string folder) {
    // An empty folder stays empty; a separator added to it would name the root.
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}
