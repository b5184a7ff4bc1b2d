#pragma once
// What the conversions of one export share: the engine, the writer, the
// target block, the selected-only switch (elements of mark 1 only), the view twist, the sign of the
// coordinates (-1 for the negated southern-hemisphere mode) and the
// report-errors flag; progress and the user's break.

#include <cstdint>
#include <map>
#include <string>

#include "platform/dwg/dxf_writer.h"

class tDrawingDocument;

struct tDwgExportContext {
    tDrawingDocument& engine;
    OdDxfWriter& writer;
    int block = 0;
    bool selectedOnly = false;
    double twist = 0;
    double sign = 1;
    // The world is the drawing turned half about (a southern-hemisphere
    // drawing written as it is): directions taken in the drawing turn by 180.
    bool reversed = false;
    bool* reportErrors = nullptr;
    std::string layer = "0";
    std::int32_t sequence = 0;  // of the object being converted
    // Elements seen and in total, for progress (no progress without a total).
    std::int64_t seen = 0, total = 0;
    bool stopped = false;  // the user broke off the walk
    // Native block name to the writer's block.
    std::map<std::string, int> blocks{};

    OdGePoint3d World(double x, double y) const;
    double Length(double length) const;
    // The common settings of an element: colour of its pen, its line type and width, the object's layer.
    OdDxfStyle Style(std::int64_t pen, int lineType, double width) const;
};

// Every object of the drawing (the walk callback's work), and one object.
void cadExportObjects(tDwgExportContext& c);
void cadExportObject(tDwgExportContext& c, std::uint8_t* object);
