#include "cad/base/system_settings.h"

#include "cad/base/profile_int.h"
#include "platform/win/profile.h"

void tSystemSettings::Load(const std::string& iniPath) {
    m_iniPath = iniPath;
    WriteLogFile =
        static_cast<std::int32_t>(GetPrivateProfileInt("LOGFILE", "WriteLogFile", 0, iniPath.c_str()));
    CompileMacro =
        static_cast<std::int32_t>(GetPrivateProfileInt("SETTINGS", "CompileMacro", 0, iniPath.c_str()));
    MakeOpenDrgCopy =
        static_cast<std::int32_t>(GetPrivateProfileInt("SETTINGS", "MakeOpenDrgCopy", 0, iniPath.c_str()));
    MouseToDefBtn =
        static_cast<std::int32_t>(GetPrivateProfileInt("SETTINGS", "MouseToDefBtn", 1, iniPath.c_str()));
    UseWidthInPerimeter = static_cast<std::int32_t>(
        GetPrivateProfileInt("SETTINGS", "UseWidthInPerimeter", 0, iniPath.c_str()));
    char editor[248];  // at most 247 characters are read
    GetPrivateProfileString("SETTINGS", "DefaultEditor", "NOTEPAD.EXE", editor, sizeof editor,
                            iniPath.c_str());
    DefaultEditor = editor;
}

bool tSystemSettings::Save() const {
    if (m_iniPath.empty())
        return false;
    return cadWriteProfileInt("LOGFILE", "WriteLogFile", WriteLogFile, m_iniPath.c_str()) &&
           cadWriteProfileInt("SETTINGS", "CompileMacro", CompileMacro, m_iniPath.c_str()) &&
           cadWriteProfileInt("SETTINGS", "UseWidthInPerimeter", UseWidthInPerimeter, m_iniPath.c_str());
}

tSystemSettings& cadSystemSettings() {
    static tSystemSettings settings;
    return settings;
}
