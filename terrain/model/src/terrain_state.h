#pragma once
// What every terrain command shares: the windows handed over at start-up and
// the settings read then.

#include "core/geometry_records.h"
#include "platform/win/array.h"
#include "platform/win/windefs.h"

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;

struct TerrainState {
    CMDIFrameWnd* frame = nullptr;
    CCadWindow* cad = nullptr;
    COutputWnd* output = nullptr;
    int defaultPen = 0;
    int toolTips = 1;

    // The user's toggles: reported as off while no database is open, but kept
    // for when one is opened again. Never stored in a settings file.
    int snapMode = 0;
    int autoInterp = 0;
    // Where new points take their heights from while auto interpolation is on.
    unsigned short interpSurface = 1;
    double interpDistance = 100.0;

    int escapeFlag = 0;
    CArray<PNT_2D_record> planPoints;
};

TerrainState& terrainState();
// The main frame's window, which the library's messages are shown over; null
// before start-up.
HWND terrainMainWindow();

// The Escape latch the string commands' long operations poll through
// dbfCheckEscape: once Escape was pressed it stays set until the next
// command's opening clears it.
int& terrainEscapeFlag();
// The plan points the string commands draw and edit with; each command
// empties it before use, as it holds what the last one left.
CArray<PNT_2D_record>& terrainPlanPoints();

// The opening every command runs: ends the CAD function in progress and
// clears the abort flag; false when a database is needed and none is open.
// Then it resets the command's family (familyInit) and clears the family's
// Escape latch, so each command starts from its family's start values.
bool terrainCommandOpening(bool needsDatabase, void (*familyInit)() = nullptr, int* escapeLatch = nullptr);
