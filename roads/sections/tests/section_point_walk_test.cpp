// Interpolation, removal and transfer at one chainage of a road on disk, as
// the section wizard's walk calls them: the process layer (1) and the store
// layer (2) hold six-point sections; what the store layer holds afterwards,
// the questions asked and the report's lines, by offsets and by codes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/property_sheet.h"
#include "range_run_fixture.h"
#include "roads/road_section_wizard.h"
#include "sections/section_point_ops.h"
#include "sections/section_wizard.h"

namespace {

constexpr double kWalkChainage = 40;
// Each point is offset, level and, where given, code. Levels between points are linear: at -6,
// halfway from -8 to -4, the level is 100.5, and at 3.5 it is 101.3 - 0.5 * 1.5 / 3 = 101.05. The
// section ends at -8 and 11, so -9 and 12 lie outside it.
const tRunPoints kWalkProcess = {{-8, 100.0, -101}, {-4, 101.0, -100}, {-1, 101.6},
                                 {2, 101.3},        {5, 100.8, 100},   {11, 99.0, 101}};
// No offset here is also in the process section, and the levels differ, so an expected point shows
// which section it came from. At -6 this section gives 99.4 where the process section gives 100.5.
// It also reaches further out on both sides, to -10 and 12.
const tRunPoints kWalkStore = {{-10, 99.0}, {-5, 99.5}, {0, 100.2}, {4, 100.0}, {9, 99.4}, {12, 98.8}};

}  // namespace

// Puts both sections on disk at one chainage and sets the shared wizard state, so that a test can
// call one operation directly and then read the store layer, the boxes shown and the report.
class SectionPointWalk : public tRangeRunTest {
protected:
    // The order matters: the base's set-up comes first, the design is written before the road is
    // opened, and the road is open before sections are stored in it.
    void SetUp() override {
        tRangeRunTest::SetUp();
        // The report goes to the window without the print manager asking.
        coreSetDefaultInt("Report", "Warn", 0);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        initRoadAPI(m_frame.get(), m_cad.get(), m_report.get());
        WriteDesign(1, "[Vazuv]\nRange=0,100\n");
        // The database is initialised only when no road is open already.
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        // An ASSERT inside a helper returns from the helper only; this wrapper makes such a
        // failure end the set-up as well.
        ASSERT_NO_FATAL_FAILURE(tStoreChainage(kWalkChainage, 5000, 2000));
        ASSERT_EQ(dbfStoreSect(kWalkChainage, 1, Section(kWalkProcess, kWalkChainage).get()), 1);
        ASSERT_EQ(dbfStoreSect(kWalkChainage, 2, Section(kWalkStore, kWalkChainage).get()), 1);
        // The wizard state and the work sections are shared by all the tests, so what an earlier
        // test left is cleared before this one's settings go in.
        sectionWizardState() = SectionWizardState{};
        ResetSectionWizardState();
        ClearWorkSections();
        SectionWizardState& s = sectionWizardState();
        s.processLayer = 1;
        s.storeLayer = 2;
        s.storeToLayer = 1;
        // Off by default here, so that storing asks nothing; the tests of the Verify box switch it
        // on.
        s.verifySave = 0;
        s.wholeRange = 1;
        // The operations are given only a chainage, so the process section has to be in
        // processSection() before they are called.
        ASSERT_EQ(dbfGrabSect(kWalkChainage, 1, &processSection()), 1);
        uiClearAnswers();
    }

