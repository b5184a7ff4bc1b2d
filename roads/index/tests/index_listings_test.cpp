// The index commands on a real road of eleven chainages with two layers, run
// as the user runs them, their dialogs answered ahead: which chainages a
// range walks, the two listings' rows, a field set over a range, the layer
// field transfer, the batch on/off switch, a cancelled dialog and Escape.

#include <cmath>
#include <cstring>

#include "database/road/road_state.h"
#include "escape_at_report_line.h"
#include "index/index_listings.h"
#include "index/index_record_fields.h"
#include "index_road_fixture.h"
#include "roads/road_index.h"

namespace {

// Both ends are included when they lie a multiple of 10 apart: Every10(20, 60) gives 20, 30, 40,
// 50, 60. A from above to gives an empty list.
std::vector<double> Every10(int from, int to) {
    std::vector<double> chainages;
    for (int c = from; c <= to; c += 10)
        chainages.push_back(c);
    return chainages;
}

// The layer record's fields as the index numbers them, for comparing two
// records field by field.
std::vector<double> IndexFieldsOf(const LAYBASE& r) {
    // The order is what the tests index by: 0 to 3 are these four whole fields, 4 to 7 the batter
    // slopes, 8 to 11 the minimum offsets, so position 7 is batterSlopes[3]. Widening to double
    // loses nothing, which lets the lists be compared with plain equality.
    std::vector<double> fields{double(r.areaIndicator), double(r.templateNumber), double(r.userCode),
                               double(r.batterFlag)};
    for (float slope : r.batterSlopes)
        fields.push_back(slope);
    for (float offset : r.minBatterOffsets)
        fields.push_back(offset);
    return fields;
}

}  // namespace

class IndexListings : public tIndexRoadTest {};

// One range typed into the dialog and the chainages that both listings must show for it.
struct RangeCase {
    const char* name;
    double start;
    double stop;
    std::vector<double> walked;
};

