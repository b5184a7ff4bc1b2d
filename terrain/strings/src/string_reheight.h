#pragma once
// A string given new heights by the height method of the define dialog,
// keeping how it hangs from its parent.

#include <cstdio>
#include <functional>
#include <string>

class CVertexEle;

// Re-heights every active vertex of the named string of the open family
// file by the settings' height method; a string with a parent keeps its
// parent's height and stores the new height difference from it (0 for a
// chainage string). A vertex index other than 0 puts the CAD cursor on that
// vertex. Returns the string's first child's name, empty when it has none or
// the string is missing.
std::string stringsReheightVertices(const char* name, FILE* file, int vertexIndex);

// Shown the picked vertex before the heights change.
using tReheightShow = std::function<void(const CVertexEle& picked)>;

// The re-heighting alone: show is called with the vertex at a vertex index
// other than 0.
std::string stringsReheightVerticesAt(const char* name, FILE* file, int vertexIndex, const tReheightShow& show);

// The string re-heighted as the command does once the user agreed: its
// bank below registered again and the family marked for recalculation.
void stringsApplyReheight(const char* name, FILE* file, const char* path, int vertexIndex,
                          const tReheightShow& show);

// The worker of STRINGSREHEIGHT: the string picked (or the selected one),
// "Reheight String" asked and the string re-heighted, the family marked for
// recalculation; 1 when the string was re-heighted.
int stringsReheightString();
