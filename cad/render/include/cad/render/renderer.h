#pragma once
// The on-screen renderer of one CAD window: the pen resolver that applies the
// draw mode, the device primitives (pixel, rectangle, line, markers), the
// styled line of the renderers (DisplayLine), text, the object and element
// drawers with their visibility and level-of-detail rules, and the redraw
// walk and loop. It draws through the window's current device-context wrapper.

#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/base/cad_rect.h"
#include "cad/store/drawing_document.h"
#include "cad/store/polyline_records.h"

class CDC;
class tDC;
class tViewPort;
struct tTextBox;
struct tTextLinePlace;
struct tFillEdge;
struct DRAWITEMSTRUCT;

// Redraw statistics of the library.
struct tRedrawStats {
    std::int32_t enabled = 0;
    std::int32_t pchk = 0;  // objects checked
    std::int32_t pplt = 0;  // objects shown
    std::int32_t pclp = 0;  // objects needing clipping
    std::int32_t showBoxes = 0;
};
extern CAD_EXPORT tRedrawStats cadRedrawStats;

// Device offsets (left, top, right, bottom) added to the rectangle of the
// device arcs while debug printing is on; set by DEBUGARC.
extern CAD_EXPORT std::int16_t cadArcDebugOffsets[4];
// The verb DEBUGARC: asks the two pairs of offsets; 0.
CAD_EXPORT std::int32_t cadDebugArcCommand(tDrawingDocument& engine);

// A pen as the draw mode resolves it: the pen, zero-based line type and
// width, the device state it draws with, and the device pen style.
struct tDrawPen {
    std::int32_t pen;
    int lineType, width;
    COLORREF background;
    int bkMode, rop, style;
};

// The walk context of the redraw walks.
struct tRedrawContext {
    std::uint8_t* object = nullptr;
    int status = 1;  // 1 next object, 0 look again at this position, -1 stop
    bool changeableFirst = false;
    CadRect view;
};

class CAD_EXPORT tRenderer : public tObjectPainter {
public:
    explicit tRenderer(tDrawingDocument& document);

    void SetDC(tDC* dc) { m_dc = dc; }
    tDC* GetDC() const { return m_dc; }
    tViewPort& ViewPort() { return m_engine.GetViewPort(); }
    tDrawingDocument& Document() { return m_engine; }

