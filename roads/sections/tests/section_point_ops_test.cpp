// Interpolation, removal and transfer of a section's points on their own:
// a six-point process section with its special points coded and a six-point
// store section, by offsets and by point location codes, against sections
// worked out by hand; the interpolated levels also against GEOS's crossing
// of the section line with a vertical through the offset.

#include <geos_c.h>
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/ui/modal_answers.h"
#include "sections/section_interpolate.h"
#include "sections/section_point_run.h"

namespace {

// One point of a hand-written section, used for input and for expected results alike. A point
// written with offset and level alone has value 0 and code 0, so an entry such as {-6, 100.5} in
// an expected list also checks that an interpolated point carries neither.
struct tOpsPt {
    double offset;
    double level;
    double value = 0;
    int code = 0;
};
using tOpsPts = std::vector<tOpsPt>;

// Builds the section in the order given, without sorting, so the lists must already run from left
// to right and hold no more than kSectionCapacity points. The default chainage 40 is what the
// removal test later looks for in its result.
XSECTION OpsSection(const tOpsPts& points, double chainage = 40) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    s.chainage = chainage;
    for (const tOpsPt& p : points) {
        // The braced list accepts no narrowing from int, hence the cast; the codes used here, -101
        // to 101, fit a signed char.
        s.points[s.count] = {p.offset, p.level, p.value, static_cast<signed char>(p.code)};
        ++s.count;
    }
    return s;
}

// Offsets and levels may be calculated, so they get a tolerance; the value and code are carried
// over unchanged and must match exactly.
void ExpectOpsSection(const XSECTION& got, const tOpsPts& want) {
    // A differing count leaves this helper before the loop can read points that are not there. The
    // calling test still runs on, since the assertion returns from the helper alone.
    ASSERT_EQ(got.count, static_cast<int>(want.size()));
    for (std::size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE("point " + std::to_string(i + 1));
        EXPECT_NEAR(got.points[i].offset, want[i].offset, 1e-9);
        EXPECT_NEAR(got.points[i].elevation, want[i].level, 1e-9);
        EXPECT_DOUBLE_EQ(got.points[i].identifier, want[i].value);
        EXPECT_EQ(got.points[i].code, want[i].code);
    }
}

// The process layer's section: the shoulder breaks coded -101/-100 and 100/101,
// no point on the centre line, the values 1 to 6 to see them carried.
const tOpsPts kOpsProcess = {{-8, 100.0, 1, -101}, {-4, 101.0, 2, -100}, {-1, 101.6, 3, 0},
                             {2, 101.3, 4, 0},     {5, 100.8, 5, 100},   {11, 99.0, 6, 101}};
// The store layer's section at the same chainage.
const tOpsPts kOpsStore = {{-10, 99.0, 7}, {-5, 99.5, 8}, {0, 100.2, 9},
                           {4, 100.0, 10}, {9, 99.4, 11}, {12, 98.8, 12}};

// GEOS: the level where the vertical through offset crosses the section line.
double OpsGeosLevel(const tOpsPts& points, double offset) {
    // The context is needed by every call below and is therefore finished last, after the
    // geometries made in it.
    GEOSContextHandle_t h = GEOS_init_r();
    GEOSCoordSequence* line = GEOSCoordSeq_create_r(h, static_cast<unsigned>(points.size()), 2);
    for (std::size_t i = 0; i < points.size(); ++i)
        GEOSCoordSeq_setXY_r(h, line, static_cast<unsigned>(i), points[i].offset, points[i].level);
    GEOSCoordSequence* cut = GEOSCoordSeq_create_r(h, 2, 2);
    // The vertical must reach below and above all levels of the section; with levels near 100,
    // -1000 to 1000 leaves ample room.
    GEOSCoordSeq_setXY_r(h, cut, 0, offset, -1000);
    GEOSCoordSeq_setXY_r(h, cut, 1, offset, 1000);
    // The line string takes over its coordinate sequence, so the geometries are destroyed at the
    // end and the sequences are not.
    GEOSGeometry* a = GEOSGeom_createLineString_r(h, line);
    GEOSGeometry* b = GEOSGeom_createLineString_r(h, cut);
    GEOSGeometry* meet = GEOSIntersection_r(h, a, b);
    // NAN stays when there is no single meeting point. EXPECT_NEAR fails against it, so a missed
    // crossing cannot pass as a level.
    double level = NAN;
    if (meet != nullptr && GEOSGetNumCoordinates_r(h, meet) == 1) {
        GEOSGeomGetY_r(h, meet, &level);
    }
    GEOSGeom_destroy_r(h, meet);
    GEOSGeom_destroy_r(h, a);
    GEOSGeom_destroy_r(h, b);
    GEOS_finish_r(h);
    return level;
}

