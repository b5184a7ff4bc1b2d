#pragma once
// One drawing as the store works on it: the drawing state, layer table and
// virtual drawing it owns, the object walk, world and drawing units, the view
// it is shown in (whose clipping the walk follows), the undo stack, the
// object operations and the object transformation. Higher layers attach to
// it through tCadPrompts (the questions) and tObjectPainter (the drawing).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"
#include "cad/base/parent_name_match.h"
#include "cad/base/view_port.h"
#include "cad/store/drawing_state.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_walk.h"
#include "cad/store/undo_stack.h"
#include "cad/store/virtual_drawing.h"

class UI_LIST;

// The drawing tolerance of the construction settings (drawing units).
extern CAD_EXPORT double cadDrawingTolerance;
// Makes an arc's centre agree with both end points within the tolerance.
CAD_EXPORT void cadNormaliseArc(std::uint8_t* arc, double tolerance);
// The centre of an arc through two points with a radius; a given centre (not
// 9.9e100) chooses between the two candidates.
CAD_EXPORT void cadArcCentreFromEnds(double x1, double y1, double x2, double y2, double radius, double chord,
                                     int cw, double& cx, double& cy);

// Library-wide switches, each set for the duration of one operation.
// The transform scope of every object transform and copy: 1 every element;
// 0 lines and arcs only (copies keep nothing else); 2 every element, the
// measured values of dimensions kept. 1 when the library starts.
inline constexpr int kTransformLinesArcs = 0;
inline constexpr int kTransformNormal = 1;
inline constexpr int kTransformRescale = 2;
extern CAD_EXPORT int cadTransformMode;
// The element filter: while non-zero an object transform touches, and a copy
// keeps, only the elements whose selection mark equals it (0 outside a transform).
extern CAD_EXPORT std::uint16_t cadSingleEntityMark;
// The dimension-update switch: 1, or 2 while the whole drawing moves
// (rescale, paper centre, load), when no dimension text is rewritten and
// moved arcs are not renormalised.
inline constexpr int kDimensionUpdateNormal = 1;
inline constexpr int kDimensionUpdateHeld = 2;
extern CAD_EXPORT int cadDimensionUpdate;
extern CAD_EXPORT bool cadPlotRunning;
extern CAD_EXPORT bool cadTraceSwitch;

// Draws objects on the window's view; the engine of a drawing without a
// window has none.
class CAD_EXPORT tObjectPainter {
public:
    virtual ~tObjectPainter() = default;
    virtual void DrawObject(std::uint8_t* object, bool erase) = 0;
    virtual void DrawElement(std::uint8_t* element, bool erase) = 0;
    // The debug display of an object walk: virtual drawing n outlined as the walk reaches
    // it, the objects the walk draws then in its pen; EndWalkOutlines leaves that pen.
    virtual void OutlineWalkedDrawing(int /*n*/) {}
    virtual void EndWalkOutlines() {}
};

class CAD_EXPORT tDrawingDocument {
public:
    tDrawingDocument();
    virtual ~tDrawingDocument();
    tDrawingDocument(const tDrawingDocument&) = delete;
    tDrawingDocument& operator=(const tDrawingDocument&) = delete;

    // The layer table, drawing state, virtual drawing and undo stack of one
    // drawing; a new drawing gets fresh ones (pointers into the old do not
    // survive). An engine makes its own objects of a drawing here too.
    virtual void CreateDrawingObjects();
    // Frees the image objects of the drawing's bitmap records first.
    void DeleteDrawingObjects();
    // The drawing's image objects freed (the drawing ends or is replaced).
    void FreeImages();
    // The polyline, point and bitmap prototypes the library keeps, as a new drawing starts them.
    static void ResetLibraryPrototypes();

    tDrawingState& GetDrawingState() { return *m_state; }
    tLayerTable& GetLayerTable() { return m_layers; }
    tVirtualDrawing& GetVirtualDrawing() { return *m_drawing; }
    std::uint8_t* GetPrototype(int type) { return m_state->GetRecord(type); }
    tViewPort& GetViewPort() { return m_view; }