    // Pen, zero-based line type and width in and out; the device pen style.
    int ResolveDrawPen(std::int32_t& pen, int& lineType, int& width);
    void SelectDrawPen(std::int32_t pen, int lineType, int width, bool resolve);
    void DrawDevicePoint(double x, double y, std::int32_t pen);
    void DrawDeviceRect(int x1, int y1, int x2, int y2, int lineType, std::int32_t pen);
    void DrawDeviceLine(int x1, int y1, int x2, int y2, std::int32_t pen, int lineType, int width);
    // One item of the control bar's line-type box: the sample in the pen
    // and width (tenths truncated to pixels, at most 4) on a background that
    // stands out from the pen, and the label; symbol names the symbol line's
    // block. Draws through the item's device context, the window's own put back.
    void DrawLineTypeItem(DRAWITEMSTRUCT* item, std::int32_t pen, float width, std::int32_t symbol);
    // A line between drawing points, line type from 1, width in tenths of a
    // millimetre of paper (negative: pixels); nothing is stored.
    // With phase given, a dashed line starts at that place of its pattern and
    // leaves it where the line ends, so chained lines keep one pattern.
    void DisplayLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen, double width,
                     int* phase = nullptr);
    // DisplayLine from each vertex of a run of plain vertices to the next, in a
    // continuous line on the screen whose width comes to no pixels (the
    // outlines of small fills and texts), with its pen resolved and each
    // vertex placed once; false, nothing drawn, for any other run or line.
    bool DisplayThinLines(std::span<const tPolylineVertex> run, int lineType, std::int32_t pen, double width);
    // DisplayLine of each pair of ends (first to second, third to fourth ...),
    // ends apart, with the pen resolved once; false, nothing drawn, where
    // DisplayThinLines would refuse the line.
    bool DisplayThinSegments(std::span<const tPolylineVertex> ends, int lineType, std::int32_t pen,
                             double width);
    // Printed and line-type views: a dashed line cut into solid pieces in
    // drawing units (width in tenths of a millimetre), its pattern running on
    // from the previous styled line when it starts there without a sharp bend.
    void PlotStyledLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen,
                        double width);
    void PlotSolidPiece(double x1, double y1, double x2, double y2, std::int32_t pen, double width);
    // A solid segment, drawn only while printing or while the view shows line types.
    void PlotSegment(double x1, double y1, double x2, double y2, std::int32_t pen, double width);
    // A wide line (tenths of a millimetre) as parallel strokes 0.25 mm apart,
    // or only its two edges when solid fat lines are off, with rounded ends.
    void PlotWideLine(double x1, double y1, double x2, double y2, int lineType, std::int32_t pen,
                      double width);
    // Lines through the points (x, y pairs) that need no clipping, the pen
    // resolved once and the line-type pattern running on from one to the next.
    void DisplayChain(const std::vector<double>& xy, int lineType, std::int32_t pen, double width);
    void DisplayRect(const CadRect& r, int lineType, std::int32_t pen);
    // The outline of a polygon being entered, in the colour that stands out
    // from the background, dashed in "Dashed2" when defined; not closed.
    void DisplayPolygon(const std::vector<tPolygonPoint>& polygon);
    void DrawMarker(double x, double y, std::int32_t pen, int shape, int size);
    void DrawPointMarker(double x, double y, std::int32_t pen, int style);
    // Solid fills: the brush and null pen of a fill (selection highlight
    // cross-hatches over the colour); the fill's RGB colour.
    COLORREF SelectFillBrush(std::int32_t colour);
    // A polygon of device points, or with two points the ellipse in their
    // rectangle; fewer draw nothing. Colour as for cadFillHatchObject.
    void DrawHatchFill(std::int16_t count, const POINT* points, std::int32_t colour);
    // The object's lines and arcs as straight edges; the number added.
    int CollectHatchEdges(std::uint8_t* object, std::vector<tFillEdge>& edges);

    // Arrows and dimensions (sizes in tenths of a millimetre of paper).
    void DrawArrow(double x1, double y1, double x2, double y2, std::int32_t pen, double headLength,
                   double headWidth);
    // The head length and width of an arrow code (0: the dimension defaults' head).
    void ArrowSize(int code, double& length, double& width);
    void DrawLinearDimension(std::uint8_t* record);
    void DrawAngularDimension(std::uint8_t* record);
    void DrawRadialDimension(std::uint8_t* record);
    // A dimension text with its tolerance parts at (x, y), angle in degrees;
    // record receives the extent line of its main value.
    void DrawDimensionText(double x, double y, const char* text, double angle, std::uint8_t* record);
    // The width (drawing units) of a dimension text laid out in the dimension
    // text style at (x, y), as a linear dimension measures it; nothing drawn.
    double DimensionTextWidth(const char* text, double x, double y);
    // Sets the defaults' tolerance flag; twice the position of the first tolerance sign, else the length.
    int SplitToleranceText(const char* text);
    // Lays a text record out into box and, when draw is set, draws it.
    int DrawText(std::uint8_t* text, bool draw, tTextBox& box);
    // The lines of a text as DrawText lays them out, nothing drawn: each
    // line's characters and the top-left point it starts at (drawing units).
    // The DOS drawing export writes one text record per line from them.
    std::vector<tTextLinePlace> PlaceTextLines(std::uint8_t* text);
    // Colours of the text output for the draw mode; the previous background
    // mode and text colour are handed back when asked for.
    void SetTextColours(std::int32_t pen, std::int16_t* oldBackground = nullptr,
                        std::int32_t* oldColour = nullptr);
    // Widens the corners of a laid-out text box by the margins.
    void AddTextBoxMargins(const std::uint8_t* text, tTextBox& box);
    // The four sides of a text box's corners in the record's own pen.
    void DrawTextOutline(const std::uint8_t* text, const tTextBox& box);
    // The text box's corners filled with the view background (white in a print).
    void FillTextBackground(const std::uint8_t* text, const tTextBox& box);
    // Draws a text whose face names a stroke font ("+" and the name) from the
    // font's file; false, nothing drawn, when the face is not a stroke font or
    // the font cannot be read (reported once), so the caller falls back.
    bool DrawStrokeText(const std::uint8_t* text);
    // Lays a text in a stroke font out into box as DrawText does (the record's
    // extent line becomes the block's middle line) and, when draw is set,
    // draws it; false, nothing done, as DrawStrokeText.
    bool LayOutStrokeText(std::uint8_t* text, bool draw, tTextBox& box);

    // An arc, circle or ellipse: start, centre and end (drawing units; a whole
    // circle has its end on its start), reverse exchanges the ends, line type
    // from 1 (240 the symbol line style), width in tenths of a millimetre (a
    // symbol style's repeat distance in millimetres), ellipse ratio and
    // rotation in degrees, the symbol's block.
    void DrawStyledArc(double sx, double sy, double cx, double cy, double ex, double ey, std::int16_t reverse,
                       std::int16_t lineType, std::int32_t pen, double width, double ratio, double rotation,
                       std::int16_t symbol);
    // A whole circle with the device's ellipse, and an arc with its arc
    // primitive (a straight line when tiny); angles in degrees.
    void DrawDirectCircle(double cx, double cy, double radius, std::int32_t pen, int lineType, double width);
    void DrawDirectArc(double sx, double sy, double cx, double cy, double ex, double ey, double radius,
                       double startAngle, double endAngle, std::int32_t pen, int lineType, double width);
    // Device rectangle, line type from 1, width in pixels; hollow.
    void DrawDeviceEllipse(int left, int top, int right, int bottom, std::int32_t pen, int lineType,
                           int width);

    // Object and element drawing (also the engine's painter).
    void DrawObject(std::uint8_t* object, bool erase) override;
    void DrawElement(std::uint8_t* element, bool erase) override;
    void OutlineWalkedDrawing(int n) override;
    void EndWalkOutlines() override;
    int DrawElement(std::uint8_t* element);
    // DrawElement for a record known to be a line, without its dispatch.
    void DrawLineElement(std::uint8_t* line);
    // DrawLineElement of the line record from each of the points (drawing
    // units) to the next, in turn, with the record's pen and view settings
    // worked out once.
    void DrawLineChain(std::uint8_t* line, std::span<const tPolylineVertex> points);
    // DrawLineElement of the line record between each pair of ends in turn
    // (first to second, third to fourth ...), worked out once as the chain's.
    void DrawLineSegments(std::uint8_t* line, std::span<const tPolylineVertex> ends);
    void DrawObject(std::uint8_t* object);

    // A bitmap record's picture on the current device: on the screen only the
    // part in view (nothing for an image out of view or under a pixel), its
    // placeholder, or its selection or erase rendering; on other devices the
    // whole picture (DrawBitmapDirect). 0, 3 without an image object, or a
    // negative load result. The pixel sizes become positive (1 when zero).
    int DrawBitmap(std::uint8_t* record);
    int DrawBitmapDirect(std::uint8_t* record);
    // A picture being moved, turned or scaled: its clip polygon, or its rectangle, closed.
    void DrawBitmapFrame(const std::uint8_t* record);
    // The device's world transform turned by angle degrees about (cx, cy), or back to identity.
    static void SetBitmapRotation(CDC* dc, double cx, double cy, double angle, bool on);

    // Construction lines across the view and circles, in the construction mode.
    void DrawConstructionGeometry();
    void DrawGeometryLine(const std::uint8_t* record);
    static constexpr std::int32_t kViewConstruction = 12;  // view defaults: show construction geometry
    static constexpr std::int32_t kViewLineTypes = 82;     // view defaults: line types cut as on paper

    // A block insert: its block's objects through the insert's transformation.
    void DrawBlockInsert(const std::uint8_t* insert);
    // One object of a block being inserted (as the redraw draws an object).
    void DrawBlockMember(tRedrawContext& context) { DrawWalkedObject(*this, context); }

    using tWalkCallback = void (*)(tRenderer&, tRedrawContext&);
    void RedrawWalk(tWalkCallback callback, tRedrawContext& context);
    void RedrawWalkByLayer(tWalkCallback callback, tRedrawContext& context);
    // Walks the whole drawing onto the current device: objects, then the paper outline.
    // Returns the walk status (-1 when it was stopped).
    int RedrawAll();
    // The paper outline in the paper border's pen, dashed.
    void DisplayPaperBorder();

    // The view defaults' values read while drawing.
    std::int16_t ViewShort(std::int32_t offset) const;
    double ViewDouble(std::int32_t offset) const;
    COLORREF Background() const;

    void SetShowPaperBorder(bool on) { m_showPaperBorder = on; }
    bool GetShowPaperBorder() const { return m_showPaperBorder; }
    // Bitmaps drawn in a pass of their own before everything else.
    void SetDrawBitmapsFirst(bool on) { m_bitmapsFirst = on; }
    bool GetDrawBitmapsFirst() const { return m_bitmapsFirst; }
    bool IsRedrawing() const { return m_redrawing; }
    // The pen of the block insert being drawn (0 outside inserts).
    std::int32_t InsertPen() const { return m_insertPen; }
    // The line type of the block insert being drawn (0 outside inserts).
    int InsertLineType() const { return m_insertLineType; }
    bool CanRedraw = true;  // off: the window's redraws do nothing
    // Off: every stored object is read and tested against the view, as before the object index.
    bool UseObjectIndex = true;
    // Primitive-paint notification: while on, the notice learns of each element
    // (with its object's layer) just before it is drawn, and the element is
    // drawn only while PaintPrim is on too.
    bool NotifyPrimPaint = false;
    bool PaintPrim = false;
    std::function<void(const std::uint8_t* element, int layer)> PrimPaintNotice;

