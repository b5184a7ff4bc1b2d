#include "vertical/super_pictures.h"

#include <functional>

#include "platform/gdi/bitmap_resources.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_defs.h"
#include "platform/gdi/gdi_objects.h"
#include "platform/gdi/pen_line.h"

namespace {

constexpr int kWidth = 150;
constexpr int kHeight = 80;
constexpr int kAxis = kHeight / 2;
constexpr int kLeft = 8;
constexpr int kRight = kWidth - 8;
constexpr int kSpan = kRight - kLeft;
// Pixels per percent of crossfall: camber 2 %, full superelevation 6 %.
constexpr int kScale = 5;
constexpr int kCamber = 2 * kScale;
constexpr int kFull = 6 * kScale;
// Where the outer edge, rising steadily from camber to full, is level and
// where it has come round to the normal crossfall.
constexpr int kLevelX = kLeft + kSpan * kCamber / (kCamber + kFull);
constexpr int kCrossfallX = kLeft + kSpan * (2 * kCamber) / (kCamber + kFull);

constexpr int kFormulaHeight = 40;

constexpr COLORREF kPaper = RGB(255, 255, 255);
constexpr COLORREF kCentre = RGB(0, 0, 0);
constexpr COLORREF kOuter = RGB(0, 0, 200);
constexpr COLORREF kInner = RGB(200, 0, 0);
constexpr COLORREF kMarker = RGB(0, 140, 0);

void Text(CDC& dc, int x, int y, const char* text, COLORREF colour) {
    const int oldMode = dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(colour);
    dc.TextOut(x, y, text);
    dc.SetBkMode(oldMode);
}

// The edges' levels against the centre line along the development, from
// normal camber on the left to full superelevation on the right. With the
// rotation the inner edge holds the camber until the outer edge has come
// round to the same crossfall.
void PaintDevelopment(CDC& dc, bool rotation) {
    dc.FillSolidRect(0, 0, kWidth, kHeight, kPaper);
    tvPenLine(dc, kCentre, PS_DASH, kLeft, kAxis, kRight, kAxis);
    tvPenLine(dc, kOuter, PS_SOLID, kLeft, kAxis + kCamber, kRight, kAxis - kFull);
    if (rotation) {
        tvPenLine(dc, kInner, PS_SOLID, kLeft, kAxis + kCamber, kCrossfallX, kAxis + kCamber);
        tvPenLine(dc, kInner, PS_SOLID, kCrossfallX, kAxis + kCamber, kRight, kAxis + kFull);
        tvPenLine(dc, kCentre, PS_DOT, kCrossfallX, 4, kCrossfallX, kHeight - 4);
    } else {
        tvPenLine(dc, kInner, PS_SOLID, kLeft, kAxis + kCamber, kRight, kAxis + kFull);
    }
}

// The TRH development with the beginning of the transition curve marked.
void PaintTransitionStart(CDC& dc, int x) {
    PaintDevelopment(dc, true);
    tvPenLine(dc, kMarker, PS_SOLID, x, 10, x, kHeight - 4);
    tvPenLine(dc, kMarker, PS_SOLID, x - 1, 10, x - 1, kHeight - 4);
    Text(dc, x + 3, 0, "BTC", kMarker);
}

void PaintFormula(CDC& dc, const char* method, const char* formula) {
    dc.FillSolidRect(0, 0, kWidth, kFormulaHeight, kPaper);
    Text(dc, 6, 2, method, kOuter);
    Text(dc, 6, 20, formula, kCentre);
}

void Register(int id, int height, const std::function<void(CDC&)>& paint) {
    tvRegisterPaintedBitmap(AfxResourceName(id).c_str(), kWidth, height, paint);
}

}  // namespace

void RegisterSuperPictures() {
    using P = SuperPicture;
    Register(P::kTrh, kHeight, [](CDC& dc) { PaintDevelopment(dc, true); });
    Register(P::kNoTrh, kHeight, [](CDC& dc) { PaintDevelopment(dc, false); });
    Register(P::kBtcAtLevel, kHeight, [](CDC& dc) { PaintTransitionStart(dc, kLevelX); });
    Register(P::kBtcAtCrossfall, kHeight, [](CDC& dc) { PaintTransitionStart(dc, kCrossfallX); });
    Register(P::kRsaFormula, kFormulaHeight, [](CDC& dc) { PaintFormula(dc, "RSA", "L = W e s l / 100"); });
    Register(P::kUkFormula, kFormulaHeight, [](CDC& dc) { PaintFormula(dc, "UK", "L = V³ / 46.7 q R"); });
}

bool LoadSuperPicture(int id, CBitmap& picture) {
    RegisterSuperPictures();
    return AfxLoadBitmap(picture, AfxResourceName(id).c_str()) != FALSE;
}
