#pragma once
// One chainage's edge levels: what the level generation hands the edge
// control for a section (crossfalls as slopes from left to right, widths,
// template and kerbs) and the template median inserter the edge levels use.

struct TEMPDET;
struct TEMPLATE;
struct XSECTION;

struct EdgeLevelInput {
    double chainage = 0.0;
    // Percent along increasing offset: the left one is minus the sheet's
    // "% Left", the right one the sheet's "% Right".
    double leftGrade = 0.0;
    double rightGrade = 0.0;
    // Single: the carriageway widths; dual: centre line to pivot.
    double leftWidth = 0.0;
    double rightWidth = 0.0;
    double leftPivotSbp = 0.0;
    double leftPivotMbp = 0.0;
    double rightPivotSbp = 0.0;
    double rightPivotMbp = 0.0;
    int templateNumber = 0;
    // Single: the kerbs at the edges; dual: at the shoulder and median
    // break points.
    int leftShoulderKerb = 0;
    int leftMedianKerb = 0;
    int rightShoulderKerb = 0;
    int rightMedianKerb = 0;
    int dual = 0;
    // Inside the edge control data; when clear the listing says so.
    int covered = 1;
};

// Inserts one point table of a template at a 1-based position of a section,
// leftwards (-1) in front of it or rightwards (+1) behind it. The template
// application, a later module, sets it when the library loads; without it
// a dual section gets no median components.
using EdgeMedianInserter = void (*)(TEMPDET* table, int position, TEMPLATE* tpl, XSECTION* section, int side);
void edgeSetMedianInserter(EdgeMedianInserter inserter);
EdgeMedianInserter edgeMedianInserter();

class COutputWnd;
// The window the edge levels are listed in; none lists nothing.
void edgeSetLevelListing(COutputWnd* listing);
COutputWnd* edgeLevelListing();