    // Fills the wizard's entry list in the order given, with no sorting. It has no bounds check:
    // the caller must not pass more than kInterpEntries.
    static void Entries(const std::vector<double>& entries) {
        InterpEntries& list = sectionWizardState().interpOffsets;
        // Emptied first, so that a shorter list is not followed by entries of the longer one set
        // before it.
        list = EmptyInterpEntries();
        int i = 0;
        for (const double e : entries)
            list[i++] = e;
    }
    // The store section as the road was made, the wizard set to interpolate
    // the entries by codes or offsets with the action, and the answers the
    // boxes shown will get.
    static void StartInterpolation(bool byCodes, int action, const std::vector<double>& entries,
                                   const std::vector<int>& answers) {
        // The case before may have changed or emptied the layer, so it is put back for each case.
        ASSERT_EQ(dbfStoreSect(kWalkChainage, 2, Section(kWalkStore, kWalkChainage).get()), 1);
        SectionWizardState& s = sectionWizardState();
        s.byPointCodes = byCodes ? 1 : 0;
        s.surfaceAction = action;
        s.heightWholeStoreLayer = 0;
        Entries(entries);
        // Cleared before queuing, as clearing afterwards would drop the new answers. It also
        // forgets the boxes recorded so far, so Boxes() then tells of this case alone.
        uiClearAnswers();
        for (const int a : answers)
            uiQueueAnswer(a);
    }
    // Reads the layer back from the database, so it shows what was stored and not what a work
    // section holds. There must be a section in layer 2 at the chainage.
    static tRunPoints StoreLayer() { return PointsOf(*Stored(kWalkChainage, 2)); }
    static void ExpectPoints(const tRunPoints& got, const tRunPoints& want) {
        // The sizes are asserted first because the loop indexes both lists by the wanted size.
        ASSERT_EQ(got.size(), want.size());
        for (std::size_t i = 0; i < want.size(); ++i) {
            SCOPED_TRACE("point " + std::to_string(i + 1));
            EXPECT_NEAR(got[i].offset, want[i].offset, 1e-4);
            EXPECT_NEAR(got[i].level, want[i].level, 1e-4);
            EXPECT_EQ(got[i].code, want[i].code);
        }
    }
    static std::vector<std::string> Boxes() { return tMessageBoxTexts(); }
    std::vector<std::string> Lines() const { return ReportLines(); }
    static std::string JobText(const char* key) {
        char text[256] = {};
        coreGetJobDefault("Vazuv", key, "<none>", text, sizeof text);
        return text;
    }
};

