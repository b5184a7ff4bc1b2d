// Drawing rates of the bitmap target on a full-HD bitmap: the redraw of a
// large drawing is made of these calls.

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "platform/gdi/dc.h"

namespace {

// Times single GDI calls, namely lines, polylines, filled polygons and short texts, on a memory
// bitmap. Each benchmark builds its own Screen, which selects the bitmap and drawing objects once,
// so the loops measure drawing and not setup. Points come from a generator with a fixed seed, so
// runs draw the same sequence.
constexpr int kWidth = 1920;
constexpr int kHeight = 1080;

struct Screen {
    CDC dc;
    CBitmap bitmap;
    CPen pen{PS_SOLID, 0, RGB(20, 40, 200)};
    CBrush brush{RGB(200, 180, 40)};
    CFont font;
    std::mt19937 random{42};
    Screen() {
        dc.CreateCompatibleDC(nullptr);
        bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight);
        dc.SelectObject(&bitmap);
        dc.SelectObject(&pen);
        dc.SelectObject(&brush);
        font.CreatePointFont(90, "Arial");
        dc.SelectObject(&font);
        // Text leaves the pixels between its strokes alone instead of filling its background box.
        dc.SetBkMode(TRANSPARENT);
    }
    POINT Point() {
        return POINT{static_cast<LONG>(random() % kWidth), static_cast<LONG>(random() % kHeight)};
    }
};

void Lines(benchmark::State& state) {
    Screen s;
    s.dc.SetROP2(static_cast<int>(state.range(0)));
    // Drawn before the loop, so that random numbers cost nothing in the measured time.
    std::vector<POINT> ends(2048);
    for (POINT& p : ends) {
        p = s.Point();
    }
    std::size_t i = 0;
    for (auto _ : state) {
        // Both indices wrap: at i = 2047 the line runs from ends[2047] back to ends[0].
        s.dc.MoveTo(ends[i % ends.size()]);
        s.dc.LineTo(ends[(i + 1) % ends.size()]);
        ++i;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Lines)->Arg(R2_COPYPEN)->Arg(R2_XORPEN);

void Polylines100(benchmark::State& state) {
    Screen s;
    std::vector<POINT> points(100);
    POINT at{960, 540};
    for (POINT& p : points) {
        // A step of -20 to 20, clamped to the bitmap: from x = 5, a draw of 0 gives -15, kept as
        // 0.
        at.x = std::clamp<LONG>(at.x + static_cast<LONG>(s.random() % 41) - 20, 0, kWidth - 1);
        at.y = std::clamp<LONG>(at.y + static_cast<LONG>(s.random() % 41) - 20, 0, kHeight - 1);
        p = at;
    }
    for (auto _ : state) {
        s.dc.Polyline(points.data(), static_cast<int>(points.size()));
    }
    // One item is a whole polyline of 99 segments.
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(Polylines100);

void FilledPolygons(benchmark::State& state) {
    Screen s;
    std::vector<POINT> polygon(8);
    for (auto _ : state) {
        const POINT centre = s.Point();
        for (std::size_t k = 0; k < polygon.size(); ++k) {
            // Offsets run from 0 to 59, so corners may reach x = 1978, past the bitmap's edge, and
            // edges may cross. These draws are part of the measured time.
            polygon[k] = POINT{centre.x + static_cast<LONG>(s.random() % 60),
                               centre.y + static_cast<LONG>(s.random() % 60)};
        }
        s.dc.Polygon(polygon.data(), static_cast<int>(polygon.size()));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(FilledPolygons);

void ShortTexts(benchmark::State& state) {
    Screen s;
    for (auto _ : state) {
        const POINT at = s.Point();
        s.dc.TextOut(at.x, at.y, "MH 1024");
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(ShortTexts);

}  // namespace
