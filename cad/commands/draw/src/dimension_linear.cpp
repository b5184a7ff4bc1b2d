// Linear dimensions: the running, chained and free loop of HDIM, VDIM and
// the fixed bearing of SDIM, the skewed dimensions along their points and
// the ordinates of ODIM.

#include <cctype>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "cad/base/cad_vector.h"
#include "cad/base/macro_state.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/dimension_commands.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/macro_run_error.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/render/dimension_draw.h"
#include "cad/render/renderer.h"
#include "cad/render/text_box.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/value_format.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The isometric drawing switch of the drawing defaults (int16).
constexpr std::int32_t kIsometricSwitch = 184;
// The arrow length (float) within the arrow defaults record.
constexpr std::int32_t kArrowDefaultLength = ArrowLayout::kHeadLength - ArrowLayout::kStyle;

// Degrees run counter-clockwise from the x axis: 0 gives (1, 0) and 90 gives (0, 1), up to
// rounding.
CadVector Unit(double degrees) {
    return {std::cos(degrees * kPi / 180), std::sin(degrees * kPi / 180)};
}

// With b a unit vector this is the signed length of a along b, which is how lengths, sides and
// leader offsets are found below.
double Dot(const CadVector& a, const CadVector& b) {
    return a.x * b.x + a.y * b.y;
}

CadVector Minus(const CadVector& a, const CadVector& b) {
    return {a.x - b.x, a.y - b.y};
}

// With d a unit vector s is a distance in drawing units; a negative s goes the other way.
CadVector Along(const CadVector& p, const CadVector& d, double s) {
    return {p.x + s * d.x, p.y + s * d.y};
}

// Folds the -180 to 180 of atan2 into a positive bearing: y = -1, x = 0 gives -90, returned as
// 270.
double Degrees360(double y, double x) {
    double a = std::atan2(y, x) * 180 / kPi;
    return a < 0 ? a + 360 : a;
}

tCursor CursorOf(tCadEngine& engine) {
    return tCursor(engine.GetPrototype(kRecCursor));
}

// The cursor's snap, hold and angle lock, freed for the command and put back
// however it ends.
class LockKeeper {
public:
    // Saving here and restoring in the destructor covers the many early returns of the loops,
    // where any cancelled prompt leaves the command at once.
    explicit LockKeeper(tCadEngine& engine) : m_engine(engine) { cadSaveCursorLock(engine, m_lock); }
    ~LockKeeper() { cadRestoreCursorLock(m_engine, m_lock); }
    // Lets TextPosition put the user's lock back in the middle of a command, while the keeper
    // still holds it for the end.
    const tCursorLock& Saved() const { return m_lock; }

private:
    tCadEngine& m_engine;
    tCursorLock m_lock;
};

// Zero from the entry means a point was given; callers take every other result as the end of the
// command.
bool ReadPoint(tCadEngine& engine, const char* prompt, CadVector& p) {
    return cadGetEntryPoint(engine, prompt, p.x, p.y) == 0;
}

// The proposed text, replaced by the answer; false when cancelled.
bool ReadText(tCadEngine& engine, const char* prompt, std::string& text) {
    // The text goes in as the proposal and comes back as the answer, so callers must fill it
    // before the call.
    return engine.Commands().Prompts().AskString(prompt, text, kMostDimensionText) == 0;
}

// A text-macro line of a macro dump answers a "Y" before each text position.
void SkipLineYes() {
    tMacroState& state = cadMacroState();
    // Outside an active macro line there is no answer text to skip in, and TextPos may be null.
    if (!state.MacroLineVerb || !state.TextActive || state.TextPos == nullptr)
        return;
    const char* p = state.TextPos;
    while (*p == ' ')
        ++p;
    if (*p != 'Y' && *p != 'y')
        return;
    for (++p; *p == ' ';)
        ++p;
    // Reached only when a Y was found: " Y 10" leaves the position at "10", while a line without a
    // Y is left untouched, its leading spaces included.
    state.TextPos = p;
}

