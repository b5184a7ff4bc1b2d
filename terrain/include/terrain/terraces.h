#pragma once
// Terraces: platforms designed on a work surface of the point database,
// joined to the ground by banks. Every terrace command asks its surfaces,
// shows the work surface's lines and waits for a pick of a terrace point;
// the pick starts the command's work on the terrace it belongs to. Nothing
// happens without a point database.

class CCadWindow;

// TERRAINBANKDELETE: the terrace taken back to its bare perimeter.
void terrainTerraceDeleteBanks();
// TERRAINBANKFIXED: banks at one cut and one fill slope.
void terrainTerraceFixedSlope();
// TERRAINBANKVARIABLE: banks with slopes side by side.
void terrainTerraceVariableSlope();
// TERRAINBANKDRAG: the terrace dragged and turned on the screen.
void terrainTerraceDynamicDrag();
// TERRAINTERRACETOP: bank top points at the terrace level.
void terrainTerraceTop();
// TERRAINTERRACEDELGROUND: the ground points under the terrace deleted.
void terrainTerraceDeleteGround();
// TERRAINTERRACEMERGE: the terrace merged into the ground.
void terrainTerraceMerge();
// TERRAINTERRACEVOLUME: the terrace's cut and fill in the report window.
void terrainTerraceVolume();

// The surfaces asked, the work surface's lines shown and the pick hook
// installed; nothing when the surfaces' dialog is cancelled.
void terrainTerracePickStart();
// The pick's input hook: a release of the left button on a work-surface
// point starts the work.
void terrainTerracePickHook(CCadWindow* cad, short code, double x, double y);