// By offsets the level comes from the process section. By codes the process section gives only the
// offset, and the level is read off the store section: -102 falls at -6, midway between the points
// coded -101 and -100, and takes 99.4; 3 is the third point right of the centre, at 11, and takes
// 99.0.
TEST_F(SectionPointWalk, InterpolationStoresEachPointIntoTheStoreLayer) {
    const std::string outside = "Error: Cannot interpolate level for chainage 40.000";
    // The last case shows why the old store section must outlast the overwrite: 102 falls at 8,
    // midway between 5 and 11, and its level 100.0 - 0.6 * 4 / 5 = 99.52 comes from the old points
    // at 4 and 9, after -102 has already gone into the emptied layer.
    const struct {
        const char* name;
        bool byCodes;
        int action;
        std::vector<double> entries;
        std::vector<int> answers;
        // Compared whole, so an empty list also proves that no box was shown.
        std::vector<std::string> boxes;
        tRunPoints stored;
    } cases[] = {
        {"offsets added, one outside passed over",
         false,
         kSurfaceAddPoints,
         {-6, 12, 3.5},
         {IDOK},
         {outside},
         {{-10, 99.0},
          {-6, 100.5},
          {-5, 99.5},
          {0, 100.2},
          {3.5, 101.05},
          {4, 100.0},
          {9, 99.4},
          {12, 98.8}}},
        {"offsets overwrite: only the interpolated points",
         false,
         kSurfaceOverwrite,
         {-6, 4, 11},
         {},
         {},
         {{-6, 100.5}, {4, 101.3 - 0.5 * 2 / 3}, {11, 99.0}}},
        {"Cancel on an offset outside leaves the rest of the list",
         false,
         kSurfaceAddPoints,
         {-9, 3.5},
         {IDCANCEL},
         {outside},
         kWalkStore},
        {"codes added on the store section's levels, a code without its point passed over",
         true,
         kSurfaceAddPoints,
         {-102, 50, 3},
         {IDOK},
         {outside},
         {{-10, 99.0}, {-6, 99.4}, {-5, 99.5}, {0, 100.2}, {4, 100.0}, {9, 99.4}, {11, 99.0}, {12, 98.8}}},
        {"codes overwrite: levels from the store section as it was",
         true,
         kSurfaceOverwrite,
         {-102, 102},
         {},
         {},
         {{-6, 99.4}, {8, 99.52}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartInterpolation(c.byCodes, c.action, c.entries, c.answers));
        m_report->Clear();
        // Done is the answer even after Cancel: that box gives up the rest of the entries at this
        // chainage but does not stop the walk.
        EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
        EXPECT_EQ(Boxes(), c.boxes);
        ExpectPoints(StoreLayer(), c.stored);
        // The pair listed: the station line first.
        const std::vector<std::string> lines = Lines();
        ASSERT_FALSE(lines.empty());
        // rfind with position 0 can match only at the start of the line, so this tests the
        // beginning and leaves the rest open.
        EXPECT_EQ(lines[0].rfind("  Station :- 40.000", 0), 0u) << lines[0];
    }
}

// Overwrite empties the store section for the first point that goes into the
// layer at the chainage: a first entry outside the process section, or one
// whose storing was declined, leaves nothing of the old section behind.
TEST_F(SectionPointWalk, OverwriteStartsEmptyUntilAPointIsStored) {
    const std::string outside = "Error: Cannot interpolate level for chainage 40.000";
    const std::string verify = "Verify: Chg 40.000 - OK to store section to Layer 2";
    // The process level at 4, between 101.3 at 2 and 100.8 at 5: about 100.967.
    const double at4 = 101.3 - 0.5 * 2 / 3;
    // The old section goes in each case although the first entry stores nothing. In "the first
    // declined" -6 is refused and 4 and 11 accepted, and the layer ends with those two points
    // only.
    const struct {
        const char* name;
        bool byCodes;
        bool verifySave;
        std::vector<double> entries;
        std::vector<int> answers;
        std::vector<std::string> boxes;
        tRunPoints stored;
    } cases[] = {
        {"offsets, the first outside", false, false, {-9, -6, 4}, {IDOK}, {outside}, {{-6, 100.5}, {4, at4}}},
        {"offsets, the first declined",
         false,
         true,
         {-6, 4, 11},
         {IDNO, IDYES, IDYES},
         {verify, verify, verify},
         {{4, at4}, {11, 99.0}}},
        {"codes, the first without its point", true, false, {50, -102, 102}, {IDOK}, {outside},
         {{-6, 99.4}, {8, 99.52}}},
        {"codes, the first declined", true, true, {-102, 102}, {IDNO, IDYES}, {verify, verify}, {{8, 99.52}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NO_FATAL_FAILURE(StartInterpolation(c.byCodes, kSurfaceOverwrite, c.entries, c.answers));
        // StartInterpolation leaves this setting alone, so it is set for each case; otherwise one
        // case's value would carry into the next.
        sectionWizardState().verifySave = c.verifySave ? 1 : 0;
        EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
        EXPECT_EQ(Boxes(), c.boxes);
        ExpectPoints(StoreLayer(), c.stored);
    }
}

// A full store section: by offsets the rest of the list is left at the
// chainage after one capacity message; by codes each entry is tried.
TEST_F(SectionPointWalk, AFullStoreSectionLeavesTheListByOffsetsOnly) {
    // Exactly kSectionCapacity points, so that even one more does not fit.
    tRunPoints crowded;
    for (int i = 0; i < kSectionCapacity; ++i)
        crowded.push_back({-10 + i * 0.1, 99.0});
    for (const bool byCodes : {false, true}) {
        SCOPED_TRACE(byCodes ? "codes" : "offsets");
        // Stored by hand, as StartInterpolation would put the six-point section back.
        ASSERT_EQ(dbfStoreSect(kWalkChainage, 2, Section(crowded, kWalkChainage).get()), 1);
        SectionWizardState& s = sectionWizardState();
        s.byPointCodes = byCodes ? 1 : 0;
        s.surfaceAction = kSurfaceAddPoints;
        // A braced list cannot stand as an operand of ?:, so both branches name the type. All
        // three entries of either list lie within the process section, so the boxes counted below
        // are about capacity only.
        Entries(byCodes ? std::initializer_list<double>{-102, -1, 1} : std::initializer_list<double>{-6, 0, 4});
        uiClearAnswers();
        EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
        const std::vector<std::string> boxes = Boxes();
        // Three entries by codes give three boxes; by offsets the first one ends the list.
        ASSERT_EQ(boxes.size(), byCodes ? 3u : 1u);
        for (const std::string& b : boxes)
            EXPECT_NE(b.find("Section is at maximum capacity\nUnable to add new points"), std::string::npos) << b;
        EXPECT_EQ(StoreLayer().size(), static_cast<std::size_t>(kSectionCapacity));
    }
}

// With storing off the levels go to the report alone: one line for each entry that has a place,
// and the store layer stays as it was.
TEST_F(SectionPointWalk, InterpolationWithoutStoringListsTheLevels) {
    SectionWizardState& s = sectionWizardState();
    s.storeToLayer = 0;
    Entries({-6, 3.5});
    m_report->Clear();
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"      40.000      100.500", "      40.000      101.050"}));
    s.byPointCodes = 1;
    Entries({-102, -103, 1});
    m_report->Clear();
    // For the box about -103, which has no point in the process section. OK passes over it, so
    // code 1 is still listed.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    // Two lines for three entries: -102 and 1 have a place but, with storing off, no level by
    // codes.
    EXPECT_EQ(Lines(), (std::vector<std::string>{"      40.000     no level", "      40.000     no level"}));
    // Nothing has been cleared since the set-up, so this count covers the first run by offsets
    // too, which showed no box.
    EXPECT_EQ(Boxes().size(), 1u);
    ExpectPoints(StoreLayer(), kWalkStore);
    // Levelling the whole store section without storing does nothing at all.
    s.heightWholeStoreLayer = 1;
    m_report->Clear();
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    EXPECT_TRUE(Lines().empty());
    ExpectPoints(StoreLayer(), kWalkStore);
}

