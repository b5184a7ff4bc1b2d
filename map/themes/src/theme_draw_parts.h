#pragma once
// The parts of a multi-part region: each part's PREV_PART names the object
// or part before it, the main object's is 0. Read through the theme's
// attribute record set, its filter changed and requeried.

#include <memory>

class CTheme;
class CVLTableGeneric;

struct tObjectParts {
    bool isPart = false;    // drawn with its main object, not by itself
    bool hasParts = false;  // some part names it
};

tObjectParts mapFindParts(const CTheme& theme, CVLTableGeneric& attributes, int id);
// The ID of the part whose PREV_PART is id; -1 when none, or its key cannot be read.
int mapNextPart(const CTheme& theme, CVLTableGeneric& attributes, int id);
// Whether drawing the theme reads its attribute rows: a region theme's parts,
// or the charts of a classified pie or bar legend.
bool mapDrawingReadsAttributes(const CTheme& theme);
// The theme's attribute table with its default query; null when it cannot be opened.
std::unique_ptr<CVLTableGeneric> mapOpenAttributes(const CTheme& theme);
