#pragma once
// The pick loop of the commands that work on one vertex a pick: a terrain
// string's vertex picked near the cursor until Escape, its family file
// opened for the pick's work and closed after it, the view drawn again after
// each pick that changed the family.

#include <cstdio>
#include <functional>

enum class VertexPickOutcome { Unchanged, Changed, Stop };

// work(file, path, name, index) on the family file open and current; 1 when
// some pick changed its family.
int stringsForEachPickedVertex(const char* prompt,
                               const std::function<VertexPickOutcome(FILE*, const char*, const char*, int)>& work);
