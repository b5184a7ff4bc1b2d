/*
 * Draws two road cross-sections in memory and registers each as an icon picture under its resource
 * name. The entry function holds the two tables of marks and passes each to the registering step,
 * which leaves a name that already loads alone and otherwise has the painter fill a new bitmap.
 * The road line and the marks take their heights from one level function, so the ticks sit on the
 * drawn surface.
 */
#include "design/road_from_dtm_sketch.h"

#include <cstddef>
#include <iterator>
#include <string>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/pen_line.h"

namespace {

constexpr int kWidth = 220;
constexpr int kHeight = 64;
constexpr int kCentre = kWidth / 2;
constexpr int kCrown = 26;
constexpr COLORREF kRoad = RGB(0, 0, 0);
constexpr COLORREF kSuper = RGB(0, 0, 200);
constexpr COLORREF kVertical = RGB(200, 0, 0);

struct Mark {
    int x;
    COLORREF colour;
    const char* label;
};

// Both sides fall away from the crown at one grade.
int RoadLevel(int x) {
    // Pixel rows grow downwards, so adding to the crown lowers the road. At x = 20 the distance is
    // 90, 90 / 12 gives 7 and the level is 33.
    const int across = x < kCentre ? kCentre - x : x - kCentre;
    return kCrown + across / 12;
}

void Paint(CDC& dc, const Mark* marks, std::size_t count) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, RGB(255, 255, 255));
    dc.SetBkMode(TRANSPARENT);
    CFont font;
    font.CreatePointFont(70, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    tvPenLine(dc, kRoad, PS_SOLID, 6, RoadLevel(6), kCentre, kCrown);
    tvPenLine(dc, kRoad, PS_SOLID, kCentre, kCrown, kWidth - 6, RoadLevel(kWidth - 6));
    tvPenLine(dc, kRoad, PS_DASH, kCentre, 4, kCentre, kHeight - 4);
    dc.SetTextColor(kRoad);
    dc.TextOut(kCentre + 3, 2, "CL");
    for (std::size_t i = 0; i < count; ++i) {
        const Mark& m = marks[i];
        const int level = RoadLevel(m.x);
        tvPenLine(dc, m.colour, PS_SOLID, m.x, level - 6, m.x, level + 8);
        dc.SetTextColor(m.colour);
        dc.TextOut(m.x - 8, level + 12, m.label);
    }
    // The font is a local destroyed on return, so the old one has to be selected back first.
    dc.SelectObject(oldFont);
}

void Register(int id, const Mark* marks, std::size_t count) {
    const std::string name = AfxResourceName(id);
    CBitmap existing;
    if (AfxLoadIconPicture(existing, name.c_str()))
        return;
    CBitmap picture;
    // A failed painting registers nothing, so the name stays free for a later call.
    if (tvPaintBitmap(picture, kWidth, kHeight, [&](CDC& dc) { Paint(dc, marks, count); }))
        AfxRegisterIcon(name.c_str(), picture);
}

}  // namespace

void roadRegisterFromDTMSketches() {
    // The superelevation bands' ends and the vertical alignments, left to
    // right as the dialog's fields lie.
    const Mark single[] = {{20, kSuper, "LO"},
                           {70, kSuper, "LI"},
                           {kCentre, kVertical, "V"},
                           {150, kSuper, "RI"},
                           {200, kSuper, "RO"}};
    const Mark dual[] = {{20, kSuper, "LO"},     {60, kSuper, "LI"},  {90, kVertical, "LV"},
                         {130, kVertical, "RV"}, {160, kSuper, "RI"}, {200, kSuper, "RO"}};
    Register(kSingleRoadSketch, single, std::size(single));
    Register(kDualRoadSketch, dual, std::size(dual));
}
