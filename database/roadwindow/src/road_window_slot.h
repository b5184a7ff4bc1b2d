#pragma once
// Inside the layer: the library's one road window and its frame, and the end
// of a view the road code below asks for through its host.

class CRoadFrame;
class CRoadWnd;

// Forgets the road window when it is this one.
void ForgetRoadWnd(const CRoadWnd* road);
// The frame of the library's road window, null while there is none.
CRoadFrame* RoadFrameWnd();
// Ends the view: with [Global] RoadWindow 1 the empty window stays, else it
// goes with its frame.
void CloseRoadWindowView();
