/*
 * Keeps a drawing's layers, state, virtual drawing and undo list together and carries out the work
 * that needs several of them. Objects are reached through ForEachPattern, which loads one virtual
 * drawing after another and hands each object to a callback. New records go into the object being
 * built through AddRecord, which starts another object when that one is full. Drawing and erasing
 * first refresh an object's visibility flags from its layer and the view, then go to the painter
 * if there is one. The drawing reads the other members, so it is made after the state and released
 * before it.
 */
#include "cad/store/drawing_document.h"

#include "cad/store/image_table.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "cad/base/debug_switches.h"
#include "cad/base/notices.h"
#include "cad/store/drg_lock.h"
#include "cad/store/element_extents.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/value_format.h"

int cadTransformMode = kTransformNormal;
std::uint16_t cadSingleEntityMark = 0;
int cadDimensionUpdate = kDimensionUpdateNormal;
bool cadPlotRunning = false;
bool cadTraceSwitch = false;

namespace {

constexpr std::int32_t kElementRoom = 500;  // an object is closed this far below the maximum

}  // namespace

// The virtual drawing is made once every member it reads exists.
tDrawingDocument::tDrawingDocument() : m_state(std::make_unique<tDrawingState>(m_layers.record)) {
    m_drawing = std::make_unique<tVirtualDrawing>(*this);
}

tDrawingDocument::~tDrawingDocument() {
    // The window's painter and the engine's prompts have gone by now: the
    // walk draws nothing and asks nobody.
    m_painter = nullptr;
    m_prompts = &m_defaultPrompts;
    FreeImages();
    // A window that goes lets its drawing go, as one that clears it does:
    // the lock file must not outlive the program.
    if (!m_drawingPath.empty())
        cadUnlockDrawing(m_drawingPath.c_str());
}

void tDrawingDocument::FreeImages() {
    // Without a drawing there is nothing to walk, and without image objects the walk would load
    // every virtual drawing for nothing.
    if (!m_drawing || cadImageObjectCount() == 0)
        return;
    tPatternWalk walk;
    ForEachPattern(
        [](tPatternWalk* w) {
            cadForEachElement(w->object, [](std::uint8_t* e) {
                // A record shorter than the base length is passed over, since it cannot hold all
                // the fields of a bitmap.
                if (cadRecordType(e) == kRecNewBitmap && cadRecordLength(e) >= kNewBitmapBaseLength)
                    cadFreeRecordImage(e);
                return true;
            });
        },
        &walk);
}

// The images go first because finding them takes a walk through the drawing. Afterwards m_drawing
// and m_state are null, and CreateDrawingObjects has to run before members that use them are
// called.
void tDrawingDocument::DeleteDrawingObjects() {
    FreeImages();
    m_drawing.reset();
    m_state.reset();
    m_layers = tLayerTable();
    m_undoStack.Reset();
    if (!m_drawingPath.empty())
        cadUnlockDrawing(m_drawingPath.c_str());
}

// Makes just what is missing: if state and drawing still exist they are kept, and the call merely
// resets the undo stack, the dirty flag and the library prototypes.
void tDrawingDocument::CreateDrawingObjects() {
    if (!m_state)
        m_state = std::make_unique<tDrawingState>(m_layers.record);
    if (!m_drawing)
        m_drawing = std::make_unique<tVirtualDrawing>(*this);
    m_undoStack.Reset();
    m_dataDirty = false;
    ResetLibraryPrototypes();
}

void tDrawingDocument::ResetLibraryPrototypes() {
    // The library keeps these three outside the drawing state; a new drawing
    // must not inherit what the last one's commands left in them.
    const auto head = [](std::uint8_t* r, std::int32_t length, std::int16_t type, bool zero) {
        if (r == nullptr)
            return;
        if (zero)
            std::memset(r, 0, static_cast<std::size_t>(length));
        cadPut(r, RecordHeaderLayout::kLength, length);
        cadPut(r, RecordHeaderLayout::kType, type);
    };
    head(cadLibraryRecord(kRecPolyline), kPolylinePrototypeLength, kRecPolyline, true);
    // The point prototype is not zeroed: its length and type are set again and its other fields
    // keep their values.
    head(cadLibraryRecord(kRecPoint), kPointLength, kRecPoint, false);
    std::uint8_t* bitmap = cadLibraryRecord(kRecNewBitmap);
    head(bitmap, kNewBitmapBaseLength, kRecNewBitmap, true);
    if (bitmap != nullptr)
        tBitmapFlags(bitmap).SetMode(kBitmapThinPixels);
}

