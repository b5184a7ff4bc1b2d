#pragma once
// The settings of banks on the site (project [Plan] Banks): pens, line
// types, the bank points' surface and the slope ticks of the bank symbol.
// One set is current; the bank passes load it at their start, and a caller
// drawing a short piece may change the tick count and restore it after.

struct SiteBankSettings {
    int pen = 1;      // 0: no bank pass or export; long ticks, end ticks, node lines to bank line points
    int surface = 3;  // of the bank points (low byte of the surface word)
    double shortShare = 0.66;  // a short tick's share of the full tick
    int ticks = 2;             // tick intervals per piece, even
    int shortPen = 1;
    int referencePen = 1;  // reference line, node lines to side points; highlights a string's parent
    int lowPen = 1;        // bank line where the reference line lies below it
    int lowLineType = 1;
    int highLineType = 1;  // bank line where the reference line lies at or above it
    int highPen = 1;
    double minLength = 5;  // pieces shorter than this get half the ticks
};

// Reads [Plan] Banks into the current settings (a missing field takes its
// default; pens 5 to 7 default to the first; an odd tick count is raised by
// one, a large one bounded; the short share is kept within the full tick).
void dbfLoadBankSettings();
SiteBankSettings& dbfBankSettings();
