#pragma once
// The string query: picks strings one after another until the user stops,
// showing each one's head with the vertices of all its sections counted and
// whether it is closed; an answer with OK stores a changed closed flag and a
// new name.

#include <cstdint>
#include <functional>

struct STR_HEADER;

// Shows the string (its head, the vertices of the head and all its sections,
// which the head's 16-bit count cannot hold past 32,767, and closed) to the
// user, who may change the name (room for 32 characters) and the closed
// flag; true on OK.
using StringQueryShow = std::function<bool(const STR_HEADER& header, int vertices, char* name, int& closed)>;

// Always 0; changed becomes 1 when a closed flag was changed.
int terrainStringQueryLoop(std::uint8_t* changed, const StringQueryShow& show);

// The loop with each string shown in "Query String"; always 0.
int terrainStringQueryDialog(std::uint8_t* changed);
