#pragma once
// The calls through which the road and terrain libraries open, drive and
// close the road window without touching its classes. Each first checks the
// library's one road window and does nothing (or returns what is said) when
// there is none. User-interface thread only.

#include "core/geometry_records.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/info_bar_data.h"
#include "database/roadwindow/road_wnd.h"

class CDC;

// --- starting and ending a view ---------------------------------------------
// Starts a view on rect (null only swaps the hook) for the hook, with the
// exaggeration of ratioKey and, when legend is set, its legend; the window is
// made first when there is none (0 when that fails). show: the information
// bar's show command (SW_SHOW for the vertical-alignment editor).
int dbfRoadInitView(_bsRECT* rect, int equations, CRoadWnd::tEventHook hook, const char* ratioKey, int legend,
                    int show);
// As dbfRoadInitView on a rect, for a picture that clears the window and
// draws itself at once: the window is not cleared for it beforehand.
int dbfRoadInitPicture(_bsRECT* rect, int equations, const char* ratioKey, int legend, int show);
// As dbfRoadInitView, asking the user for the limits first.
int dbfRoadUserInit(double first, double second, double third, double fourth, int equations,
                    CRoadWnd::tEventHook hook, int show);
// A view in layout mode (no exaggeration, grid or fixed grade).
int dbfRoadLayoutInit(_bsRECT* rect, CRoadWnd::tEventHook hook, int show);
// dbfCloseRoadWindow (road_window_host.h) ends the view (empty prompt, the
// hook told and removed); with [Global] RoadWindow 1 the empty window stays,
// else its frame is destroyed.
// The library forgets the road window (destroyed, or its frame closed for good).
void dbfRoadWindowClosed();
// The window's busy flag; 1 without a window.
int dbfIsRoadBusyInit();

// --- view and drawing -----------------------------------------------------------
void dbfRoadGetViewLimits(_bsRECT& rect);
void dbfRoadGetRedrawLimits(_bsRECT& rect);
void dbfRoadSetRedrawLimits();
void dbfRoadSetDrawMode(int rop);
void dbfRoadPlotLine(int pen, int width, double x1, double y1, double x2, double y2, int style);
void dbfRoadPlotArc(int pen, int width, double cx, double cy, double sx, double sy, double ex, double ey,
                    int style);
void dbfRoadPlotSection(int pen, XSECTION& section, double shift, int ticks, int bold);
void dbfRoadPlotLongSection(int pen, LongSection* section, double shift, int ticks, int bold);
void dbfRoadPlotText(char* text, double x, double y, double size, double widthFactor, double angle, int pen,
                     int origin);
// (0, 0) without a window.
CPoint dbfRoadWindowCoords(double x, double y);
void dbfRoadDrawLine(int pen, int width, CPoint from, CPoint to, int style);
void dbfRoadClearView();
void dbfRoadRedraw();
void dbfRoadRefresh();
void dbfRoadZoom(_bsRECT rect);
// Focus to the window, cursor to p, then the view centred on it.
void dbfRoadPan(PNT_2D_record p);

// --- cursor, texts and commands -------------------------------------------------
void dbfRoadSetCursorPos(PNT_2D_record p);
void dbfRoadGetCursorPos(PNT_2D_record& p);
void dbfRoadSetCursorPosSlope(PNT_2D_record p, double slope);
void dbfRoadResetSlope();
void dbfRoadDisplayPrompt(char* text);
void dbfRoadDisplayStatus(char* text);
void dbfRoadDisplaySnap(char* text);
void dbfRoadDisplayCoords(double x, double y);
void dbfRoadDisplayActive(int a, int b);
void dbfRoadDisplayActiveSide(char* text);
void dbfRoadSendKey(short code);
// The toolbar keeps no pressed state: these do nothing.
void dbfRoadPressInsertButton();
void dbfRoadPressEditButton();
void dbfRoadPressDeleteButton();
void dbfRoadPressMoveButton();
void dbfRoadNoButtonPressed();

// --- frame, legends and printing -------------------------------------------------
// The toolbar's buttons off and on (the road frame's flag). The legend bar:
// dbfRoadGetLegendBarPtr (database_app.h).
void dbfRoadDisableButtons();
void dbfRoadEnableButtons();
// The road frame becomes the active child, the window gets the focus.
void dbfRoadSetFocus();
void dbfRoadSetSecLegend();
void dbfRoadSetVerLegend();
void dbfRoadSetEdgeLegend();
void dbfRoadSetPipeLegend();
// The information bar's fields (nothing without a road frame).
void dbfUpdateVerInfoBar(SInfoBarData* data);
void dbfRoadStartPrinting(CDC* printer, RECT printable);
void dbfRoadStopPrinting();
