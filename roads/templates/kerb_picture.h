#pragma once
// What the kerb editor's preview shows of a kerb: the face line, the outline
// shifted by the kerb offset, the carriageway and sidewalk marks, and the
// region of a quantity formula; and the view that fits it.

#include <string>
#include <vector>

#include "core/geometry_records.h"

struct KerbPictureItem {
    enum class Kind { Line, Text, Circle };
    Kind kind = Kind::Line;
    int pen = 0;
    int width = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends; a text's or circle's point in x1, y1
    double radius = 0;
    std::string text;
    double height = 0;  // negative: pixels
    double angle = 0;   // degrees
    int align = 0;
};

// A world rectangle as the preview takes it: y top above y bottom.
struct KerbView {
    double left = 0, right = 0, top = 0, bottom = 0;
};

struct KerbPictureInput {
    // Closed on its start, as the formula object builds it.
    std::vector<PNT_2D_record> outline;
    double offset = 0;
    // The outline point of the first row with Stop set; -1 when none.
    int stopPoint = -1;
    // The region to show and its quantity type (0 volume, 1 area, 2 linear;
    // -1 none).
    std::vector<PNT_2D_record> region;
    int regionType = -1;
    int kerbPen = 8;
    int facePen = 255;
    int regionPen = 1;
    // The shown view's top and bottom, for the face line.
    double viewTop = 0, viewBottom = 0;
    // Width over height of the window.
    double aspect = 1;
};

struct KerbPicture {
    std::vector<KerbPictureItem> items;
    // The drawn outline's bounding box (all 0 for no outline).
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    // The view that fits it, widened to the window's shape.
    KerbView home;
};

KerbPicture kerbPicture(const KerbPictureInput& input);
// Only the region's items, for drawing it as it grows.
void kerbRegionItems(const KerbPictureInput& input, std::vector<KerbPictureItem>& items);