    void SetPrompts(tCadPrompts* prompts) { m_prompts = prompts ? prompts : &m_defaultPrompts; }
    tCadPrompts& Prompts() { return *m_prompts; }
    void SetPainter(tObjectPainter* painter) { m_painter = painter; }
    tObjectPainter* GetPainter() const { return m_painter; }

    const std::string& GetDrawingName() const { return m_drawingName; }
    void SetDrawingName(const std::string& name) { m_drawingName = name; }
    // The full path of the drawing's file (empty for a drawing never stored or loaded).
    const std::string& GetDrawingPath() const { return m_drawingPath; }
    void SetDrawingPath(const std::string& path) { m_drawingPath = path; }
    // The default parent name new objects take; one for the whole library.
    const std::string& GetCurrentParentName() const { return cadDefaultParentName(); }
    void SetCurrentParentName(const std::string& name) { cadSetDefaultParentName(name); }
    void SetDrawLayer(int layer) { m_drawLayer = layer; }
    // While a block insert's members are drawn they show whatever their layer.
    void SetDrawingBlockMembers(bool on) { m_drawingBlockMembers = on; }
    bool DrawingBlockMembers() const { return m_drawingBlockMembers; }
    int GetDrawLayer() const { return m_drawLayer; }
    bool IsDataDirty() const { return m_dataDirty; }
    void SetDataDirty(bool dirty) { m_dataDirty = dirty; }
    // On while a store writes the drawing's file: the window shows its last
    // picture instead of walking a drawing whose parts are being written.
    bool IsSaving() const { return m_saving; }
    void SetSaving(bool on) { m_saving = on; }
    void SetKeyNumbering(bool on) { m_keyNumbering = on; }

    // The object walk over every virtual drawing, then the current object.
    void ForEachPattern(tPatternCallback callback, tPatternWalk* walk);
    bool AnyVisibleLayerInSet(const std::uint8_t* bits) const;

    // Points between world coordinates and drawing units.
    void WorldToDrawing(double& x, double& y) const;
    // The same mapping with the drawing's defaults and the draw layer's
    // scales read once, for the many points of one figure.
    struct tWorldToDrawingMap {
        bool shifted, reversed;
        double originX, originY, factor, scale, magX, magY;
        void Map(double& x, double& y) const {
            if (shifted) {
                x = reversed ? originX - x : x - originX;
                y = reversed ? originY - y : y - originY;
            }
            x = x * factor * magX / scale;
            y = y * factor * magY / scale;
        }
    };
    tWorldToDrawingMap WorldToDrawingMap() const;
    // Both ends of a line at once, each as the one-point call gives it.
    void WorldToDrawing(double& x1, double& y1, double& x2, double& y2) const;
    void DrawingToWorld(double& x, double& y) const;

    // Undo and redo. ClearUndo starts a step (and empties the redo list);
    // PushUndo records an object as it is, just before its first change, in
    // the current step; a step of more than 997 objects is given up, and
    // with it every older step.
    void PushUndo(const std::uint8_t* object);
    void ClearUndo();
    tUndoStack& UndoStack() { return m_undoStack; }
    // The copies of the newest step of the undo list, oldest first.
    const std::vector<std::vector<std::uint8_t>>& GetUndo() const;

    // Drawing on the view (nothing without a painter).
    void DrawObject(std::uint8_t* object);
    void EraseObject(std::uint8_t* object);
    void DrawElement(std::uint8_t* element, bool erase = false);
    void DrawDrawingInMemory(bool erase);
    // Corrects a layer index outside the table and sets the visibility and
    // clip flags of the object against the view.
    void CheckPatternLayer(std::uint8_t* object);
    // Empty extents widened by every element of an object.
    void UpdateObjectExtents(std::uint8_t* object);

    // Appends the prototype of a type to the current object; the new element.
    std::uint8_t* AddElement(int type);
    // The same for a ready record of its own length (a polyline of many vertices).
    // An engine adds its element ids here.
    virtual std::uint8_t* AddRecord(const std::uint8_t* record);