// Here the store section keeps its own offsets and takes its levels from the process section. It
// is stored in one go, so the Verify box comes once for the section and not once for each point.
TEST_F(SectionPointWalk, TheWholeStoreSectionLevelledIsAskedForOnce) {
    SectionWizardState& s = sectionWizardState();
    s.heightWholeStoreLayer = 1;
    s.verifySave = 1;
    uiQueueAnswer(IDNO);
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    ASSERT_EQ(Boxes(), (std::vector<std::string>{"Verify: Chg 40.000 - OK to store section to Layer 2"}));
    ExpectPoints(StoreLayer(), kWalkStore);
    // Drops the box recorded above, so that the count after the second run is of that run alone.
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    EXPECT_EQ(Boxes().size(), 1u);
    // At -5 the level is 100 + 1 * 3 / 4 = 100.75, and at 9 it is 100.8 - 1.8 * 4 / 6 = 99.6. The
    // points at -10 and 12 lie beyond the process section, so they keep 99.0 and 98.8, and no box
    // is shown for them.
    ExpectPoints(StoreLayer(), {{-10, 99.0},
                                {-5, 100.75},
                                {0, 101.5},
                                {4, 101.3 - 0.5 * 2 / 3},
                                {9, 100.8 - 1.8 * 4 / 6},
                                {12, 98.8}});
    // A store layer without a section here has no point to level: nothing
    // is asked or stored.
    s.storeLayer = 3;
    uiClearAnswers();
    EXPECT_EQ(InterpolateAtChainage(kWalkChainage), kSectionStepDone);
    EXPECT_TRUE(Boxes().empty());
    XSECTION none{};
    none.capacity = kSectionCapacity;
    // 0 means there is no section, where the set-up's grab gave 1; the run has not created one in
    // layer 3.
    EXPECT_EQ(dbfGrabSect(kWalkChainage, 3, &none), 0);
}

