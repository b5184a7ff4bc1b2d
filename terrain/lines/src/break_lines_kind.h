#pragma once
// What tells break lines and feature lines apart in the commands that draw
// and remove them: the feature flag the point database takes, the texts the
// user sees, and the CAD line type each kind is drawn with.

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
// Reads them, as each opening of the line commands does.
void terrainReadBreakLineTypes();

// The quick contours on both sides of the line a-b wiped (draw 0) or drawn.
void terrainLineContours(unsigned a, unsigned b, int draw);
