#pragma once
// Lines drawn straight with the toolkit's painter on an image of its own: the
// yardstick a redraw's cost is measured against (the same lines with none of
// the drawing's work around them).

#include <memory>
#include <vector>

struct tReferenceSegment {
    int x1, y1, x2, y2;
    long pen;  // a COLORREF to select before the line, or -1 to keep the last
};

class tReferenceLines {
public:
    tReferenceLines(int width, int height);
    ~tReferenceLines();
    tReferenceLines(const tReferenceLines&) = delete;
    tReferenceLines& operator=(const tReferenceLines&) = delete;

    void Draw(const std::vector<tReferenceSegment>& lines);

private:
    struct tImage;
    std::unique_ptr<tImage> m_image;
};
