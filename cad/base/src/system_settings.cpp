#include "cad/base/system_settings.h"

#include <memory>

#include "cad/base/all_paths.h"
#include "cad/base/max_pattern_size.h"
#include "core/ini_list.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"

namespace {

constexpr const char* kSettings = "SETTINGS";
constexpr const char* kLogFile = "LOGFILE";
constexpr int kEditorRead = 247;    // characters of DefaultEditor read
constexpr int kTilePathRead = 259;  // characters of TilePath read
// The smallest maximum object size that still holds an element beside the
// object header (124 bytes) and the reserve kept when an object grows.
constexpr std::int32_t kSmallestMaxPatternSize = 124 + 500 + 64;

bool SameFile(const std::string& a, const std::string& b) {
    return !a.empty() && winLocalPath(a) == winLocalPath(b);
}

// The paths object's list when it holds the file (so its readers see what is
// written), else a list of the file's own in local.
INI_LIST* ListFor(const std::string& file, std::unique_ptr<INI_LIST>& local) {
    if (AllPaths* paths = cadFindAllPaths(); paths != nullptr && paths->Settings() != nullptr) {
        char name[MAX_PATH + 1] = {};
        paths->Settings()->GetFileName(name);
        if (SameFile(name, file))
            return paths->Settings();
    }
    local = std::make_unique<INI_LIST>(file.c_str(), "=");
    return local.get();
}

std::string ReadText(INI_LIST& list, const char* key, const char* fallback, int longest) {
    std::string buffer(static_cast<std::size_t>(longest) + 1, '\0');
    list.GetString(kSettings, key, fallback, buffer.data(), longest + 1);
    buffer.resize(std::char_traits<char>::length(buffer.c_str()));
    return buffer;
}

}  // namespace

tSystemSettings::tSystemSettings() {
    Load();
}

void tSystemSettings::Load() {
    AllPaths* paths = cadFindAllPaths();
    if (paths == nullptr || paths->Settings() == nullptr)
        return;
    char name[MAX_PATH + 1] = {};
    paths->Settings()->GetFileName(name);
    if (name[0] != '\0')
        Load(name);
}

void tSystemSettings::Load(const std::string& iniPath) {
    m_iniPath = iniPath;
    std::unique_ptr<INI_LIST> local;
    INI_LIST& list = *ListFor(iniPath, local);
    // The paths object's list may be older than the file: other settings are
    // written to the file directly.
    if (!local)
        list.Load();
    auto number = [&list](const char* key, int fallback) {
        return static_cast<std::int32_t>(list.GetInt(kSettings, key, fallback));
    };
    UseWidthInPerimeter = number("UseWidthInPerimeter", 0);
    OpenCreatesNewWindow = number("OpenCreatesNewWindow", 1);
    WriteLogFile = static_cast<std::int32_t>(list.GetInt(kLogFile, "WriteLogFile", 0));
    CompileMacro = number("CompileMacro", 0);
    Create16BitCompatible = number("Create16BitCompatible", 0);
    ZoomOutFactor = number("ZoomOutFactor", 10);
    PopUpDoneButton = number("PopUpDoneButton", 0);
    MaxSecondsHatch = number("MaxSecondsHatch", 10);
    BitmapTilingThreshold = number("BitmapTilingThreshold", 1000);
    CompressedTiles = number("CompressedTiles", 1);
    LowResPrint = 0;  // written by Save, never taken back
    MouseToDefBtn = number("MouseToDefBtn", 1);
    MakeOpenDrgCopy = number("MakeOpenDrgCopy", 0);
    EnableDwgWizard = number("EnableDwgWizard", 1);
    DefaultEditor = ReadText(list, "DefaultEditor", "NOTEPAD.EXE", kEditorRead);
    TilePath = ReadText(list, "TilePath", ".", kTilePathRead);
    RedrawByLayer = number("RedrawByLayer", 0);
    VerifyOnSave = number("VerifyOnSave", 1);
    SuppressMsg = number("SuppressMsg", 0);
    ScaleWidth = number("ScaleWidth", 1);

    m_compatibleAtLoad = Create16BitCompatible != 0;
    if (m_compatibleAtLoad) {
        cadMaxPatternSize = kCompatibleMaxPatternSize;
    } else {
        const std::int32_t size = number("MaxPatternSize", kDefaultMaxPatternSize);
        // A size that cannot hold an element would refuse every addition.
        cadMaxPatternSize = size >= kSmallestMaxPatternSize ? size : kDefaultMaxPatternSize;
    }
}

bool tSystemSettings::Save() const {
    if (m_iniPath.empty())
        return false;
    std::unique_ptr<INI_LIST> local;
    INI_LIST& list = *ListFor(m_iniPath, local);
    // What other writers put in the file since the list was read stays.
    if (!local)
        list.Load();
    auto number = [&list](const char* key, std::int32_t value) { list.SetInt(kSettings, key, value); };
    number("UseWidthInPerimeter", UseWidthInPerimeter);
    number("OpenCreatesNewWindow", OpenCreatesNewWindow);
    number("CompileMacro", CompileMacro);
    list.SetInt(kLogFile, "WriteLogFile", WriteLogFile);
    number("Create16BitCompatible", Create16BitCompatible);
    list.SetString(kSettings, "DefaultEditor", DefaultEditor.c_str());
    // The 15800 forced by the switch is not the user's size: it is not kept,
    // neither while the switch is on nor once it has been switched off.
    if (Create16BitCompatible == 0 && !m_compatibleAtLoad)
        number("MaxPatternSize", cadMaxPatternSize);
    number("ZoomOutFactor", ZoomOutFactor);
    number("PopUpDoneButton", PopUpDoneButton);
    number("MaxSecondsHatch", MaxSecondsHatch);
    number("MouseToDefBtn", MouseToDefBtn);
    number("BitmapTilingThreshold", BitmapTilingThreshold);
    number("CompressedTiles", CompressedTiles);
    list.SetString(kSettings, "TilePath", TilePath.c_str());
    number("LowResPrint", LowResPrint);
    number("MakeOpenDrgCopy", MakeOpenDrgCopy);
    number("RedrawByLayer", RedrawByLayer);
    number("VerifyOnSave", VerifyOnSave);
    number("EnableDwgWizard", EnableDwgWizard);
    number("SuppressMsg", SuppressMsg);
    number("ScaleWidth", ScaleWidth);
    return list.Save() != FALSE;
}

tSystemSettings& cadSystemSettings() {
    static tSystemSettings settings;
    return settings;
}

std::string cadAddBackslash(const std::string& folder) {
    // A folder typed with either separator already ends with one.
    if (!folder.empty() && winIsPathSeparator(folder.back()))
        return folder;
    return folder + '\\';
}
