/*
 * Works out once where the program keeps its shared, user, default and swap files, and hands these
 * paths out. The first call of coreFolders runs InitInstance, which fills the one static
 * CoreFolders from the system folders, the registry and CAD.INI. The getters copy from that
 * structure, and the setters change it in memory for later callers.
 */
#include "core/data_folders.h"

#include <cstring>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/ini_file.h"
#include "core/string_functions.h"
#include "data_folders_state.h"
#include "platform/win/folders.h"
#include "platform/win/paths.h"
#include "platform/win/registry.h"
#include "platform/win/system_info.h"

namespace {

CoreFolders folders;
bool started = false;

// An empty name becomes "/" and does not stay empty.
std::string WithSeparator(std::string folder) {
    if (folder.empty() || !winIsPathSeparator(folder.back()))
        folder += '/';
    return folder;
}

// The shared path set for this machine, or empty.
std::string RegistrySharedPath() {
    HKEY key = nullptr;
    if (RegOpenKeyEx(HKEY_LOCAL_MACHINE, "SOFTWARE\\Vellmora", 0, KEY_READ, &key) != ERROR_SUCCESS)
        return {};
    char value[MAX_PATH] = {};
    DWORD type = REG_NONE;
    DWORD size = sizeof value;
    LONG result = RegQueryValueEx(key, "SharedPath", nullptr, &type, reinterpret_cast<BYTE*>(value), &size);
    RegCloseKey(key);
    // Registry text need not end in a zero, so the last stored byte is checked before value is
    // used as a string. "C:\Share" arrives with size 9 and its zero at value[8].
    const bool usable = result == ERROR_SUCCESS && (type == REG_SZ || type == REG_EXPAND_SZ) && size > 0 &&
                        size <= sizeof value && value[size - 1] == '\0' && value[0] != '\0';
    return usable ? winLocalPath(value) : std::string();
}

// The three values change together, so both file names stay inside the defaults folder.
void SetDefaultsFolder(std::string folder, const char* programDefaultsName) {
    folders.defaults = WithSeparator(std::move(folder));
    folders.programDefaultsFile = folders.defaults + programDefaultsName;
    folders.datumsFile = folders.defaults + "Datums.INI";
}

// No size reaches this point: the caller's buffer must hold MAX_PATH characters.
void Copy(const std::string& text, char* buffer) {
    coreStrncpy(buffer, text.c_str(), MAX_PATH);
}

}  // namespace

CoreFolders& coreFolders() {
    if (!started)
        coreApp().InitInstance();
    return folders;
}

CCoreApp& coreApp() {
    static CCoreApp app;
    return app;
}

BOOL CCoreApp::InitInstance() {
    // Set before the work starts, so that a call of coreFolders from within it returns instead of
    // starting over.
    started = true;
    char base[MAX_PATH];
    if (SHGetFolderPath(nullptr, CSIDL_COMMON_DOCUMENTS, nullptr, SHGFP_TYPE_CURRENT, base) == S_OK &&
        PathAppend(base, "Vellmora Software")) {
        PathAddBackslash(base);
        folders.base = base;
    } else {
        folders.base = WithSeparator(winLocalPath("C:\\Users\\Public\\Documents\\Vellmora Software\\"));
    }
    folders.examples = folders.base + "Examples";
    folders.users = folders.base + "Users";

    std::string working = folders.base;
    // A shared path of /srv/share moves users to /srv/share/Users and defaults to
    // /srv/share/Users/Guest/, while base and examples stay put.
    if (std::string shared = RegistrySharedPath(); !shared.empty()) {
        working = WithSeparator(shared);
        folders.users = working + "Users";
    }
    SetDefaultsFolder(working + "Users/Guest/", "Tevan6.INI");

    // The swap folder: CAD.INI's choice when it names a folder, else the
    // temporary folder, which CAD.INI then remembers.
    TINIFile cadIni((folders.defaults + "CAD.INI").c_str());
    folders.swap = cadIni.ReadString("VMEM", "Vmempath", "");
    if (folders.swap.empty() || !corePathExist(folders.swap.c_str())) {
        char temp[MAX_PATH];
        DWORD length = GetTempPath(sizeof temp, temp);
        // GetTempPath answers 0 on failure and the needed size when the buffer is too small; in
        // both cases swap stays as read.
        if (length > 0 && length < sizeof temp) {
            folders.swap = temp;
            cadIni.WriteString("VMEM", "Vmempath", temp);
        }
    }
    return TRUE;
}

int CCoreApp::ExitInstance() {
    coreEndProject();
    return 0;
}

void coreGetVLPath(char* buffer) {
    Copy(coreFolders().base, buffer);
}

void coreGetVLUserPath(char* buffer) {
    Copy(coreFolders().users, buffer);
}

void coreGetExamplesPath(char* buffer) {
    Copy(coreFolders().examples, buffer);
}

void coreGetDefaultPath(char* buffer) {
    Copy(coreFolders().defaults, buffer);
}

void coreSetDefaultPath(const char* folder, BOOL cadIni) {
    // Start-up has to come first, or a later first call would overwrite the folder set here.
    coreFolders();
    SetDefaultsFolder(folder ? folder : "", cadIni ? "CAD.INI" : "Tevan6.INI");
}

void coreGetVirtualPath(char* buffer) {
    Copy(coreFolders().swap, buffer);
}

// CAD.INI is not updated, so the choice lasts only for this run.
void coreSetVirtualPath(const char* folder) {
    coreFolders().swap = folder ? folder : "";
}

std::string coreGetAppVersion() {
    return winLibraryFileVersion("Core");
}
