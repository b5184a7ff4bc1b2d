// Texts in stroke fonts drawn from a font file the test makes.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/notices.h"
#include "cad/render/tdc.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/stroke_font.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

struct Segment {
    double x1, y1, x2, y2;
};

// The device lines of the calls: each LineTo from the point before it.
std::vector<Segment> Segments(const std::vector<std::string>& calls) {
    std::vector<Segment> out;
    double x = 0, y = 0;
    for (const std::string& c : calls) {
        int a, b;
        if (std::sscanf(c.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a;
            y = b;
        } else if (std::sscanf(c.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            out.push_back({x, y, static_cast<double>(a), static_cast<double>(b)});
            x = a;
            y = b;
        }
    }
    return out;
}

bool HasSegment(const std::vector<Segment>& segments, Segment s) {
    const auto near = [](double a, double b) { return std::fabs(a - b) <= 1.01; };
    return std::any_of(segments.begin(), segments.end(), [&](const Segment& g) {
        return (near(g.x1, s.x1) && near(g.y1, s.y1) && near(g.x2, s.x2) && near(g.y2, s.y2)) ||
               (near(g.x1, s.x2) && near(g.y1, s.y2) && near(g.x2, s.x1) && near(g.y2, s.y1));
    });
}

int CountPrefix(const std::vector<std::string>& calls, const std::string& prefix) {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(),
                                          [&](const std::string& c) { return c.rfind(prefix, 0) == 0; }));
}

class StrokeTextTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        GetAllPaths()->programFolder = m_folder.string();
        UnitView();
        m_unit = 1.0 / Window().Engine().DrawingToWorldLength(1.0);
        cadPendingNotices().clear();
    }
    void TearDown() override {
        cadPendingNotices().clear();
        OutputKind = 0;
        WindowTest::TearDown();
    }
    // A font of a few characters stored as NAME.FNT in the program folder:
    // 'L' an upright and a foot, 'I' an upright, 'U' an anticlockwise half
    // circle from left to right, 'N' the same from right to left, 'V' that
    // one reversed, 'C' a half circle about a centre half a unit off the grid.
    void MakeFont(const std::string& name) {
        tNotices notices;
        cadInitFontTable();
        const std::vector<std::pair<int, std::vector<tStrokeEntry>>> glyphs = {
            {'L', {{0, 80, 1}, {0, 0, 1}, {40, 0, 0xFF}}},
            {'I', {{20, 0, 1}, {20, 80, 0xFF}}},
            {'U', {{0, 40, 2}, {30, 40, 0}, {0, 0, 0}, {60, 40, 0xFF}}},
            {'N', {{60, 40, 2}, {30, 40, 0}, {0, 0, 0}, {0, 40, 0xFF}}},
            {'V', {{60, 40, 3}, {30, 40, 0}, {0, 0, 0}, {0, 40, 0xFF}}},
            {'C', {{0, 40, 2}, {30, 40, 0}, {-128, 0, 0}, {61, 40, 0xFF}}},
        };
        for (const auto& [code, entries] : glyphs)
            ASSERT_TRUE(cadReplaceFontCharacter(code, entries, notices));
        ASSERT_TRUE(cadStoreStrokeFont((m_folder / (name + ".FNT")).string(), notices));
        cadInitFontTable();
    }
    // A text of the font, 80 pixels high (a font unit a pixel); the stored record.
    std::uint8_t* AddText(const char* text, double x, double y, short lorg, short angle, const char* face) {
        CCadWindow& w = Window();
        w.gsSetPrimHeader(6, 0, 0, 0, 3, 1, 0, 0, 0);
        w.gsSetFont(face, 3, static_cast<float>(80 * m_unit / 10000), 0, angle, lorg, 1, 0, 0, 0);
        w.gsSetText(x, y, text);
        w.gsAddPrim();
        tVirtualDrawing& vd = w.Engine().GetVirtualDrawing();
        std::uint8_t* e = vd.CurrentObject() + kPatternHeaderLength;
        while (e + cadRecordLength(e) < vd.CurrentObjectEnd())
            e += cadRecordLength(e);
        return e;
    }
    std::vector<std::string> Draw(std::uint8_t* text) {
        CRecordingDC dc(400, 300);
        tDC wrapper(&dc, &Window().Engine().GetLayerTable());
        Window().SetpDC(&wrapper);
        Window().Renderer().DrawElement(text);
        Window().SetpDC(nullptr);
        return dc.GetCalls();
    }
    double m_unit = 1;
};

struct LayoutCase {
    const char* text;
    short lorg;
    short angle;
    std::vector<Segment> expected;  // device pixels; world (0, 0) is pixel (200, 150)
};

