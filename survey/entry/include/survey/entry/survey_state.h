#pragma once
// What the survey library keeps from start-up for all its commands: the
// windows handed over and the settings read then.

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;

struct SurveyState {
    // The parent of every dialog and message box of the library.
    CMDIFrameWnd* frame = nullptr;
    // Where commands end functions, prompt, draw markers and read the
    // drawing's orientation.
    CCadWindow* cad = nullptr;
    // Receives every report.
    COutputWnd* output = nullptr;
    // Pen of temporary markers and construction lines.
    unsigned char defaultPen = 255;
    // Handed to the tooltip switch of every dialog.
    int toolTips = 1;
};

SurveyState& surveyState();
