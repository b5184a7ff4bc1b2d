/*
 * Runs the ZOOM command: a menu answer becomes one letter, and that letter selects a zoom done
 * here (box, scaled, real size) or one done by the history, extents and stored-view functions. A
 * view is described by its width and centre, since the height follows from the window's aspect.
 * The box and scaled zooms ask all their questions before they touch the zoom history, so an
 * abandoned one leaves both history and view as they were.
 */
#include "cad/view/zoom_command.h"
#include "cad/view/view_verbs.h"

#include <cctype>
#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/base/message_boxes.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/input/zoom_view.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/zoom_defaults.h"

namespace {

// A picked entry arrives as a number, so the named entries must keep the order of kItemLetters;
// the "#" entry has no letter there.
constexpr const char* kZoomMenu =
    "Zoom &Window,Zoom &Last,Zoom &Next,Zoom &All,Zoom &Paper,Zoom &Scaled, Zoom S&elected,Zoom &Real Size, "
    "Zoom "
    "&View,#,&Define Zoom View";
// The letters the menu's items 1 to 10 stand for.
constexpr char kItemLetters[] = "WLNAPSERVD";
// Answers up to this value are item numbers, larger ones characters.
constexpr int kLastItemNumber = 64;
// Each pixel is taken as this many millimetres of paper at real size.
constexpr double kPixelMm = 0.28;

// The letter of a menu answer: a character as typed (upper-cased), a digit,
// or the letter of an item; 0 for anything else (a dismissed menu).
int ZoomLetter(int answer) {
    if (answer > kLastItemNumber && answer < 256)
        return std::toupper(answer);
    // The digits have codes 48 to 57, below kLastItemNumber, so the character test above misses
    // them.
    if (answer >= '0' && answer <= '9')
        return answer;
    // Items count from 1: item 3, Zoom Next, reads index 2 and gives 'N'.
    if (answer >= 1 && answer <= 10)
        return kItemLetters[answer - 1];
    return 0;
}

// The rubber band's shape and anchor of an outer question, put back on every path.
class tBandKeeper {
public:
    explicit tBandKeeper(tCursor& cursor)
        : m_cursor(cursor),
          m_shape(cursor.Get16(CursorLayout::kRubberShape)),
          m_anchorX(cursor.AnchorX()),
          m_anchorY(cursor.AnchorY()) {}
    ~tBandKeeper() {
        m_cursor.Set16(CursorLayout::kRubberShape, m_shape);
        m_cursor.SetAnchor(m_anchorX, m_anchorY);
    }
    // A copy would write the saved values back a second time, when it is destroyed.
    tBandKeeper(const tBandKeeper&) = delete;
    tBandKeeper& operator=(const tBandKeeper&) = delete;

private:
    // Held by reference, so the cursor must outlive the keeper.
    tCursor& m_cursor;
    std::int16_t m_shape;
    double m_anchorX, m_anchorY;
};

void CursorPosition(tCadEngine& engine, double& x, double& y) {
    if (tCadView* view = cadViewOf(engine)) {
        x = view->Cursor().X();
        y = view->Cursor().Y();
    } else {
        x = engine.GetCursorX();
        y = engine.GetCursorY();
    }
}

}  // namespace

// One value for the whole process, shared by all engines. Callers get the variable itself, so a
// scale written through the reference is still there at the next zoom.
double& cadLastZoomScale() {
    static double scale = 1.0;
    return scale;
}

int cadZoomBox(tCadEngine& engine) {
    tCursor cursor(engine.GetPrototype(kRecCursor));
    if (cursor.SnapLetter() != 'A')
        cursor.SetSnapLetter('F');
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    {
        // The inner block ends the keeper's life before the view changes; both early returns
        // restore the band too.
        tBandKeeper band(cursor);
        if (cadGetRectangle(engine, "Enter a corner of zoom box", x1, y1, x2, y2) != 0)
            return -1;
        if (x1 == x2 || y1 == y2) {
            cadErrorBox("Invalid zoom box");
            return -1;
        }
    }
    cadPushZoomHistory(engine);
    tViewPort& view = engine.GetViewPort();
    // The view is set by width alone, so the box's height is brought in through the aspect.
    const double width = cadWidthToShow(x2 - x1, y2 - y1, view.GetAspect());
    if (tCadView* window = cadViewOf(engine))
        window->ShowDoneButton(false);
    cadShowView(engine, width, (x1 + x2) / 2, (y1 + y2) / 2);
    return 0;
}

