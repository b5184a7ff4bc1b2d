#pragma once
// A list handle's walk over the drawing: every virtual drawing by number, its
// objects in stored order (header, then elements), then the open current
// object, returning the records that pass the filter.

#include <cstdint>

#include "cad/base/cad_rect.h"

class tDrawingDocument;

struct tPrimFilter {
    std::int16_t kind = 0;  // 0 all
    std::int16_t layer = -1;
    std::int16_t visibleOnly = 0;
    CadRect area;  // drawing units, as given
    std::int16_t areaMode = 0;
    std::int16_t selectedOnly = 0;
    bool areaGiven = false;
    std::int32_t identifier = 0;
};

class tPrimList {
public:
    tPrimList(tDrawingDocument& engine, const tPrimFilter& filter) : m_engine(engine), m_filter(filter) {}
    // The next matching record (its object in object), or null when finished.
    std::uint8_t* Next(std::uint8_t*& object);
    std::uint8_t* CurrentRecord() const { return m_record; }

private:
    bool Matches(const std::uint8_t* object, const std::uint8_t* record) const;
    // The record after the walk position; null past the end of everything.
    std::uint8_t* Step();

    tDrawingDocument& m_engine;
    tPrimFilter m_filter;
    int m_drawing = 0;
    std::int32_t m_objectOffset = -1;  // from the first object of the drawing in memory
    std::int32_t m_recordOffset = 0;   // within the object
    bool m_inCurrent = false;
    bool m_finished = false;
    bool m_started = false;
    std::uint8_t* m_record = nullptr;
    std::uint8_t* m_object = nullptr;
};