// The capacity tests count the modal records and the transfer table expects none, so what one test
// leaves behind must not reach the next; the answers are cleared on both sides of each test.
class SectionPointOps : public ::testing::Test {
protected:
    void SetUp() override { uiClearAnswers(); }
    void TearDown() override { uiClearAnswers(); }
};

TEST_F(SectionPointOps, EntriesSortAscendingUpToTheFirstEmptyOne) {
    // Five entries are filled and the sixth stays empty, which ends the used run. The 0 among them
    // is an ordinary offset and not a gap, and the repeated -3.5 is kept twice.
    InterpEntries entries = EmptyInterpEntries();
    const double given[] = {5, -3.5, 12, -3.5, 0};
    for (int i = 0; i < 5; ++i)
        entries[i] = given[i];
    // An entry after a gap stays where it is.
    entries[7] = -50;
    SortInterpEntries(entries);
    const double sorted[] = {-3.5, -3.5, 0, 5, 12};
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(entries[i], sorted[i]);
    EXPECT_EQ(InterpEntriesUsed(entries), 5);
    EXPECT_DOUBLE_EQ(entries[7], -50);
    // The literal differs from -9999 by less than a double can hold at that size, so it is the
    // empty mark itself; a thousandth away is already an entry.
    EXPECT_TRUE(InterpEntryEmpty(-9999.0000000000001));
    EXPECT_FALSE(InterpEntryEmpty(-9998.999));
}

TEST_F(SectionPointOps, EntriesNameOffsetsDirectlyOrThroughTheProcessSectionsCodes) {
    const XSECTION process = OpsSection(kOpsProcess);
    // With byCodes, small numbers count points outwards from the centre line: 1 is the point at 2,
    // and 3.9 is cut to 3, the third on the right, at 11. Numbers just below 100 count inwards
    // from the ends: -99 is the first point at -8, and 98 the second from the right, at 5. 50,
    // -103 and 104 find no point.
    const struct {
        double entry;
        bool byCodes;
        bool found;
        double offset;
    } cases[] = {
        {-6.25, false, true, -6.25}, {40, false, true, 40},  // offsets are taken as they are
        {-102, true, true, -6},      {102, true, true, 8},   // mean of the 101 and 100 points
        {-101, true, true, -8},      {100, true, true, 5},  {-1, true, true, -1}, {1, true, true, 2},
        {3.9, true, true, 11},       {-99, true, true, -8}, {98, true, true, 5},  {50, true, false, 0},
        {-103, true, false, 0},      {104, true, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.entry);
        double offset = 0;
        ASSERT_EQ(InterpEntryOffset(c.entry, c.byCodes, process, offset), c.found);
        if (c.found) {
            EXPECT_DOUBLE_EQ(offset, c.offset);
        }
    }
    // 102 needs both points of its side.
    tOpsPts noInner = kOpsProcess;
    // Clearing the code of the point at 5 leaves the right side with its 101 point alone, while
    // the left side keeps both, so -102 must still be found.
    noInner[4].code = 0;
    double offset = 0;
    EXPECT_FALSE(InterpEntryOffset(102, true, OpsSection(noInner), offset));
    EXPECT_TRUE(InterpEntryOffset(-102, true, OpsSection(noInner), offset));
}

