#pragma once
// The width a combo's drop-down list needs for its texts: the widest in the
// combo's font, plus extra, a vertical scroll bar and the width of "0".

#include <string>
#include <vector>

class CWnd;

int DroppedListWidth(CWnd& combo, const std::vector<std::string>& texts, int extra);