// The menus of a cramped text: 1, 2 and 3 name the three letters, a running
// compiled macro answers 1, any other answer is its own letter.
char CrampedMenu(tCadEngine& engine, const char* items, const char letters[3]) {
    // Answer 1 picks the first letter, so a compiled macro moves a cramped text up and then left
    // without showing a menu.
    const int answer = cadMacroState().CompiledRunning ? 1 : engine.Commands().Prompts().AskMenu(items);
    if (answer >= 1 && answer <= 3)
        return letters[answer - 1];
    // A typed letter comes back as its code: 'd' (100) becomes 'D'. Zero, negative or larger
    // answers give '\0', which matches no letter and so moves nothing.
    return answer > 0 && answer < 256 ? static_cast<char>(std::toupper(answer)) : '\0';
}

// The width of the text in the dimension style, measured by the window's
// renderer. A drawing without a window has no view to lay a text out in: its
// width is taken as one text height a character.
double TextWidth(tCadEngine& engine, const std::string& text, const CadVector& at, int characters) {
    if (tCadView* view = cadViewOf(engine)) {
        const double width = view->Renderer().DimensionTextWidth(text.c_str(), at.x, at.y);
        // A width that is infinite or not a number falls through to the estimate below, so the
        // cramped test always compares against a usable figure.
        if (std::isfinite(width))
            return width;
    }
    const tDimensionDefault d(cadDimensionDefaultRecord(engine));
    return characters * d.GetTextHeight() * kDimensionUnit;
}

// The state of one linear dimension command. Direction 0 makes along (1, 0) and across (0, 1), so
// lengths are measured in x and dimension lines stack in y; direction 90 swaps the roles. Run
// changes kind, textAt, first and next as it goes, and the helpers read them from here instead of
// taking them as arguments.
struct tLinearLoop {
    tCadEngine& engine;
    double a;  // direction, degrees
    int mode;
    CadVector along, across;  // unit vectors of the direction and of its witness side
    double step = 0;          // between stacked dimension lines
    char kind = 'R';
    CadVector textAt, leader, first, next;

    tLinearLoop(tCadEngine& e, double direction, int m)
        : engine(e), a(direction), mode(m), along(Unit(direction)), across(Unit(direction + 90)) {
        step = cadDimensionLineStep(engine);
    }

    // Sign of the side of p across the direction, seen from the point from.
    double Side(const CadVector& p, const CadVector& from) const {
        // A point exactly on the line counts as side 1, never 0, so a step multiplied by the side
        // always moves the text.
        return Dot(Minus(p, from), across) < 0 ? -1 : 1;
    }

    // The first text position of an interactive command lands one step beside
    // a linear dimension clicked near it.
    void StackOnNearDimension() {
        tElementPicks picks;
        const double d = cadNearestElement(engine, textAt.x, textAt.y, kRecLinearDim, picks);
        // Near means within a twentieth of the view width, so the reach on screen stays the same
        // at any zoom. The negated comparison also turns away a distance that is not a number.
        if (!picks.first.found || !(d < 0.05 * engine.GetViewPort().GetViewWidth()))
            return;
        const std::uint8_t* near = picks.first.copy.data();
        const CadVector other{cadGet<double>(near, LinearDimLayout::kX3),
                              cadGet<double>(near, LinearDimLayout::kY3)};
        // Only the side of the click is kept; the position itself comes from the other dimension.
        // With direction 0, a step of 8, the other at (50, 20) and a click at (60, 23), the text
        // lands at (50, 28).
        textAt = Along(other, across, Side(textAt, other) * step);
    }

