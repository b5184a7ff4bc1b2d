#pragma once
// Lines and texts drawn straight with the toolkit's painter on an image of its
// own: the yardstick a redraw's cost is measured against (the same lines and
// texts with none of the drawing's work around them).

#include <memory>
#include <string>
#include <vector>

struct tReferenceSegment {
    int x1, y1, x2, y2;
    long pen;  // a COLORREF to select before the line, or -1 to keep the last
};

// An arc as a device context drew it: its bounding box and the two points
// whose rays from the box's centre bound it, counter-clockwise; its pen's
// colour (a COLORREF).
struct tReferenceArc {
    int x1, y1, x2, y2, x3, y3, x4, y4;
    long pen;
};

// A text as a device context drew it: top left at x, y, in a font of that
// character height (pixels) and weight, turned by the escapement (tenths of a
// degree, anticlockwise).
struct tReferenceText {
    int x, y;
    std::string text;  // UTF-8
    int height, weight, escapement;
    std::string face;  // the font name as asked for, before mapping to an installed face
    long colour;       // a COLORREF
};

// A filled polygon as a device context drew it: its corners (x, y pairs),
// outline and fill colours (COLORREFs).
struct tReferencePolygon {
    std::vector<int> xy;
    long pen, brush;
};

class tReferenceLines {
public:
    tReferenceLines(int width, int height);
    ~tReferenceLines();
    tReferenceLines(const tReferenceLines&) = delete;
    tReferenceLines& operator=(const tReferenceLines&) = delete;

    void Draw(const std::vector<tReferenceSegment>& lines);
    // The lines, then the texts over them.
    void Draw(const std::vector<tReferenceSegment>& lines, const std::vector<tReferenceText>& texts);
    // The lines, the arcs, then the texts over them.
    void Draw(const std::vector<tReferenceSegment>& lines, const std::vector<tReferenceArc>& arcs,
              const std::vector<tReferenceText>& texts);
    void Draw(const std::vector<tReferencePolygon>& polygons);

private:
    struct tImage;
    std::unique_ptr<tImage> m_image;
};
