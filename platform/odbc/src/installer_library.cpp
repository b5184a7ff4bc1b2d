#include "installer_library.h"

#include <dlfcn.h>

namespace tvodbc {

namespace {

template <typename Function>
void Find(void* library, const char* name, Function& function) {
    function = reinterpret_cast<Function>(dlsym(library, name));
}

}  // namespace

const InstallerLibrary& Installer() {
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

}  // namespace tvodbc
