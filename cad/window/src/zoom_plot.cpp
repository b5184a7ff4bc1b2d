/*
 * Plots a chosen part of the drawing through a dialogue: the scale comes from fitting the extents
 * or from the user, a box the size of the page is placed and perhaps turned, and the view is shown
 * until it is accepted. An optional compass with a scale text is then added and the drawing
 * printed. The print settings travel through the globals ZoomPlotActive, PlotFactor, PlotCos,
 * PlotSin, PlotCentreX and PlotCentreY. Two scope objects undo the temporary changes, so every
 * return, early or late, goes through their destructors.
 */
#include "cad/window/zoom_plot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/base/angle_between.h"
#include "cad/base/drag_state.h"
#include "cad/base/round_to_decimals.h"
#include "cad/base/view_port.h"
#include "cad/edit/rescale.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/immediate_adds.h"
#include "cad/engine/zoom_extents.h"
#include "cad/file/drg_load.h"
#include "cad/file/printer_setup.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/rubber_band.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/print_pens.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/cursor_layout.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"
#include "cad/store/virtual_drawing.h"
#include "cad/window/cad_window.h"
#include "cad/window/print_command.h"

// The border typed for one plot stays here and is the starting value of the next.
double PlotBorderMm = 10;

namespace {

using D = DrawingDefaultsLayout;
constexpr double kDegreesPerRadian = 57.29577951308232;
constexpr double kEmptyExtents = 9.9e100;
constexpr const char* kCompassDrawing = "ZEZOZUD.DRG";

// A prompt cut short by a new command: the interruption is taken and the plot ends.
bool Interrupted() {
    // Reading the flag also clears it, so a second call after the same prompt answers false. Ask
    // once after a prompt and act on that answer.
    tPointInput& input = cadPointInput();
    if (input.interrupted != 2)
        return false;
    input.interrupted = 0;
    return true;
}

// The cursor's position, where the boxes are anchored.
void PlaceCursor(tCadEngine& engine, CCadWindow* window, double x, double y) {
    if (window != nullptr)
        window->SetCursorPosition(x, y);
    else
        engine.SetCursorPosition(x, y);
}

// The plot box (boxW by boxH about the centre) as the page will show it:
// turned against the drawing by the plot's turn.
void DrawPlotBox(CCadWindow& window, double cx, double cy, double boxW, double boxH, double c, double s) {
    // The corners run round the box in order, which lets the loop below join each to the next and
    // close the outline with % 4.
    const double hx[4] = {-boxW / 2, boxW / 2, boxW / 2, -boxW / 2};
    const double hy[4] = {-boxH / 2, -boxH / 2, boxH / 2, boxH / 2};
    double x[4], y[4];
    // The page turns the drawing by the angle, so the box lies turned back by it.
    for (int i = 0; i < 4; ++i) {
        // A turn of 90 degrees has c = 0 and s = 1, so the corner (10, 5) of a 20 by 10 box goes
        // to (5, -10) and the box stands 10 wide and 20 high.
        x[i] = cx + hx[i] * c + hy[i] * s;
        y[i] = cy - hx[i] * s + hy[i] * c;
    }
    for (int i = 0; i < 4; ++i)
        window.Renderer().DisplayLine(x[i], y[i], x[(i + 1) % 4], y[(i + 1) % 4], 5, 0, 0);
}

// The compass and the scale text in a virtual drawing of their own, which
// goes again after the print with everything in it.
class tCompass {
public:
    tCompass(tCadEngine& engine, CCadWindow& window) : m_engine(engine), m_window(window) {}
    ~tCompass() { Remove(); }
    // The destructor removes the drawing by its index, so a copy would remove it a second time.
    tCompass(const tCompass&) = delete;
    tCompass& operator=(const tCompass&) = delete;

    void Add(double qx, double qy, double plotScale, double drawingScale) {
        tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
        // The object under way (once stored, the one begun after it) and the
        // object count come back afterwards, as if the compass's own objects
        // had never been started.
        const bool stored = vd.CurrentObjectEnd() - vd.CurrentObject() > kPatternHeaderLength;
        // The snapshot must hold the object that is to be current afterwards. An unfinished one is
        // copied before addpat closes it; after a stored one, addpat first begins the object that
        // is then copied.
        if (!stored)
            Keep(vd);
        vd.addpat("_");
        if (stored)
            Keep(vd);
        m_drawing = vd.AddChangeableDrawing();
        if (m_drawing < 0)
            return;
        m_window.gsAddData(qx, qy, "p", false);
        vd.addpat("_");
        tDrgLoadRequest request;
        request.path = (std::filesystem::path(GetAllPaths()->programFolder) / kCompassDrawing).string();
        request.newDrawing = 0;
        request.referenceX = qx;
        request.referenceY = qy;
        request.scale = plotScale;
        // A loaded compass is deselected at once. If loading fails, the scale text is still added.
        if (cadLoadDrawing(m_engine, request) == 1)
            cadDeselectAll(m_engine);
        AddScaleText(qx, qy, plotScale, drawingScale);
    }

private:
    void Keep(tVirtualDrawing& vd) {
        m_counter = vd.GetObjectCounter();
        m_current.assign(vd.CurrentObject(), vd.CurrentObjectEnd());
    }

