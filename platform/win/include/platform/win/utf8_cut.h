#pragma once
// A text cut to a field's bytes must still be UTF-8: the cut never ends
// inside a character.

#include <cstddef>
#include <string>

// Cuts text to at most limit bytes; a character the cut would leave without
// its last bytes goes whole.
void winUtf8Cut(std::string& text, std::size_t limit);
