// The perimeter menu and the settings it reaches.

#include "cad/draw/perimeter_entry.h"

#include "cad/base/option_bars.h"

#include <cctype>
#include <cstring>

#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/base/system_settings.h"
#include "cad/draw/basic_elements.h"
#include "cad/edit/edit_primitives.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/input_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "core/messages.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"

// Builds a perimeter as the drawing's current object by repeating a menu until the user finishes
// or gives up. cadEnterPerimeter turns each menu answer into a letter and runs the matching
// command, most of which work on the current object or on settings used in tracing it. Done and
// Abandon end the session and lower the flag raised before the loop, so a new way out of the loop
// must go through one of them. If no input is pending and a perimeter bar is installed, the bar
// does the whole job and the menu is never reached.
bool cadAcceptDashedLinetypes = false;
bool cadEnteringPerimeter = false;

namespace {

constexpr const char* kEmptyMenu =
    "Enter perimeter: &Auto,&Line,R&ectangle,A&rc,&Circle,&Intersections,O&bject,#,Do&ne Perim,&Show "
    "Perim,&Del Previous,Dash T&oggle,&Tolerance,#,&Quit";
constexpr const char* kFilledMenu =
    "Do&ne Perim,#,&Auto,&Line,R&ectangle,A&rc,&Circle,&Intersections,O&bject,#,&Show Perim,&Del "
    "Previous,Dash T&oggle,&Tolerance,#,&Quit";
// The letters of the items, in menu order (separators not counted).
constexpr char kEmptyLetters[] = "ALERCIBNSDOTQ";
constexpr char kFilledLetters[] = "NALERCIBSDOTQ";
constexpr std::int16_t kSymbolLineType = 240;
constexpr std::int16_t kSolidLineType = 1;

// Answers 1 to 13 index the letters of the menu that was shown, so 8 is N for the empty menu and B
// for the filled one. Other positive answers below 256 are taken as character codes and raised to
// upper case. Zero, negative and larger answers pass unchanged and match no case of the menu
// switch.
int MenuLetter(int answer, bool empty) {
    if (answer >= 1 && answer <= 13)
        return (empty ? kEmptyLetters : kFilledLetters)[answer - 1];
    return answer > 0 && answer < 256 ? std::toupper(answer) : answer;
}

// Clears the perimeter: the object keeps its name.
int Abandon(tCadEngine& engine) {
    engine.GetVirtualDrawing().InitCurrentPattern("_");
    cadEnteringPerimeter = false;
    return 0;
}

bool AskQuit(tCadEngine& engine) {
    // When the prompts answer messages themselves no box is shown, and the menu goes on.
    if (engine.Commands().Prompts().AnswersMessage())
        return false;  // the default button
    return MessageBox(nullptr, "Quit this operation?", "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
           IDYES;
}

// Done: 1 with a perimeter; an empty one is reported and cleared (0).
std::int16_t Done(tCadEngine& engine) {
    tPatternHeader object(engine.GetVirtualDrawing().CurrentObject());
    if (!object.HasElements()) {
        ErrorMessage("Empty perimeter");
        return static_cast<std::int16_t>(Abandon(engine));
    }
    cadEnteringPerimeter = false;
    return 1;
}

}  // namespace

std::int16_t cadEnterPerimeter(tCadEngine& engine, std::int16_t takeFirstLine) {
    // With the bars in use the perimeter bar builds it.
    if (cadInputPending() == 0 && cadOptionBarHost().runPerimeter != nullptr)
        return static_cast<std::int16_t>(cadOptionBarHost().runPerimeter(takeFirstLine));
    // The symbol line type is replaced in the drawing's own defaults before a command can draw
    // with it, and this function does not put it back.
    std::uint8_t* defaults = engine.GetDrawingState().GetLineArcDefaults();
    if (cadGet<std::int16_t>(defaults, LineArcDefaultsLayout::kLineType) == kSymbolLineType)
        cadPut(defaults, LineArcDefaultsLayout::kLineType, kSolidLineType);
    cadEnteringPerimeter = true;
    tMacroPrompts& prompts = engine.Commands().Prompts();
    for (;;) {
        // Tested again on each pass, because a command may have filled or emptied the object. The
        // menu text and the letter table must be chosen by the same value, since the position of N
        // differs between them.
        const bool empty = cadObjectIsEmpty(engine.GetVirtualDrawing().CurrentObject());
        const int letter = MenuLetter(prompts.AskMenu(empty ? kEmptyMenu : kFilledMenu), empty);
        switch (letter) {
            case 'L':
                if (tCadView* view = cadViewOf(engine))
                    view->HostWindow().SetFocus();
                cadLineCommand(engine);
                break;
            case 'E':
                cadRectanglesCommand(engine, false);
                break;
            case 'R':
                cadArcCommand(engine);
                break;
            case 'C':
                cadCirclePerimeter(engine);
                break;
            case 'I':
                cadIntersectionPerimeter(engine);
                break;
            // P is in neither letter table, so it comes only from an answer given as a character.
            case 'B':
            case 'P':
                cadObjectPerimeter(engine);
                break;
            case 'S':
                cadShowPerimeter(engine);
                break;
            case 'D':
                // As DELPREV: the next piece starts where the line left last ends.
                engine.DeletePreviousElements(cadPlaceCursor);
                break;
            case 'O':
                cadToggleDashedLinetypes();
                break;
            case 'T':
                cadSetPerimeterTolerance(engine);
                break;
            case 'A':
                cadTracePerimeter(engine, takeFirstLine);
                cadShowPerimeter(engine);
                cadShowPerimeter(engine);
                // A refusal just returns to the menu; nothing traced is cleared here.
                if (prompts.Confirm("Satisfied with perimeter ?"))
                    return Done(engine);
                break;
            case 'N':
                return Done(engine);
            case 'Q':
                return static_cast<std::int16_t>(Abandon(engine));
            default:
                // Reached by answers that match no item; a No shows the menu again.
                if (AskQuit(engine))
                    return static_cast<std::int16_t>(Abandon(engine));
                continue;
        }
    }
}

std::int32_t cadShowPerimeter(tDrawingDocument& engine) {
    cadHighlightObject(engine, engine.GetVirtualDrawing().CurrentObject());
    return 0;
}

std::int32_t cadSetUseWidthInPerimeter(tCadEngine& engine) {
    tSystemSettings& settings = cadSystemSettings();
    const std::int32_t previous = settings.UseWidthInPerimeter;
    // The answer starts as the present setting, so a prompt that leaves it alone changes nothing.
    std::int32_t answer = previous;
    engine.Commands().Prompts().AskInt("Factor line widths into perimeter?", answer);
    settings.UseWidthInPerimeter = answer;
    return previous;
}

void cadSetPerimeterTolerance(tCadEngine& engine) {
    // The tolerance is kept in drawing units but asked for in world units, so it is converted both
    // ways, and it is stored only when the prompt returns 0.
    double world = engine.DrawingToWorldLength(cadPerimeterTolerance);
    if (engine.Commands().Prompts().AskDouble("Enter new tolerance (in user units) for perimeter jumps",
                                              world) == 0)
        cadPerimeterTolerance = engine.WorldToDrawingLength(world);
}

void cadToggleDashedLinetypes() {
    cadAcceptDashedLinetypes = !cadAcceptDashedLinetypes;
    // The flag is already flipped, so the text names the new state.
    cadInfoBox(cadAcceptDashedLinetypes ? "Accept dashed linetypes in auto perimeter"
                                        : "Ignore dashed linetypes in auto perimeter");
    cadDelay(150);
}
