#include "cad/store/store_settings.h"

#include <string>

#include "cad/base/profile_int.h"
#include "cad/store/drg_store.h"
#include "cad/store/pattern_header.h"
#include "cad/store/vmem_settings.h"
#include "platform/win/profile.h"

namespace {

constexpr const char* kSection = "Storedef";
constexpr DWORD kMaxBackupPath = 260;

// The smallest maximum object size that still takes an element beside the header and the reserve.
constexpr std::int32_t kSmallestMaxPatternSize = kPatternHeaderLength + 500 + 64;

bool& Compatible16Bit() {
    static bool on = false;
    return on;
}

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
    s.backupPath = path;
    s.referencePrompt = ReadShort("REFERENCEPROMPT", defaults.referencePrompt, file);
    s.autoGeom = ReadShort("AUTOGEOM", defaults.autoGeom, file);
    s.useDom = ReadShort("USEDOM", defaults.useDom, file);
    s.domAllSave = ReadShort("DOMALLSAVE", defaults.domAllSave, file);
    s.verifyOnSave =
        GetPrivateProfileInt("SETTINGS", "VerifyOnSave", defaults.verifyOnSave ? 1 : 0, file) != 0;
    Compatible16Bit() = GetPrivateProfileInt("SETTINGS", "Create16BitCompatible", 0, file) != 0;
    if (Compatible16Bit()) {
        cadMaxPatternSize = kCompatibleMaxPatternSize;
    } else {
        const auto size = static_cast<std::int32_t>(static_cast<int>(
            GetPrivateProfileInt("SETTINGS", "MaxPatternSize", kDefaultMaxPatternSize, file)));
        // A size that cannot hold an element would refuse every addition.
        cadMaxPatternSize = size >= kSmallestMaxPatternSize ? size : kDefaultMaxPatternSize;
    }
}

bool cadSaveStoreSettings() {
    if (IniFile().empty())
        return false;
    const char* file = IniFile().c_str();
    const tAutoSaveSettings& s = cadAutoSaveSettings();
    bool ok = WriteNumber("AUTOBACKUP", s.autoBackup, file);
    ok = WriteNumber("ASKBACKUP", s.askBackup, file) && ok;
    ok = WritePrivateProfileString(kSection, "BACKUPPATH", s.backupPath.c_str(), file) != FALSE && ok;
    ok = WriteNumber("REFERENCEPROMPT", s.referencePrompt, file) && ok;
    ok = WriteNumber("AUTOGEOM", s.autoGeom, file) && ok;
    ok = WriteNumber("USEDOM", s.useDom, file) && ok;
    ok = WriteNumber("DOMALLSAVE", s.domAllSave, file) && ok;
    // The 16-bit compatible size is not a choice of the user's to keep.
    if (!Compatible16Bit())
        ok = cadWriteProfileInt("SETTINGS", "MaxPatternSize", cadMaxPatternSize, file) != FALSE && ok;
    return ok;
}
