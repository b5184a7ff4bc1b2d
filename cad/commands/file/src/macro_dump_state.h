#pragma once
// What the macro dump last wrote (kept across the objects and blocks of one
// dump, so unchanged settings are not written again), and one element's
// writing context.

#include <array>
#include <cstdint>
#include <string>

#include "cad/file/macro_dump.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_types.h"

struct tDumpLineDefinition {
    int lineType = 0;
    std::int32_t pen = 0;
    double width = 0;
    int closed = 0, spline = 0, fillKind = 0;
    std::int32_t fillValues[3] = {};
    bool operator==(const tDumpLineDefinition&) const = default;
};

struct tMacroDumpState {
    std::string parent;
    int layer = -1;
    std::uint16_t lineType = 255;
    std::int32_t pen = -1;
    std::int32_t symbol = -1;
    float width = -1.0f;
    std::array<std::uint8_t, kTextDefaultLength> text;
    bool hasLineDefinition = false;
    tDumpLineDefinition lineDefinition;

    tMacroDumpState() { text.fill(0xFF); }
};

tMacroDumpState& cadMacroDumpState();

struct tElementDump {
    tMacroDumpContext& context;
    tDumpLineWriter& writer;
    tMacroDumpState& state;
    tPatternHeader object;
    std::FILE* File() const { return context.file; }
    tCadEngine& Engine() const { return *context.engine; }
    // A point converted to world coordinates; a failed conversion marks the element bad.
    void Point(const std::uint8_t* e, std::int32_t xOffset, double& x, double& y);
    void Point(double dx, double dy, double& x, double& y);
};

// The lines of one element by its record type.
void cadDumpElement(tElementDump& d, const std::uint8_t* e);
void cadDumpText(tElementDump& d, const std::uint8_t* e);
void cadDumpPolyline(tElementDump& d, const std::uint8_t* e);
