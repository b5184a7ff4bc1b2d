// A repaint after edits draws what it kept of the quick contours and cuts
// again only what the edits touched: between random edits of random TINs,
// each repaint's device calls and pixels are those of a repaint that kept
// nothing (a surface's status set, which drops all that was kept).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_blocks.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/gdi/recording_dc.h"
#include "site_points_fixture.h"

namespace {

// A jittered grid of side by side points spacing apart, each square cut by
// a random diagonal or, now and then, by none (a four-sided polygon); the
// points added row by row, or in a random order, so that a bucket holds
// points from all over the grid.
struct tTinShape {
    int side;
    double spacing;
    bool shuffled;
};

struct tDrawing {
    std::vector<std::string> calls;
    std::vector<COLORREF> pixels;
};

class SiteQuickContoursEditsTest : public SitePointsTest {
protected:
    void SetUp() override {
        SitePointsTest::SetUp();
        // Interval 0.5, emphasis every 5 in pen 2; contour pen 9.
        coreSetJobDefault("Plan", "Contour", "0.5,0,0,9,0,0.5,9,1,5,2,1,5,6,15,3,1,4,1,5,1,0,0,0");
        coreSetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2");
        coreSetJobDefault("Terrain", "DisplayControl", "0,0,1,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
    }

    void MakeTin(const tTinShape& shape) {
        m_shape = shape;
        const int n = shape.side;
        std::vector<int> order(static_cast<std::size_t>(n) * n);
        for (std::size_t i = 0; i < order.size(); ++i)
            order[i] = static_cast<int>(i);
        if (shape.shuffled)
            std::shuffle(order.begin(), order.end(), m_random);
        std::vector<unsigned> at(order.size());
        std::uniform_real_distribution<double> jitter(-0.3, 0.3), height(0, 6);
        for (int k : order) {
            const std::string name = "P" + std::to_string(k);
            at[k] = Add(name.c_str(), (k % n + jitter(m_random)) * shape.spacing,
                        (k / n + jitter(m_random)) * shape.spacing, height(m_random));
        }
        std::uniform_int_distribution<int> diagonal(0, 9);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                const unsigned here = at[i * n + j];
                if (j + 1 < n)
                    dbfAddLine(here, at[i * n + j + 1], 0, 0);
                if (i + 1 < n)
                    dbfAddLine(here, at[(i + 1) * n + j], 0, 0);
                if (i + 1 < n && j + 1 < n) {
                    const int d = diagonal(m_random);
                    if (d < 5)
                        dbfAddLine(here, at[(i + 1) * n + j + 1], 0, 0);
                    else if (d < 9)
                        dbfAddLine(at[i * n + j + 1], at[(i + 1) * n + j], 0, 0);
                }
            }
    }

    // The view over the whole TIN, or over part of it, so that lines reach
    // out of it.
    void ShowPart(int part) {
        const double size = m_shape.side * m_shape.spacing;
        const double widths[] = {size * 1.2, size * 0.5, size * 0.3};
        const double centres[] = {0.5, 0.3, 0.7};
        Show(size * centres[part], size * centres[(part + 1) % 3], widths[part]);
    }
    // Centred on survey y across and x up.
    void Show(double cx, double cy, double width) {
        double lx = 0, ly = 0, rx = width, ry = 0;
        m_cad->Engine().WorldToDrawing(cx, cy);
        m_cad->Engine().WorldToDrawing(lx, ly);
        m_cad->Engine().WorldToDrawing(rx, ry);
        m_cad->GetVPort()->SetWindowWidth(std::fabs(rx - lx), cx, cy);
        m_cad->GetVPort()->UpdateFromClient();
    }

    tDrawing Draw() {
        CRect client;
        m_cad->GetClientRect(&client);
        CRecordingDC dc(client.Width(), client.Height());
        dc.ClearCalls();
        m_cad->DrawOn(dc);
        tDrawing d{dc.GetCalls(), {}};
        for (int y = 0; y < client.Height(); ++y)
            for (int x = 0; x < client.Width(); ++x)
                d.pixels.push_back(dc.GetPixel(x, y));
        return d;
    }

    // The repaint now against one that keeps nothing, which draws more than
    // fewestLines lines.
    void ExpectAsFresh(const std::string& after, int fewestLines = 50) {
        const tDrawing kept = Draw();
        dbfSetSurfaceStatus(1, 0x03, 0);
        const tDrawing fresh = Draw();
        ASSERT_GT(std::count_if(fresh.calls.begin(), fresh.calls.end(),
                                [](const std::string& c) { return c.starts_with("LineTo"); }),
                  fewestLines)
            << after;
        EXPECT_EQ(kept.calls, fresh.calls) << after;
        int changed = 0;
        for (std::size_t i = 0; i < fresh.pixels.size(); ++i)
            changed += kept.pixels[i] != fresh.pixels[i];
        EXPECT_EQ(changed, 0) << after;
    }

