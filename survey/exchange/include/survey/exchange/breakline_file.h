#pragma once
// The import pass of a breakline file: its points onto the destination
// surface, consecutive points of one break line joined by break lines. A
// marker column tells the lines apart: as long as no marker has followed an
// equal one, every point joins the one before except where a marker follows
// a marker 0 (so running numbers make one line); from the first repeat on,
// every change of marker starts a new line.

#include "survey/exchange/ascii_layout.h"

class BreaklineMarkers {
public:
    // The marker of the next point: true when the point starts a new line.
    bool StartsLine(int marker);

private:
    int m_previous = 0;
    bool m_repeated = false;
};

// The lines of the file at path read with the breakline layout (empty
// lines and points of zeros passed over), each point given the import's
// destination surface and added, joined to the point before as the markers
// say; the bar against count, Escape polled after every line. A point the
// database refuses ends the pass with "Error adding point to database";
// what was added stays. False when the file cannot be opened.
bool AddBreaklineFile(const ASCII_LAYOUT& layout, const char* path, long count);