// The set holds one bit per layer, lowest bit first: layer 10 is bit 2 of byte 1. From
// kSummaryLayerLimit layers on the answer is true without a look at the bits, so true means
// "perhaps" there and the caller must not skip anything.
bool tDrawingDocument::AnyVisibleLayerInSet(const std::uint8_t* bits) const {
    const int count = m_layers.GetCount();
    if (count >= kSummaryLayerLimit)
        return true;
    for (int layer = 0; layer < count; ++layer) {
        if (((bits[layer / 8] >> (layer % 8)) & 1) && m_layers.IsVisible(layer))
            return true;
    }
    return false;
}

// Walks the virtual drawings in a ring, starting at the current one: with four drawings and a
// start at 2 the order is 2, 3, 0, 1. The object being built comes last, after the ring is closed.
// The callback gets its object in walk->object and steers the walk through continueCode, which is
// set to 1 before each call.
void tDrawingDocument::ForEachPattern(tPatternCallback callback, tPatternWalk* walk) {
    tVirtualDrawing& vd = *m_drawing;
    walk->document = this;
    walk->drawing = &vd;
    if (!vd.HasWorkingBlock())
        return;
    if (vd.IsChanged())
        vd.SetTouched(true);
    if (vd.StartWalk() != 0)
        return;
    int visits = 0;
    int n = vd.GetCurrentDrawing();
    bool stop = false;
    const bool outline = m_painter != nullptr && cadDebugSwitches().showVirtualDrawings != 0;
    while (!stop) {
        if (n >= vd.GetDrawingCount())
            n = 0;
        if (outline)
            m_painter->OutlineWalkedDrawing(n);
        // Back at a drawing already visited, the round is complete. The test on visits keeps the
        // first drawing from ending the walk before it began. The object being built is handed
        // over here, so a walk that is stopped early does not reach it.
        if (visits > 0 && vd.GetEntry(n).visited) {
            vd.DropEmptyDrawings();
            m_view.UpdateFromClient();
            if (walk->changeableOnly)
                vd.SelectChangeableDrawing();
            vd.CheckTopElement();
            walk->object = vd.CurrentObject();
            walk->continueCode = 1;
            callback(walk);
            vd.PurgePattern(vd.CurrentObject());
            break;
        }
        m_view.UpdateFromClient();
        vd.setclip(n);
        int loaded = vd.throw_and_load(n, visits, *walk);
        // Zero passes over this drawing, yet it counts as a visit so that the ring can close; a
        // negative result ends the whole walk.
        if (loaded == 0) {
            ++visits;
            ++n;
            continue;
        }
        if (loaded < 0) {
            if (outline)
                m_painter->EndWalkOutlines();
            return;
        }
        vd.Purge();
        vd.CheckTopPattern();
        for (std::uint8_t* p = vd.FirstObject(); p >= vd.FirstObject() && p < vd.TopOfObjects();) {
            walk->object = p;
            walk->continueCode = 1;
            callback(walk);
            // Either a callback's -1 or a break by the user ends the walk, but the Purge below
            // still runs for the drawing in memory.
            if (walk->continueCode == -1 || m_prompts->CheckUserBreak()) {
                stop = true;
                break;
            }
            int resync = vd.ResyncWalk(n, p);
            // The walk steps over the object only if the callback left the code at 1 and no resync
            // took place. Otherwise the loop goes on from p as it stands after ResyncWalk, and
            // adding a length here could skip an object.
            if (walk->continueCode == 1 && resync != 1) {
                std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
                // A step of zero bytes would visit the same object forever.
                if (length == 0)
                    break;  // reported by the top check
                p += length;
            }
        }
        vd.Purge();
        ++visits;
        ++n;
    }
    if (outline)
        m_painter->EndWalkOutlines();
    m_view.UpdateFromClient();
}

// Collects all that the mapping depends on, so that several points can be mapped from one reading
// of the defaults. The origin switch works in reverse: a stored 0 means that the origin applies.
// The magnification is that of the layer in m_drawLayer, so a map is out of date once that
// changes.
tDrawingDocument::tWorldToDrawingMap tDrawingDocument::WorldToDrawingMap() const {
    const std::uint8_t* dd = m_state->GetDrawingDefaults();
    return {cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0,
            cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kReverse) != 0,
            cadGet<double>(dd, DrawingDefaultsLayout::kOriginX),
            cadGet<double>(dd, DrawingDefaultsLayout::kOriginY),
            cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor),
            cadGet<double>(dd, DrawingDefaultsLayout::kScale),
            m_layers.MagX(m_drawLayer),
            m_layers.MagY(m_drawLayer)};
}

void tDrawingDocument::WorldToDrawing(double& x, double& y) const {
    WorldToDrawingMap().Map(x, y);
}

void tDrawingDocument::WorldToDrawing(double& x1, double& y1, double& x2, double& y2) const {
    const tWorldToDrawingMap map = WorldToDrawingMap();
    map.Map(x1, y1);
    map.Map(x2, y2);
}