TEST_F(SectionPointOps, InterpolatedLevelsAgreeWithGeos) {
    const XSECTION process = OpsSection(kOpsProcess);
    // Both end points belong to the section, and a millimetre beyond either is outside. Inside,
    // the level is linear between neighbours: at 3.5, halfway from 101.3 at 2 to 100.8 at 5, it is
    // 101.05.
    const struct {
        double offset;
        bool inside;
        double level;
    } cases[] = {
        {-8, true, 100.0}, {-6, true, 100.5}, {-1, true, 101.6},  {3.5, true, 101.05},
        {8, true, 99.9},   {11, true, 99.0},  {-8.001, false, 0}, {11.001, false, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.offset);
        double level = 0;
        ASSERT_EQ(InterpLevelAt(c.offset, process, level), c.inside);
        if (!c.inside)
            continue;
        EXPECT_NEAR(level, c.level, 1e-9);
        EXPECT_NEAR(level, OpsGeosLevel(kOpsProcess, c.offset), 1e-9);
    }
    double level = 0;
    // One point makes no segment, so there is no level even at that point's own offset.
    EXPECT_FALSE(InterpLevelAt(0, OpsSection({{0, 5}}), level));
}

// Entries interpolated one after another onto a section, as each stored
// section is read back for the next entry.
struct tOpsInterpCase {
    const char* name;
    bool byCodes;
    bool overwrite;
    std::vector<double> entries;
    std::vector<InterpAdd> outcomes;
    tOpsPts result;
};

TEST_F(SectionPointOps, InterpolationBuildsTheTableOfSections) {
    const XSECTION process = OpsSection(kOpsProcess);
    const XSECTION store = OpsSection(kOpsStore);
    // In the first case 12 lies past the process section's end at 11 and is refused, yet the
    // store's own point at 12 remains. By codes, -102 gives offset -6 from the process section,
    // and the store's line from 99.0 at -10 to 99.5 at -5 gives 99.4 there.
    const tOpsInterpCase cases[] = {
        {"offsets added to the store section",
         false,
         false,
         {-6, 3.5, 12},
         {InterpAdd::Added, InterpAdd::Added, InterpAdd::Outside},
         {{-10, 99.0, 7},
          {-6, 100.5},
          {-5, 99.5, 8},
          {0, 100.2, 9},
          {3.5, 101.05},
          {4, 100.0, 10},
          {9, 99.4, 11},
          {12, 98.8, 12}}},
        {"offsets alone under overwrite",
         false,
         true,
         {-6, 4, 11},
         {InterpAdd::Added, InterpAdd::Added, InterpAdd::Added},
         {{-6, 100.5}, {4, 101.3 - 0.5 * 2 / 3}, {11, 99.0}}},
        {"codes: the offset from the process section, the level from the store section",
         true,
         false,
         {-102, -1, 102, 3},
         {InterpAdd::Added, InterpAdd::Added, InterpAdd::Added, InterpAdd::Added},
         {{-10, 99.0, 7},
          {-6, 99.4},
          {-5, 99.5, 8},
          {-1, 100.06},
          {0, 100.2, 9},
          {4, 100.0, 10},
          {8, 99.52},
          {9, 99.4, 11},
          {11, 99.0},
          {12, 98.8, 12}}},
        {"codes under overwrite keep only the interpolated points",
         true,
         true,
         {-102, 102},
         {InterpAdd::Added, InterpAdd::Added},
         {{-6, 99.4}, {8, 99.52}}},
    };
    for (const tOpsInterpCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Points are added to a copy, so the store section stays whole as the source of levels
        // even when overwrite empties the result first.
        XSECTION result = store;
        if (c.overwrite)
            result.count = 0;
        for (std::size_t i = 0; i < c.entries.size(); ++i) {
            double offset = 0;
            ASSERT_TRUE(InterpEntryOffset(c.entries[i], c.byCodes, process, offset));
            // Plain offsets take their level from the process section. Codes have already used
            // that section to find the offset, and take the level from the store section instead.
            const XSECTION& levels = c.byCodes ? store : process;
            EXPECT_EQ(AddInterpolatedPoint(offset, levels, result), c.outcomes[i]) << "entry " << i + 1;
        }
        ExpectOpsSection(result, c.result);
    }
}

