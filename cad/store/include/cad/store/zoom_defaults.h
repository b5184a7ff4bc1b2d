#pragma once
// The zoom-defaults record of a drawing (settings record 32, 494 bytes): the
// ring of the last ten views the window showed and the ten stored zoom
// views, each a centre and a width in drawing units (the height follows the
// window's aspect). It travels with the drawing through its file.

#include <cstdint>

#include "cad/base/cad_export.h"
#include "cad/store/byte_io.h"
#include "cad/store/record_types.h"

class tDrawingDocument;

struct ZoomDefaultsLayout {
    static constexpr std::int32_t kCurrentSlot = 10;  // int16: the slot the next push fills
    static constexpr std::int32_t kHighestSlot = 12;  // int16: the highest slot filled so far
    static constexpr std::int32_t kHistory = 14;      // 10 x (centre x, centre y, width)
    static constexpr std::int32_t kViews = 254;       // 10 x (centre x, centre y, width)
    static constexpr std::int32_t kEntrySize = 24;
};
static_assert(ZoomDefaultsLayout::kHistory + 10 * ZoomDefaultsLayout::kEntrySize ==
              ZoomDefaultsLayout::kViews);
static_assert(ZoomDefaultsLayout::kViews + 10 * ZoomDefaultsLayout::kEntrySize == kZoomDefaultsLength);

inline constexpr int kZoomSlots = 10;
// An entry whose width is this or less holds no view.
inline constexpr double kNoViewWidth = 1e-6;

struct tZoomEntry {
    double x = 0, y = 0, width = 0;
    bool HoldsView() const { return width > kNoViewWidth; }
};

// View over the record; slot and view numbers are 0 to 9.
class CAD_EXPORT tZoomDefaults {
public:
    explicit tZoomDefaults(std::uint8_t* record) : m_r(record) {}
    explicit tZoomDefaults(tDrawingDocument& document);

    int CurrentSlot() const { return cadGet<std::int16_t>(m_r, ZoomDefaultsLayout::kCurrentSlot); }
    void SetCurrentSlot(int slot) {
        cadPut(m_r, ZoomDefaultsLayout::kCurrentSlot, static_cast<std::int16_t>(slot));
    }
    int HighestSlot() const { return cadGet<std::int16_t>(m_r, ZoomDefaultsLayout::kHighestSlot); }
    void SetHighestSlot(int slot) {
        cadPut(m_r, ZoomDefaultsLayout::kHighestSlot, static_cast<std::int16_t>(slot));
    }
    tZoomEntry History(int slot) const { return Entry(ZoomDefaultsLayout::kHistory, slot); }
    void SetHistory(int slot, const tZoomEntry& entry) {
        SetEntry(ZoomDefaultsLayout::kHistory, slot, entry);
    }
    tZoomEntry View(int n) const { return Entry(ZoomDefaultsLayout::kViews, n); }
    void SetView(int n, const tZoomEntry& entry) { SetEntry(ZoomDefaultsLayout::kViews, n, entry); }
    // True when the ring holds a view to go back to: a slot above 0 was
    // filled, or slot 0 holds one.
    bool HistoryHoldsView() const { return HighestSlot() != 0 || History(0).HoldsView(); }
    std::uint8_t* Record() { return m_r; }

private:
    tZoomEntry Entry(std::int32_t base, int n) const;
    void SetEntry(std::int32_t base, int n, const tZoomEntry& entry);

    std::uint8_t* m_r;
};

// Stores the view port's current view (centre and window width) in the
// current slot of the ring, raises the highest slot to it and moves the
// current slot on (after 9 comes 0).
CAD_EXPORT void cadPushZoomHistory(tDrawingDocument& document);
// The ten default zoom views from the view port's extents rectangle E: view 0
// the whole of it, views 1 to 9 its thirds, by columns from the left and rows
// from the bottom (view 1 bottom left, 3 top left, 9 top right).
CAD_EXPORT void cadSaveZoom(tDrawingDocument& document);
// Clears the record (length 494, type 32, an empty ring), then the default views.
CAD_EXPORT void cadResetZoomDefaults(tDrawingDocument& document);