// Takes off the scale first and applies the origin afterwards, since the origin is in world units.
// With scale 50, factor and magnification 1 and an origin of 100, a drawing x of 2 becomes 100 and
// then 200; with the reverse switch set it becomes 100 - 100 = 0.
void tDrawingDocument::DrawingToWorld(double& x, double& y) const {
    const std::uint8_t* dd = m_state->GetDrawingDefaults();
    double factor = cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor);
    double scale = cadGet<double>(dd, DrawingDefaultsLayout::kScale);
    x = x * scale / (factor * m_layers.MagX(m_drawLayer));
    y = y * scale / (factor * m_layers.MagY(m_drawLayer));
    if (cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kOriginSwitch) == 0) {
        double ox = cadGet<double>(dd, DrawingDefaultsLayout::kOriginX);
        double oy = cadGet<double>(dd, DrawingDefaultsLayout::kOriginY);
        bool reverse = cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kReverse) != 0;
        x = reverse ? ox - x : x + ox;
        y = reverse ? oy - y : y + oy;
    }
}

// The origin plays no part in a length. The X magnification serves for every direction, as a bare
// length does not tell its own.
double tDrawingDocument::DrawingToWorldLength(double length) const {
    const std::uint8_t* dd = m_state->GetDrawingDefaults();
    double factor = cadGet<double>(dd, DrawingDefaultsLayout::kUnitsFactor);
    double scale = cadGet<double>(dd, DrawingDefaultsLayout::kScale);
    return length * scale / (factor * m_layers.MagX(m_drawLayer));
}

std::string tDrawingDocument::FormatDistance(double drawingLength) const {
    return cadFormatDistance(cadValueFormatOf(*m_state), DrawingToWorldLength(drawingLength));
}

// The redo list is emptied, while the undo list gets an entry of length zero. Count and stop flag
// start again from zero, so recording resumes even after a step that had grown too large.
void tDrawingDocument::ClearUndo() {
    m_undoStack.redo.Clear();
    m_undoStack.undo.Push(0, nullptr);
    m_undoStack.entryCount = 0;
    m_undoStack.stopped = 0;
}

void tDrawingDocument::PushUndo(const std::uint8_t* object) {
    std::int32_t length = tPatternHeader(const_cast<std::uint8_t*>(object)).GetObjectLength();
    // An object whose length cannot be right is left out before anything is counted or marked as
    // changed.
    if (length < kPatternHeaderLength || length > cadMaxPatternSize)
        return;
    tUndoStack& stack = m_undoStack;
    // Set ahead of the limits below: the drawing has changed even when the step can no longer be
    // undone.
    m_dataDirty = true;
    ++stack.entryCount;
    if (stack.entryCount > kUndoStepLimit && stack.stopped == 0) {
        // Too large a step to undo: it and everything before it go.
        stack.stopped = 1;
        stack.undo.Clear();
    } else if (stack.stopped == 0 && stack.undo.Push(length, object) != 0) {
        // A failed push is treated like too large a step, because a step with a gap could not be
        // restored whole. While stopped is 1, further objects are counted but not stored.
        stack.undo.Clear();
        stack.stopped = 1;
    }
}

// The newest step is copied again only when the list's generation has moved on. The reference
// points to a member, so its contents may be replaced by a later call.
const std::vector<std::vector<std::uint8_t>>& tDrawingDocument::GetUndo() const {
    if (m_undoViewGeneration != m_undoStack.undo.Generation()) {
        m_undoView = m_undoStack.undo.NewestStep();
        m_undoViewGeneration = m_undoStack.undo.Generation();
    }
    return m_undoView;
}

// Writes the visible and clipped flags into the object itself, and moves an object with an
// impossible layer index to layer 0, so the caller's record may change.
void tDrawingDocument::CheckPatternLayer(std::uint8_t* object) {
    tPatternHeader h(object);
    int layer = h.GetLayer();
    if (layer < 0 || layer >= m_layers.GetCount()) {
        cadReport(tNoticeKind::Warning,
                  "Pattern layer index %d out of range, assuming first layer\nDrawing Repair is required",
                  layer);
        h.SetLayer(0);
        layer = 0;
    }
    const double minX = h.Get(PatternLayout::kMinX), minY = h.Get(PatternLayout::kMinY);
    const double maxX = h.Get(PatternLayout::kMaxX), maxY = h.Get(PatternLayout::kMaxY);
    double v[4];
    m_view.WorldClip().CopyTo(v);
    // Edges that touch count as meeting. For a window from 0 to 10, a box from 8 to 12 meets it
    // without being inside and is marked both visible and clipped; a box from 11 to 12 is not
    // visible.
    const bool meets = !(maxX < v[0] || maxY < v[1] || minX > v[2] || minY > v[3]);
    const bool inside = minX >= v[0] && minY >= v[1] && maxX <= v[2] && maxY <= v[3];
    // Objects of state 9 are hidden; block members show whatever their layer.
    const bool shown =
        m_drawingBlockMembers || (object[PatternLayout::kObjectType] != 9 && m_layers.IsVisible(layer));
    h.Flags().SetVisible(shown && meets);
    h.Flags().SetClipped(!inside);
}

