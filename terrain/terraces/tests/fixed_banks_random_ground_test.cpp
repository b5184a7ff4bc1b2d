/*
 * Banks a wandering string over bumpy triangulated ground and checks the stored toes against a
 * separate calculation of that ground. RandomGround holds the heights; the fixture turns them into
 * survey points and lines, writes a parent string with its toeline, runs the family's
 * recalculation and reads the toeline back. The test does this for both directions of the string
 * and both sides. The banking side is a shared setting, so it is set before each recalculation and
 * the settings are restored after the test.
 */
#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// Slopes are horizontal distance to one of height: a bank in cut rises 1 m in 1.5 m, one in fill
// falls 1 m in 2 m.
constexpr float kRandomCut = 1.5f, kRandomFill = 2.0f;
constexpr int kCells = 40;        // squares a side
constexpr double kStep = 2.5;     // metres
constexpr double kNorth0 = 3000;  // x of the grid's first row
constexpr double kEast0 = 5000;   // y of its first column

// Uneven ground: random heights on a grid of squares, each split by the
// diagonal from its first corner to the opposite one, so the test knows the
// ground anywhere as the triangle holding the point gives it.
class RandomGround {
public:
    explicit RandomGround(unsigned seed) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<double> bump(-0.6, 0.6);
        // Heights go in row by row, 41 to a row, which is the order At() indexes. A gentle tilt
        // lies under bumps of up to 0.6 m either way.
        for (int i = 0; i <= kCells; ++i)
            for (int j = 0; j <= kCells; ++j)
                m_z.push_back(50 + 0.03 * i * kStep - 0.02 * j * kStep + bump(random));
    }
    double At(int i, int j) const { return m_z[static_cast<std::size_t>(i * (kCells + 1) + j)]; }
    // The ground at (x north, y east).
    double Height(double x, double y) const {
        const double u = (x - kNorth0) / kStep, v = (y - kEast0) / kStep;
        // A point on the far edge has u = 40, which would name a square that does not exist; the
        // clamp puts it in square 39 with a = 1. Points outside the grid get the nearest square's
        // plane extended.
        const int i = std::clamp(static_cast<int>(std::floor(u)), 0, kCells - 1);
        const int j = std::clamp(static_cast<int>(std::floor(v)), 0, kCells - 1);
        const double a = u - i, b = v - j;
        // Lower triangle (i,j) (i+1,j) (i+1,j+1) when a >= b.
        if (a >= b)
            return At(i, j) + a * (At(i + 1, j) - At(i, j)) + b * (At(i + 1, j + 1) - At(i + 1, j));
        // At a == b both formulas give the same height along the diagonal, so the ground has no
        // step there. For example u = 2.6, v = 0.4 gives a = 0.6, b = 0.4 and uses the triangle
        // (2,0) (3,0) (3,1).
        return At(i, j) + b * (At(i, j + 1) - At(i, j)) + a * (At(i + 1, j + 1) - At(i, j + 1));
    }

private:
    std::vector<double> m_z;
};

struct RandomParent {
    double chainage, x, y, z;
};

class FixedBanksOnRandomGround : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // BankRandom changes the side in these shared settings, so they are kept here and put back
        // in TearDown.
        m_saved = terrainFamilies().strings;
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }
    void MakeGround(const RandomGround& ground) {
        std::vector<unsigned> refs;
        // Point takes east before north, the reverse of Height's order. Points are made in At()'s
        // order so that ref() can find them by the same index.
        for (int i = 0; i <= kCells; ++i)
            for (int j = 0; j <= kCells; ++j)
                refs.push_back(Point("R" + std::to_string(i * (kCells + 1) + j), kEast0 + kStep * j,
                                     kNorth0 + kStep * i, ground.At(i, j)));
        const auto ref = [&](int i, int j) { return refs[static_cast<std::size_t>(i * (kCells + 1) + j)]; };
        for (int i = 0; i <= kCells; ++i)
            for (int j = 0; j <= kCells; ++j) {
                if (i < kCells)
                    Line(ref(i, j), ref(i + 1, j));
                if (j < kCells)
                    Line(ref(i, j), ref(i, j + 1));
                // This diagonal must run the same way as the split in Height. With the other one
                // the surveyed ground and the test's ground would differ inside the squares.
                if (i < kCells && j < kCells)
                    Line(ref(i, j), ref(i + 1, j + 1));
            }
    }
    static void WriteRandomString(const std::string& path, FILE* file, const char* name, const char* child,
                                  UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        // The header goes in first because its position is what the vertices are stored under. A
        // failed assertion leaves only this helper; the caller carries on.
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }
    // The parent and its toeline banked on the side by the recalculation.
    void BankRandom(const std::string& path, const std::vector<RandomParent>& at, int side, UI_LIST& toe) {
        // Set for each banking, before the recalculation that uses it.
        terrainFamilies().strings.side = side;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST parent(dbfStringCompareFunc), bank(dbfStringCompareFunc);
        for (const RandomParent& a : at) {
            auto* p = new CVertexEle;
            p->m_chainage = a.chainage;
            p->m_x = a.x;
            p->m_y = a.y;
            p->m_z = a.z;
            parent.Add(p);
            // Each toe vertex starts from its parent vertex and takes the parent's chainage as its
            // reference, which is how the test later finds the vertex a toe hangs from. Both
            // slopes are given, since whether a vertex is in cut or fill depends on the ground.
            auto* t = new CVertexEle(p);
            t->m_code = 'z';
            t->m_grade = kRandomCut;
            t->m_grade2 = kRandomFill;
            t->m_vertexRef = a.chainage;
            bank.Add(t);
        }
        WriteRandomString(path, file, "RIDGE", "RTOE", parent);
        WriteRandomString(path, file, "RTOE", "", bank);
        // The hook is set under the parent's name before the recalculation of that same string,
        // which is where the banking takes place.
        stringsSetBanksHook("RIDGE");
        dbfRecalcStrings("RIDGE", 0, file, 1, 0);
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader("RTOE", &header, file);
        ASSERT_NE(position, 0u);
        // The toes are read back from the file, so the checks see what the recalculation stored
        // and not the list built above.
        dbfGetStringData(position, &toe, 0, 0, file);
        viewRoadClose(file);
        dbfStringsClose();
    }
    StringSettings m_saved;
};

