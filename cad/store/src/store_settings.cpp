/*
 * Moves the auto-save settings between their shared object and one section of an ini file. Loading
 * remembers the path and saving writes to that same path, so a load with a path has to come first.
 * A numeric key that is absent from the file takes its value from a default-constructed settings
 * object.
 */
#include "cad/store/store_settings.h"

#include <string>

#include "cad/base/profile_int.h"
#include "cad/store/drg_store.h"
#include "platform/win/profile.h"

namespace {

constexpr const char* kSection = "Storedef";
constexpr DWORD kMaxBackupPath = 260;

std::string& IniFile() {
    static std::string file;
    return file;
}

std::int16_t ReadShort(const char* key, int fallback, const char* file) {
    return static_cast<std::int16_t>(static_cast<int>(GetPrivateProfileInt(kSection, key, fallback, file)));
}

bool WriteNumber(const char* key, int value, const char* file) {
    return cadWriteProfileInt(kSection, key, value, file) != FALSE;
}

}  // namespace

void cadLoadStoreSettings(const std::string& iniPath) {
    IniFile() = iniPath;
    const char* file = iniPath.c_str();
    const tAutoSaveSettings defaults;
    tAutoSaveSettings& s = cadAutoSaveSettings();
    s.autoBackup = ReadShort("AUTOBACKUP", defaults.autoBackup, file);
    s.askBackup = ReadShort("ASKBACKUP", defaults.askBackup, file);
    char path[kMaxBackupPath + 1] = {};
    GetPrivateProfileString(kSection, "BACKUPPATH", "", path, sizeof path, file);
    // Unlike the numbers, a missing backup path becomes empty, and the buffer cuts a longer one to
    // 260 characters.
    s.backupPath = path;
    s.referencePrompt = ReadShort("REFERENCEPROMPT", defaults.referencePrompt, file);
    s.autoGeom = ReadShort("AUTOGEOM", defaults.autoGeom, file);
    s.useDom = ReadShort("USEDOM", defaults.useDom, file);
    s.domAllSave = ReadShort("DOMALLSAVE", defaults.domAllSave, file);
}

bool cadSaveStoreSettings() {
    if (IniFile().empty())
        return false;
    const char* file = IniFile().c_str();
    const tAutoSaveSettings& s = cadAutoSaveSettings();
    bool ok = WriteNumber("AUTOBACKUP", s.autoBackup, file);
    // Each write stands before the && ok, so it is still tried after an earlier one has failed,
    // and a single failure makes the result false.
    ok = WriteNumber("ASKBACKUP", s.askBackup, file) && ok;
    ok = WritePrivateProfileString(kSection, "BACKUPPATH", s.backupPath.c_str(), file) != FALSE && ok;
    ok = WriteNumber("REFERENCEPROMPT", s.referencePrompt, file) && ok;
    ok = WriteNumber("AUTOGEOM", s.autoGeom, file) && ok;
    ok = WriteNumber("USEDOM", s.useDom, file) && ok;
    ok = WriteNumber("DOMALLSAVE", s.domAllSave, file) && ok;
    return ok;
}