TEST_F(SectionPointOps, AFullSectionTakesNoInterpolatedPoint) {
    // The points run from -8 in steps of 0.05. The entry at -6 is within the process section, so
    // Outside cannot be the answer and the full section alone decides.
    XSECTION full = OpsSection({});
    for (int i = 0; i < kSectionCapacity; ++i)
        full.points[full.count++] = {-8 + i * 0.05, 100, 0, 0};
    EXPECT_EQ(AddInterpolatedPoint(-6, OpsSection(kOpsProcess), full), InterpAdd::Full);
    EXPECT_EQ(full.count, kSectionCapacity);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

TEST_F(SectionPointOps, RelevellingKeepsPointsOutsideTheProcessSection) {
    XSECTION store = OpsSection(kOpsStore);
    // Each store point within the process section's span gets the level of its line and keeps its
    // offset and value: at -5, three quarters of the way from 100.0 at -8 to 101.0 at -4, that is
    // 100.75. The points at -10 and 12 have no process line above or below them and keep their
    // levels.
    RelevelSection(store, OpsSection(kOpsProcess));
    ExpectOpsSection(store, {{-10, 99.0, 7},
                             {-5, 100.75, 8},
                             {0, 101.5, 9},
                             {4, 101.3 - 0.5 * 2 / 3, 10},
                             {9, 100.8 - 1.8 * 4 / 6, 11},
                             {12, 98.8, 12}});
    // The first and last store points are left out because the vertical through them does not meet
    // the process section.
    for (const int i : {1, 2, 3, 4})
        EXPECT_NEAR(store.points[i].elevation, OpsGeosLevel(kOpsProcess, store.points[i].offset), 1e-9);
    // A point on the first or the last process point takes its level.
    XSECTION ends = OpsSection({{-8, 0}, {11, 0}});
    RelevelSection(ends, OpsSection(kOpsProcess));
    ExpectOpsSection(ends, {{-8, 100.0}, {11, 99.0}});
    // A process section of one point has no segment.
    XSECTION kept = OpsSection(kOpsStore);
    RelevelSection(kept, OpsSection({{0, 50}}));
    ExpectOpsSection(kept, kOpsStore);
}

// The result is compared when the run fits; for a refused run the test expects its starting
// section back, so the empty lists there are not read.
struct tOpsRunCase {
    const char* name;
    PointRunLimits limits;
    bool fits;
    tOpsPts result;
};

// byCodes is left at its default, and the cases depend on that default meaning offsets.
PointRunLimits RunByOffsets(double left, double right) {
    PointRunLimits l;
    l.leftOffset = left;
    l.rightOffset = right;
    return l;
}
PointRunLimits RunByCodes(int left, int right) {
    PointRunLimits l;
    l.byCodes = true;
    l.leftCode = left;
    l.rightCode = right;
    return l;
}

TEST_F(SectionPointOps, RemovalTakesTheRunOutOfTheProcessSection) {
    // Limits include the points lying on them. A span that overlaps the section but holds no point
    // still fits and removes nothing, whereas one wholly to the left or right of it is refused.
    // Equal offsets are refused too, but equal codes name a run of one point.
    const tOpsRunCase cases[] = {
        {"offsets around three points",
         RunByOffsets(-4.5, 3),
         true,
         {{-8, 100.0, 1, -101}, {5, 100.8, 5, 100}, {11, 99.0, 6, 101}}},
        {"offsets on the points themselves",
         RunByOffsets(-4, 2),
         true,
         {{-8, 100.0, 1, -101}, {5, 100.8, 5, 100}, {11, 99.0, 6, 101}}},
        {"offsets past both ends", RunByOffsets(-20, 20), true, {}},
        {"no point between the offsets", RunByOffsets(-3.9, -1.1), true, kOpsProcess},
        {"equal offsets", RunByOffsets(2, 2), false, {}},
        {"left above right", RunByOffsets(3, -3), false, {}},
        {"offsets left of the section", RunByOffsets(-20, -8.5), false, {}},
        {"offsets right of the section", RunByOffsets(11.5, 20), false, {}},
        {"codes of the shoulder breaks",
         RunByCodes(-100, 100),
         true,
         {{-8, 100.0, 1, -101}, {11, 99.0, 6, 101}}},
        {"one code",
         RunByCodes(1, 1),
         true,
         {{-8, 100.0, 1, -101},
          {-4, 101.0, 2, -100},
          {-1, 101.6, 3, 0},
          {5, 100.8, 5, 100},
          {11, 99.0, 6, 101}}},
        {"codes counted from the ends",
         RunByCodes(-99, -98),
         true,
         {{-1, 101.6, 3, 0}, {2, 101.3, 4, 0}, {5, 100.8, 5, 100}, {11, 99.0, 6, 101}}},
        {"left code after the right", RunByCodes(1, -1), false, {}},
        {"a code without its point", RunByCodes(-103, 1), false, {}},
    };
    const XSECTION process = OpsSection(kOpsProcess);
    for (const tOpsRunCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The result starts with a point and a chainage unlike the process section's. A success
        // must therefore replace the points and bring the chainage 40 across, and a refusal must
        // leave the single point in place.
        XSECTION result = OpsSection({{0, 0}}, 0);
        ASSERT_EQ(RemovePointRun(process, c.limits, result), c.fits);
        if (c.fits) {
            ExpectOpsSection(result, c.result);
            EXPECT_DOUBLE_EQ(result.chainage, 40);
        } else {
            ExpectOpsSection(result, {{0, 0}});
        }
    }
}

// Here the result is compared for refused runs as well, so those cases list the untouched store
// section.
struct tOpsTransferCase {
    const char* name;
    PointRunLimits limits;
    RunTransfer action;
    bool fits;
    tOpsPts result;
};

TEST_F(SectionPointOps, TransferCarriesTheRunIntoTheStoreSection) {
    // AddPoints keeps all store points and places the run among them by offset. Overwrite keeps
    // none of them. Merge drops those within the span: from -4.5 to 5.5 the store's points at 0
    // and 4 go, while -5 and 9 stay.
    const tOpsTransferCase cases[] = {
        {"add by offsets",
         RunByOffsets(-4, 3),
         RunTransfer::AddPoints,
         true,
         {{-10, 99.0, 7},
          {-5, 99.5, 8},
          {-4, 101.0, 2, -100},
          {-1, 101.6, 3},
          {0, 100.2, 9},
          {2, 101.3, 4},
          {4, 100.0, 10},
          {9, 99.4, 11},
          {12, 98.8, 12}}},
        {"add by codes",
         RunByCodes(1, 101),
         RunTransfer::AddPoints,
         true,
         {{-10, 99.0, 7},
          {-5, 99.5, 8},
          {0, 100.2, 9},
          {2, 101.3, 4},
          {4, 100.0, 10},
          {5, 100.8, 5, 100},
          {9, 99.4, 11},
          {11, 99.0, 6, 101},
          {12, 98.8, 12}}},
        {"overwrite by offsets",
         RunByOffsets(-5, 3),
         RunTransfer::Overwrite,
         true,
         {{-4, 101.0, 2, -100}, {-1, 101.6, 3}, {2, 101.3, 4}}},
        {"overwrite by one code",
         RunByCodes(-100, -100),
         RunTransfer::Overwrite,
         true,
         {{-4, 101.0, 2, -100}}},
        {"merge by offsets: the old points inside the span replaced",
         RunByOffsets(-4.5, 5.5),
         RunTransfer::Merge,
         true,
         {{-10, 99.0, 7},
          {-5, 99.5, 8},
          {-4, 101.0, 2, -100},
          {-1, 101.6, 3},
          {2, 101.3, 4},
          {5, 100.8, 5, 100},
          {9, 99.4, 11},
          {12, 98.8, 12}}},
        {"merge by codes",
         RunByCodes(-101, -1),
         RunTransfer::Merge,
         true,
         {{-10, 99.0, 7},
          {-8, 100.0, 1, -101},
          {-4, 101.0, 2, -100},
          {-1, 101.6, 3},
          {0, 100.2, 9},
          {4, 100.0, 10},
          {9, 99.4, 11},
          {12, 98.8, 12}}},
        {"merge with nothing carried keeps the store section", RunByOffsets(-3.5, -1.5), RunTransfer::Merge,
         true, kOpsStore},
        {"overwrite with nothing carried empties it",
         RunByOffsets(-3.5, -1.5),
         RunTransfer::Overwrite,
         true,
         {}},
        {"a run that does not fit", RunByCodes(100, -100), RunTransfer::Merge, false, kOpsStore},
        {"offsets outside the process section", RunByOffsets(11.5, 12.5), RunTransfer::AddPoints, false,
         kOpsStore},
    };
    const XSECTION process = OpsSection(kOpsProcess);
    const XSECTION store = OpsSection(kOpsStore);
    for (const tOpsTransferCase& c : cases) {
        SCOPED_TRACE(c.name);
        XSECTION result = store;
        ASSERT_EQ(TransferPointRun(process, store, c.limits, c.action, result), c.fits);
        ExpectOpsSection(result, c.result);
        // No case may open a message box; a refused run is told by the return value alone.
        EXPECT_TRUE(uiModalRecords().empty());
    }
}

TEST_F(SectionPointOps, ATransferredPointAtAnOffsetPresentGoesAfterTheOldOne) {
    // Both sections have points at -1 and 2. Neither replaces the other under AddPoints, so each
    // offset appears twice, and the differing levels and values show which point comes first.
    const XSECTION store = OpsSection({{-1, 95.0, 20}, {2, 96.0, 21, 7}});
    XSECTION result = store;
    ASSERT_TRUE(TransferPointRun(OpsSection(kOpsProcess), store, RunByOffsets(-4, 3), RunTransfer::AddPoints,
                                 result));
    ExpectOpsSection(result,
                     {{-4, 101.0, 2, -100}, {-1, 95.0, 20}, {-1, 101.6, 3}, {2, 96.0, 21, 7}, {2, 101.3, 4}});
}

TEST_F(SectionPointOps, TransferPastTheCapacityWarnsOnceAndKeepsWhatFits) {
    // The store section has two places free, its points running from -300 to -103, all left of the
    // process section. Of the six points carried, those at -8 and -4 take the last two places and
    // the other four are dropped.
    XSECTION store = OpsSection({});
    for (int i = 0; i < kSectionCapacity - 2; ++i)
        store.points[store.count++] = {-300.0 + i, 90, 0, 0};
    // The result starts empty, so the 198 old points expected in it must come from the store
    // argument.
    XSECTION result = OpsSection({});
    // Running out of room does not count as a run that does not fit: the call still returns true,
    // and the message box is the sign that points were left out.
    ASSERT_TRUE(TransferPointRun(OpsSection(kOpsProcess), store, RunByOffsets(-20, 20),
                                 RunTransfer::AddPoints, result));
    ASSERT_EQ(result.count, kSectionCapacity);
    EXPECT_DOUBLE_EQ(result.points[197].offset, -103);
    EXPECT_DOUBLE_EQ(result.points[198].offset, -8);
    EXPECT_DOUBLE_EQ(result.points[199].offset, -4);
    // Four points found no room, yet one box is expected, not one for each.
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

}  // namespace