    // Every point's reference, as the database holds them now. Walked over
    // a window, as a walk of the whole site would first scan the site's
    // limits that an addition or a removal left stale, in a raw walk that
    // drops all that was kept.
    std::vector<unsigned> Refs() {
        std::vector<unsigned> refs;
        SURVCOORD rec{};
        RRect window{1e4, -1e4, -1e4, 1e4};
        for (unsigned ref = dbfStartCoord(rec, &window); ref; ref = dbfNextCoord(rec, ref))
            refs.push_back(ref);
        return refs;
    }
    unsigned AnyPoint() {
        const std::vector<unsigned> refs = Refs();
        return refs[std::uniform_int_distribution<std::size_t>(0, refs.size() - 1)(m_random)];
    }
    // A partner of the point, 0 when it has none.
    unsigned AnyPartner(unsigned ref) {
        SURVCOORD rec{};
        dbfGrabCoord(rec, ref);
        std::vector<unsigned> partners;
        for (unsigned p : rec.lines)
            if (p)
                partners.push_back(p);
        for (unsigned p : rec.shadows)
            if (p)
                partners.push_back(p);
        if (partners.empty())
            return 0;
        return partners[std::uniform_int_distribution<std::size_t>(0, partners.size() - 1)(m_random)];
    }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(m_random); }

    tTinShape m_shape{};
    std::mt19937 m_random{17};
    int m_added = 0;
};

// A point of a walked block that lay off the repainted area, moved onto it:
// the view is widened by its lines too, so that the far ends that own them
// are walked and their polygons cut.
TEST_F(SiteQuickContoursEditsTest, APointMovedOntoTheAreaWidensTheViewByItsLines) {
    MakeTin({10, 3, false});
    ShowPart(0);
    Draw();
    RRect grid, view;
    double blockSize = 0;
    dbfGetExtents(&grid, blockSize);
    dbfGetViewRect(view);
    // The far corner of the block the view's middle lies in, off the view.
    const double midY = (view.minY + view.maxY) / 2, midX = (view.minX + view.maxX) / 2;
    const double cellY = grid.minY + std::floor((midY - grid.minY) / blockSize) * blockSize;
    const double cellX = grid.minX + std::floor((midX - grid.minX) / blockSize) * blockSize;
    const double offY = midY - cellY > blockSize / 2 ? cellY + 1 : cellY + blockSize - 1;
    const double offX = midX - cellX > blockSize / 2 ? cellX + 1 : cellX + blockSize - 1;
    ASSERT_TRUE(offY < view.minY || offY > view.maxY || offX < view.minX || offX > view.maxX);
    const unsigned moved = Add("M", offY, offX, 10);
    // Its lines are owned by their far ends, blocks away beyond the view.
    const double farY = view.maxY + 2 * blockSize;
    const unsigned left = Add("L", farY, midX - 5, 0), right = Add("R", farY, midX + 5, 0);
    dbfAddLine(left, right, 0, 0);
    dbfAddLine(left, moved, 0, 0);
    dbfAddLine(right, moved, 0, 0);
    Draw();
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, moved));
    rec.y = view.maxY - 1;
    rec.x = midX;
    dbfStoreCoord(rec, moved, 1);
    ExpectAsFresh("moved onto the view");
}

// A corner's partner that is no corner of the polygon moved into it: the
// cut of the polygon traced from another point's line goes, though neither
// that point nor any corner changed, and the partner, a block away, lies in
// a bucket none of them is in. The traces of the owner's other side turn
// off at the other corner's dead end, so that none meets the partner before
// it moved; the corners on either side of the owner's line, as the traces
// turn one way.
TEST_F(SiteQuickContoursEditsTest, APartnerOfACornerMovedIntoThePolygon) {
    RRect grid;
    double blockSize = 0;
    dbfGetExtents(&grid, blockSize);
    for (const bool mirrored : {false, true}) {
        dbfSetSurfaceStatus(1, 0x03, 0);
        // By a corner of four blocks, the polygon in one, the partner in another.
        const double y = grid.minY + (mirrored ? 8 : 12) * blockSize, x = grid.minX + 12 * blockSize;
        const auto at = [&](const char* name, double up, double across, double z) {
            return mirrored ? Add(name, y + across, x + up, z) : Add(name, y + up, x + across, z);
        };
        const unsigned owner = at("P", -8, -8, 0), corner = at("C", -1, -4, 10), other = at("D", -4, -1, 5),
                       end = at("E", -2, -0.5, 3), partner = at("X", 4, 4, 7);
        ASSERT_NE(dbfBucketOfPoint(partner), dbfBucketOfPoint(owner));
        ASSERT_EQ(dbfBucketOfPoint(end), dbfBucketOfPoint(owner));
        dbfAddLine(owner, corner, 0, 0);
        dbfAddLine(owner, other, 0, 0);
        dbfAddLine(corner, other, 0, 0);
        dbfAddLine(other, end, 0, 0);
        dbfAddLine(corner, partner, 0, 0);
        Show(y, x, 30);
        Draw();
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, partner));
        rec.y = y - 4.3;
        rec.x = x - 4.3;
        dbfStoreCoord(rec, partner, 1);
        ASSERT_NO_FATAL_FAILURE(ExpectAsFresh(mirrored ? "mirrored" : "as drawn", 0));
    }
}

