#pragma once
// The level texts of a drawing by their insertion points, for the text
// nearest each end of a pipe taken from a drawing line. Only a text nearer
// than one drawing unit counts, so the points are binned in unit cells and a
// search looks at the nine cells round the point.

#include <cstdint>
#include <string>
#include <vector>

class CCadWindow;

struct DrawingLevelText {
    double x = 0, y = 0;
    std::string text;
};

class NearestLevelTexts {
public:
    // Every text on a shown layer of the window's drawing.
    explicit NearestLevelTexts(CCadWindow& window);
    explicit NearestLevelTexts(std::vector<DrawingLevelText> texts);

    // The string of the text nearest the point (the first in drawing order
    // of equally near ones) when it lies less than one unit away, less a
    // comparison tolerance; null when none does.
    const std::string* Find(double x, double y) const;

private:
    struct Cell {
        std::int64_t cx, cy;
        int text;
    };
    void Bin();

    std::vector<DrawingLevelText> m_texts;
    std::vector<Cell> m_cells;  // sorted by cell, then drawing order
};
