#pragma once
// What the main program calls of the road edges.

class UI_LIST;

// ROADSETSUPERDEVELOPMENT: the road's superelevation development method.
void RoadSetSuperDevelopment();
// ROADEDGEREVIEWCONTROL: the edge control data in the report window.
void roadEdgeReviewControl();
// ROADEDGELISTKERBS: the kerbs and edge points stored over a range.
void roadEdgeListKerbs();
// The design sequence's edge step: the edge sheets and the edge view on
// the current road (nothing when run is 0).
void roadEdgeEditStep(int run);
// ROADEDGEADDAUXLANE: an auxiliary lane into the edge sheets.
void AddAuxilaryLane();
// The speed profile's climbing lanes (Coord: 0, start, end) into the edge
// sheets as auxiliary lanes.
void ApplyClimbingLanes(UI_LIST* lanes);
// The superelevation of the road's horizontal curves into the Crossfalls
// sheet through the curve dialog; saveFirst: edited sheets offered for
// saving before.
void roadEdgeSlaveSuper(int saveFirst);
// ROADEDGEGRAPHICALINSERT, ROADEDGEGRAPHICALDELETE, ROADEDGEGRAPHICALEDIT,
// ROADEDGEGRAPHICALMOVE: the edge view's mode for picking control points.
void roadEdgeGraphicalInsert();
void roadEdgeGraphicalDelete();
void roadEdgeGraphicalEdit();
void roadEdgeGraphicalMove();
// The open edge control's design file and template drop lists again, as
// the template paths' runner calls it after OK.
void RefreshEdgeDesignFile();