// A point added with lines where its block's chain is full takes a new
// bucket, which its removal gives back; each repaint against a fresh one.
TEST_F(SiteQuickContoursEditsTest, ABucketTakenByAnAddAndGivenBackByARemoval) {
    MakeTin({22, 3, false});
    ShowPart(0);
    // The last point added lies in the last bucket of its block's chain,
    // which points without lines beside it fill.
    std::vector<unsigned> refs = Refs();
    const unsigned last = *std::max_element(refs.begin(), refs.end());
    SURVCOORD at{};
    ASSERT_TRUE(dbfGrabCoord(at, last));
    const std::uint32_t full = dbfBucketOfPoint(last);
    for (int i = 0; dbfBucketOfPoint(Add(("F" + std::to_string(i)).c_str(), at.y + 0.001 * i, at.x)) == full; ++i)
        ASSERT_LT(i, 500);
    Draw();
    const unsigned partner = AnyPartner(last);
    ASSERT_NE(partner, 0u);
    SURVCOORD far{};
    dbfGrabCoord(far, partner);
    const unsigned added = Add("N", (at.y + far.y) / 2 + 0.1, (at.x + far.x) / 2 + 0.1, 5.5);
    ASSERT_NE(dbfBucketOfPoint(added), full);
    dbfAddLine(added, last, 0, 0);
    dbfAddLine(partner, added, 0, 0);
    ASSERT_NO_FATAL_FAILURE(ExpectAsFresh("a bucket taken"));
    dbfRemCoord(added);
    ASSERT_NO_FATAL_FAILURE(ExpectAsFresh("the bucket given back"));
}

class SiteQuickContoursEditKindTest;
struct tEditKind {
    const char* name;
    std::function<void(SiteQuickContoursEditKindTest&)> edit;
};

class SiteQuickContoursEditKindTest : public SiteQuickContoursEditsTest,
                                      public ::testing::WithParamInterface<tEditKind> {
public:
    using SiteQuickContoursEditsTest::AnyPartner;
    using SiteQuickContoursEditsTest::AnyPoint;
    using SiteQuickContoursEditsTest::Uniform;
    using SiteQuickContoursEditsTest::m_added;
    using SiteQuickContoursEditsTest::m_random;
    using SiteQuickContoursEditsTest::Refs;
    using SiteQuickContoursEditsTest::Add;

    // Rounds of one to three edits, each followed by a repaint, the last of
    // a round compared with a fresh one; on small TINs of one block and
    // large ones over several, in each view.
    void RunRounds(const std::function<void()>& edit) {
        for (const tTinShape shape : {tTinShape{30, 3, true}, tTinShape{40, 3, false}, tTinShape{14, 24, false}}) {
            MakeTin(shape);
            for (int round = 0; round < 9; ++round) {
                ShowPart(round % 3);
                Draw();
                const int edits = 1 + round % 3;
                for (int e = 0; e < edits; ++e) {
                    edit();
                    if (e + 1 < edits)
                        Draw();
                }
                ASSERT_NO_FATAL_FAILURE(ExpectAsFresh(std::string(GetParam().name) + " round " +
                                                      std::to_string(round) + " of side " +
                                                      std::to_string(shape.side)));
            }
            // The highest first, each the last of its bucket, so that none moves.
            std::vector<unsigned> refs = Refs();
            std::sort(refs.rbegin(), refs.rend());
            for (unsigned ref : refs)
                dbfRemCoord(ref);
            ASSERT_TRUE(Refs().empty());
        }
    }
};

void StoreHeight(SiteQuickContoursEditKindTest& t) {
    const unsigned ref = t.AnyPoint();
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    rec.z += t.Uniform(-2, 2);
    dbfStoreCoord(rec, ref, 1);
}

