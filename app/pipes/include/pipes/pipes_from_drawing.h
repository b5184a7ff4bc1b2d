#pragma once
// Pipes from a drawing: each line of one layer of the current CAD window
// becomes a row of the pipe sheet with its two ends' coordinates, and the
// text less than one unit from an end becomes that end's invert level. The
// rows land in the sheet only; the user saves them from there.

class CCadWindow;
class CPipeDbSpread;

struct PipesFromDrawingOptions {
    int layer = -1;
    bool coordinates = true;
    bool inverts = true;
};

// The layer's lines as rows named "Pipe <row>" after the last row holding
// data (the sheet grown as they come), then the level texts at the ends of
// every row. False, with the user told and nothing written, when
// coordinates are asked for and the layer is empty.
bool pipesFromDrawingIntoRows(CCadWindow& window, CPipeDbSpread& sheet, const PipesFromDrawingOptions& options);

// The IMPORTPIPEDDRG command on the open sheet: refused while it shows no
// database, else the options asked for and the rows written on the
// current CAD window's drawing.
void ImportPipesFromDrawing(CPipeDbSpread* sheet);
// The IMPORTPIPEDDRG command: the sheet opened first when it is not.
void ImportPipeDrgCommand();
