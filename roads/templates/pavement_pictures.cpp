/*
 * Paints the small two-colour pictures of layered pavements from a table of layer labels.
 * RegisterPavementPictures ties each table entry to a bitmap name and a paint function. Paint
 * outlines the layers from the top down, has Hatch fill each by the material that MaterialOf takes
 * from its label, writes the label beside it and finally reduces the picture to ink and paper.
 */
#include "templates/pavement_pictures.h"

#include <iterator>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

namespace {

struct PictureLabels {
    int picture;
    std::vector<const char*> labels;
};

// Labels run from the top layer down. The numbers have gaps (there is no 1 or 5), so entries are
// found by number and not by index.
const PictureLabels kPictures[] = {
    {0, {"A/S", "G1/G2/G3", "C3/C4"}},
    {2, {"A/S", "G2/G3", "G5"}},
    {3, {"S", "G4", "C4"}},
    {4, {"S", "G4", "C4/G5"}},
    {6, {"A", "G1/G2", "C3/C4", "C3/C4"}},
    {7, {"AG/S", "BC/BS", "C4"}},
    {8, {"AG/S", "BC/BS", "G5"}},
    {9, {"AG", "BC/BS", "C3", "C4"}},
    {10, {"AG", "TC", "C3", "C4"}},
    {11, {"AG/S", "TC/TS", "C4"}},
    {12, {"AG/S", "C3/C4", "C4"}},
    {13, {"PCC", "C2/C3"}},
    {14, {"A/S", "WM1/WM2", "C3/C4"}},
    {15, {"S", "WM2", "G5"}},
    {16, {"A", "WM1", "C3/C4", "C3/C4"}},
};

constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr int kStackLeft = 2, kStackRight = 36, kLabelX = 39, kTop = 3, kBottom = kPavementPictureHeight - 3;
constexpr int kSurfacing = 6;

enum class Material { Surfacing, Granular, Cemented, HotMix, Concrete, Macadam };

// The material of a layer by its label's leading code.
Material MaterialOf(const std::string& label) {
    // Only the start of the label counts: "C3/C4" is Cemented, while "AG/S" does not begin with G
    // and falls through to Surfacing.
    if (label.rfind("PCC", 0) == 0)
        return Material::Concrete;
    if (label.rfind("WM", 0) == 0)
        return Material::Macadam;
    if (label.rfind("BC", 0) == 0 || label.rfind("TC", 0) == 0)
        return Material::HotMix;
    if (label[0] == 'G')
        return Material::Granular;
    if (label[0] == 'C')
        return Material::Cemented;
    return Material::Surfacing;
}

void Hatch(CDC& dc, Material material, int top, int bottom) {
    // Both loops stay strictly inside the outline, so the hatch leaves the border lines alone.
    for (int y = top + 1; y < bottom; ++y)
        for (int x = kStackLeft + 1; x < kStackRight; ++x) {
            bool ink = false;
            switch (material) {
                case Material::Surfacing:
                    ink = true;
                    break;
                case Material::Granular:  // stones
                    ink = (y % 4 == 1 && x % 4 == 1) || (y % 4 == 3 && x % 4 == 3);
                    break;
                case Material::Cemented:  // diagonal lines
                    ink = (x + y) % 5 == 0;
                    break;
                case Material::HotMix:  // courses
                    ink = (y - top) % 3 == 0;
                    break;
                case Material::Concrete:  // cross hatch
                    // 600 is a multiple of 6, so adding it does not move the second set of lines.
                    ink = (x + y) % 6 == 0 || (x - y + 600) % 6 == 0;
                    break;
                case Material::Macadam:  // packed blocks
                    // Every fifth row is a joint. Upright joints stand 6 pixels apart and shift by
                    // 3 in every other course: x = 6, 12, 18 in the first, x = 3, 9, 15 in the
                    // next.
                    ink = (y - top) % 5 == 0 || ((x + ((y - top) / 5 % 2) * 3) % 6 == 0);
                    break;
            }
            if (ink)
                dc.SetPixel(x, y, kInk);
        }
}

void Paint(CDC& dc, const std::vector<std::string>& labels) {
    dc.FillSolidRect(0, 0, kPavementPictureWidth, kPavementPictureHeight, kPaper);
    CPen pen(PS_SOLID, 1, kInk);
    CPen* oldPen = dc.SelectObject(&pen);
    CFont font;
    font.CreateFont(-9, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial");
    CFont* oldFont = dc.SelectObject(&font);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(kInk);
    // A thin surfacing on top, the layers below sharing the depth.
    const int count = static_cast<int>(labels.size());
    // A single layer would divide by zero, hence the test. The division drops a remainder, which
    // the last layer takes up by running to kBottom: 71 pixels for two layers give 35 and 36.
    const int below = count > 1 ? (kBottom - kTop - kSurfacing) / (count - 1) : 0;
    int top = kTop;
    for (int i = 0; i < count; ++i) {
        const std::string& label = labels[static_cast<std::size_t>(i)];
        const Material material = MaterialOf(label);
        // Only a top layer of surfacing is thin. Picture 13 has concrete on top, which takes the
        // full share and leaves the layer under it the last 6 pixels.
        const int depth = i == 0 && material == Material::Surfacing ? kSurfacing
                          : i == count - 1                          ? kBottom - top
                                                                    : below;
        const int bottom = top + depth;
        dc.MoveTo(kStackLeft, top);
        dc.LineTo(kStackRight, top);
        dc.LineTo(kStackRight, bottom);
        dc.LineTo(kStackLeft, bottom);
        dc.LineTo(kStackLeft, top);
        Hatch(dc, material, top, bottom);
        // Two pixels more above and below give the text of a 6-pixel surfacing a place 10 high to
        // be centred in.
        RECT place{kLabelX, top - 2, kPavementPictureWidth, bottom + 2};
        dc.DrawText(label, &place, DT_SINGLELINE | DT_VCENTER | DT_LEFT);
        top = bottom;
    }
    // The old font and pen go back before the local ones are destroyed, since GDI objects must not
    // be deleted while selected.
    dc.SelectObject(oldFont);
    dc.SelectObject(oldPen);
    // Smoothed text edges go to either colour: the picture keeps two.
    for (int y = 0; y < kPavementPictureHeight; ++y)
        for (int x = 0; x < kPavementPictureWidth; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            // The limit is an average of 160 per channel: a grey of 150 sums to 450 and turns to
            // ink, one of 170 sums to 510 and turns to paper.
            if (c != kInk && c != kPaper)
                dc.SetPixel(x, y, GetRValue(c) + GetGValue(c) + GetBValue(c) < 3 * 160 ? kInk : kPaper);
        }
}

}  // namespace

// A number not in the table gives an empty list.
std::vector<std::string> pavementPictureLabels(int picture) {
    for (const PictureLabels& p : kPictures)
        if (p.picture == picture)
            return {p.labels.begin(), p.labels.end()};
    return {};
}

// The paint function holds a reference to its table entry, which stays valid for later painting
// because kPictures lasts as long as the program.
void RegisterPavementPictures() {
    for (const PictureLabels& p : kPictures)
        tvRegisterPaintedBitmap(AfxResourceName(kPavementPictureBase + p.picture).c_str(), kPavementPictureWidth,
                                kPavementPictureHeight,
                                [&p](CDC& dc) { Paint(dc, pavementPictureLabels(p.picture)); });
}
