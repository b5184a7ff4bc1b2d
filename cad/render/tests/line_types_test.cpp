// Dashed device lines: the pattern walked over whole runs of pixels draws
// exactly the on pixels of the pattern, one segment per run.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "cad/render/line_types.h"
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"

namespace {

bool LineTypesBitOn(const std::uint32_t pattern[4], int bit) {
    const int c = bit % 128;
    return (pattern[3 - c / 32] >> (31 - c % 32)) & 1u;
}

// The calls for pixels 0..last of a line, pixel i at pixelAt(i) and drawn
// when on(i): a MoveTo and a LineTo per run of drawn pixels, the LineTo one
// past a run of a single point.
template <typename PixelAt, typename On>
std::vector<std::string> LineTypesRunCalls(int last, PixelAt pixelAt, On on) {
    std::vector<std::string> calls;
    auto segment = [&](int s, int e) {
        const auto [sx, sy] = pixelAt(s);
        const auto [ex, ey] = pixelAt(e);
        calls.push_back("MoveTo(" + std::to_string(sx) + "," + std::to_string(sy) + ")");
        const int lastX = sx == ex && sy == ey ? ex + 1 : ex;
        calls.push_back("LineTo(" + std::to_string(lastX) + "," + std::to_string(ey) + ")");
    };
    int runStart = -1;
    for (int i = 0; i <= last; ++i) {
        if (on(i) && runStart < 0)
            runStart = i;
        if (!on(i) && runStart >= 0) {
            segment(runStart, i - 1);
            runStart = -1;
        }
    }
    if (runStart >= 0)
        segment(runStart, last);
    return calls;
}

// The segments expected from the pattern's definition, pixel by pixel: pixel
// i of the line lies at start + i·(end − start)/n rounded half away from zero
// and is on when pattern bit (phase + i) mod 128 is set.
std::vector<std::string> ExpectedCalls(const std::uint32_t pattern[4], int x1, int y1, int x2, int y2,
                                       int phase) {
    const int n = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
    auto at = [&](int from, int to, int i) {
        if (n == 0)
            return from;
        const double exact = static_cast<double>(i) * (to - from) / n;
        return from + static_cast<int>(exact < 0 ? -std::floor(-exact + 0.5) : std::floor(exact + 0.5));
    };
    return LineTypesRunCalls(
        n, [&](int i) { return std::pair(at(x1, x2, i), at(y1, y2, i)); },
        [&](int i) { return LineTypesBitOn(pattern, phase + i); });
}

class DashedLineTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_type = cadLineTypes().Get(2);
        ASSERT_NE(m_type, nullptr);
        std::copy(std::begin(m_type->pattern), std::end(m_type->pattern), m_saved);
    }
    void TearDown() override { std::copy(std::begin(m_saved), std::end(m_saved), m_type->pattern); }

    // The MoveTo and LineTo calls a dashed line makes, and the phase it leaves
    // (none taken nor left without phase).
    std::vector<std::string> Draw(int x1, int y1, int x2, int y2, int& phase, bool withPhase = true) {
        CRecordingDC recording(400, 400);
        std::vector<std::string> calls;
        {
            tDC dc(&recording, nullptr);
            recording.ClearCalls();
            if (withPhase)
                cadDashedLinePhase(x1, y1, x2, y2, 1, dc, phase);
            else
                cadDashedLine(x1, y1, x2, y2, 1, dc);
            for (const std::string& call : recording.GetCalls())
                if (call.rfind("MoveTo", 0) == 0 || call.rfind("LineTo", 0) == 0)
                    calls.push_back(call);
        }
        return calls;
    }

    tLineType* m_type = nullptr;
    std::uint32_t m_saved[4] = {};
};

const struct {
    const char* what;
    std::uint32_t pattern[4];
} kDashedPatterns[] = {
    // Word 3 holds bits 0-31: a run over the pattern's end joins bits 120-127 to bits 0-9.
    {"dashes over the wrap", {0x000000FF, 0x0F0F00F0, 0x8001FFFE, 0xFFC00000}},
    {"a dash of 100 and a gap of 28", {0xF0000000, ~0u, ~0u, ~0u}},
    {"a gap of 100 and a dash of 28", {0x0FFFFFFF, 0, 0, 0}},
    {"single pixels", {0x55555555, 0x55555555, 0x55555555, 0x55555555}},
    {"all on", {~0u, ~0u, ~0u, ~0u}},
    {"all off", {0, 0, 0, 0}},
    {"one pixel on", {0, 0, 0, 0x00010000}},
};

const struct {
    int x1, y1, x2, y2;
} kDashedLines[] = {
    {10, 10, 10, 10},                     // a single pixel
    {10, 20, 310, 20},                    // longer than the pattern
    {300, 300, 20, 200},                  // backwards, shallow
    {50, 10, 60, 390},                    // steep
    {200, 200, 13, 387},                  // diagonal up and left
    {5, 5, 8, 6},        {7, 3, 2, 380},  // steep, backwards in x
    {390, 11, 3, 17},                     // nearly flat, backwards
};

