/*
 * Asks for the plotter set-up step by step and keeps it for the rest of the run. Type, channel,
 * transformation and pen map go into one shared settings object, while the serial line values go
 * into the library state. The serial questions come up just for COM1 and COM2, so the channel has
 * to be settled before them.
 */
#include "cad/view/plotter_config.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "cad/base/cad_library.h"

#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"

namespace {

constexpr int kChannelLength = 40;
constexpr char kTransformLetters[] = "NXY912";

// Accepts a menu position from 1 to 6 or a character code above 64. Position 4 picks '9' and gives
// 3; 'y' is raised to 'Y' and gives 2. 'N' and unmatched answers give 0, no transformation.
std::int16_t TransformationOf(int answer) {
    int letter = 0;
    if (answer >= 1 && answer <= 6)
        letter = kTransformLetters[answer - 1];
    else if (answer > 64)
        letter = std::toupper(answer);
    switch (letter) {
        case 'X':
            return 1;
        case 'Y':
            return 2;
        case '9':
            return 3;
        case '1':
            return 4;
        case '2':
            return 5;
        default:
            return 0;
    }
}

constexpr char kParityLetters[] = "NOE";  // 0 none, 1 odd, 2 even

// Repeats until four numbers with a non-zero baud rate are read or the question is cancelled.
void AskSerialLine(tMacroPrompts& prompts, tSerialSettings& line) {
    for (;;) {
        // strchr also matches the closing zero of the string, so a parity of '\0' needs the extra
        // test. 'E' is shown as 2, and an unknown letter as 0.
        const char* letter = std::strchr(kParityLetters, line.parity);
        const int parity =
            letter != nullptr && *letter != '\0' ? static_cast<int>(letter - kParityLetters) : 0;
        char text[64];
        std::snprintf(text, sizeof text, "%d %d %d %d", line.baud, parity, line.dataBits, line.stopBits);
        std::string answer = text;
        // A cancelled question keeps the settings: asking again would repeat for ever.
        if (prompts.AskString("Enter baud rate, parity (0=none, 1=odd, 2=even), databits, stopbits", answer,
                              kChannelLength) != 0)
            return;
        // Read into locals first, so an incomplete answer such as "9600 2 8" changes nothing and
        // the question is asked again.
        int baud = 0, newParity = 0, dataBits = 0, stopBits = 0;
        if (std::sscanf(answer.c_str(), "%d %d %d %d", &baud, &newParity, &dataBits, &stopBits) == 4 &&
            baud != 0) {
            line.baud = baud;
            // The clamp keeps the index inside the three letters: 7 is taken as 2, 'E'.
            line.parity = kParityLetters[std::clamp(newParity, 0, 2)];
            line.dataBits = dataBits;
            line.stopBits = stopBits;
            return;
        }
    }
}

// Offers the drawing pens in rising order with their present mapping. The next offer follows the
// pen just entered: after pen 5 comes 6, and after pen 15 the loop ends.
void AskPenMap(tMacroPrompts& prompts, tPlotterSettings& s) {
    std::int16_t pen = 1;
    while (pen < 16) {
        std::int16_t drawingPen = pen, plotterPen = s.penMap[pen];
        if (prompts.AskTwoShorts("Enter drawing pen and plotter pen to map it to [(0 0) to exit]", drawingPen,
                                 plotterPen) != 0 ||
            (drawingPen == 0 && plotterPen == 0))
            return;
        drawingPen = std::clamp<std::int16_t>(drawingPen, 1, 15);
        // The clamps keep the index within 1 to 15 and the value within a byte, so plotter pen 300
        // is stored as 255.
        s.penMap[drawingPen] = static_cast<std::uint8_t>(std::clamp<std::int16_t>(plotterPen, 0, 255));
        pen = static_cast<std::int16_t>(drawingPen + 1);
    }
}

}  // namespace

// The object is created on the first call and shared by later ones; changes made through the
// reference persist.
tPlotterSettings& cadPlotterSettings() {
    static tPlotterSettings settings;
    return settings;
}

std::int32_t cadConfigurePlotterCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    tPlotterSettings& s = cadPlotterSettings();
    prompts.AskShort("Enter plotter type (See PENRIG program for list of types)", s.plotterType);
    std::string channel = s.channel;
    if (prompts.AskString("Enter plotter channel (eg COM1, COM2 or PLOTFILE)", channel, kChannelLength) ==
        0) {
        // Raised to capitals so that "com1" matches the comparisons below. The cast to unsigned
        // char is needed because toupper is undefined for negative values.
        std::transform(channel.begin(), channel.end(), channel.begin(),
                       [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
        s.channel = channel;
    }
    // Tests the stored channel, so a cancelled channel question still leads to the serial settings
    // when COM1 or COM2 was set before.
    if (s.channel == "COM1" || s.channel == "COM2") {
        tSerialSettings& line = cadLibrary().plotterSerial;
        AskSerialLine(prompts, line);
        line.port = s.channel == "COM1" ? 1 : 2;
    }
    prompts.SetPrompt("Enter plotter transformation :");
    s.transformation = TransformationOf(
        prompts.AskMenu("&No transform, &X_mirror, &Y_mirror, &90_deg_rot, &180_rot, &270_rot"));
    if (prompts.AskYesNo("Change (drawing -> plotter) pen mappings?", 1) == 1)
        AskPenMap(prompts, s);
    return 0;
}

namespace {
const tVerbRegistration kPlotterVerbs{{"CONFIGPL", cadConfigurePlotterCommand}};
}  // namespace