// A wandering string above and below uneven ground, banked on both sides
// and run both ways: every toe lies on the ground and on the bank leaving
// its vertex, and the bank meets the ground nowhere nearer the vertex.
TEST_F(FixedBanksOnRandomGround, EveryToeIsTheBanksFirstMeetingWithTheGround) {
    const RandomGround ground(2027);
    MakeGround(ground);
    std::mt19937 random(88);
    std::uniform_real_distribution<double> wander(-4, 4), lift(0.4, 2.5);
    std::vector<RandomParent> forward;
    for (int i = 0; i < 14; ++i) {
        const double x = kNorth0 + 30 + 3.4 * i, y = kEast0 + 50 + wander(random);
        // Every third vertex, from i = 1, lies below the ground and the others above, so cut and
        // fill alternate along one string. The string stays at least 25 m inside the grid's edges,
        // well beyond the reach of a bank from 2.5 m.
        const double h = (i % 3 == 1 ? -1 : 1) * lift(random);
        forward.push_back({0, x, y, ground.Height(x, y) + h});
    }
    int toes = 0;
    for (const bool reversed : {false, true}) {
        std::vector<RandomParent> at = forward;
        if (reversed)
            std::reverse(at.begin(), at.end());
        // Chainages are summed after any reversal so that they rise from 0 along the string as it
        // is run.
        for (std::size_t i = 1; i < at.size(); ++i)
            at[i].chainage = at[i - 1].chainage + std::hypot(at[i].x - at[i - 1].x, at[i].y - at[i - 1].y);
        for (const int side : {1, -1}) {
            SCOPED_TRACE(testing::Message() << (reversed ? "reversed" : "forward") << " side " << side);
            // Each of the four runs gets a family of its own, so the reused string names RIDGE and
            // RTOE do not meet.
            const std::string path = NewTerrainFamily(reversed ? (side > 0 ? "RVA" : "RVB") : (side > 0 ? "FWA" : "FWB"));
            UI_LIST toe(dbfStringCompareFunc);
            BankRandom(path, at, side, toe);
            // A corner may fan into several toes, so the count can exceed the vertices. This also
            // stops the run when BankRandom gave up early and left the list empty.
            ASSERT_GE(toe.Count(), static_cast<int>(at.size()));
            for (int n = 0; n < toe.Count(); ++n) {
                SCOPED_TRACE(n);
                const auto* t = static_cast<const CVertexEle*>(toe.Get(n));
                const RandomParent* from = nullptr;
                for (const RandomParent& a : at)
                    if (std::fabs(a.chainage - t->m_vertexRef) < 1e-9)
                        from = &a;
                ASSERT_NE(from, nullptr);
                const double d = std::hypot(t->m_x - from->x, t->m_y - from->y);
                const bool fill = from->z > ground.Height(from->x, from->y);
                // Height of the bank s metres out from the vertex. From 52 in fill it is down to
                // 50 at 4 m; in cut it is up to 54 at 3 m.
                const auto bank = [&](double s) { return fill ? from->z - s / kRandomFill : from->z + s / kRandomCut; };
                // The stored offset carries the side as its sign, so only its size is compared.
                EXPECT_NEAR(std::fabs(t->m_offset), d, 1e-3);
                EXPECT_NEAR(t->m_z, ground.Height(t->m_x, t->m_y), 1e-3) << "on the ground";
                EXPECT_NEAR(t->m_z, bank(d), 1e-3) << "on the bank";
                EXPECT_NEAR(t->m_heightChange, t->m_z - from->z, 1e-3);
                // Short of the toe the bank stays on its side of the ground.
                for (double s = 0; s < d - 0.01; s += 0.01) {
                    const double x = from->x + (t->m_x - from->x) * s / d, y = from->y + (t->m_y - from->y) * s / d;
                    const double above = bank(s) - ground.Height(x, y);
                    if (fill ? above < -1e-3 : above > 1e-3) {
                        ADD_FAILURE() << "the bank meets the ground at " << s << " of " << d;
                        break;
                    }
                }
                ++toes;
            }
        }
    }
    // Four runs of 14 vertices give 56 toes at one each; more than that shows that some corner did
    // fan.
    EXPECT_GT(toes, 4 * 14);
}

}  // namespace
