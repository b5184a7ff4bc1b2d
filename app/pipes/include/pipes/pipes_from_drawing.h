#pragma once
// Pipes from a drawing: each line of one layer of the current CAD window
// becomes a row of the pipe sheet with its two ends' coordinates, and the
// text less than one unit from an end becomes that end's invert level. The
// rows land in the sheet only; the user saves them from there.

#include <functional>

class CCadWindow;
class CSpreadFrame;

struct PipesFromDrawingOptions {
    int layer = -1;
    bool coordinates = true;
    bool inverts = true;
};

// The layer's lines as rows named "Pipe <row>" after the last row holding
// data (makeRoomFor grows the sheet before a row is written), then the
// level texts at the ends of every row. False, with the user told and
// nothing written, when coordinates are asked for and the layer is empty.
bool pipesFromDrawingIntoRows(CCadWindow& window, CSpreadFrame& sheet, const PipesFromDrawingOptions& options,
                              const std::function<void(int row)>& makeRoomFor);