    // "SCALE  1 : P" centred 25 mm of paper below the compass; the text
    // prototype is given back as it was.
    void AddScaleText(double qx, double qy, double plotScale, double drawingScale) {
        // This prototype belongs to the drawing and shapes later texts too, so its whole length is
        // copied before the fields are changed and put back once the text is added.
        std::uint8_t* prototype = m_engine.GetDrawingState().GetTextPrototype();
        const std::vector<std::uint8_t> kept(prototype, prototype + kTextMaxLength);
        char text[64];
        std::snprintf(text, sizeof text, "SCALE  1 : %g", plotScale);
        // Paper millimetres are converted to drawing units by P / S. For a 1:100 drawing plotted
        // at 1:200, 25 mm of paper are 50 mm in the drawing.
        const double d = DrawingUnitsPerMm * 25 * plotScale / drawingScale;
        cadFillTextPrototype(m_engine, qx, qy - d, text);
        prototype[TextLayout::kLorg] = 5;
        cadPut<std::int16_t>(prototype, TextLayout::kAngle, 0);
        // Sizes are whole numbers of at least 1: a ratio of 2 gives a height of 60 and a width of
        // 44, while a ratio of 0.01 would give 0.3 and is raised to 1.
        const auto size = [&](double mm10) { return static_cast<float>(std::trunc(std::max(1.0, mm10))); };
        cadPut(prototype, TextLayout::kHeight, size(plotScale * 30 / drawingScale));
        cadPut(prototype, TextLayout::kWidth, size(plotScale * 22 / drawingScale));
        m_window.gsAddText();
        std::copy(kept.begin(), kept.end(), prototype);
    }

    // A negative index means there is nothing to remove, and it is set again at the end, so a
    // second call has no effect.
    void Remove() {
        if (m_drawing < 0)
            return;
        tVirtualDrawing& vd = m_engine.GetVirtualDrawing();
        vd.InitCurrentPattern("_");
        // Whether or not the compass drawing came, the data item and the scale text go.
        if (m_drawing < vd.GetDrawingCount())
            vd.removedrg(m_drawing);
        vd.RestoreCurrentObject(m_current.data(), static_cast<std::int32_t>(m_current.size()));
        vd.SetObjectCounter(m_counter);
        m_drawing = -1;
    }

