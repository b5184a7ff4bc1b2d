/*
 * Characters of the stroke font are edited as ordinary drawings, and whole fonts are stored and
 * loaded by name. Editing picks a code, replaces the drawing with the character cell and opens an
 * object named "font" plus the code. The companion command later finds that object by the same
 * name, turns it into stroke entries and puts them in the font table. The two steps share only the
 * current character code, so the edit has to come first. Storing and loading work on the whole
 * table and share the current font name.
 */
#include "cad/file/font_files.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "cad/base/all_paths.h"
#include "cad/base/flash_message.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_clear.h"
#include "cad/file/drawing_store.h"
#include "cad/file/drg_load.h"
#include "cad/input/cursor.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/byte_io.h"
#include "cad/store/defaults_autostore.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/grid_defaults.h"
#include "cad/store/object_lookup.h"
#include "cad/store/record_types.h"
#include "cad/store/stroke_font.h"
#include "cad/store/virtual_drawing.h"

namespace {

constexpr int kNameChars = 32;
constexpr int kShowMilliseconds = 2000;
// Names both the object that marks a drawing as a character cell and the file the cell is loaded
// from.
constexpr const char* kCharCell = "CHARCELL";
constexpr double kCellGridSpacing = 5;  // world units (millimetres)
constexpr std::int16_t kCellGridDensity = 50;
// The shown character fills the cell: 80 by 60 millimetres.
constexpr float kShownHeight = 800, kShownWidth = 600;

// The stored character as a text at the origin, to be traced.
void ShowCharacter(tCadEngine& engine, int code) {
    // The text prototype is overwritten in place and not restored, so its origin, angle and size
    // stay as set here.
    std::uint8_t* t = engine.GetDrawingState().GetTextPrototype();
    cadPut(t, TextLayout::kX, 0.0);
    cadPut(t, TextLayout::kY, 0.0);
    t[TextLayout::kLorg] = 1;
    cadPut<std::int16_t>(t, TextLayout::kAngle, 0);
    cadPut(t, TextLayout::kHeight, kShownHeight);
    cadPut(t, TextLayout::kWidth, kShownWidth);
    const std::int32_t length = code != 0 ? 1 : 0;
    t[TextLayout::kText] = static_cast<std::uint8_t>(code);
    // Code 0 has length 0, so this writes the same byte again and the text is empty. For code 65
    // the bytes are 65, 0.
    t[TextLayout::kText + length] = 0;
    // The record length depends on the text length, so it has to be set before the element is
    // added.
    cadPut(t, 0, cadTextRecordLength(kRecText, length));
    engine.AddAndDrawElement(kRecText);
}

const tVerbRegistration kFontVerbs{
    {"FONTECHAR", cadVerb<cadEditFontCharacterCommand>},
    {"FONTACHAR", cadVerb<cadFontCharacterCommand>},
    {"STOREFONT", cadVerb<cadStoreFontCommand>},
    {"LOADFONT", cadVerb<cadLoadFontCommand>},
};

}  // namespace

// Handed out by reference, so the edit command's choice is what the other font commands see.
// Starting at 64 makes the first edit offer 65, the letter A.
std::int16_t& cadCurrentFontCharacter() {
    static std::int16_t code = 64;
    return code;
}

int cadPrepareCharCell(tCadEngine& engine) {
    // An empty drawing, or one that already holds the cell object, is replaced without a question.
    // Answering no to saving also goes on to clear; only a failed store stops here.
    if (!engine.GetVirtualDrawing().DrawingIsEmpty() && cadFindObjectExact(engine, kCharCell) == 0 &&
        engine.Prompts().Confirm("This deletes current drawing. Do you want to save it ?") &&
        cadQuickStoreCommand(engine) != 0)
        return -1;  // a drawing that was not stored is not thrown away
    cadClearDrawing(engine);
    std::uint8_t* grid = engine.GetPrototype(kRecGridDefaults);
    cadPut(grid, GridDefaultsLayout::kSpacingX, kCellGridSpacing);
    cadPut(grid, GridDefaultsLayout::kSpacingY, kCellGridSpacing);
    cadPut(grid, GridDefaultsLayout::kDensity, kCellGridDensity);
    // Automatic storing of defaults is off just while the cell loads, and the earlier setting is
    // put back afterwards. A return added between the two would leave it off.
    const std::int16_t autoStore = cadDefaultsAutoStore();
    cadDefaultsAutoStore() = 0;
    tDrgLoadRequest request;
    request.path = cadWithFolderSeparator(GetAllPaths()->programFolder) + kCharCell + ".DRG";
    cadLoadDrawing(engine, request);
    cadDefaultsAutoStore() = autoStore;
    cadZoomExtents(engine, false);
    tCursor(engine.GetPrototype(kRecCursor)).SetSnapLetter('G');
    return 0;
}

std::int32_t cadEditFontCharacterCommand(tCadEngine& engine) {
    // Offers the character after the current one, so a font can be entered in sequence: after 65
    // the prompt proposes 66. The current code changes only once the answer has passed the range
    // check.
    auto code = static_cast<std::int16_t>(cadCurrentFontCharacter() + 1);
    if (engine.Prompts().AskShort("Enter character number you want to enter font for", code) != 0)
        return -1;
    // Only codes the table holds can be drawn.
    if (code < 0 || code > 255) {
        cadErrorBox("Character number %d is not between 0 and 255", code);
        return -1;
    }
    cadCurrentFontCharacter() = code;
    if (cadPrepareCharCell(engine) != 0)
        return -1;
    if (engine.Prompts().Confirm("Show existing character ?"))
        ShowCharacter(engine, code);
    // The object's name is the link to cadFontCharacterCommand, which builds the same "font65" for
    // code 65. Change both together. The existing character is drawn before this object is opened.
    engine.GetVirtualDrawing().addpat(("font" + std::to_string(code)).c_str());
    return code;
}

std::int32_t cadFontCharacterCommand(tCadEngine& engine) {
    const int code = cadCurrentFontCharacter();
    const std::string name = "font" + std::to_string(code);
    // The range is checked again because the current code can be changed through its reference.
    // The lookup comes right before CurrentObject() is read.
    if (code < 0 || code > 255 || cadFindObjectExact(engine, name.c_str()) == 0) {
        cadErrorBox("character object '%s' not found", name.c_str());
        return 0;
    }
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tNotices notices;
    std::vector<tStrokeEntry> entries;
    const bool made = cadStrokeEntriesOfObject(vd.CurrentObject(), entries, notices);
    // The arcs' end points were snapped in the drawing.
    vd.SetChanged(true);
    // Both flags are set even when no entries could be made; the font table is then left as it
    // was.
    vd.SetTouched(true);
    if (made)
        cadReplaceFontCharacter(code, entries, notices);
    cadShowNotices(notices);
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
    // Remembered before writing, so a failed store still offers this name next time. Loading
    // remembers its name only after success.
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
    // The prompt accepts up to kNameChars characters, but a font name for loading is cut to the
    // length the stroke font allows.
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