    // Where the text goes: the middle of the dimension line, or where the
    // user moves a cramped text when no typed answers are left to take.
    CadVector TextPosition(const std::string& text, double length, const tLinearGeometry& g,
                           LockKeeper& lock) {
        const CadVector middle{(g.end1.x + g.end2.x) / 2, (g.end1.y + g.end2.y) / 2};
        if (cadMacroState().TypedAheadLeft())
            return middle;
        const tDimensionDefault d(cadDimensionDefaultRecord(engine));
        short longest = 0;
        cadCountTextLines(text.c_str(), &longest);
        // At least one character, also for an empty text, because the count is a divisor further
        // down and a factor of the estimated width.
        const int characters = std::max<int>(1, longest);
        double width = TextWidth(engine, text, textAt, characters);
        // The text is cramped when it is wider than 95% of the dimension or when the length is
        // under 2.5 arrow widths. On a length of 100 a text of 90 fits and one of 96 does not.
        // Otherwise the middle is taken without a question.
        if (!(0.95 * length < width || 2.5 * d.GetArrowWidth() * kDimensionUnit > length))
            return middle;
        tCursor cursor = CursorOf(engine);
        // The cursor moves with the proposed position while the menus are open and is set back to
        // this place afterwards.
        const CadVector was{cursor.X(), cursor.Y()};
        CadVector at = middle;
        cursor.SetPosition(at.x, at.y);
        // Only chained dimensions, which include the architectural ones, may move the text to
        // another row; the others are asked for the sideways move alone.
        if (kind == 'C') {
            const char letter =
                CrampedMenu(engine, "Text cramped. Enter vertical movement: &Up, &Down, &Same", "UDS");
            if (letter == 'U')
                at = Along(at, across, step);
            else if (letter == 'D')
                at = Along(at, across, -step);
            cursor.SetPosition(at.x, at.y);
        }
        const char letter =
            CrampedMenu(engine, "Text cramped. Enter new horizontal position: &Left, &Right, &Same", "LRS");
        if (letter == 'L' || letter == 'R') {
            // Texts of one or two characters are treated as three wide: a single character of
            // width 3 counts as 9, as does a pair of width 6.
            if (characters < 3)
                width = width * 3 / characters;
            const float arrow =
                cadGet<float>(engine.GetDrawingState().GetRecord(kRecArrowDefaults), kArrowDefaultLength);
            // Half the text, half the dimension and one and a half arrow lengths put a centred
            // text wholly outside the witness line. Width 20, length 10 and an arrow of 4 give 10
            // + 6 + 5 = 21, which leaves a gap of 6.
            const double move = width / 2 + arrow * 1.5 * kDimensionUnit + length / 2;
            at = Along(at, along, letter == 'L' ? -move : move);
        }
        cursor.SetPosition(was.x, was.y);
        cursor.Set16(CursorLayout::kAngleLock, 0);
        cadRestoreCursorLock(engine, lock.Saved());
        return at;
    }

    // Moves a point along the witness direction onto the leader line.
    CadVector OntoLeader(const CadVector& p) const { return Along(p, across, Dot(Minus(leader, p), across)); }