    tCadEngine& m_engine;
    CCadWindow& m_window;
    int m_drawing = -1;
    std::int32_t m_counter = 0;
    std::vector<std::uint8_t> m_current;
};

// What the plot changes, given back on every way out.
class tPlotRestore {
public:
    // Must be built before the plot changes anything, since it records the state it finds. It
    // keeps the pointer to the defaults, which has to stay valid until the destructor has written
    // them back.
    explicit tPlotRestore(tCadEngine& engine)
        : m_engine(engine),
          m_window(cadWindowOf(engine)),
          m_defaults(engine.GetDrawingState().GetDrawingDefaults()) {
        m_dataDirty = engine.IsDataDirty();
        m_viewDirty = m_window != nullptr && m_window->gsGetViewDirty();
        m_portrait = cadGetPortrait(m_defaults);
        m_paper = cadGet<std::int16_t>(m_defaults, D::kPaperSize);
        for (int i = 0; i < 4; ++i)
            m_paperExtents[i] = cadGet<double>(m_defaults, D::kPaper + 8 * i);
        engine.GetViewPort().GetWindowSetting(m_width, m_centreX, m_centreY);
        const std::uint8_t* cursor = engine.GetPrototype(kRecCursor);
        m_cursor.assign(cursor, cursor + kCursorRecordLength);
    }
    ~tPlotRestore() {
        // Some ways out leave while a box is still being dragged, such as a cancelled choice of
        // the centre, so the drag is ended here as well.
        cadEndDrag();
        ZoomPlotActive = 0;
        PlotFactor = 1;
        cadSetPortrait(m_defaults, m_portrait);
        cadPut(m_defaults, D::kPaperSize, m_paper);
        // The drawing's own extents: the paper table's entry may have taken
        // the printer's page meanwhile.
        for (int i = 0; i < 4; ++i)
            cadPut(m_defaults, D::kPaper + 8 * i, m_paperExtents[i]);
        tViewPort& view = m_engine.GetViewPort();
        view.FitPaper(m_paperExtents);
        view.SetWindowWidth(m_width, m_centreX, m_centreY);
        if (m_window != nullptr) {
            m_window->SetViewDirty();
            m_window->Refresh();
            // The saved flag goes back only after the redraw, because SetViewDirty was needed to
            // bring that redraw about.
            m_window->gsSetViewDirty(m_viewDirty);
        }
        // The cursor's place, anchors and snap as they were: the plot's
        // points are no input of the drawing. The pointer's shape and whether
        // the window shows the cursor's figure stay as the window has them.
        std::copy(m_cursor.begin(), m_cursor.begin() + CursorLayout::kHandleMode,
                  m_engine.GetPrototype(kRecCursor));
        // This comes last so that none of the steps above can leave the drawing marked as changed
        // by a plot.
        m_engine.SetDataDirty(m_dataDirty);
    }
    tPlotRestore(const tPlotRestore&) = delete;
    tPlotRestore& operator=(const tPlotRestore&) = delete;

private:
    tCadEngine& m_engine;
    CCadWindow* m_window;
    std::uint8_t* m_defaults;
    bool m_dataDirty = false, m_viewDirty = false;
    std::int16_t m_portrait = 0, m_paper = 0;
    double m_paperExtents[4] = {};
    double m_width = 0, m_centreX = 0, m_centreY = 0;
    std::vector<std::uint8_t> m_cursor;
};

// The turn asked for an exact-scale plot, degrees: typed, or dragged with
// the box turning about its centre; false when a prompt was cut short.
bool AskTurn(tCadEngine& engine, CCadWindow* window, double cx, double cy, double boxW, double boxH,
             double& degrees) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const bool turn = prompts.Confirm("Would you like to rotate plot");
    if (Interrupted())
        return false;
    if (!turn)
        return true;
    const bool typed = prompts.Confirm("Enter angle from keyboard? (else drag with cursor)");
    if (Interrupted())
        return false;
    if (typed) {
        prompts.AskDouble("Enter rotation angle", degrees);
        return !Interrupted();
    }
    // The handle is the middle of the box's right edge. The turn is the angle about the centre
    // between this handle and the point where the drag ends.
    const double handleX = cx + boxW / 2, handleY = cy;
    PlaceCursor(engine, window, handleX, handleY);
    cadBeginBoxDrag(window, cx, cy, cx - boxW / 2, cy - boxH / 2, cx + boxW / 2, cy + boxH / 2, kDragBoxTurns,
                    0);
    double px = handleX, py = handleY;
    const int ended = cadAskDrawingPoint(engine, "Drag till rotate satisfactory", px, py);
    cadEndDrag();
    if (Interrupted())
        return false;
    // A drag that ends without a point keeps the angle as it was and the plot goes on; only an
    // interruption gives false.
    if (ended == 0)
        degrees = cadAngleBetween(px, py, cx, cy, handleX, handleY);
    return true;
}

}  // namespace

