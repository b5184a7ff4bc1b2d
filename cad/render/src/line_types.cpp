#include "cad/render/line_types.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <utility>

#include "cad/render/tdc.h"
#include "cad/store/drawing_document.h"
#include "cad/store/style_list.h"

void cadPrepareLineTypePattern(int n) {
    tLineType* type = cadLineTypes().Get(n);
    if (n != kSymbolLineStyle && type != nullptr)
        cadBuildLineTypePattern(type);
}

namespace {

// Pixels this far from the device's origin lie on no device; a line reaching
// beyond is stepped only inside, or its pixels would be counted in billions.
constexpr long long kReach = 1 << 17;

struct tReachCut {
    int x1, y1, x2, y2;
    long long skipped;  // pixels left out before the first one stepped
};

// The part of the line within the reach, or none when it misses it.
std::optional<tReachCut> CutToReach(int x1, int y1, int x2, int y2) {
    const auto far = [](int v) { return std::llabs(v) > kReach; };
    if (!far(x1) && !far(y1) && !far(x2) && !far(y2))
        return tReachCut{x1, y1, x2, y2, 0};
    const double dx = static_cast<double>(x2) - x1, dy = static_cast<double>(y2) - y1;
    double t0 = 0, t1 = 1;
    // Keeps the part where p t <= q.
    const auto keep = [&](double p, double q) {
        if (p == 0)
            return q >= 0;
        const double r = q / p;
        if (p < 0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        return t0 <= t1;
    };
    const double reach = static_cast<double>(kReach);
    if (!keep(-dx, x1 + reach) || !keep(dx, reach - x1) || !keep(-dy, y1 + reach) || !keep(dy, reach - y1))
        return std::nullopt;
    const auto at = [](int from, double d, double t) { return static_cast<int>(std::lround(from + t * d)); };
    tReachCut cut{at(x1, dx, t0), at(y1, dy, t0), at(x1, dx, t1), at(y1, dy, t1), 0};
    cut.skipped = std::max(std::llabs(static_cast<long long>(cut.x1) - x1),
                           std::llabs(static_cast<long long>(cut.y1) - y1));
    return cut;
}

// A line type's 128 pattern bits, bit c (c = 0 first) at the top of the
// rotated value, for reading whole runs of on or off pixels at once.
class PatternRuns {
public:
    explicit PatternRuns(const std::uint32_t* words)
        : m_bits(static_cast<unsigned __int128>(static_cast<std::uint64_t>(words[3]) << 32 | words[2]) << 64 |
                 (static_cast<std::uint64_t>(words[1]) << 32 | words[0])) {}
    bool On(int c) const { return (m_bits >> (127 - c)) & 1; }
    // How many bits from c on (wrapping round) equal bit c; 128 when all do.
    int RunLength(int c) const {
        unsigned __int128 r = c == 0 ? m_bits : m_bits << c | m_bits >> (128 - c);
        if (!On(c))
            r = ~r;
        const std::uint64_t high = ~static_cast<std::uint64_t>(r >> 64);
        if (high != 0)
            return __builtin_clzll(high);
        const std::uint64_t low = ~static_cast<std::uint64_t>(r);
        return low != 0 ? 64 + __builtin_clzll(low) : 128;
    }

private:
    unsigned __int128 m_bits;
};

}  // namespace

void cadDashedLine(int x1, int y1, int x2, int y2, int k, tDC& dc) {
    tLineType* type = cadLineTypes().Get(k + 1);
    if (k == 0 || type == nullptr) {
        dc.DrawSegment(x1, y1, x2, y2);
        return;
    }
    const bool alongX = std::abs(static_cast<long long>(y2) - y1) < std::abs(static_cast<long long>(x2) - x1);
    if ((alongX && x2 < x1) || (!alongX && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const std::optional<tReachCut> cut = CutToReach(x1, y1, x2, y2);
    if (!cut)
        return;
    x1 = cut->x1, y1 = cut->y1, x2 = cut->x2, y2 = cut->y2;
    const int dMajor = alongX ? x2 - x1 : y2 - y1;
    const int dMinor = alongX ? y2 - y1 : x2 - x1;
    const int step = dMinor < 0 ? -1 : 1;
    const long long absMinor = std::abs(dMinor);
    // The line is stepped a pixel at a time along its major axis, the minor
    // one moving whenever the error passes half a pixel: pixel i lies
    // floor((2 i |dMinor| + dMajor - 1) / (2 dMajor)) across, so each run of
    // the pattern is drawn from its ends alone. (Most runs start at the
    // line's first pixel or end at its last: no division there.)
    const auto segment = [&](int from, int to) {
        const auto across = [&](int i) {
            return i == 0        ? 0
                   : i == dMajor ? static_cast<int>(absMinor)
                                 : static_cast<int>((2 * absMinor * i + dMajor - 1) / (2LL * dMajor));
        };
        const int major1 = (alongX ? x1 : y1) + from, minor1 = (alongX ? y1 : x1) + step * across(from);
        const int major2 = (alongX ? x1 : y1) + to, minor2 = (alongX ? y1 : x1) + step * across(to);
        if (alongX)
            dc.DrawSegment(major1, minor1, major2, minor2);
        else
            dc.DrawSegment(minor1, major1, minor2, major2);
    };
    // The first pixel is always on; pixel i after it takes pattern bit
    // skipped + i - 1.
    const PatternRuns pattern(type->pattern);
    const int first = static_cast<int>(cut->skipped % 128);
    const auto bit = [&](int i) { return (first + i - 1) % 128; };
    const auto runEnd = [&](int i) {
        const int length = pattern.RunLength(bit(i));
        return length == 128 ? dMajor : std::min(dMajor, i + length - 1);
    };
    int runStart = 0, runLast = dMajor >= 1 && pattern.On(bit(1)) ? runEnd(1) : 0;
    for (;;) {
        segment(runStart, runLast);
        const int gap = runLast + 1;
        if (gap > dMajor)
            return;
        const int gapLength = pattern.RunLength(bit(gap));
        if (gapLength == 128 || gap + gapLength > dMajor)
            return;
        runStart = gap + gapLength;
        runLast = runEnd(runStart);
    }
}

namespace {
// a / n rounded half away from zero (n > 0).
int Rounded(long long a, int n) {
    return static_cast<int>(a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n)));
}

}  // namespace

void cadDashedLinePhase(int x1, int y1, int x2, int y2, int k, tDC& dc, int& phase) {
    tLineType* type = cadLineTypes().Get(k + 1);
    const long long whole =
        std::max(std::llabs(static_cast<long long>(x2) - x1), std::llabs(static_cast<long long>(y2) - y1));
    const int c0 = static_cast<int>((phase % 128 + 128 + whole) % 128);  // the next line's phase
    if (k == 0 || type == nullptr) {
        dc.DrawSegment(x1, y1, x2, y2);
        phase = c0;
        return;
    }
    const std::optional<tReachCut> cut = CutToReach(x1, y1, x2, y2);
    if (!cut) {
        phase = c0;
        return;
    }
    const int start = static_cast<int>((phase % 128 + 128 + cut->skipped) % 128);
    x1 = cut->x1, y1 = cut->y1, x2 = cut->x2, y2 = cut->y2;
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    // Pixel i of the line is start + i·(end − start)/n, rounded, and takes
    // pattern bit phase + i; each run of on pixels is one segment.
    // (Most runs start at the line's first pixel or end at its last: no division there.)
    auto at = [n](int i, int from, int to) {
        return i == 0 ? from : i == n ? to : from + Rounded(static_cast<long long>(i) * (to - from), n);
    };
    const PatternRuns pattern(type->pattern);
    for (int i = 0; i <= n;) {
        const int c = (start + i) % 128;
        const int length = pattern.RunLength(c);
        const int last = length == 128 ? n : std::min(n, i + length - 1);
        if (pattern.On(c))
            dc.DrawSegment(at(i, x1, x2), at(i, y1, y2), at(last, x1, x2), at(last, y1, y2));
        i = last + 1;
    }
    phase = c0;
}

std::string cadLineTypeLabel(tDrawingDocument& drawing, int position, std::int32_t symbol, int extras) {
    tLineTypeTable& types = cadLineTypes();
    const int count = types.GetCount();
    char text[96] = "";
    if (position >= 0 && position < count) {
        const tLineType* type = types.Get(position + 1);
        std::snprintf(text, sizeof text, "%d %s", position + 1, type != nullptr ? type->name.c_str() : "");
        return text;
    }
    const int extra = position - count;
    if (extra == 0)
        return "ByLayer";
    if (extras == 3 && extra == 1)
        return "ByBlock";
    if (extra == extras - 1) {
        const char* name = drawing.GetVirtualDrawing().GetBlocks().GetNameByHandle(symbol);
        std::snprintf(text, sizeof text, "Symbol-%s", name != nullptr ? name : "");
        return text;
    }
    return {};
}
