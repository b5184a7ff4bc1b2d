#pragma once
// The fly-through path: control points clicked in the CAD window or taken
// from a road's chainages, turned frame by frame into the project's fly path
// file, which the 3D view plays. Plan positions are survey x and y; the CAD
// window's world points are (survey y, survey x).

#include <functional>
#include <memory>

#include "fly_element.h"

struct View3DSettings;

// A leg of the route as it is made, shown by the window side.
using FlyPathLeg = std::function<void(const FlyElement& from, const FlyElement& to)>;
// A Yes/No question the window side asks; true for Yes.
using FlyPathQuestion = std::function<bool(const char* question)>;

// The route's control points, from the command's start until the file is
// written; a list an unfinished run left is replaced at the next start.
std::unique_ptr<UI_LIST>& terrainFlyPathList();

// The command after the surface dialog: a fresh list, then the picking hook,
// or the road's control points and the file.
void terrain3DPathBegin();

// Appends a clicked point to the list: a level of 0 is taken from the ground
// or, where none is found, asked; previous and distance move on to it. False
// when the height was asked and cancelled.
bool terrain3DPathAddPoint(double x, double y, double level, FlyElement*& previous, double& distance);

// The road's chainages as control points, with one more 0.5 beyond the last,
// each leg handed to showLeg as it is made; false when there is no route to
// write: fewer than two chainages (told) or a height asked and cancelled.
bool terrain3DPathFromRoad(const FlyPathLeg& showLeg);

// Writes the fly path file from the list and frees the list; a route of very
// many frames is written only when agree answers Yes.
void terrain3DPathWrite(const FlyPathQuestion& agree);

// The ground level at a plan position: the base surface's, or the working
// surface's where the dual flag is on and it has one; 0 where none is found.
double terrain3DPathGroundLevel(double x, double y);
// The point looked at from a frame at (x, y) of the segment starting at
// from: the view radius further along the route, extended straight past its
// end; its level the ground's plus the eye height.
void terrain3DPathTarget(const FlyElement& from, double x, double y, double target[3]);
