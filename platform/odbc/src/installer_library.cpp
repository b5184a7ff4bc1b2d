/*
 * Loads unixODBC's installer library at the first Installer() call and looks up data sources
 * through it. The function pointers are shared by later callers, who must test each one for null
 * before use, as a library or function may be absent.
 */
#include "installer_library.h"

#include <dlfcn.h>
#include <strings.h>

#include <cstring>
#include <vector>

namespace tvodbc {

namespace {

template <typename Function>
void Find(void* library, const char* name, Function& function) {
    // dlsym gives null for a name the library lacks, which leaves that pointer null.
    function = reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

const InstallerLibrary& Installer() {
    // A static local: the lookup runs once, even when several threads call first, and a failed
    // load is not tried again.
    static const InstallerLibrary installer = [] {
        InstallerLibrary found;
        // Kept loaded for the life of the process.
        void* library = dlopen("libodbcinst.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return found;
        Find(library, "SQLConfigDataSource", found.configDataSource);
        Find(library, "SQLRemoveDSNFromIni", found.removeDSNFromIni);
        Find(library, "SQLWriteDSNToIni", found.writeDSNToIni);
        Find(library, "SQLWritePrivateProfileString", found.writePrivateProfileString);
        Find(library, "SQLGetPrivateProfileString", found.getPrivateProfileString);
        Find(library, "SQLSetConfigMode", found.setConfigMode);
        return found;
    }();
    return installer;
}

bool HasSection(const InstallerLibrary& installer, const char* name) {
    if (installer.getPrivateProfileString == nullptr)
        return false;
    std::vector<char> sections(65536, '\0');
    // A null section asks for the section names, each ended by a zero and the list by an empty
    // name: "A", "B", "".
    const int length = installer.getPrivateProfileString(nullptr, nullptr, "", sections.data(),
                                                         static_cast<int>(sections.size()), "ODBC.INI");
    for (const char* section = sections.data(); length > 0 && *section != '\0';
         section += std::strlen(section) + 1)
        if (strcasecmp(section, name) == 0)
            return true;
    return false;
}

bool DataSourceRegistered(const char* dsn) {
    const InstallerLibrary& installer = Installer();
    if (installer.getPrivateProfileString == nullptr || installer.setConfigMode == nullptr)
        return true;
    // The mode belongs to the installer library and decides which odbc.ini is read, so it must be
    // set before each lookup. It ends at kBothDsn whatever was found.
    installer.setConfigMode(kUserDsn);
    bool found = HasSection(installer, dsn);
    installer.setConfigMode(kSystemDsn);
    found = found || HasSection(installer, dsn);
    installer.setConfigMode(kBothDsn);
    return found;
}

}  // namespace tvodbc