    // Returns the number of dimensions added. The outer loop reads a text position and a first
    // point, the inner one next points. Only the free kind goes back to the outer loop; running
    // and chained stay in the inner one until a prompt is cancelled, which ends the whole command
    // and keeps what was added.
    std::int32_t Run() {
        LockKeeper lock(engine);
        tMacroPrompts& prompts = engine.Commands().Prompts();
        const tDimensionDefault defaults(cadDimensionDefaultRecord(engine));
        // The architectural style skips the R/C/F question, works as chained and asks for a leader
        // position. A macro dump run always takes the question instead, whatever the style.
        const bool architectural = defaults.GetStyle() == 1 && !macRunPosition().dump;
        bool textRead = false;
        if (architectural) {
            kind = 'C';
            if (!ReadPoint(engine, "Enter text position", textAt) ||
                !ReadPoint(engine, "Enter position leader lines should extend to", leader))
                return 0;
            // The text position is already known, so the first pass of the outer loop must not ask
            // for it again.
            textRead = true;
        } else {
            std::string answer = "Running";
            if (prompts.AskString("Do you want running, chained or free dimensions (R/C/F)", answer, 80) != 0)
                return 0;
            // Only the first letter counts and an empty answer means running. The cast is needed
            // because toupper is undefined for negative char values.
            kind =
                answer.empty() ? 'R' : static_cast<char>(std::toupper(static_cast<unsigned char>(answer[0])));
        }
        std::int32_t added = 0;
        bool firstPosition = true;
        for (;;) {  // a new text position and first point
            if (!textRead) {
                SkipLineYes();
                if (!ReadPoint(engine, "Enter text position", textAt))
                    return added;
            }
            textRead = false;
            // Stacking applies once, to the first position, and not with input pending: a position
            // supplied that way has to be used exactly as given.
            if (firstPosition && kind != 'F' && !cadMacroState().InputPending())
                StackOnNearDimension();
            firstPosition = false;
            if (kind != 'M')
                CursorOf(engine).SetSnapLetter('J');
            if (!ReadPoint(engine, "Enter first point", first))
                return added;
            for (;;) {  // the next point
                if (!ReadPoint(engine, "Enter next point", next))
                    return added;
                // The length is the part along the direction, not the distance between the points:
                // (0, 0) to (30, 40) measures 30 at direction 0 and 40 at direction 90.
                const double length = std::fabs(Dot(Minus(next, first), along));
                const double value = cadMeasureDimensionLength(engine, length);
                // The test is on the rounded value, so a distance too small for the set decimals
                // is refused too. The next point is then asked again from the same first point.
                if (value == 0) {
                    cadErrorBox("Distance is zero");
                    continue;
                }
                std::string text = cadFormatDistance(engine, value);
                if (!ReadText(engine, "Enter text of dimension", text))
                    return added;
                // Filled only to learn where the ends of the dimension line fall, which
                // TextPosition needs; the dimension is added further down, once the text has its
                // final place.
                const std::uint8_t* probe = cadFillLinearDimension(engine, first.x, first.y, next.x, next.y,
                                                                   textAt.x, textAt.y, text.c_str(), a, mode);
                const CadVector placed = TextPosition(text, length, cadDimensionGeometry(probe), lock);
                CadVector p1 = first, p2 = next;
                if (architectural) {
                    // Each point slides along the witness direction only, so the measured length
                    // is unchanged. At direction 0 with the leader at y = 5, (10, 20) becomes (10,
                    // 5).
                    p1 = OntoLeader(first);
                    p2 = OntoLeader(next);
                }
                cadBeginCommand(engine);
                cadAddLinearDimension(engine, p1.x, p1.y, p2.x, p2.y, placed.x, placed.y, text.c_str(), a,
                                      mode);
                ++added;
                // The next dimension starts from where this text really went, including a move out
                // of a cramped space.
                textAt = placed;
                if (kind == 'F') {
                    // Free dimensions have the cursor put one step further out, on the side away
                    // from the first point, ready for the new text position the outer loop asks
                    // for.
                    const CadVector beside = Along(textAt, across, Side(textAt, first) * step);
                    tCursor cursor = CursorOf(engine);
                    cursor.SetPosition(beside.x, beside.y);
                    cursor.SetSnapLetter('F');
                    break;
                }
                if (kind == 'R') {
                    // Running dimensions keep the first point and stack outwards: with direction
                    // 0, the first point at y = 0, the text at y = 10 and a step of 4, the next
                    // text goes to y = 14. Chained ones keep the text row and start at the last
                    // point.
                    textAt = Along(textAt, across, Side(textAt, first) * step);
                } else {
                    first = next;
                }
            }
        }
    }
};

}  // namespace

// Each call builds a fresh loop, so the kind, text position and leader of one command do not carry
// over to the next.
std::int32_t cadLinearDimensionLoop(tCadEngine& engine, double direction, int mode) {
    tLinearLoop loop(engine, direction, mode);
    return loop.Run();
}

namespace {

// Every style other than 0 gives mode 1, whereas Run treats only style 1 as architectural.
int StyleMode(tCadEngine& engine) {
    return tDimensionDefault(cadDimensionDefaultRecord(engine)).GetStyle() != 0 ? 1 : 0;
}

}  // namespace

std::int32_t cadHorizontalDimensionCommand(tCadEngine& engine) {
    return cadLinearDimensionLoop(engine, 0, StyleMode(engine));
}

std::int32_t cadVerticalDimensionCommand(tCadEngine& engine) {
    return cadLinearDimensionLoop(engine, 90, StyleMode(engine));
}