    // Object operations.
    void DeleteElement(std::uint8_t* object, std::uint8_t* element);
    void MarkPatternDeleted(std::uint8_t* object);
    void ChangePatternMarks(int from, int to);
    void DrawMarkedPatterns(int mark);
    void RedrawMarkedPatterns(int mark);
    void DeleteMarkedPatterns(int mark, bool confirm);
    void DeleteMarkedElements(int mark);
    // Removes the current object's last element for each confirmation; when a
    // line is then last, the cursor and its last point go to its end, through
    // place when given (the drawing's window), else the document's own copy.
    int DeletePreviousElements(void (*place)(tDrawingDocument& document, double x, double y) = nullptr);
    int MoveToCurrentObject(bool interactive, std::vector<tPolygonPoint> polygon);
    int NewObjectFromSelection(const char* name);
    int NewObjectCommand();
    int ReplaceRecordText(std::uint8_t* object, std::uint8_t* element, std::int32_t prototypeLength,
                          const char* text, std::int32_t textOffset, bool keepSize);
    bool RequireSelection();
    bool IsMoving() const { return m_moving; }
    // The cursor's position and last point (drawing units).
    void SetCursorPosition(double x, double y) {
        m_cursorX = x;
        m_cursorY = y;
    }
    double GetCursorX() const { return m_cursorX; }
    double GetCursorY() const { return m_cursorY; }

    // The virtual-memory verbs VMEMDUMP, SETMAXPATSIZE and CHANGEKEEPSPACE.
    int DumpDrawingTable();
    int SetMaxPatternSize();
    int SetKeepSpace();

    // Object transformation.
    int TransformPattern(std::uint8_t* object, double dx, double dy, double bx, double by, double c, double s,
                         double sx, double sy, bool undo);
    void TransformMarkedPatterns(int mark, int redraw, double dx, double dy, double bx, double by, double c,
                                 double s, double sx, double sy);
    // The keys of symbol-line blocks already scaled during one run (none: no block is scaled).
    void SetScaledKeys(UI_LIST* list) { m_scaledKeys = list; }
    // Formats a length in drawing units as a dimension text in world units.
    std::string FormatDistance(double drawingLength) const;
    double DrawingToWorldLength(double length) const;
    double WorldToDrawingLength(double length) const;
    // A drawing length as a length field shows it, in world units: feet and
    // inches in feet-and-inch drawings, else rounded to the distance decimals.
    std::string FormatLength(double length) const;
    // Such a text back in drawing units; 0 when it is not a number.
    double ParseLength(const char* text) const;

private:
    friend class tVirtualDrawing;
    void TransformLinearDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy, double bx,
                                  double by, double c, double s, double sx, double sy);
    void TransformAngularDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy, double bx,
                                   double by, double c, double s, double sx, double sy);
    void TransformRadialDimension(std::uint8_t* object, std::uint8_t* e, double dx, double dy, double bx,
                                  double by, double c, double s, double sx, double sy);

    tLayerTable m_layers;
    std::unique_ptr<tDrawingState> m_state;
    std::unique_ptr<tVirtualDrawing> m_drawing;
    tDefaultPrompts m_defaultPrompts;
    tCadPrompts* m_prompts = &m_defaultPrompts;
    tObjectPainter* m_painter = nullptr;
    tViewPort m_view;
    std::string m_drawingName;
    std::string m_drawingPath;
    int m_drawLayer = 0;
    bool m_drawingBlockMembers = false;
    bool m_dataDirty = false;
    bool m_saving = false;
    bool m_keyNumbering = false;
    std::int32_t m_nextKey = 1;
    bool m_moving = false;
    double m_cursorX = 0, m_cursorY = 0;
    tUndoStack m_undoStack;
    mutable std::vector<std::vector<std::uint8_t>> m_undoView;
    mutable std::uint64_t m_undoViewGeneration = ~std::uint64_t{0};
    UI_LIST* m_scaledKeys = nullptr;
};
