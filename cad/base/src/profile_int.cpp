#include "cad/base/profile_int.h"

#include <string>

#include "platform/win/profile.h"

BOOL cadWriteProfileInt(const char* section, const char* key, int value, const char* file) {
    if (section == nullptr || key == nullptr || file == nullptr)
        return FALSE;
    return WritePrivateProfileString(section, key, std::to_string(value).c_str(), file);
}
