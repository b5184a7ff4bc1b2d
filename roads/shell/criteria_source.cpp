#include "shell/criteria_source.h"

#include <strings.h>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "platform/win/profile.h"

std::string roadCriteriaFile(bool mustExist) {
    char name[260];
    coreGetJobDefault("Vazuv", "VDesignFile", "<none>", name, sizeof name);
    if (strcasecmp(name, "<none>") == 0 || (mustExist && coreFileExist(name) == 0))
        return {};
    return name;
}

void roadCriteriaSetting(const std::string& file, const char* section, const char* key, const char* fallback,
                         char* buffer, int size) {
    if (file.empty())
        coreGetDefault(section, key, fallback, buffer, size);
    else
        GetPrivateProfileString(section, key, fallback, buffer, static_cast<DWORD>(size), file.c_str());
}