TEST_F(SectionPointWalk, InterpolationHeadingNamesTheLayersAndTheEntries) {
    SectionWizardState& s = sectionWizardState();
    Entries({-3.5, 0, 12.25});
    m_report->Clear();
    InterpolationHeading(*m_report);
    EXPECT_EQ(Lines(),
              (std::vector<std::string>{"  Elevations derived from Layer 1",
                                        "  Interpolate at Offset(s) : -3.500m, 0.000m, 12.250m", ""}));
    // Twenty codes: the list stops with " ..." before passing 199 characters.
    s.byPointCodes = 1;
    // Fills every slot, so no empty entry ends the list and only its length can cut it short.
    for (int i = 0; i < kInterpEntries; ++i)
        s.interpOffsets[i] = -1000 - i;
    m_report->Clear();
    InterpolationHeading(*m_report);
    std::string list = "-1000.000 plc";
    // Thirteen codes of 13 characters with twelve separators of 2 make 193; a fourteenth would
    // bring it to 208. With " ..." added the list is 197 long.
    for (int i = 1; i < 13; ++i)
        list += ", -" + std::to_string(1000 + i) + ".000 plc";
    ASSERT_EQ(Lines().size(), 3u);
    EXPECT_EQ(Lines()[1], "  Interpolate at PLC(s) : " + list + " ...");
    s.heightWholeStoreLayer = 1;
    m_report->Clear();
    InterpolationHeading(*m_report);
    // Levelling a whole layer uses no entries, so this line takes the place of their list.
    EXPECT_EQ(Lines()[1], "  Alter elevations of Layer 2");
    // In individual mode the entries come chainage by chainage.
    s.wholeRange = 0;
    m_report->Clear();
    InterpolationHeading(*m_report);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"  Elevations derived from Layer 1", ""}));
}