void MovePoint(SiteQuickContoursEditKindTest& t) {
    const unsigned ref = t.AnyPoint();
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    // Far enough, now and then, that its lines cross others and polygons
    // it is no corner of are traced otherwise.
    rec.y += t.Uniform(-2, 2);
    rec.x += t.Uniform(-2, 2);
    dbfStoreCoord(rec, ref, 1);
}

void AddPointWithLines(SiteQuickContoursEditKindTest& t) {
    const unsigned a = t.AnyPoint();
    const unsigned b = t.AnyPartner(a);
    const unsigned c = b ? t.AnyPartner(b) : 0;
    SURVCOORD pa{}, pb{};
    dbfGrabCoord(pa, a);
    dbfGrabCoord(pb, b ? b : a);
    const std::string name = "N" + std::to_string(t.m_added++);
    const unsigned added = t.Add(name.c_str(), (pa.y + pb.y) / 2 + 0.1, (pa.x + pb.x) / 2 + 0.1, t.Uniform(0, 6));
    for (unsigned to : {a, b, c})
        if (to && to != added)
            dbfAddLine(added, to, 0, 0);
}

void RemovePoint(SiteQuickContoursEditKindTest& t) {
    dbfRemCoord(t.AnyPoint());
}

void DeleteLine(SiteQuickContoursEditKindTest& t) {
    const unsigned a = t.AnyPoint();
    if (const unsigned b = t.AnyPartner(a))
        dbfDelLine(a, b, 0, 1);
}

void AddLine(SiteQuickContoursEditKindTest& t) {
    const unsigned a = t.AnyPoint();
    const unsigned b = t.AnyPartner(a);
    if (const unsigned c = b ? t.AnyPartner(b) : 0; c && c != a)
        dbfAddLine(a, c, 0, 0);
}

void StoreFlags(SiteQuickContoursEditKindTest& t) {
    const unsigned ref = t.AnyPoint();
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    rec.work[0] ^= 1;
    dbfStoreCoordFlags(rec, ref);
}

// Edited (added anew, its lines taken over, the old one removed) a block or
// so away, its lines then crossing others.
void EditIntoAnotherBlock(SiteQuickContoursEditKindTest& t) {
    const unsigned ref = t.AnyPoint();
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    const double blockSize = dbfBlockSize();
    rec.y += t.Uniform(-1.5, 1.5) * blockSize;
    rec.x += t.Uniform(-1.5, 1.5) * blockSize;
    dbfEditCoord(rec, ref);
}

// Between any two points, most often in other blocks and buckets.
void AddLongLine(SiteQuickContoursEditKindTest& t) {
    const unsigned a = t.AnyPoint(), b = t.AnyPoint();
    if (a != b)
        dbfAddLine(a, b, 0, 0);
}

// Every height raised, the points in the walk's order: more changes than
// the log keeps apart.
void RaiseEveryHeight(SiteQuickContoursEditKindTest& t) {
    for (unsigned ref : t.Refs()) {
        SURVCOORD stored{};
        dbfGrabCoord(stored, ref);
        stored.z += 0.25;
        dbfStoreCoord(stored, ref, 1);
    }
}

void SwitchSurfaceTwoOffAndOn(SiteQuickContoursEditKindTest&) {
    dbfSetSurfaceStatus(2, 0, 0);
    dbfSetSurfaceStatus(2, 0x03, 0);
}

void AnyEdit(SiteQuickContoursEditKindTest& t) {
    void (*const edits[])(SiteQuickContoursEditKindTest&) = {StoreHeight, MovePoint, AddPointWithLines,
                                                              RemovePoint, DeleteLine, AddLine, StoreFlags};
    edits[std::uniform_int_distribution<int>(0, 6)(t.m_random)](t);
}

TEST_P(SiteQuickContoursEditKindTest, EachRepaintDrawsWhatAFreshOneDraws) {
    RunRounds([this] { GetParam().edit(*this); });
}

const tEditKind kEditKinds[] = {
    {"HeightStored", StoreHeight},
    {"PointMoved", MovePoint},
    {"PointAddedWithLines", AddPointWithLines},
    {"PointRemoved", RemovePoint},
    {"LineDeleted", DeleteLine},
    {"LineAdded", AddLine},
    {"FlagsStored", StoreFlags},
    {"PointEditedIntoAnotherBlock", EditIntoAnotherBlock},
    {"LongLineAdded", AddLongLine},
    {"EveryHeightRaised", RaiseEveryHeight},
    {"SurfaceSwitchedOffAndOn", SwitchSurfaceTwoOffAndOn},
    {"AnyOfThem", AnyEdit},
};

INSTANTIATE_TEST_SUITE_P(Edits, SiteQuickContoursEditKindTest, ::testing::ValuesIn(kEditKinds),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