int cadZoomScaled(tCadEngine& engine) {
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    double& scale = cadLastZoomScale();
    engine.Commands().Prompts().AskDouble("Enter zoom scale", scale);
    double cx = 0, cy = 0;
    CursorPosition(engine, cx, cy);
    tViewPort& view = engine.GetViewPort();
    const CadRect& paper = *view.GetPaperRect();
    // The box is the paper size times the zoom scale over the drawing scale: paper 400 wide at
    // zoom scale 0.5 and drawing scale 2 gives 100.
    const double drawingScale =
        cadGet<double>(engine.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
    // A scale below zero would turn the view over: the box keeps its size.
    const double w = std::fabs(paper.Width() * scale / drawingScale);
    const double h = std::fabs(paper.Height() * scale / drawingScale);
    // The box starts centred on the cursor, and the point answered becomes the centre of the new
    // view. The height h serves only this box.
    cadBeginBoxDrag(cadViewOf(engine), cx, cy, cx - w / 2, cy - h / 2, cx + w / 2, cy + h / 2);
    double x = 0, y = 0;
    const int ended = cadAskDrawingPoint(engine, "Enter zoom box", x, y);
    // The drag and the cursor lock are undone before the answer is tested, so a cancelled question
    // leaves neither behind.
    cadEndDrag();
    cadRestoreCursorLock(engine, lock);
    if (ended != 0)
        return -1;
    cadPushZoomHistory(engine);
    cadShowView(engine, w, x, y);
    return 0;
}

int cadZoomRealSize(tCadEngine& engine) {
    const int source = cadLibrary().pointSource;
    if (source != 1 && source != 2) {
        double x = 0, y = 0;
        if (cadAskDrawingPoint(engine, "Enter screen point", x, y) != 0)
            return -1;
    }
    tViewPort& view = engine.GetViewPort();
    const RECT& device = view.GetDeviceRect();
    // A window 1000 pixels wide shows 280 mm, converted here to drawing units.
    const double width = (device.right - device.left) * kPixelMm * DrawingUnitsPerMm;
    double cx = 0, cy = 0;
    // The centre is the cursor position read at this moment, not the point answered above.
    CursorPosition(engine, cx, cy);
    view.SetWindowWidth(width, cx, cy);
    cadRefreshView(engine);
    return 0;
}

std::int32_t cadZoomCommand(tCadEngine& engine) {
    const int letter = ZoomLetter(engine.Commands().Prompts().AskMenuCharacter(kZoomMenu));
    if (letter >= '0' && letter <= '9') {
        // The digit is not passed on: cadZoomToView asks for the view number with its own menu.
        cadZoomToView(engine);
        return 0;
    }
    switch (letter) {
        case 'W':
            return cadZoomBox(engine);
        // Last and Next move through the history, so neither pushes an entry first.
        case 'L':
            cadZoomPrevious(engine);
            return 0;
        case 'N':
            cadZoomNext(engine);
            return 0;
        case 'A':
            cadPushZoomHistory(engine);
            cadZoomExtents(engine, false);
            return 0;
        case 'P':
            cadPushZoomHistory(engine);
            cadRedrawCommand(engine);
            return 0;
        case 'S':
            return cadZoomScaled(engine);
        case 'E':
            cadPushZoomHistory(engine);
            cadZoomExtents(engine, true);
            return 0;
        case 'R':
            // The history receives the new view: Zoom Last comes back to real size.
            if (cadZoomRealSize(engine) == 0)
                cadPushZoomHistory(engine);
            return 0;
        // cadZoomToView pushes the history itself; a push here would store the same view twice.
        case 'V':
            cadZoomToView(engine);
            return 0;
        case 'D':
            cadDefineZoomViews(engine);
            return 0;
        default:
            return 0;
    }
}

namespace {

const tVerbRegistration kViewVerbs{{"ZOOM", cadZoomCommand}};

}  // namespace
