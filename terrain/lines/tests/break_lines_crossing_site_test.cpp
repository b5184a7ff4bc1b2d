// A break line drawn across a meshed site removes exactly the lines GEOS
// says it crosses: not those that end on it or share its ends.

#include <map>
#include <string>

#include "core/defaults.h"
#include "segment_geos.h"
#include "terrain/break_lines.h"
#include "terrain_command_fixture.h"

namespace {

class BreakLinesCrossingSite : public TerrainCommandTest {
protected:
    static constexpr int kColumns = 6, kRows = 5;

    // A grid on uneven spacing, each point owning lines to its right, upper
    // and both diagonal neighbours, every third one a feature line.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        if (dbfIsShowLine() == 0)
            dbfToggleLines();
        coreSetDefaultInt("Terrain", "FeatPrompt", 0);
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j < kRows; ++j)
                m_refs[{i, j}] = Point(Name(i, j), H(i), V(j), 10 + i - j);
        int n = 0;
        for (int i = 0; i < kColumns; ++i)
            for (int j = 0; j < kRows; ++j)
                for (const auto& [di, dj] : {std::pair{1, 0}, {0, 1}, {1, 1}, {1, -1}})
                    if (m_refs.count({i + di, j + dj}) != 0)
                        Line(m_refs[{i, j}], m_refs[{i + di, j + dj}], ++n % 3 == 0);
        m_before = Lines();
    }
    static std::string Name(int i, int j) { return "G" + std::to_string(i) + std::to_string(j); }
    static double H(int i) { return 1010.5 + 40 * i; }
    static double V(int j) { return 2012.25 + 36 * j; }

    // The site before, less the lines GEOS says the line from s to e
    // crosses, with the new line.
    LineSet Expected(const std::string& s, const std::string& e) const {
        const SegmentGeos geos;
        SURVCOORD a{}, b{}, p{}, q{};
        EXPECT_TRUE(Named(s, a) && Named(e, b));
        LineSet lines;
        for (const auto& [ends, feature] : m_before) {
            EXPECT_TRUE(Named(ends.first, p) && Named(ends.second, q));
            if (!geos.Crosses(a, b, p, q))
                lines[ends] = feature;
        }
        if (lines.count({e, s}) == 0)
            lines[{s, e}] = false;
        return lines;
    }

    std::map<std::pair<int, int>, unsigned> m_refs;
    LineSet m_before;
};

TEST_F(BreakLinesCrossingSite, TheLinesRemovedAreThoseGeosSaysTheNewLineCrosses) {
    const struct {
        const char* what;
        int si, sj, ei, ej;
    } cases[] = {
        {"between grid points", 0, 0, 4, 3},           {"back the other way", 4, 3, 0, 0},
        {"through a grid point", 0, 0, 4, 2},          {"through it from the far end", 4, 2, 0, 0},
        {"falling, through a grid point", 1, 4, 5, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SetLines(m_before);
        Start(terrainAddBreakLine);
        Click(H(c.si), V(c.sj));
        Click(H(c.ei), V(c.ej));
        End();
        const LineSet expected = Expected(Name(c.si, c.sj), Name(c.ei, c.ej));
        EXPECT_LT(expected.size(), m_before.size());
        EXPECT_EQ(Lines(), expected);
    }
}

}  // namespace
