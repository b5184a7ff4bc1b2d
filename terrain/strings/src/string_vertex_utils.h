#pragma once
// The small vertex and slope calls every string command shares.

#include <cstdio>

#include "core/geometry_records.h"

class CVertexEle;
class UI_LIST;

// A z of this value leaves a vertex's height as it was.
constexpr double kKeepHeight = 9999.0;

// Copies every field after the list links; nothing when either is missing.
void stringsCopyVertexData(const CVertexEle* from, CVertexEle* to);
// Sets x and y, and z unless it is kKeepHeight.
void stringsSetVertexPoint(double x, double y, double z, CVertexEle* vertex);
// The vertex's position; zeros for a missing vertex.
PNT_3D_record stringsVertexPoint(const CVertexEle* vertex);
// The position and chainage of the vertex at the index (inactive ones
// counted); zeros for a missing list or index.
PNT_3D_record stringsVertexAt(const UI_LIST* vertices, int index, double& chainage);
// The position of the active vertex at exactly the chainage; false when none.
bool stringsPointAtChainage(UI_LIST* vertices, double chainage, PNT_3D_record& point);
// The turn from bearing a to bearing b in [0, 2pi) (b - a with fromAToB,
// else a - b).
double stringsAngleBetween(double a, double b, bool fromAToB);
// Down to the whole millimetre; a value within 10 nm below one counts as it,
// as sums of decimal distances fall that hair short in binary (5 m came out
// 4.999).
double stringsDownToMillimetre(double metres);
// The factor that turns plan distances along an edge into chainage from its
// start. A moved vertex keeps its chainage, so an edge can be longer in plan
// than in chainage: what is put on it as far as the farthest distance would
// then pass the edge's end, and its chainages are given in proportion. A
// ring's closing edge runs on from its start.
double stringsEdgeChainageScale(double fromChainage, double toChainage, double planLength, double farthest);
// The vertex of the named string's parent at exactly the chainage, the
// parent's vertices read into parentVertices; null when there is none.
CVertexEle* stringsParentVertexAt(const char* name, FILE* file, double chainage, UI_LIST& parentVertices);
// Destroys an owned vertex list and clears its owner's pointer.
void stringsFreeList(UI_LIST*& owned);

// Gives every active vertex from the first index to the second (forward or
// backward, wrapping at the list's ends), the second included, the settings'
// cut and fill slopes; returns 1.
int stringsSetRangeSlopes(int first, int second, UI_LIST* vertices, bool forward);
// Gives the vertex the slopes of the first active vertex of the list at or
// beyond its chainage; kKeepHeight for both when there is none.
void stringsSlopesAtChainage(CVertexEle* vertex, const UI_LIST* vertices);
// The same for many vertices of one list that is left unchanged meanwhile:
// vertices asked in rising chainage go on from the last one found instead of
// walking the list again.
class CSlopesAtChainage {
public:
    explicit CSlopesAtChainage(const UI_LIST* vertices) : m_vertices(vertices) {}
    void Give(CVertexEle* vertex);

private:
    const UI_LIST* m_vertices;
    const CVertexEle* m_found = nullptr;  // the last one found, for a chainage from m_from on
    double m_from = 0;
};

// Appends to the master of the named string's family a copy of its last
// vertex at the chainage and point (z kept when it is kKeepHeight), and
// writes the master's vertices back.
void stringsAppendToMaster(const char* name, FILE* file, const PNT_3D_record& point, double chainage);