// These two operations leave their outcome in resultSection() and answer how the walk is to go on:
// built, pass over this chainage after OK, or stop after Cancel.
TEST_F(SectionPointWalk, RemovalAndTransferBuildTheResultOrAnswerTheBox) {
    const std::string invalid = "Error: Invalid parameters for chainage 40.000";
    const struct {
        const char* name;
        int operation;
        bool byCodes;
        // Offsets or codes, depending on byCodes. Both ends count as inside: removal from code
        // -100 to 100 takes away the points at -4 and 5 that carry those codes.
        double left, right;
        // Matters to transfer only. From -4.5 to 5.5, merging drops the store points at 0 and 4,
        // which lie between the limits, while overwriting keeps no store point at all.
        int action;
        int answer;  // 0: none asked
        SectionOpStep step;
        tRunPoints result;
    } cases[] = {
        {"removal by offsets",
         kSectionOpRemovePoints,
         false,
         -4.5,
         3,
         kSurfaceAddPoints,
         0,
         kSectionStepBuilt,
         {{-8, 100.0, -101}, {5, 100.8, 100}, {11, 99.0, 101}}},
        {"removal by codes",
         kSectionOpRemovePoints,
         true,
         -100,
         100,
         kSurfaceAddPoints,
         0,
         kSectionStepBuilt,
         {{-8, 100.0, -101}, {11, 99.0, 101}}},
        {"removal outside passed over",
         kSectionOpRemovePoints,
         false,
         12,
         20,
         kSurfaceAddPoints,
         IDOK,
         kSectionStepPassOver,
         {}},
        {"transfer merged by offsets",
         kSectionOpTransferPoints,
         false,
         -4.5,
         5.5,
         kSurfaceMerge,
         0,
         kSectionStepBuilt,
         {{-10, 99.0},
          {-5, 99.5},
          {-4, 101.0, -100},
          {-1, 101.6},
          {2, 101.3},
          {5, 100.8, 100},
          {9, 99.4},
          {12, 98.8}}},
        {"transfer overwriting by codes",
         kSectionOpTransferPoints,
         true,
         1,
         101,
         kSurfaceOverwrite,
         0,
         kSectionStepBuilt,
         {{2, 101.3}, {5, 100.8, 100}, {11, 99.0, 101}}},
        {"transfer with the codes reversed stops on Cancel",
         kSectionOpTransferPoints,
         true,
         1,
         -1,
         kSurfaceAddPoints,
         IDCANCEL,
         kSectionStepStop,
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SectionWizardState& s = sectionWizardState();
        s.operation = c.operation;
        s.byPointCodes = c.byCodes ? 1 : 0;
        s.leftOffset = c.left;
        s.rightOffset = c.right;
        // The codes in the table are whole numbers. For a case by offsets the cast cuts -4.5 to
        // -4, which does no harm as byPointCodes selects the offsets.
        s.leftCode = static_cast<int>(c.left);
        s.rightCode = static_cast<int>(c.right);
        s.surfaceAction = c.action;
        uiClearAnswers();
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        const SectionOpStep step = c.operation == kSectionOpRemovePoints
                                       ? RemovePointsAtChainage(kWalkChainage)
                                       : TransferPointsAtChainage(kWalkChainage);
        EXPECT_EQ(step, c.step);
        if (c.answer != 0) {
            EXPECT_EQ(Boxes(), std::vector<std::string>{invalid});
            // No section was built in a case that showed a box, so there is no result to compare.
            continue;
        }
        EXPECT_TRUE(Boxes().empty());
        ExpectPoints(PointsOf(resultSection()), c.result);
        EXPECT_DOUBLE_EQ(resultSection().chainage, kWalkChainage);
    }
    // Without "Store to layer" the store layer's section is still read.
    SectionWizardState& s = sectionWizardState();
    s.storeToLayer = 0;
    s.byPointCodes = 0;
    s.leftOffset = -4.5;
    s.rightOffset = 3;
    // Adding keeps the store point at 0 although it lies between the limits -4.5 and 3, where
    // merging would have dropped it.
    s.surfaceAction = kSurfaceAddPoints;
    uiClearAnswers();
    EXPECT_EQ(TransferPointsAtChainage(kWalkChainage), kSectionStepBuilt);
    ExpectPoints(PointsOf(resultSection()), {{-10, 99.0},
                                             {-5, 99.5},
                                             {-4, 101.0, -100},
                                             {-1, 101.6},
                                             {0, 100.2},
                                             {2, 101.3},
                                             {4, 100.0},
                                             {9, 99.4},
                                             {12, 98.8}});
    // Nothing is stored here: the walk stores what was built.
    ExpectPoints(StoreLayer(), kWalkStore);
}

// Runs the whole command, from saved settings through the wizard's pages to the stored section,
// where the tests above call single steps.
TEST_F(SectionPointWalk, TheInterpolationCommandWalksTheRangeWithItsPage) {
    coreSetJobDefault("Vazuv", "ManipSwitch", "1,1,0,1,0");
    // Saved out of order on purpose: the heading, the stored points and the key written back must
    // all show -6 before 3.5.
    coreSetJobDefault("Vazuv", "InterpOff", "3.500,-6.000,");
    coreSetJobDefaultInt("Vazuv", "InterpLayer", 0);
    dbfSetRoadDefault("Vazuv", "Range", "0,100");
    // The command is run with the road closed, and the road is opened again below before the store
    // layer is read.
    dbfRoadClose();
    m_report->Clear();
    uiClearAnswers();
    // Next on the process page, Finish on the interpolation page.
    uiQueueAnswer(ID_WIZFINISH, "press 12324");
    roadSectionElevationInterpolate();
    const std::vector<std::string> lines = Lines();
    // Asserted before the first six lines are copied, since begin() + 6 would run past the end of
    // a shorter report.
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 6),
              (std::vector<std::string>{"  Elevation Interpolation", "  =======================", "",
                                        "  Elevations derived from Layer 1",
                                        "  Interpolate at Offset(s) : -6.000m, 3.500m", ""}));
    ASSERT_EQ(dbfRoadOpen(), 1);
    // Only the two interpolated points are left of the six-point store section, at the process
    // levels 100.5 and 101.05.
    ExpectPoints(StoreLayer(), {{-6, 100.5}, {3.5, 101.05}});
    // The page listed them sorted and wrote them back so.
    EXPECT_EQ(JobText("InterpOff"), "-6.000,3.500,");
}
