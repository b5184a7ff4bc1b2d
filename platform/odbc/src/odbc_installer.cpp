#include "platform/odbc/odbc_installer.h"

#include <strings.h>

#include <string>
#include <utility>
#include <vector>

#include "installer_library.h"

namespace {

using Attribute = std::pair<std::string, std::string>;

// "key=value\0...\0\0" as pairs; a piece without "=" is a key with no value.
std::vector<Attribute> AttributeList(LPCSTR attributes) {
    std::vector<Attribute> list;
    for (const char* piece = attributes; piece != nullptr && *piece != '\0';
         piece += std::string(piece).size() + 1) {
        const std::string text(piece);
        const std::size_t equals = text.find('=');
        list.emplace_back(text.substr(0, equals), equals == std::string::npos ? "" : text.substr(equals + 1));
    }
    return list;
}

// odbc.ini is read line by line: a line break in a name, key or value would
// start a key or a section of its own, and a bracket in a key a section.
bool FitsOneLine(const std::string& text) {
    for (const char c : text)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return false;
    return true;
}

bool WritableAttributes(const std::vector<Attribute>& attributes) {
    for (const Attribute& attribute : attributes)
        if (attribute.first.empty() || attribute.first.find_first_of("[]") != std::string::npos ||
            !FitsOneLine(attribute.first) || !FitsOneLine(attribute.second))
            return false;
    return true;
}

bool SameKey(const std::string& key, const char* name) {
    return strcasecmp(key.c_str(), name) == 0;
}

bool DriverRegistered(const tvodbc::InstallerLibrary& installer, LPCSTR driver) {
    if (installer.getPrivateProfileString == nullptr || driver == nullptr || *driver == '\0')
        return false;
    char library[MAX_PATH + 1] = "";
    return installer.getPrivateProfileString(driver, "Driver", "", library, sizeof library, "ODBCINST.INI") >
           0;
}

// What a driver's setup library does for the request, in the installer's
// user or system files as the request says.
bool WriteAsSetupLibrary(const tvodbc::InstallerLibrary& installer, WORD request, LPCSTR driver,
                         const std::vector<Attribute>& attributes) {
    if (installer.setConfigMode == nullptr || installer.writeDSNToIni == nullptr ||
        installer.writePrivateProfileString == nullptr || installer.removeDSNFromIni == nullptr ||
        !DriverRegistered(installer, driver))
        return false;
    std::string dsn;
    for (const Attribute& attribute : attributes)
        if (SameKey(attribute.first, "DSN"))
            dsn = attribute.second;
    if (dsn.empty())
        return false;

    installer.setConfigMode(request >= ODBC_ADD_SYS_DSN ? tvodbc::kSystemDsn : tvodbc::kUserDsn);
    bool done = true;
    if (request == ODBC_REMOVE_DSN || request == ODBC_REMOVE_SYS_DSN) {
        done = installer.removeDSNFromIni(dsn.c_str()) != FALSE;
    } else {
        if (request == ODBC_ADD_DSN || request == ODBC_ADD_SYS_DSN)
            done = installer.writeDSNToIni(dsn.c_str(), driver) != FALSE;
        for (const Attribute& attribute : attributes)
            if (done && !SameKey(attribute.first, "DSN") && !SameKey(attribute.first, "Driver"))
                done = installer.writePrivateProfileString(dsn.c_str(), attribute.first.c_str(),
                                                           attribute.second.c_str(), "ODBC.INI") != FALSE;
    }
    installer.setConfigMode(tvodbc::kBothDsn);
    return done;
}

}  // namespace

BOOL SQLConfigDataSource(HWND parent, WORD request, LPCSTR driver, LPCSTR attributes) {
    const tvodbc::InstallerLibrary& installer = tvodbc::Installer();
    if (installer.configDataSource == nullptr || request < ODBC_ADD_DSN || request > ODBC_REMOVE_SYS_DSN)
        return FALSE;
    const std::vector<Attribute> list = AttributeList(attributes);
    if (!WritableAttributes(list))
        return FALSE;
    if (installer.configDataSource(parent, request, driver, attributes))
        return TRUE;
    return WriteAsSetupLibrary(installer, request, driver, list) ? TRUE : FALSE;
}

BOOL SQLRemoveDSNFromIni(LPCSTR dsn) {
    const tvodbc::InstallerLibrary& installer = tvodbc::Installer();
    if (installer.removeDSNFromIni == nullptr || installer.setConfigMode == nullptr || dsn == nullptr ||
        !FitsOneLine(dsn))
        return FALSE;
    // The installer's own call looks in the user's file only; a system source
    // (request 4) is removed from the system's.
    bool removed = true;
    for (const WORD mode : {tvodbc::kUserDsn, tvodbc::kSystemDsn}) {
        installer.setConfigMode(mode);
        if (tvodbc::HasSection(installer, dsn))
            removed = installer.removeDSNFromIni(dsn) != FALSE && removed;
    }
    // The installer keeps what it read for 20 seconds and its removal does not
    // forget it (a write does): without this the source would still connect.
    if (installer.writePrivateProfileString != nullptr)
        installer.writePrivateProfileString(dsn, nullptr, nullptr, "ODBC.INI");
    installer.setConfigMode(tvodbc::kBothDsn);
    return removed ? TRUE : FALSE;
}
