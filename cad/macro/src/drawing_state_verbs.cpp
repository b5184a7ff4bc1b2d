#include "drawing_state_verbs.h"

#include <cctype>
#include <string>

#include "cad/macro/live_verbs.h"
#include "cad/base/system_settings.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/hatch_table.h"
#include "cad/store/pattern_header.h"
#include "cad/engine/cad_engine.h"

namespace {

constexpr std::int32_t kPatternHatch = 0x0F000000;
constexpr std::int32_t kSolidFill = 0x10000000;
constexpr std::int32_t kOwnPatternPens = 0x00010000;
constexpr std::int32_t kLowestFillColour = 200;
constexpr std::int32_t kHighestFillColour = 65000;

// Object names keep letters, digits and $ _ - |; other characters become '_'.
std::string CorrectName(const std::string& name) {
    std::string corrected = name.substr(0, PatternLayout::kNameSize - 1);
    for (char& c : corrected) {
        const bool kept =
            std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_' || c == '-' || c == '|';
        if (!kept)
            c = '_';
    }
    return corrected;
}

// Asks for the new object's name and starts it as the current object.
tPatternHeader StartNamedObject(tCadEngine& engine) {
    std::string name;
    engine.Commands().Prompts().PromptInput("Enter new object name", name);
    tVirtualDrawing& drawing = engine.GetVirtualDrawing();
    drawing.addpat(CorrectName(name).c_str());
    return tPatternHeader(drawing.CurrentObject());
}

}  // namespace

std::int32_t cadStartHatchedObject(tCadEngine& engine) {
    tPatternHeader object = StartNamedObject(engine);
    long number = 0;
    engine.Commands().Prompts().AskLong("", number);
    const auto n = static_cast<std::int32_t>(number);
    const bool fill = n >= kLowestFillColour && n <= kHighestFillColour;
    object.SetHatch(n | (fill ? kSolidFill : kPatternHatch));
    return 0;
}

std::int32_t cadStartSolidObject(tCadEngine& engine) {
    tPatternHeader object = StartNamedObject(engine);
    std::int16_t red = 0, green = 0, blue = 0;
    engine.Commands().Prompts().AskThreeShorts("Enter red green and Blue", red, green, blue);
    const std::int32_t colour = (red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16);
    object.SetHatch(colour | kSolidFill);
    return 0;
}

std::int32_t cadStartHatchedObjectEx(tCadEngine& engine) {
    tPatternHeader object = StartNamedObject(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    // The hatch defaults: pen in the first spare word, pen override in the second.
    tHatchTable* defaults = cadHatchTable();
    std::int32_t override = defaults != nullptr ? defaults->spare[1] : 1;
    std::int32_t pen = defaults != nullptr ? defaults->spare[0] : 1;
    double scale = defaults != nullptr ? defaults->scale : 1.0;
    long number = 0;
    prompts.AskLong("", number);
    prompts.AskTwoInts("Hatch pen override (1/0) and pen (1-256)", override, pen);
    prompts.AskDouble("Hatch scale", scale);
    std::int32_t word = static_cast<std::int32_t>(number) | kPatternHatch;
    if (override == 0)
        word |= kOwnPatternPens;
    if (defaults != nullptr) {
        defaults->spare[1] = override;
        defaults->spare[0] = pen;
        defaults->scale = scale;
        defaults->currentHatch = word;
    }
    object.SetHatch(word);
    cadPut(object.Bytes(), PatternLayout::kScaleX, static_cast<float>(scale));
    return 0;
}

std::int32_t cadSetMacroAutoCompile(tCadEngine& engine) {
    tSystemSettings& settings = cadSystemSettings();
    const std::int32_t previous = settings.CompileMacro;
    std::int32_t answer = previous;
    engine.Commands().Prompts().AskInt("Autocompile and run compiled macros? (else run old style macros)",
                                       answer);
    settings.CompileMacro = answer;
    settings.Save();
    return previous;
}

namespace {

const tVerbRegistration kDrawingStateVerbs{
    {"STARTHAT", cadStartHatchedObject},
    {"STARTSOLID", cadStartSolidObject},
    {"STARTHATCHEX", cadStartHatchedObjectEx},
    {"SETMACAUTOCOMP", cadSetMacroAutoCompile},
};

}  // namespace
