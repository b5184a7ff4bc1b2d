#pragma once
// What every road command shares: the windows handed over at start-up, the
// settings read then, the prompt text and the exchange run's file and Escape.

#include <string>

#include "platform/win/windefs.h"

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;
class UI_LIST;

struct RoadState {
    CMDIFrameWnd* frame = nullptr;
    CCadWindow* cad = nullptr;
    COutputWnd* output = nullptr;
    int defaultPen = 0;
    int layerPen = 1;
    int kerbPen = 8;
    int toolTips = 1;

    std::string prompt;

    std::string exchangeFile;
    int exchangeEscape = 0;

    // The sight-distance envelopes: made and freed by the horizontal
    // alignment, only started as absent here.
    UI_LIST* leftSight = nullptr;
    UI_LIST* rightSight = nullptr;
};

RoadState& roadState();

// The main frame's window, the owner of the road commands' messages; none
// before start-up.
HWND roadFrameWindow();

// Every exchange import or export starts from no file and no Escape.
void ResetImportExportFile();
