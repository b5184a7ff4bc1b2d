#pragma once
// The drag handles of a window's selection: nine frame handles round the
// selection extents (eight that scale, one that rotates) and point handles on
// the defining points of the selected elements, with references to those
// elements. Elements are referenced by drawing and offsets, not pointers,
// because the object walk swaps drawings through memory; references hold
// while objects are not rewritten (the list is rebuilt after every change).

#include <array>
#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tCadView;
class tDrawingDocument;

// Handle kinds: a point handle (2 is what a hit on a selected one reports),
// the rotate handle and the scale handles 4 to 12 (there is no 8).
inline constexpr int kHandlePoint = 1;
inline constexpr int kHandleSelectedPoint = 2;
inline constexpr int kHandleRotate = 3;
inline constexpr int kHandleScaleFirst = 4;
inline constexpr int kHandleScaleLast = 12;

inline constexpr int kHandleSlots = 209;
inline constexpr int kFrameHandleSlots = 9;  // slots 0 to 8; point handles start at 9
inline constexpr int kMaxElementRefs = 1000;
inline constexpr int kPointHandleSize = 9;  // pixels
// No element gets point handles once the list holds this many entries, and
// no handle is added once it holds kHandleLimit.
inline constexpr int kPointHandleLimit = 199;
inline constexpr int kHandleLimit = 208;
// The x of a handle where drawing stops.
inline constexpr double kHandleEndMarker = 9.9e100;

struct CAD_EXPORT tHandle {
    double x = 0, y = 0;        // drawing units
    std::int16_t selected = 0;  // a point handle chosen for dragging
    std::int16_t size = 0;      // box size in pixels
    std::int32_t kind = 0;
    std::int16_t reference = 0;  // the element reference of a point handle
    std::int16_t point = 0;      // the element's point it stands on, from 1

    // The point lies within half the box (drawing units) in x and in y.
    bool Hit(double px, double py, double halfSize) const;
};

// An element of the selection: its virtual drawing (-1 for the current
// object), its object's offset from that drawing's start in memory (0 for
// the current object) and its own offset from its object, with a copy while
// it is dragged.
class CAD_EXPORT tElementRef {
public:
    void Set(tDrawingDocument& document, std::uint8_t* object, std::uint8_t* element);
    // Bring the referenced drawing into memory and give the object or element;
    // null when the drawing cannot be loaded.
    std::uint8_t* GetObject(tDrawingDocument& document) const;
    std::uint8_t* GetElement(tDrawingDocument& document) const;
    // A zero-filled block of the element's length plus 4 bytes holding a copy
    // of it; false (and no copy) when memory runs out.
    bool SaveCopy(tDrawingDocument& document);
    bool HasCopy() const { return !m_copy.empty(); }
    std::uint8_t* Copy() { return m_copy.empty() ? nullptr : m_copy.data(); }
    void FreeCopy();

    int drawing = -1;
    std::int32_t objectOffset = 0;
    std::int32_t elementOffset = 0;

private:
    std::vector<std::uint8_t> m_copy;
};

class CAD_EXPORT tHandleList {
public:
    // Allocates the reference table; without memory the "Low on Memory" box
    // tells so and the list builds no handles.
    tHandleList();

    // Count and frame count back to 0 (the entries stay as they were).
    void Reset();
    // The next entry of the list (null once it holds kHandleLimit).
    tHandle* AddHandle(double x, double y, int kind, int size);
    // Handle n from 1; null when n exceeds the count.
    tHandle* GetHandle(int n);
    tHandle& Entry(int slot) { return m_entries[static_cast<std::size_t>(slot)]; }
    int GetEnabled() const { return enabled; }
    void SetEnabled(int value) { enabled = static_cast<std::int16_t>(value); }
    bool HasTable() const { return m_tableAllocated; }
    // The next element reference, or null when the table is full.
    tElementRef* AddReference();
    tElementRef& Reference(int n) { return m_references[static_cast<std::size_t>(n)]; }
    int ReferenceCount() const { return static_cast<int>(m_references.size()); }
    void ClearReferences();
    // The point handles are active (node mode) rather than the frame handles.
    bool PointsActive() const { return nodeMode != 0; }

    std::int16_t count = 0;       // entries in use
    std::int16_t frameCount = 0;  // frame handles added
    std::int16_t shown = 0;       // the handles are on the screen
    std::int16_t enabled = 1;     // the window uses handles
    std::int16_t nodeMode = 0;    // the point handles are active
    tCadView* window = nullptr;   // whose view the handles are drawn on

private:
    std::array<tHandle, kHandleSlots> m_entries{};
    std::vector<tElementRef> m_references;
    bool m_tableAllocated = false;
};
