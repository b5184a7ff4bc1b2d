#include "cad/file/font_files.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/flash_message.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/stroke_font.h"
#include "cad/store/virtual_drawing.h"

namespace {

constexpr int kNameChars = 32;
constexpr int kShowMilliseconds = 2000;

struct CharacterSearch {
    std::string name;
    int code = 0;
    bool found = false;
    tNotices notices;
};

// The first object of exactly the character's name becomes its strokes.
void TakeCharacter(tPatternWalk* walk) {
    auto& search = *static_cast<CharacterSearch*>(walk->data);
    if (search.name != tPatternHeader(walk->object).GetName())
        return;
    search.found = true;
    walk->continueCode = -1;
    std::vector<tStrokeEntry> entries;
    const bool made = cadStrokeEntriesOfObject(walk->object, entries, search.notices);
    // The arcs' end points were snapped in the drawing.
    walk->drawing->SetChanged(true);
    walk->drawing->SetTouched(true);
    if (made)
        cadReplaceFontCharacter(search.code, entries, search.notices);
}

const tVerbRegistration kFontVerbs{
    {"FONTACHAR", cadVerb<cadFontCharacterCommand>},
    {"STOREFONT", cadVerb<cadStoreFontCommand>},
    {"LOADFONT", cadVerb<cadLoadFontCommand>},
};

}  // namespace

std::int16_t& cadCurrentFontCharacter() {
    static std::int16_t code = 64;
    return code;
}

std::int32_t cadFontCharacterCommand(tCadEngine& engine) {
    CharacterSearch search;
    search.code = cadCurrentFontCharacter();
    search.name = "font" + std::to_string(search.code);
    if (search.code < 0 || search.code > 255) {
        cadErrorBox("character object '%s' not found", search.name.c_str());
        return 0;
    }
    tPatternWalk walk;
    walk.data = &search;
    engine.ForEachPattern(TakeCharacter, &walk);
    if (!search.found)
        cadErrorBox("character object '%s' not found", search.name.c_str());
    cadShowNotices(search.notices);
    return 0;
}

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