// The walk begins at the first chainage at or after the start and ends with
// the last at or before the stop; a bound within half a millimetre of a
// chainage takes it; switched-off 50 is walked like the others.
TEST_F(IndexListings, TheRangeWalksTheChainagesBetweenItsBoundsSwitchedOffIncluded) {
    // The rounding pairs sit on either side of the half millimetre: 20.0004 is 0.4 mm past 20 and
    // still takes it, while 20.0006 is 0.6 mm past and starts at 30. Likewise 49.9994 falls 0.6 mm
    // short of 50 and ends at 40. Range prints six decimals, so these fractions reach the dialog.
    const std::vector<RangeCase> cases{
        {"whole road", 0, 100, Every10(0, 100)},
        {"bounds between chainages", 15, 45, {20, 30, 40}},
        {"bounds rounding onto chainages", 20.0004, 39.9996, {20, 30, 40}},
        {"bounds rounding off chainages", 20.0006, 49.9994, {30, 40}},
        {"around the switched-off", 45, 55, {50}},
        {"start beyond the last", 150, 200, {}},
        {"stop before the first", -50, -10, {}},
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        // The answer has to be waiting before the command runs its dialog. The second listing
        // opens its own range dialog and so needs the same answer queued again.
        uiQueueAnswer(IDOK, Range(c.start, c.stop));
        roadIndexListChainageRecords();
        EXPECT_EQ(RowChainages(kChainageHeading), c.walked);
        m_report->Clear();
        uiQueueAnswer(IDOK, Range(c.start, c.stop));
        roadIndexListSurfaceRecords();
        EXPECT_EQ(RowChainages(kSurfaceHeading), c.walked);
    }
    // Fourteen listings have run by now, two per range, and the last two walked nothing; the road
    // must still be left not busy.
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(IndexListings, ChainageRowsShowOrdinatesSkewFlagAndKeyPointLabel) {
    // This replaces the fixture's design file, whose start index is 0. The key points at 0 and 100
    // are stored as number 1, so with a start index of 3 they are listed as 1 + 3 = 4.
    WriteDesign(1, "[Vazuv]\nRange=0,100\nHorStartIndex=3\n");
    uiQueueAnswer(IDOK, Range(0, 100));
    roadIndexListChainageRecords();
    const std::vector<std::string> lines = Report();
    // Five heading lines, eleven rows and the closing blank line. The row of chainage c is
    // therefore at lines[5 + c / 10], which puts 60 at lines[11].
    ASSERT_EQ(lines.size(), kChainageHeading + 12);
    EXPECT_EQ(lines[0], "  Chainage Records");
    EXPECT_EQ(lines[1], "  ================");
    const ChainageIndexSettings& s = chainageIndexSettings();
    char heading[80];
    // The axis letters come from the settings, so the expected heading is built with the letters
    // in force rather than written out.
    std::snprintf(heading, sizeof heading, "    Chainage         %c             %c      Skew Off", s.axes.first,
                  s.axes.second);
    EXPECT_EQ(lines[3], heading);
    // The horizontal ordinate is the record's y, the vertical its x; the
    // key-point number shifted by the design's start index.
    EXPECT_EQ(lines[5], "       0.000     5000.000      1000.000     0   0   BTC4");
    // The last two numbers are the skew and the off flag: 50 shows the flag, 60 below shows its
    // skew of 5. A row without a label still ends in its padding blanks, and the comparison
    // includes them.
    EXPECT_EQ(lines[10], "      50.000     5000.000      1050.000     0   1    ");
    EXPECT_EQ(lines[11], "      60.000     5000.000      1060.000     5   0    ");
    EXPECT_EQ(lines[15], "     100.000     5000.000      1100.000     0   0   ETC4");
    EXPECT_EQ(lines.back(), "");
}

TEST_F(IndexListings, SurfaceRowsShowTheLayerRecordZerosWhereItHasNoneAndCutLongTemplateNames) {
    // The base layer is set to 2 so that the first pass, with work layer 1, shows that the listing
    // follows WorkSurf and not BaseSurf.
    coreSetJobDefault("Vazuv", "BaseSurf", "2");
    for (short layer : {short(1), short(2)}) {
        SCOPED_TRACE(layer);
        m_report->Clear();
        coreSetJobDefaultInt("Vazuv", "WorkSurf", layer);
        uiQueueAnswer(IDOK, Range(20, 40));
        roadIndexListSurfaceRecords();
        const std::vector<std::string> lines = Report();
        // Seven heading lines, the rows of 20, 30 and 40, and the closing blank line.
        ASSERT_EQ(lines.size(), kSurfaceHeading + 4);
        EXPECT_EQ(lines[0], "  Surface Records");
        EXPECT_EQ(lines[3], layer == 1 ? "  Listing :- Layer 1" : "  Listing :- Layer 2");
        EXPECT_EQ(lines[5], "    Chainage Ind Tmp      Bat LCut LFil RCut RFil MLCut MLFil MRCut MRFil Cd");
        if (layer == 1) {
            // The numbers follow from DesignLayers: layer 1 starts at 1.0, its slopes rise by 0.5
            // and its offsets by 1 from 1.25, and the user code is 20 + 1 = 21.
            EXPECT_EQ(lines[7], "      20.000   1 Urban     1  1.0  1.5  2.0  2.5  1.25  2.25  3.25  4.25 21");
            // Layer 1 has no record at 30. The row is still printed, with a template number of 0
            // that yields no name.
            EXPECT_EQ(lines[8], "      30.000   0           0  0.0  0.0  0.0  0.0  0.00  0.00  0.00  0.00  0");
        } else {
            // Carriageway2 is cut to its first eight letters and a tilde. The slopes start at 3.0
            // on this layer, and the code is 30 + 2 = 32.
            EXPECT_EQ(lines[8], "      30.000   2 Carriage~ 1  3.0  3.5  4.0  4.5  3.25  4.25  5.25  6.25 32");
        }
    }
}

TEST_F(IndexListings, AFileWithoutChainagesListsTheHeadingsOnly) {
    // The fixture's road is replaced by one without stations, so the range 0 to 100 has nothing to
    // walk. What remains is the heading and the closing blank line.
    MakeSectionRoad({});
    uiQueueAnswer(IDOK, Range(0, 100));
    roadIndexListChainageRecords();
    EXPECT_EQ(Report().size(), kChainageHeading + 1);
    m_report->Clear();
    uiQueueAnswer(IDOK, Range(0, 100));
    roadIndexListSurfaceRecords();
    EXPECT_EQ(Report().size(), kSurfaceHeading + 1);
}

// One choice in the field dialog, the value typed with it, and how to read that field back from a
// stored record.
struct ChainageFieldCase {
    const char* name;
    const char* choose;
    double value;
    // The field each record in 40..60 has after.
    double (*read)(const CHGBASE&);
    double expected;
};

TEST_F(IndexListings, AChainageFieldIsSetOnEveryRecordOfTheRangeAndListed) {
    const std::vector<ChainageFieldCase> cases{
        {"horizontal ordinate", "check 1440", 4321.5, [](const CHGBASE& r) { return r.y; }, 4321.5},
        {"vertical ordinate", "check 1441", -7654.25, [](const CHGBASE& r) { return r.x; }, -7654.25},
        {"skew truncated", "check 1442", 12.7, [](const CHGBASE& r) { return double(r.skew); }, 12},
        {"anticlockwise skew truncated", "check 1442", -12.7, [](const CHGBASE& r) { return double(r.skew); },
         -12},
        {"off flag", "check 1443", 1, [](const CHGBASE& r) { return double(r.switchedOff); }, 1},
    };
    // The records are not reset between cases, so what one case sets is still there in the next.
    // That is why the neighbours are read afresh on each pass and why the last listing can show
    // all the fields together.
    for (const ChainageFieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        // 35 to 65 walks 40, 50 and 60, so 30 and 70 are the nearest records on either side that
        // must stay as they are.
        const CHGBASE before30 = Chainage(30);
        const CHGBASE before70 = Chainage(70);
        // Chainage opens the road for its look and leaves it open, so the road is closed before
        // the command runs.
        dbfRoadClose();
        // The command asks for the field first and the range second, and the answers are taken in
        // the order they were queued.
        uiQueueAnswer(IDOK, std::string(c.choose) + "; type 1072 " + std::to_string(c.value));
        uiQueueAnswer(IDOK, Range(35, 65));
        roadIndexSetChainageField();
        EXPECT_EQ(RowChainages(kChainageHeading), (std::vector<double>{40, 50, 60}));
        for (double at : {40.0, 50.0, 60.0})
            EXPECT_DOUBLE_EQ(c.read(Chainage(at)), c.expected) << at;
        // Outside the range nothing moves.
        const CHGBASE after30 = Chainage(30);
        const CHGBASE after70 = Chainage(70);
        // The whole record is compared, so a change to a field other than the one chosen would
        // show here too.
        EXPECT_EQ(std::memcmp(&before30, &after30, sizeof(CHGBASE)), 0);
        EXPECT_EQ(std::memcmp(&before70, &after70, sizeof(CHGBASE)), 0);
        dbfRoadClose();
    }
    // The last listing shows every field set so far.
    ASSERT_FALSE(Rows(kChainageHeading).empty());
    // The skew is -12 because the anticlockwise case ran after the one that set 12. The ordinates
    // come from the first two cases and the flag from the last.
    EXPECT_EQ(Rows(kChainageHeading)[0], "      40.000     4321.500     -7654.250   -12   1    ");
}

TEST_F(IndexListings, SkewSetMarksTheRoadSkewedAndZeroOverEverySkewKeepsTheMark) {
    // With both marks put to 0 first, the 1s read below must come from the command and not from
    // the skew the fixture gives chainage 60.
    dbfRoadSetSkewFlags(0, 0);
    uiQueueAnswer(IDOK, "check 1442; type 1072 12.7");
    uiQueueAnswer(IDOK, Range(0, 20));
    roadIndexSetChainageField();
    int first = 0;
    int second = 0;
    dbfRoadGetSkewFlags(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(Chainage(10).skew, 12);
    dbfRoadClose();

    // The dialog's OK finds the skews still there; the walk then clears
    // them all and leaves the mark.
    uiQueueAnswer(IDOK, "check 1442; type 1072 0");
    // The range must cover the whole road: it clears the 12s at 0, 10 and 20 as well as the
    // fixture's 5 at 60.
    uiQueueAnswer(IDOK, Range(0, 100));
    roadIndexSetChainageField();
    for (double at : Every10(0, 100))
        EXPECT_EQ(Chainage(at).skew, 0) << at;
    dbfRoadGetSkewFlags(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

// One field of the layer record: box is its control in the dialog, field its position in
// IndexFieldsOf. In these cases field is box - 1177, so 1184 goes with position 7.
struct LayerFieldCase {
    const char* name;
    int box;
    double value;
    int field;
    double expected;
};

TEST_F(IndexListings, ALayerFieldIsSetOnTheWorkLayerOverTheRangeTheOthersKept) {
    // The slopes are stored as floats, so their expected values pass through float as well:
    // double(2.6f) is not equal to 2.6. 0.125 and 12.5 are exact in both. 32767 is the largest
    // value a 16-bit user code holds.
    const std::vector<LayerFieldCase> cases{
        {"area indicator", 1177, 5, 0, 5},
        {"template number", 1178, 2, 1, 2},
        {"user code", 1179, 32767, 2, 32767},
        {"batter flag", 1180, 0, 3, 0},
        {"left cut slope", 1181, 2.6, 4, double(2.6f)},
        {"right fill slope", 1184, -999.12345, 7, double(-999.12345f)},
        {"min. left cut offset", 1185, 0.125, 8, 0.125},
        {"min. right fill offset", 1188, 12.5, 11, 12.5},
    };
    coreSetJobDefault("Vazuv", "WorkSurf", "1");
    for (const LayerFieldCase& c : cases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        // Earlier cases leave their values on 40 to 60, so the expected state is built from what
        // the records hold now, not from the fixture's numbers.
        std::vector<std::vector<double>> before;
        for (double at : Every10(0, 100))
            before.push_back(IndexFieldsOf(Layer(at, 1)));
        // Layer 2 at a chainage inside the range shows whether the command strays off the work
        // layer.
        const LAYBASE otherLayer = Layer(40, 2);
        dbfRoadClose();
        uiQueueAnswer(IDOK, "check " + std::to_string(c.box) + "; type 1072 " + std::to_string(c.value));
        uiQueueAnswer(IDOK, Range(40, 60));
        roadIndexSetSurfaceField();
        EXPECT_EQ(RowChainages(kSurfaceHeading), (std::vector<double>{40, 50, 60}));
        // Index i stands for chainage 10 * i, matching the order Every10 filled the list. Inside
        // the range one position is replaced; the other eleven must match what was read before.
        for (std::size_t i = 0; i < before.size(); ++i) {
            const double at = 10.0 * i;
            std::vector<double> expected = before[i];
            if (at >= 40 && at <= 60)
                expected[c.field] = c.expected;
            EXPECT_EQ(IndexFieldsOf(Layer(at, 1)), expected) << at;
        }
        const LAYBASE otherAfter = Layer(40, 2);
        EXPECT_EQ(std::memcmp(&otherLayer, &otherAfter, sizeof(LAYBASE)), 0);
        dbfRoadClose();
    }
}

TEST_F(IndexListings, AWholeFieldTakesTheWholePartOfTheValue) {
    LAYBASE r{};
    // The fraction is dropped toward zero, so -2.5 gives -2 and not -3. SetLayerField is called
    // directly here, without the dialog and its bounds. The list takes its element type from the
    // first entry, which is why that one alone names std::tuple.
    for (auto [field, value, expected] : {std::tuple{0, 3.9, 3}, {2, 7.99, 7}, {1, -2.5, -2}}) {
        SetLayerField(r, field, value);
        EXPECT_EQ(IndexFieldsOf(r)[field], expected) << field;
    }
}

TEST_F(IndexListings, TransferWithOnlyTheTemplateTickedChangesNothingButTheTemplate) {
    // WorkSurf is the layer copied from and BaseSurf the layer copied to.
    coreSetJobDefault("Vazuv", "WorkSurf", "2");
    coreSetJobDefault("Vazuv", "BaseSurf", "1");
    std::vector<LAYBASE> before;
    for (double at : Every10(0, 100))
        before.push_back(Layer(at, 1));
    dbfRoadClose();
    // Eleven boxes are cleared by name and the twelfth, 1190, is ticked, so the result does not
    // depend on the ticks the dialog opens with.
    std::string untick;
    for (int box : {1189, 1191, 1192, 1164, 1165, 1166, 1167, 1193, 1194, 1195, 1196})
        untick += "uncheck " + std::to_string(box) + "; ";
    uiQueueAnswer(IDOK, untick + "check 1190");
    uiQueueAnswer(IDOK, Range(20, 60));
    roadIndexTransferSurfaceFields();
    const std::vector<std::string> lines = Report();
    ASSERT_GT(lines.size(), 3u);
    EXPECT_EQ(lines[3], "  Transfer details from Layer 2 to Layer 1");
    EXPECT_EQ(RowChainages(kSurfaceHeading), Every10(20, 60));
    // For 30 the record read before is all zeros, so the expected one is zeros with template 2.
    // Copying any further field from layer 2 would break the comparison there and at the other
    // chainages.
    for (std::size_t i = 0; i < before.size(); ++i) {
        const double at = 10.0 * i;
        LAYBASE expected = before[i];
        // 30 had no layer 1 record: it is made, with the template only.
        if (at >= 20 && at <= 60)
            expected.templateNumber = 2;
        const LAYBASE after = Layer(at, 1);
        EXPECT_EQ(IndexFieldsOf(after), IndexFieldsOf(expected)) << at;
    }
    // The row shows the destination as stored: layer 1's values, template 2.
    EXPECT_EQ(Rows(kSurfaceHeading)[0],
              "      20.000   1 Carriage~ 1  1.0  1.5  2.0  2.5  1.25  2.25  3.25  4.25 21");
    // The ticks are kept in the same order as IndexFieldsOf, the template number at position 1.
    const std::array<int, 12> ticked{0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(chainageIndexSettings().transferFields, ticked);
}

TEST_F(IndexListings, TransferWithEveryFieldTickedCopiesTheWholeLayerSwitchedOffIncluded) {
    coreSetJobDefault("Vazuv", "WorkSurf", "2");
    coreSetJobDefault("Vazuv", "BaseSurf", "1");
    const LAYBASE source = Layer(50, 2);
    dbfRoadClose();
    // A plain OK leaves the dialog's ticks as they stand, which here must be all of them. The
    // range from 50 to 50 then walks that one switched-off chainage.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, Range(50, 50));
    roadIndexTransferSurfaceFields();
    EXPECT_EQ(IndexFieldsOf(Layer(50, 1)), IndexFieldsOf(source));
}

TEST_F(IndexListings, BatchSwitchTouchesOnlyTheChainagesOnItsSteps) {
    // 50 is off and off the steps: it keeps its flag while its neighbours on
    // the steps are switched off, then on.
    for (auto [state, word] : {std::pair{1163, "OFF"}, {1162, "ON"}}) {
        SCOPED_TRACE(word);
        m_report->Clear();
        uiQueueAnswer(IDOK, "type 1019 0; type 1020 100; type 1122 20; check " + std::to_string(state));
        roadIndexBatchSwitch();
        const std::vector<std::string> lines = Report();
        // Three heading lines, the six steps 0, 20, 40, 60, 80 and 100, and the closing blank
        // line.
        ASSERT_EQ(lines.size(), 3u + 6u + 1u);
        EXPECT_EQ(lines[0], "  Chainage On//Off Flag");
        EXPECT_EQ(lines[3], std::string("         0.000  ") + word);
        EXPECT_EQ(lines[8], std::string("       100.000  ") + word);
        for (double at : Every10(0, 100)) {
            // The second pass starts from the flags the first one left: 0, 20 and the other steps
            // are off by then and must be switched back on, while 50 is still off.
            const bool onStep = std::fmod(at, 20.0) == 0;
            const int expected = onStep ? (state == 1163 ? 1 : 0) : (at == 50 ? 1 : 0);
            EXPECT_EQ(Chainage(at).switchedOff, expected) << at;
        }
        dbfRoadClose();
    }
    char interval[32];
    // The interval typed as 20 is kept as a project default, written with three decimals. The
    // fixture deletes the item in TearDown so that later tests do not start from it.
    coreGetJobDefault("Vazuv", "Interval", "", interval, sizeof interval);
    EXPECT_STREQ(interval, "20.000");
}

TEST_F(IndexListings, ACancelledDialogChangesAndListsNothing) {
    const std::vector<std::pair<const char*, void (*)()>> commands{
        {"set chainage field, field dialog", roadIndexSetChainageField},
        {"set surface field, field dialog", roadIndexSetSurfaceField},
        {"transfer, field dialog", roadIndexTransferSurfaceFields},
        {"batch switch", roadIndexBatchSwitch},
    };
    std::vector<LAYBASE> before;
    for (double at : Every10(0, 100))
        before.push_back(Layer(at, 1));
    dbfRoadClose();
    for (const auto& [name, command] : commands) {
        SCOPED_TRACE(name);
        // The cancel answers the first dialog of the command. The report is not cleared between
        // commands, so a line written by one of them would fail the checks after it too.
        uiQueueAnswer(IDCANCEL);
        command();
        EXPECT_TRUE(Report().empty());
    }
    // The first dialog accepted, the range cancelled.
    uiQueueAnswer(IDOK, "check 1443; type 1072 1");
    uiQueueAnswer(IDCANCEL);
    roadIndexSetChainageField();
    EXPECT_TRUE(Report().empty());
    for (std::size_t i = 0; i < before.size(); ++i) {
        EXPECT_EQ(Chainage(10.0 * i).switchedOff, i == 5 ? 1 : 0);
        const LAYBASE after = Layer(10.0 * i, 1);
        EXPECT_EQ(std::memcmp(&before[i], &after, sizeof(LAYBASE)), 0);
    }
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

TEST_F(IndexListings, EscapeStopsTheWalkAfterTheCurrentRecordKeepingWhatItChanged) {
    uiQueueAnswer(IDOK, "check 1442; type 1072 7");
    uiQueueAnswer(IDOK, Range(0, 100));
    // The heading and two rows.
    ASSERT_NO_FATAL_FAILURE(
        tRunEscapedAtReportLine(*m_cad, *m_report, kChainageHeading + 2, 1000, [] { roadIndexSetChainageField(); }));
    // How many rows get out before the walk stops is left open, from two to ten, and the last one
    // listed is taken as the dividing line. If that were 20, then 0, 10 and 20 would hold 7, while
    // 60 would keep its skew of 5.
    const std::vector<double> listed = RowChainages(kChainageHeading);
    ASSERT_GE(listed.size(), 2u);
    ASSERT_LT(listed.size(), 11u);
    // A stopped listing still gets its closing blank line, which Rows relies on when it drops the
    // last line.
    EXPECT_EQ(Report().back(), "");
    for (double at : Every10(0, 100)) {
        const bool changed = at <= listed.back();
        EXPECT_EQ(Chainage(at).skew, changed ? 7 : (at == kSkewedChainage ? 5 : 0)) << at;
    }
    EXPECT_EQ(chainageIndexSettings().escapeFlag, 1);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 0);
}

// The dialog takes no interval below 0.001; one of 0 left in the settings
// switches the start's chainage and stops rather than stepping on the spot.
TEST_F(IndexListings, BatchSwitchWithAnIntervalThatDoesNotStepEndsAfterTheStart) {
    // The command is run without its dialog, which would put an interval of 0 back to 0.001, so
    // the settings are filled in directly. Stepping by 0 from 20 would stay at 20 and not reach
    // 100.
    RunIndexCommand(kIndexBatchSwitch, false, [](ChainageIndex& index) {
        ChainageIndexSettings& s = chainageIndexSettings();
        s.range = {20, 100};
        s.interval = 0;
        s.switchOff = 1;
        SwitchChainageBatch(index);
    });
    // The batch report has three heading lines. One row shows that the walk ended after the start,
    // and 40 below stays switched on.
    EXPECT_EQ(Rows(3), (std::vector<std::string>{"        20.000  OFF"}));
    EXPECT_EQ(Chainage(20).switchedOff, 1);
    EXPECT_EQ(Chainage(40).switchedOff, 0);
}
