/*
 * Builds the preview as a flat list of lines, texts and circles, together with the outline's
 * extents and a home view that fits the window's shape. The outline, its marks and the region are
 * moved sideways by the same offset, so the region lies exactly on the edges it was picked from.
 * The region's items can also be made on their own, appended to a list the caller supplies.
 */
#include "templates/kerb_picture.h"

#include <algorithm>
#include <cmath>

namespace {

// The outline sits just right of the face line, so the two never hide each other.
constexpr double kFaceGap = 0.0001;
constexpr double kMarkLength = 0.5;
constexpr double kMarkRise = 0.01;
constexpr double kSideMargin = 0.5;
constexpr double kHeightMargin = 0.11;
constexpr double kTextPixels = -11;

KerbPictureItem Line(int pen, int width, double x1, double y1, double x2, double y2) {
    KerbPictureItem item;
    item.pen = pen;
    item.width = width;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    return item;
}

KerbPictureItem Text(const char* text, double x, double y, double angle, int pen, int align) {
    KerbPictureItem item;
    item.kind = KerbPictureItem::Kind::Text;
    item.text = text;
    item.x1 = x;
    item.y1 = y;
    item.height = kTextPixels;
    item.angle = angle;
    item.pen = pen;
    item.align = align;
    return item;
}

}  // namespace

void kerbRegionItems(const KerbPictureInput& input, std::vector<KerbPictureItem>& items) {
    const double shift = input.offset + kFaceGap;
    // A linear quantity has no edges to show, so a small circle stands for it whatever points the
    // region holds. Its centre is left at the item's initial position.
    if (input.regionType == 2) {
        KerbPictureItem circle;
        circle.kind = KerbPictureItem::Kind::Circle;
        circle.pen = input.regionPen;
        circle.width = 2;
        circle.radius = 0.01;
        items.push_back(circle);
        return;
    }
    // A negative type means that no region is shown.
    if (input.regionType < 0)
        return;
    const std::vector<PNT_2D_record>& r = input.region;
    for (std::size_t i = 1; i < r.size(); ++i)
        items.push_back(Line(input.regionPen, 2, r[i - 1].x + shift, r[i - 1].y, r[i].x + shift, r[i].y));
    // A volume is an area and its outline is closed; the region of an area quantity stays an open
    // line. With two points the closing line would only run back over the first one.
    if (input.regionType == 0 && r.size() > 2)
        items.push_back(
            Line(input.regionPen, 2, r.back().x + shift, r.back().y, r.front().x + shift, r.front().y));
}

KerbPicture kerbPicture(const KerbPictureInput& input) {
    KerbPicture picture;
    std::vector<KerbPictureItem>& items = picture.items;
    // The face line spans the view it is given and not the kerb's extents, so it has to be built
    // again when the view changes.
    items.push_back(Line(input.facePen, 0, 0, input.viewTop, 0, input.viewBottom));
    items.push_back(Text("FACE", -0.005, input.viewBottom, 90, input.facePen, 7));

    const double shift = input.offset + kFaceGap;
    const std::vector<PNT_2D_record>& o = input.outline;
    for (std::size_t i = 0; i < o.size(); ++i) {
        const double x = o[i].x + shift;
        const double y = o[i].y;
        // The first point sets the extents, so they cover the shifted points alone and do not take
        // in the origin by accident. With an empty outline they keep their initial values.
        if (i == 0) {
            picture.minX = picture.maxX = x;
            picture.minY = picture.maxY = y;
        } else {
            picture.minX = std::min(picture.minX, x);
            picture.maxX = std::max(picture.maxX, x);
            picture.minY = std::min(picture.minY, y);
            picture.maxY = std::max(picture.maxY, y);
            items.push_back(Line(input.kerbPen, 2, o[i - 1].x + shift, o[i - 1].y, x, y));
        }
    }
    if (!o.empty()) {
        const double x = o.front().x + shift;
        const double y = o.front().y;
        items.push_back(Line(input.kerbPen, 1, x, y, x - kMarkLength, y + kMarkRise));
        items.push_back(Text("CARRIAGEWAY", x - kMarkLength, y + kMarkRise, 0, input.kerbPen, 1));
        // The closing point repeats the first: the stop is one of the points between.
        if (input.stopPoint > 0 && static_cast<std::size_t>(input.stopPoint) + 1 < o.size()) {
            // With five outline points the stops 1 to 3 get the mark; 0 means none and 4 is the
            // closing point.
            const PNT_2D_record& stop = o[static_cast<std::size_t>(input.stopPoint)];
            const double sx = stop.x + shift;
            items.push_back(Line(input.kerbPen, 1, sx, stop.y, sx + kMarkLength, stop.y + kMarkRise));
            items.push_back(Text("SIDEWALK", sx + kMarkLength, stop.y + kMarkRise, 0, input.kerbPen, 7));
        }
    }

    KerbView& home = picture.home;
    // The side margin equals the length of the marks, so a mark starting at the outermost point
    // still fits. The margins also keep the width and height above zero for the divisions below.
    home.left = picture.minX - kSideMargin;
    home.right = picture.maxX + kSideMargin;
    home.bottom = picture.minY - kHeightMargin;
    home.top = picture.maxY + kHeightMargin;
    // A zero, negative or non-finite ratio, as from a window without a size, falls back to a
    // square view.
    const double aspect = input.aspect > 0 && std::isfinite(input.aspect) ? input.aspect : 1.0;
    const double width = home.right - home.left;
    const double height = home.top - home.bottom;
    // The view only ever grows, around its centre, so the kerb stays in sight. A kerb 0.4 wide and
    // 0.2 high gives 1.4 by 0.42 with the margins; an aspect of 2 raises the height to 0.7, and an
    // aspect of 4 widens it to 1.68.
    if (width / height < aspect) {
        const double centre = (home.left + home.right) / 2;
        home.left = centre - height * aspect / 2;
        home.right = centre + height * aspect / 2;
    } else {
        const double centre = (home.top + home.bottom) / 2;
        home.bottom = centre - width / aspect / 2;
        home.top = centre + width / aspect / 2;
    }

    // Added last, so that items drawn in list order put the region over the kerb's own lines.
    kerbRegionItems(input, items);
    return picture;
}