void tDrawingDocument::DrawObject(std::uint8_t* object) {
    CheckPatternLayer(object);
    if (m_painter && tPatternHeader(object).Flags().IsVisible())
        m_painter->DrawObject(object, false);
}

// Follows the same visibility test as DrawObject, made afresh: an object whose layer has been
// hidden in the meantime is not erased by this call.
void tDrawingDocument::EraseObject(std::uint8_t* object) {
    CheckPatternLayer(object);
    if (m_painter && tPatternHeader(object).Flags().IsVisible())
        m_painter->DrawObject(object, true);
}

void tDrawingDocument::DrawElement(std::uint8_t* element, bool erase) {
    if (m_painter)
        m_painter->DrawElement(element, erase);
}

// Covers the objects loaded at the moment and loads no others; a length of zero ends the loop.
void tDrawingDocument::DrawDrawingInMemory(bool erase) {
    tVirtualDrawing& vd = *m_drawing;
    for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();) {
        std::int32_t length = cadCheckedObjectLength(p, vd.TopOfObjects());
        if (length == 0)
            break;
        erase ? EraseObject(p) : DrawObject(p);
        p += length;
    }
}

void tDrawingDocument::UpdateObjectExtents(std::uint8_t* object) {
    tPatternHeader h(object);
    if (!h.IsPatternHeader()) {
        cadReport(tNoticeKind::Error, "Patmaxmin of non object");
        return;
    }
    // Objects of other types keep the extents they have stored.
    if (h.GetObjectType() != 0 && h.GetObjectType() != 11)
        return;
    // Has to come before the box is read from the object: widening can only enlarge a box, so old
    // extents would never shrink.
    h.SetEmptyExtents();
    // Widened in a box of its own and stored once: a million elements are measured on every store.
    tExtentsBox box = cadObjectBox(object);
    cadForEachElement(object, [&](std::uint8_t* e) {
        cadWidenBoxByElement(this, box, e);
        return true;
    });
    cadSetObjectBox(object, box);
}

std::uint8_t* tDrawingDocument::AddElement(int type) {
    std::uint8_t* prototype = GetPrototype(type);
    return prototype ? AddRecord(prototype) : nullptr;
}

// Appends to the object being built and returns the stored copy, or null when the append fails.
// The pointer to the current object must be fetched again after addpat, which is why it is read
// anew at each stage.
std::uint8_t* tDrawingDocument::AddRecord(const std::uint8_t* record) {
    tVirtualDrawing& vd = *m_drawing;
    std::int32_t length = cadRecordLength(record);
    tPatternHeader current(vd.CurrentObject());
    // A sum exactly kElementRoom below the maximum still fits; one byte more starts a new object.
    if (current.GetObjectLength() + length > cadMaxPatternSize - kElementRoom) {
        std::uint8_t header[kPatternHeaderLength];
        // The new object continues the old one: it takes over the whole header except for the
        // sequence number addpat gave it, and starts with no elements and empty extents.
        std::memcpy(header, vd.CurrentObject(), kPatternHeaderLength);
        vd.addpat("_");
        std::int32_t sequence = tPatternHeader(vd.CurrentObject()).GetSequence();
        std::memcpy(vd.CurrentObject(), header, kPatternHeaderLength);
        tPatternHeader next(vd.CurrentObject());
        next.SetObjectLength(kPatternHeaderLength);
        next.SetSequence(sequence);
        next.SetEmptyExtents();
    }
    std::uint8_t* element = vd.AppendElement(record);
    if (!element)
        return nullptr;
    tPatternHeader object(vd.CurrentObject());
    // The length grows after the append has succeeded, so a failure does not leave the object
    // claiming bytes it does not hold.
    object.SetObjectLength(object.GetObjectLength() + length);
    if (m_keyNumbering)
        tRecordHeader(element).SetKey(m_nextKey++);
    // While a load mark is set, new elements arrive selected. The object's mark takes the low 8
    // bits, so a mark of 257 would be stored there as 1.
    if (std::uint16_t mark = vd.GetLoadMark()) {
        tRecordFlags(element).SetSelection(mark);
        object.SetMark(static_cast<std::uint8_t>(mark));
    }
    cadExtendObjectExtents(this, vd.CurrentObject(), element);
    return element;
}
