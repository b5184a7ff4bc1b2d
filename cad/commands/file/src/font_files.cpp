#include "cad/file/font_files.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/flash_message.h"
#include "cad/base/notices.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/stroke_font.h"

namespace {

constexpr int kNameChars = 32;
constexpr int kShowMilliseconds = 2000;

const tVerbRegistration kFontVerbs{
    {"STOREFONT", cadVerb<cadStoreFontCommand>},
    {"LOADFONT", cadVerb<cadLoadFontCommand>},
};

}  // namespace

std::string& cadCurrentFontName() {
    static std::string name;
    return name;
}

std::int32_t cadStoreFontCommand(tCadEngine& engine) {
    std::string name = cadCurrentFontName();
    if (engine.Prompts().AskString("What font name do you wish to store this font as?", name, kNameChars) !=
        0)
        return 0;
    name = name.substr(0, kNameChars);
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    cadCurrentFontName() = name;
    const std::string path = GetAllPaths()->userFolder + "/" + name + ".FNT";
    tNotices notices;
    if (!cadStoreStrokeFont(path, notices)) {
        cadShowNotices(notices);
        return -1;
    }
    const std::string shown = "length of font stored " + std::to_string(gFontTable.TotalLength()) + " bytes";
    cadFlashMessage(shown.c_str(), kShowMilliseconds);
    return 0;
}

std::int32_t cadLoadFontCommand(tCadEngine& engine) {
    std::string name = cadCurrentFontName();
    if (engine.Prompts().AskString("Which font would you like to load", name, kNameChars) != 0)
        return 0;
    name = name.substr(0, kStrokeFontNameChars);
    tNotices notices;
    if (!cadLoadStrokeFont(name.c_str(), notices)) {
        cadShowNotices(notices);
        return 0;
    }
    cadCurrentFontName() = name;
    const std::string shown = "length of font table found " + std::to_string(gFontTable.TotalLength());
    cadFlashMessage(shown.c_str(), kShowMilliseconds);
    return 0;
}