// Answers -1 when the plot cannot start or is broken off early, and 0 once the preview stage has
// been left, whether it was printed or refused.
std::int32_t cadZoomPlot(tCadEngine& engine) {
    CCadWindow* window = cadWindowOf(engine);
    tMacroPrompts& prompts = engine.Commands().Prompts();
    std::uint8_t* defaults = engine.GetDrawingState().GetDrawingDefaults();
    tPlotRestore restore(engine);
    cadDeselectAll(engine);
    const double S = cadGet<double>(defaults, D::kScale);
    double P = S;

    cadPut<std::int16_t>(defaults, D::kPaperSize, kDriverLimitsPaper);
    if (cadGetPrinterDC(engine) == 0)
        return -1;
    std::int16_t W = 0, H = 0;
    cadPrinterPageSize(cadPrintDialogData(true)->dc.get(), W, H, &engine);

    const bool fit = prompts.Confirm("Plot to Fit? (else at exact scale)");
    if (Interrupted())
        return -1;
    double cx = 0, cy = 0;
    cadCursorPosition(engine, cx, cy);
    if (fit) {
        prompts.AskDouble("Enter border in mm", PlotBorderMm);
        if (Interrupted())
            return -1;
        const CadRect extents = cadGetZoomExtents(engine, false);
        // An empty drawing has no extents to fit, and its huge left edge would spoil the scale
        // below.
        if (extents.left >= kEmptyExtents)
            return -1;
        const double b = PlotBorderMm;
        const double w = (extents.right - extents.left) / DrawingUnitsPerMm + 2 * b;
        const double h = (extents.top - extents.bottom) / DrawingUnitsPerMm + 2 * b;
        // The larger ratio wins so that both directions fit. At S = 100, a 534 by 200 mm drawing
        // with a 10 mm border needs 554 by 220; on a 277 by 190 page the ratios are 2 and 1.16, so
        // P is 200.
        P = S * std::max(std::fabs(w / W), std::fabs(h / H));
        extents.Centre(cx, cy);
        PlaceCursor(engine, window, cx, cy);
    } else {
        prompts.AskDouble("Enter scale to plot at", P);
        if (Interrupted())
            return -1;
    }
    // Both scales are divisors further on. The negated comparison also turns away a value that is
    // not a number.
    if (!(P > 0) || !(S > 0))
        return -1;
    // The box is the page measured in the drawing: 277 mm of paper at P = 200 and S = 100 cover
    // 554 mm. The sign of the page size is dropped.
    const double boxW = std::abs(W) * DrawingUnitsPerMm * P / S;
    const double boxH = std::abs(H) * DrawingUnitsPerMm * P / S;
    cadBeginBoxDrag(window, cx, cy, cx - boxW / 2, cy - boxH / 2, cx + boxW / 2, cy + boxH / 2);
    if (!fit) {
        const tViewPort& view = engine.GetViewPort();
        // For an exact scale the box starts from the middle of the view, not from where the cursor
        // happened to be.
        view.GetViewCentre(cx, cy);
        PlaceCursor(engine, window, cx, cy);
        const int ended = cadAskDrawingPoint(engine, "Enter center of zoom box", cx, cy);
        if (ended != 0 || Interrupted())
            return -1;
    }
    cadEndDrag();

    double A = 0;
    if (!fit && !AskTurn(engine, window, cx, cy, boxW, boxH, A))
        return -1;
    // The angle is rounded to a tenth of a degree before the cosine and sine are taken, so preview
    // and print use the same turn.
    A = cadRoundToDecimals(A, 1);
    const double c = std::cos(A / kDegreesPerRadian), s = std::sin(A / kDegreesPerRadian);
    ZoomPlotActive = 1;

    cadPut<std::int16_t>(defaults, D::kPaperSize, kDriverLimitsPaper);
    double paper[4];
    for (int i = 0; i < 4; ++i)
        paper[i] = cadGet<double>(defaults, D::kPaper + 8 * i);
    engine.GetViewPort().FitPaper(paper);
    // Without a turn the factors are exactly 1 and 0, free of rounding from cos and sin.
    PlotCos = static_cast<float>(std::fabs(A) > 0.01 ? c : 1.0);
    PlotSin = static_cast<float>(std::fabs(A) > 0.01 ? s : 0.0);

    bool accepted = false;
    for (;;) {
        PlaceCursor(engine, window, cx, cy);
        tViewPort& view = engine.GetViewPort();
        const double aspect = view.GetAspect();
        // The window must hold the box in both directions, so the height is converted to the width
        // it needs. With a box of 400 by 300 and an aspect of 0.5, 300 needs 600, which is more
        // than 400.
        view.SetWindowWidth(std::max(boxW, aspect > 0 ? boxH / aspect : boxW), cx, cy);
        // Drawing sizes shrink by this factor on paper: 100 / 200 halves them.
        PlotFactor = S / P;
        // The box is drawn after the refresh, which would otherwise paint over it.
        if (window != nullptr) {
            window->SetViewDirty();
            window->Refresh();
            DrawPlotBox(*window, cx, cy, boxW, boxH, PlotCos, PlotSin);
        }
        const bool satisfied = prompts.Confirm("Satisfied with zoom ? (NO to move box or abort)");
        if (Interrupted())
            break;
        if (satisfied) {
            accepted = true;
            break;
        }
        cadBeginBoxDrag(window, cx, cy, cx - boxW / 2, cy - boxH / 2, cx + boxW / 2, cy + boxH / 2);
        const int ended =
            cadAskDrawingPoint(engine, "Enter new center of zoom box (SPACE BAR to abort plot)", cx, cy);
        cadEndDrag();
        // Ending the prompt without a point is the abort it offers; accepted stays false and
        // nothing is printed.
        if (ended != 0 || Interrupted())
            break;
    }
    if (!accepted)
        return 0;

    // The centre is published only once the box is accepted, since each pass of the loop may move
    // it.
    PlotCentreX = cx;
    PlotCentreY = cy;
    double qx = cx, qy = cy;
    const int noCompass =
        cadAskDrawingPoint(engine, "Enter point for compass insertion .. space bar for no compass", qx, qy);
    if (Interrupted())
        return -1;
    // Declared after restore and therefore destroyed before it: the compass is gone by the time
    // the window is redrawn and the changed flag is put back.
    std::optional<tCompass> compass;
    if (noCompass == 0 && window != nullptr) {
        compass.emplace(engine, *window);
        compass->Add(qx, qy, P, S);
    }
    cadPrint(engine);
    return 0;
}

namespace {
// The File menu's preview: the page's box shown on the drawing before it prints.
const tVerbRegistration kZoomPlotVerbs{
    {"ZOOMPLOT", cadZoomPlot},
    {"FILEPRINTPREVIEW", cadZoomPlot},
};
}  // namespace
