#pragma once
// The steps of deriving a child string from its parent that work on vertex
// lists alone.

#include <functional>

class CVertexEle;
class UI_LIST;

// Called with a chainage whose vertex was dropped from the child, so that the
// child's own descendants drop it too.
using DropChainage = std::function<void(double chainage)>;

// The code of a child vertex that keeps its own chainage and place: matching
// the child to its parent neither drops it nor adds a vertex where it lies,
// and deriving leaves it where it is.
inline constexpr char kIndependentVertex = 'i';

// Derives the child vertices of one parent vertex, from first (a child vertex
// at the parent vertex's chainage) and its neighbours derived from the same
// parent vertex: offset point, height, and the dropping of vertices whose
// offsets cross or turn back; independent vertices are passed over.
void dbfDeriveChildVertices(CVertexEle& parentVertex, CVertexEle* first,
                            const DropChainage& dropInDescendants);

// Drops the vertices of each loop that a later segment closes over an earlier
// one; lists of fewer than four vertices stay as they are.
void dbfRemoveLoops(UI_LIST& vertices);
