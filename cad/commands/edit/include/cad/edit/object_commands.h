#pragma once
// The commands on whole objects: beginning a new object (also as a fileblock
// or a group), finding objects by name, making a stored object the current
// one, renaming, renewing every object named like the current one from it,
// moving single elements into the current object, the default parent name of
// new objects, and objects put into the workspace by their reference points.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/base/cad_prompts.h"

class tCadEngine;
class tDrawingDocument;

// Counts the objects whose parent and object names match the pattern (one
// word: the name under the default parent name); no layer rule. The first
// match is left in the first pick register (found drawing and object) with
// its drawing in memory.
CAD_EXPORT std::int32_t cadFindObjectByName(tDrawingDocument& engine, const char* pattern);

// Asks "Enter new object name" and begins a new current object with the name
// made valid. 0, or -1 when the name was corrected or the question cancelled
// (nothing begun then).
CAD_EXPORT std::int32_t cadNewObject(tCadEngine& engine);

// Asks the new parent and object names of an object in one answer, its
// present names proposed: two words are parent and name, one word the name
// under the default parent name; both upper-cased and cut to their buffer's
// size less one. An answer without a word is refused with three beeps and a
// box, and asked again. 0, or -1 when cancelled (the present names given then).
CAD_EXPORT int cadAskParentAndName(tCadEngine& engine, const std::uint8_t* object, char* parent,
                                   int parentSize, char* name, int nameSize);

// Marks (mark byte 1 only, the elements' marks left) every object that may be
// edited whose reference point lies in the polygon, drawing each once in XOR.
// With ask set the polygon is asked first. The number marked, or -1 when the
// polygon is cancelled.
CAD_EXPORT std::int32_t cadSelectByReferencePoints(tCadEngine& engine, bool ask,
                                                   std::vector<tPolygonPoint>& polygon);

// Verbs.
CAD_EXPORT std::int32_t cadBeginFileblock(tCadEngine& engine);       // BEGINFILEBLOCK
CAD_EXPORT std::int32_t cadBeginGroup(tCadEngine& engine);           // BEGINGROUP
CAD_EXPORT std::int32_t cadSetCurrentObject(tCadEngine& engine);     // SETCUROBJ, NEWCURP
CAD_EXPORT std::int32_t cadBlinkCurrentObject(tCadEngine& engine);   // BLNKCUROBJ, BLNKCURP
CAD_EXPORT std::int32_t cadRenameObject(tCadEngine& engine);         // RENAMPAT
CAD_EXPORT std::int32_t cadSetParentName(tCadEngine& engine);        // PARENT
CAD_EXPORT std::int32_t cadRenewObjects(tCadEngine& engine);         // RENEW
CAD_EXPORT std::int32_t cadLinkToCurrentObject(tCadEngine& engine);  // LINK
CAD_EXPORT std::int32_t cadBoxToWorkspace(tCadEngine& engine);       // BOXPTOWS
CAD_EXPORT std::int32_t cadClearWorkspace(tCadEngine& engine);       // CLEARWS
// The selected elements made one object of the name asked, under the current parent name.
CAD_EXPORT std::int32_t cadLinkSelection(tCadEngine& engine);  // LINKSEL, GROUPSEL