private:
    // A width wider than any device (a damaged one) is drawn this many pixels
    // wide, as far as the farthest pixel a device is told of; an int carries it.
    static constexpr double kMostLinePixels = 1 << 30;
    // A line's width (tenths of a millimetre of paper, negative: pixels) as
    // whole pixels of the view; under half a pixel is none.
    int LinePixels(double width);
    tDrawPen DrawPenOf(std::int32_t pen, int lineType, int width) const;
    // The same for callers that already hold the number of line types.
    tDrawPen DrawPenOf(std::int32_t pen, int lineType, int width, int lineTypeCount) const;
    int ResolveDrawPen(std::int32_t& pen, int& lineType, int& width, int lineTypeCount);
    // DrawPenOf, from the kept pens where what it hangs on has not changed.
    const tDrawPen& KeptDrawPenOf(std::int32_t pen, int lineType, int width, int lineTypeCount);
    void ApplyDrawPen(const tDrawPen& pen);
    // DrawLineChain (step 1) and DrawLineSegments (step 2): the line record
    // from each line's start, step apart, to the point after it.
    void DrawLineRun(std::uint8_t* line, std::span<const tPolylineVertex> points, std::size_t step);
    // How DisplayThinLines and DisplayThinSegments take a line: drawn with the
    // pen resolved here, left out by the line type filter, or not theirs.
    enum class tThinPen { Thin, Filtered, Other };
    tThinPen ThinLinePen(int lineType, std::int32_t pen, double width, tDrawPen& resolved);
    // One thin line of the screen in the resolved pen, as DisplayLine draws it.
    void DrawThinLine(const tDrawPen& resolved, int X1, int Y1, int X2, int Y2);
    // Thin lines of one resolved pen drawn as DrawThinLine draws each, the
    // first of each pen request alone and the lines after it as one run of
    // the device's (FlushThinRun sends those waiting).
    struct tThinRun;
    void AddThinLine(tThinRun& run, int X1, int Y1, int X2, int Y2);
    void FlushThinRun(tThinRun& run);
    int DrawBitmapPicture(CDC* dc, std::uint8_t* record, class CadImage* image, int x, int y, int width,
                          int height, int sx, int sy, int sw, int sh);
    // The draw layer's pen for a by-layer pen, else the pen; fallback when the
    // draw layer is outside the table.
    std::int32_t LayerPen(std::int32_t pen, std::int32_t fallback) const;
    // An element's pen and line type: 0 takes the insert's being drawn, else
    // goes by layer (line type 255 is the draw layer's).
    std::int32_t ElementPen(std::int32_t pen) const;
    int ElementLineType(int lineType) const;
    // False when the element is not to be drawn; sets the highlight of a selected one.
    bool BeginElement(std::uint8_t* element);
    void PaintLine(const std::uint8_t* line);
    // PaintLine's drawing of a line of the pen, line type, width and symbol style.
    void PaintLineBetween(double x1, double y1, double x2, double y2, std::int32_t pen, int lineType,
                          double width, std::int16_t style);
    void DrawDataItem(const std::uint8_t* item);
    void DrawArcElement(const std::uint8_t* arc, std::int32_t pen, int lineType);
    static void RedrawObjectCallback(tRenderer& r, tRedrawContext& context);
    static void DrawWalkedObject(tRenderer& r, tRedrawContext& context);
    // False when a virtual drawing could not be loaded.
    bool WalkPass(tWalkCallback callback, tRedrawContext& context, int layer);
    void OutlineFileblock(const struct tDrawingEntry& entry);
    void OutlineVirtualDrawing(int n);
    // Outlines virtual drawing n in its debug pen; false when it has no extents.
    bool OutlineInDebugPen(int n);

    tDrawingDocument& m_engine;
    tDC* m_dc = nullptr;
    std::vector<tTextLinePlace>* m_placedLines = nullptr;  // set while PlaceTextLines lays a text out
    bool m_redrawing = false;
    bool m_showPaperBorder = true;
    bool m_bitmapsFirst = false;
    bool m_bitmapPass = false;
    bool m_fileblockClipped = false;
    bool m_highlightToggle = false;  // the text colours of the XOR highlight alternate
    std::vector<double> m_chain;     // the chord points of the arc being drawn
    std::int32_t m_insertPen = 0;    // pen and line type inherited from a block insert
    int m_insertLineType = 0;
    bool m_wideLine = false;  // a wide line's strokes are being drawn
    // The pens resolved last on the screen in the normal mode, where a pen
    // follows from its request and the background alone, one for each pen
    // number modulo kKeptDrawPens: a run of lines of one pen resolves it once,
    // and so do lines whose few pens take turns.
    static constexpr std::size_t kKeptDrawPens = 64;
    struct KeptDrawPen {
        std::int32_t pen = 0;
        int lineType = 0, width = 0, lineTypeCount = 0;
        bool contrastPen7 = false;
        bool valid = false;
        tDrawPen resolved{};
    };
    std::array<KeptDrawPen, kKeptDrawPens> m_keptPens{};
    // Resolves a pen afresh into its place among the kept ones.
    const tDrawPen& KeepDrawPen(KeptDrawPen& kept, std::int32_t pen, int lineType, int width, int lineTypeCount);
};