std::int32_t cadSkewedDimensionCommand(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    double& bearing = cadSkewedDimensionBearing();
    std::int32_t added = 0;
    {
        // The inner block ends this keeper before the loop at the end of the function makes its
        // own, which then saves the user's lock and not the snap letters set here.
        LockKeeper lock(engine);
        if (prompts.AskYesNo("Do you want dimension at fixed angle, (Else take angle from points)", 1) == 0) {
            tCursor cursor = CursorOf(engine);
            cursor.SetSnapLetter('J');
            for (;;) {
                CadVector p1, p2, click;
                if (!ReadPoint(engine, "Enter first point", p1) ||
                    !ReadPoint(engine, "Enter second point", p2))
                    return added;
                // Measured straight between the points, since this dimension lies along them and
                // nothing is projected.
                std::string text = cadFormatDistance(
                    engine, cadMeasureDimensionLength(engine, std::hypot(p2.x - p1.x, p2.y - p1.y)));
                if (!ReadText(engine, "Enter dimension text", text))
                    return added;
                const double b = Degrees360(p2.y - p1.y, p2.x - p1.x);
                // Kept in the shared bearing, so that the fixed angle question of a later SDIM
                // starts from it.
                bearing = b;
                cursor.SetSnapLetter('F');
                const bool read = ReadPoint(engine, "Enter text position", click);
                // Set back before the result is looked at, so the next pair of points is read with
                // J again.
                cursor.SetSnapLetter('J');
                if (!read)
                    return added;
                const CadVector middle{(p1.x + p2.x) / 2, (p1.y + p2.y) / 2};
                const double d = std::hypot(click.x - middle.x, click.y - middle.y);
                const double turn = Degrees360(click.y - middle.y, click.x - middle.x) - b;
                // Both bearings are within 0 to 360, so their difference can wrap: a line at 350
                // and a click at 10 give -340, still on the left. A click exactly in line counts
                // as right.
                const bool left = (turn > 0 && turn < 180) || (turn > -360 && turn < -180);
                // The text sits square to the middle of the line at the distance of the click;
                // only the side and the distance of the click are used.
                const CadVector at = Along(middle, Unit(left ? b + 90 : b - 90), d);
                cadBeginCommand(engine);
                cadAddLinearDimension(engine, p1.x, p1.y, p2.x, p2.y, at.x, at.y, text.c_str(), b, 0);
                ++added;
            }
        }
    }
    prompts.AskAngle("Enter bearing", bearing, true);
    // The remainder keeps the sign of the answer, hence the addition after it: 750 becomes 30 and
    // -30 becomes 330.
    bearing = std::fmod(bearing, 360.0);
    if (bearing < 0)
        bearing += 360;
    int mode = StyleMode(engine);
    // The isometric switch takes precedence over the style: the mode is then 2 or 3 for the chosen
    // witness angle.
    if (cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), kIsometricSwitch) != 0)
        mode =
            prompts.AskYesNo("Do you want witness lines to be at angle +60, (Else at angle +120)", 1) ? 2 : 3;
    cadLinearDimensionLoop(engine, bearing, mode);
    return 0;
}

// All ordinates of one run share the base point and the text row. Cancelling the base or the text
// position returns 0; cancelling later returns the number added so far.
std::int32_t cadOrdinateDimensionCommand(tCadEngine& engine) {
    LockKeeper lock(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const bool xOrdinate = prompts.AskYesNo("X Ordinate, (Else Y Ordinate)", 1) != 0;
    tCursor cursor = CursorOf(engine);
    CadVector base, textAt;
    cursor.SetSnapLetter('J');
    if (!ReadPoint(engine, "Enter first (base) point", base))
        return 0;
    cursor.SetSnapLetter('F');
    if (!ReadPoint(engine, "Enter text position", textAt))
        return 0;
    cursor.SetSnapLetter('J');
    std::int32_t added = 0;
    for (CadVector next; ReadPoint(engine, "Enter next point", next);) {
        const double length = xOrdinate ? std::fabs(next.x - base.x) : std::fabs(next.y - base.y);
        // The text follows the point in the measured direction and keeps the other coordinate of
        // the click. For an X ordinate from base (10, 10) with text at y = 50, the point (35, 20)
        // measures 25 and puts its text at (35, 50).
        if (xOrdinate)
            textAt.x = next.x;
        else
            textAt.y = next.y;
        std::string text = cadFormatDistance(engine, cadMeasureDimensionLength(engine, length));
        if (!ReadText(engine, "Enter dimension text", text))
            break;
        cadBeginCommand(engine);
        cadAddLinearDimension(engine, base.x, base.y, next.x, next.y, textAt.x, textAt.y, text.c_str(),
                              xOrdinate ? 0 : 90, xOrdinate ? 4 : 5);
        ++added;
    }
    return added;
}
