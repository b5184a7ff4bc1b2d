#pragma once
// The edge listings in the report window: the edge control data point by
// point, and the kerbs and edge points stored in the working surface's
// sections over a range of chainages.

class CEdgeControl;
class COutputWnd;

// Every control point of the current edge control: crossfalls, rounding,
// widths and template, with whether the crossfalls and widths vary or hold
// from one point to the next. Escape ends the list after the current line.
void ListControl();

// The kerbs and edge points of the working surface's sections from the
// road chainage at the range's start to its end (roadModules().edge's level
// layer and range): one pass for a single road, the left and then the right
// carriageway for a dual one. The road's work files are open. A section
// without the edge point a column asks for lists "no edge point" there.
void ListEdgeKerbs(CEdgeControl& control, COutputWnd& listing);