TEST_F(StrokeTextTest, CharactersLayOutAsTheFontFileSays) {
    MakeFont("BLOCKS");
    const std::vector<LayoutCase> cases = {
        {"LI", 1, 0, {{200, 70, 200, 150}, {200, 150, 240, 150}, {280, 150, 280, 70}}},
        // Right and top: the block of two 60-unit cells ends at the origin, its top on it.
        {"LI", 9, 0, {{80, 150, 80, 230}, {80, 230, 120, 230}, {160, 230, 160, 150}}},
        {"LI", 5, 0, {{140, 110, 140, 190}, {140, 190, 180, 190}, {220, 190, 220, 110}}},
        // Turned a quarter: the upright lies along the view, leftwards.
        {"I", 1, 900, {{200, 130, 120, 130}}},
        // Two lines, the second 1.1 heights below the first, the block's middle on the origin.
        {"I\\NI", 2, 0, {{220, 146, 220, 66}, {220, 234, 220, 154}}},
    };
    for (const LayoutCase& c : cases) {
        std::uint8_t* t = AddText(c.text, 0, 0, c.lorg, c.angle, "+BLOCKS");
        const std::vector<std::string> calls = Draw(t);
        const std::vector<Segment> segments = Segments(calls);
        EXPECT_EQ(CountPrefix(calls, "TextOut("), 0) << c.text;
        EXPECT_EQ(segments.size(), c.expected.size()) << c.text << " " << c.lorg;
        for (const Segment& s : c.expected)
            EXPECT_TRUE(HasSegment(segments, s)) << c.text << " lorg " << c.lorg << " angle " << c.angle
                                                 << ": " << s.x1 << "," << s.y1 << " " << s.x2 << "," << s.y2;
    }
    EXPECT_TRUE(cadPendingNotices().empty());
}

struct ArcCase {
    const char* text;
    double cx;      // centre in font units
    double radius;  // font units
    bool below;     // the half below the centre, else above
    double startX;  // the pixel the arc starts at, at height 40
};

TEST_F(StrokeTextTest, ArcsRunAnticlockwiseUnlessReversedAboutTheirCentre) {
    MakeFont("ROUND");
    const std::vector<ArcCase> cases = {{"U", 30, 30, true, 200},
                                        {"N", 30, 30, false, 260},
                                        {"V", 30, 30, true, 260},
                                        {"C", 30.5, 30.5, true, 200}};
    for (const ArcCase& c : cases) {
        const std::vector<Segment> segments = Segments(Draw(AddText(c.text, 0, 0, 1, 0, "+ROUND")));
        ASSERT_GT(segments.size(), 8u) << c.text;
        // Pixel (200 + x, 150 - y) for font point (x, y); the centre is at height 40.
        for (const Segment& s : segments) {
            for (const auto& [x, y] : {std::pair{s.x1, s.y1}, std::pair{s.x2, s.y2}}) {
                const double fx = x - 200, fy = 150 - y;
                EXPECT_NEAR(std::hypot(fx - c.cx, fy - 40), c.radius, 1.5) << c.text << " " << x << "," << y;
                EXPECT_TRUE(c.below ? fy <= 41 : fy >= 39) << c.text << " " << x << "," << y;
            }
        }
        EXPECT_TRUE(HasSegment(segments, {c.startX, 110, segments.front().x2, segments.front().y2}))
            << c.text;
    }
}

TEST_F(StrokeTextTest, PrintedTextsDrawTheirStrokesToo) {
    MakeFont("PRINTED");
    std::uint8_t* t = AddText("L", 0, 0, 1, 0, "+PRINTED");
    OutputKind = 5;
    const std::vector<std::string> calls = Draw(t);
    OutputKind = 0;
    EXPECT_EQ(CountPrefix(calls, "TextOut("), 0);
    EXPECT_TRUE(HasSegment(Segments(calls), {200, 70, 200, 150}));
}

TEST_F(StrokeTextTest, AFontThatCannotBeReadFallsBackToTrueTypeAndIsReportedOnce) {
    MakeFont("GOOD");
    // The file cut short: its total length says more than it holds.
    std::filesystem::copy_file(m_folder / "GOOD.FNT", m_folder / "CUT.FNT");
    std::filesystem::resize_file(m_folder / "CUT.FNT", std::filesystem::file_size(m_folder / "CUT.FNT") - 3);
    for (const char* face : {"+CUT", "+ABSENT"}) {
        std::uint8_t* t = AddText("LI", 0, 0, 1, 0, face);
        for (int k = 0; k < 2; ++k) {
            const std::vector<std::string> calls = Draw(t);
            EXPECT_EQ(CountPrefix(calls, "TextOut("), 1) << face;
            EXPECT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& c) {
                return c.rfind("SelectFont(", 0) == 0 && c.find(",Arial)") != std::string::npos;
            })) << face;
            EXPECT_STREQ(reinterpret_cast<const char*>(t + TextLayout::kFont), face);
        }
    }
    const tNotices& notices = cadPendingNotices();
    ASSERT_EQ(notices.size(), 2u);
    EXPECT_EQ(notices[0].kind, tNoticeKind::Error);
    EXPECT_EQ(notices[0].text.rfind("Damaged font file " + (m_folder / "CUT.FNT").string(), 0), 0u)
        << notices[0].text;
    EXPECT_EQ(notices[1].text, "Can't open font file  " + (m_folder / "ABSENT.FNT").string());
}

TEST_F(StrokeTextTest, AFontStoredAgainIsReadAgain) {
    MakeFont("CHANGING");
    std::uint8_t* t = AddText("I", 0, 0, 1, 0, "+CHANGING");
    EXPECT_TRUE(HasSegment(Segments(Draw(t)), {220, 150, 220, 70}));
    tNotices notices;
    cadInitFontTable();
    ASSERT_TRUE(cadReplaceFontCharacter('I', {{0, 0, 1}, {50, 0, 0xFF}}, notices));
    ASSERT_TRUE(cadStoreStrokeFont((m_folder / "CHANGING.FNT").string(), notices));
    const std::vector<Segment> segments = Segments(Draw(t));
    EXPECT_EQ(segments.size(), 1u);
    EXPECT_TRUE(HasSegment(segments, {200, 150, 250, 150}));
}

}  // namespace
