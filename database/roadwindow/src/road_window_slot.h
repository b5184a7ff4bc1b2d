#pragma once
// Inside the layer: the frame of a road window that goes lets the library
// forget it.

class CRoadWnd;

// Forgets the road window when it is this one.
void ForgetRoadWnd(const CRoadWnd* road);
