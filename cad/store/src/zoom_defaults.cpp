/*
 * Keeps a ring of recent views and a set of preset views in the document's zoom record.
 * tZoomDefaults works on the prototype record itself, so what the functions below set lands in the
 * document at once. A reset clears the record and then lets cadSaveZoom fill the presets from the
 * extents.
 */
#include "cad/store/zoom_defaults.h"

#include <cstring>

#include "cad/store/drawing_document.h"
#include "cad/store/record_header.h"

tZoomDefaults::tZoomDefaults(tDrawingDocument& document) : m_r(document.GetPrototype(kRecZoomDefaults)) {}

// An entry is three doubles in a row: x, y and width at offsets 0, 8 and 16. The index is not
// checked here.
tZoomEntry tZoomDefaults::Entry(std::int32_t base, int n) const {
    const std::int32_t at = base + n * ZoomDefaultsLayout::kEntrySize;
    return {cadGet<double>(m_r, at), cadGet<double>(m_r, at + 8), cadGet<double>(m_r, at + 16)};
}

void tZoomDefaults::SetEntry(std::int32_t base, int n, const tZoomEntry& entry) {
    const std::int32_t at = base + n * ZoomDefaultsLayout::kEntrySize;
    cadPut(m_r, at, entry.x);
    cadPut(m_r, at + 8, entry.y);
    cadPut(m_r, at + 16, entry.width);
}

void cadPushZoomHistory(tDrawingDocument& document) {
    tZoomDefaults zoom(document);
    const tViewPort& view = document.GetViewPort();
    tZoomEntry entry;
    view.GetWindowSetting(entry.width, entry.x, entry.y);
    // A damaged file's slot number must not write outside the ring.
    int slot = zoom.CurrentSlot();
    if (slot < 0 || slot >= kZoomSlots)
        slot = 0;
    zoom.SetHistory(slot, entry);
    // The highest slot only ever rises, so it still marks the filled part of the ring after the
    // current slot has wrapped to 0.
    if (zoom.HighestSlot() < slot)
        zoom.SetHighestSlot(slot);
    zoom.SetCurrentSlot(slot == kZoomSlots - 1 ? 0 : slot + 1);
}

// View 0 shows the whole extents; the others show cells a third as wide, column by column from the
// left and upwards within each. For n = 5, column and row are both 1, and with left 0 and width 90
// the centre x is 45.
void cadSaveZoom(tDrawingDocument& document) {
    tZoomDefaults zoom(document);
    const CadRect& e = *document.GetViewPort().GetExtentsRect();
    const double width = e.Width(), height = e.Height();
    double cx = 0, cy = 0;
    e.Centre(cx, cy);
    zoom.SetView(0, {cx, cy, width});
    for (int n = 1; n < kZoomSlots; ++n) {
        const int column = (n - 1) / 3, row = (n - 1) % 3;
        zoom.SetView(n,
                     {e.left + (column + 0.5) * width / 3, e.bottom + (row + 0.5) * height / 3, width / 3});
    }
}

void cadResetZoomDefaults(tDrawingDocument& document) {
    std::uint8_t* record = document.GetPrototype(kRecZoomDefaults);
    std::memset(record, 0, kZoomDefaultsLength);
    // The clearing wiped the record's header too, so length and type must be written again.
    cadPut(record, RecordHeaderLayout::kLength, kZoomDefaultsLength);
    cadPut(record, RecordHeaderLayout::kType, static_cast<std::int16_t>(kRecZoomDefaults));
    cadSaveZoom(document);
}
