#pragma once
// What a legend shows of each entry it draws, alike in the legend list
// window and in a drawing: which entries, their shape, width and label, and
// the line sample's zigzag.

#include <array>
#include <string>
#include <vector>

class CLegend;
class CLegendSettings;

struct tLegendSample {
    int index = 0;  // the entry's index, which is also its row of the list window
    const CLegendSettings* entry = nullptr;
    bool boxed = false;  // a region or chart sample: a box in the fill colour, framed
    float width = 0;
    std::string label;
};

// Nothing for a hidden legend; the classes when it is classified, else the
// default entry alone. kind: the theme's kind.
std::vector<tLegendSample> mapLegendSamples(const CLegend& legend, int kind);

// The line sample in a box, x, y pairs: from the lower left corner to 60 %
// of the width at mid height, down to 80 % at the bottom, up to the upper
// right corner. top and bottom as the caller's axis has them.
std::array<double, 8> mapLegendZigzag(double left, double top, double right, double bottom);