// The segments of the line stepped pixel by pixel from its lower end along
// its major axis, the minor one moving when the error passes half a pixel:
// the first pixel is always on, pixel i after it takes pattern bit i - 1.
std::vector<std::string> ExpectedSteppedCalls(const std::uint32_t pattern[4], int x1, int y1, int x2,
                                              int y2) {
    const bool alongX = std::abs(y2 - y1) < std::abs(x2 - x1);
    if ((alongX && x2 < x1) || (!alongX && y2 < y1)) {
        std::swap(x1, x2);
        std::swap(y1, y2);
    }
    const int major = alongX ? x2 - x1 : y2 - y1, minor = alongX ? y2 - y1 : x2 - x1;
    std::vector<std::pair<int, int>> pixels{{x1, y1}};
    int err = 2 * std::abs(minor) - major, across = 0;
    for (int i = 1; i <= major; ++i) {
        if (err > 0) {
            across += minor < 0 ? -1 : 1;
            err -= 2 * major;
        }
        err += 2 * std::abs(minor);
        pixels.push_back(alongX ? std::pair(x1 + i, y1 + across) : std::pair(x1 + across, y1 + i));
    }
    return LineTypesRunCalls(
        major, [&](int i) { return pixels[static_cast<std::size_t>(i)]; },
        [&](int i) { return i == 0 || LineTypesBitOn(pattern, i - 1); });
}

TEST_F(DashedLineTest, RunsFollowThePatternBitByBit) {
    for (const auto& p : kDashedPatterns) {
        std::copy(std::begin(p.pattern), std::end(p.pattern), m_type->pattern);
        for (const auto& l : kDashedLines) {
            for (int phase : {0, 1, 100, 127}) {
                int left = phase;
                const auto calls = Draw(l.x1, l.y1, l.x2, l.y2, left);
                EXPECT_EQ(calls, ExpectedCalls(p.pattern, l.x1, l.y1, l.x2, l.y2, phase))
                    << p.what << " from " << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2 << " phase "
                    << phase;
                const int n = std::max(std::abs(l.x2 - l.x1), std::abs(l.y2 - l.y1));
                EXPECT_EQ(left, (phase + n) % 128);
            }
        }
    }
}

// Without a phase the line is stepped from its lower end, which a line
// drawn either way round shares.
TEST_F(DashedLineTest, SteppedRunsFollowThePatternFromTheSecondPixel) {
    for (const auto& p : kDashedPatterns) {
        std::copy(std::begin(p.pattern), std::end(p.pattern), m_type->pattern);
        for (const auto& l : kDashedLines) {
            int unused = 0;
            EXPECT_EQ(Draw(l.x1, l.y1, l.x2, l.y2, unused, false),
                      ExpectedSteppedCalls(p.pattern, l.x1, l.y1, l.x2, l.y2))
                << p.what << " from " << l.x1 << "," << l.y1 << " to " << l.x2 << "," << l.y2;
            EXPECT_EQ(Draw(l.x2, l.y2, l.x1, l.y1, unused, false),
                      Draw(l.x1, l.y1, l.x2, l.y2, unused, false))
                << p.what << " from " << l.x2 << "," << l.y2 << " to " << l.x1 << "," << l.y1;
        }
    }
}

TEST_F(DashedLineTest, AnAllOnPatternDrawsALongLineAsOneSegment) {
    std::fill(std::begin(m_type->pattern), std::end(m_type->pattern), ~0u);
    int phase = 77;
    const auto calls = Draw(0, 0, 390, 130, phase);
    EXPECT_EQ(calls, (std::vector<std::string>{"MoveTo(0,0)", "LineTo(390,130)"}));
}

TEST_F(DashedLineTest, ALineFarBeyondTheDeviceIsSteppedOnlyNearItAndKeepsItsPattern) {
    // A dash of 100 and a gap of 28: every dash starts at a whole period from the line's start.
    const std::uint32_t pattern[4] = {0xF0000000, ~0u, ~0u, ~0u};
    std::copy(std::begin(pattern), std::end(pattern), m_type->pattern);
    const long long from = -2000000000;
    for (const bool withPhase : {true, false}) {
        SCOPED_TRACE(withPhase);
        int phase = 0;
        const auto calls = Draw(static_cast<int>(from), 20, 2000000000, 20, phase, withPhase);
        ASSERT_FALSE(calls.empty());
        int near = 0;
        for (const std::string& call : calls) {
            int x = 0, y = 0;
            if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &x, &y) != 2 || x < 0 || x >= 100000)
                continue;
            ++near;
            // The walk without phase gives the pattern's first bit to the line's second pixel.
            EXPECT_EQ((x - from) % 128, withPhase ? 0 : 1) << call;
        }
        EXPECT_NEAR(near, 100000 / 128, 2);
        if (withPhase) {
            EXPECT_EQ(phase, 4000000000LL % 128);
        }
    }
}

}  // namespace
