#pragma once
// What tells break lines and feature lines apart in the commands that draw
// and remove them: the feature flag the point database takes, the texts the
// user sees, and the CAD line type each kind is drawn with.

struct SURVCOORD;
class CCadWindow;

struct BreakLineKind {
    int feature;  // the point database's feature flag: 0 break line, 1 feature line
    const char* startPrompt;
    const char* nextPrompt;
    const char* removePrompt;
    const char* removeAllQuestion;
    const char* removeAllStatus;
};

extern const BreakLineKind kBreakLineKind;
extern const BreakLineKind kFeatureLineKind;

// The job's [Terrain] LineTypes as read by the last opening.
int terrainBreakLineType(int feature);

// The opening of the drawing and removing commands: null without a point
// database or a CAD window; otherwise the line display is switched on, the
// line types read, and the window the hook goes to given.
CCadWindow* terrainOpenLineCommand();

// The quick contours on both sides of the line a-b wiped (draw 0) or drawn.
void terrainLineContours(unsigned a, unsigned b, int draw);

// The line between two points drawn with the pen of the first one's surface,
// in exclusive-or drawing, so that a line shown is taken off the screen.
void terrainInvertLine(CCadWindow& cad, const SURVCOORD& p, const SURVCOORD& q, int feature);
