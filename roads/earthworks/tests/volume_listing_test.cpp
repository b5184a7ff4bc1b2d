// The volume listing over a road on disk whose batter layer holds stored
// areas and strip lengths: its interval lines, ordinates, totals and
// comma-separated lines against tests/volume_reference.py, and the sections
// a listing leaves out or stops at.

#include "earthworks/volume_listing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "batter_areas_fixture.h"
#include "core/csv_records.h"
#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "earthworks/area_volume.h"
#include "output/output_wnd.h"
#include "platform/ui/modal_answers.h"
#include "script_output.h"
#include "vazuv_fixture.h"

namespace {

// One station of the test road, read by both sides of the comparison: MakeRoad stores it in the
// road database and Reference prints it as input for the script. The values in kVolumeRoad are all
// multiples of 0.25, so the float fields hold them exactly and the sums worked out by hand in
// double carry no storage error.
struct VolumeStation {
    double chainage;
    int skew;
    float cut, fill, cutStrip, fillStrip;
    int base;
};

// Uneven steps, cut turning to fill and back, topsoil over the cut at 60.
const VolumeStation kVolumeRoad[] = {
    {0, 0, 12.5f, 0, 14.25f, 0, 1},     {12.5, 0, 8.25f, 1.75f, 12, 3.5f, 1},
    {30, 0, 0.5f, 9.5f, 2.25f, 13, 1},  {41.75, 0, 0, 14, 0, 15.5f, 1},
    {60, 0, 1.5f, 6, 16.75f, 4, 1},     {80, 0, 21.75f, 0, 16.5f, 0, 1},
};

// Gives each test an open report window and the helpers to build a road, read the report back and
// run the reference script. A test calls MakeRoad first, then lists, then compares the report, the
// file or the modal records with what it expects.
class VolumeListingTest : public VazuvTest {
protected:
    // The defaults are set after the base class has set up and before the window is made, so they
    // are in place for anything that reads them from then on.
    void SetUp() override {
        VazuvTest::SetUp();
        coreSetDefault("Report", "MaxLines", "100000");
        coreSetJobDefaultInt("Global", "RoadId", 1);
        m_report = std::make_unique<COutputWnd>("Report", 0);
        m_report->Setup(1);
        uiClearAnswers();
    }
    // A test may end before its road was opened, hence the check. The road is closed while the
    // base class's set-up still stands.
    void TearDown() override {
        if (dbfRoadIsOpen())
            dbfRoadClose();
        uiClearAnswers();
        VazuvTest::TearDown();
        m_report.reset();
    }
    // The batter section's first and last segments differ at each station,
    // so each has a bank length of its own.
    static double BankOf(int i) { return std::hypot(6.0 + i, 2.0) + std::hypot(4.0, 1.0 + 0.5 * i); }
    // Stores all the chainages first, then goes over the stations again for the sections and their
    // areas. The road is initialised only if none is open, as a test may have done that itself
    // after writing a design.
    static void MakeRoad(const std::vector<VolumeStation>& stations) {
        if (!dbfRoadIsOpen())
            dbfRoadInit(1, 1);
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (const auto& s : stations) {
            ASSERT_NO_FATAL_FAILURE(tStoreChainage(s.chainage, 1000 + s.chainage, 2000, s.skew));
        }
        int i = 0;
        for (const auto& s : stations) {
            auto section = tEmptySection(s.chainage);
            // The codes -100 and 100 mark the road's outer points, and the segments beyond them
            // are the ones BankOf measures. At station 0 they run 6 across and 2 up, and 4 across
            // and 1 up: 6.325 + 4.123 = 10.448. A change to these points needs the same change in
            // BankOf.
            const double points[][3] = {{-12.0 - i, 98, 0}, {-6, 100, -100}, {0, 100.2, 0}, {6, 100, 100},
                                        {10, 101 + 0.5 * i, 0}};
            for (const auto& p : points)
                ASSERT_EQ(dbfAddOffsetElevation(p[0], p[1], 0, static_cast<char>(p[2]), section.get()), 1);
            // Layer 2 here has to agree with batterLayer in VolumeRoadListing, or the listing
            // would look for its areas in another layer.
            ASSERT_EQ(dbfStoreSect(s.chainage, 2, section.get()), 1);
            ASSERT_NO_FATAL_FAILURE(
                tStoreBatterAreas(s.chainage, {s.cut, s.fill, s.cutStrip, s.fillStrip, s.base, kSectionAreas}));
            ++i;
        }
    }
    std::vector<std::string> ReportLines() const {
        return tReportWindowLines(*m_report);
    }
    // Each line is closed with a newline, so a search for a chainage followed by its padding and a
    // newline finds only one that ends a line, not the same digits elsewhere in the report.
    std::string ReportText() const {
        std::string text;
        for (const auto& l : ReportLines())
            text += l + "\n";
        return text;
    }
    // The reference script's output for the stations as listed.
    std::string Reference(const VolumeListing& s, const std::vector<VolumeStation>& stations) const {
        const std::string path = (m_jobs / "volume_reference_input.txt").string();
        {
            // The inner block closes the file, and so flushes it, before the script is started on
            // it. Seventeen digits bring a double back unchanged.
            std::ofstream f(path);
            f.precision(17);
            f << s.depth << ' ' << s.factor << ' ' << s.startVolume << ' ' << (s.mode == kAreaVolMassHaul) << '\n';
            // The index gives the bank length, so the list has to begin at the road's first
            // station and leave none out, as in MakeRoad. Skew and base surface are not passed on:
            // the comparison holds for a square road on one base surface.
            for (std::size_t i = 0; i < stations.size(); ++i) {
                const auto& st = stations[i];
                f << st.chainage << ' ' << st.cut << ' ' << st.fill << ' ' << st.cutStrip << ' ' << st.fillStrip
                  << ' ' << BankOf(static_cast<int>(i)) << " 0 0\n";
            }
        }
        return CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/earthworks/tests/volume_reference.py '" + path + "'");
    }
    std::unique_ptr<COutputWnd> m_report;
};

// The listing of the whole of kVolumeRoad. A test on fewer stations has to bring stop back to its
// own last one. Tests that work volumes out by hand also set depth to 0 and factor to 100, which
// leaves the mean of the two end areas times the length.
VolumeListing VolumeRoadListing(int mode) {
    VolumeListing s;
    s.mode = mode;
    s.batterLayer = 2;
    s.baseLayer = 1;
    s.start = 0;
    s.stop = 80;
    s.depth = 0.15;
    s.factor = 87.5;
    s.startVolume = mode == kAreaVolMassHaul ? -412.5 : 0;
    return s;
}

TEST_F(VolumeListingTest, ListingAndCsvFileAreThoseOfTheReferenceScript) {
    const std::vector<VolumeStation> road(std::begin(kVolumeRoad), std::end(kVolumeRoad));
    MakeRoad(road);
    for (const int mode : {int(kAreaVolMassHaul), int(kAreaVolCumulative)}) {
        SCOPED_TRACE(mode);
        // Both modes write to the same window, so the first listing is cleared away; otherwise its
        // lines could satisfy the second search.
        m_report->Clear();
        m_report->Setup(1);
        const VolumeListing s = VolumeRoadListing(mode);
        const std::string csv = (m_jobs / "volumes.csv").string();
        ASSERT_EQ(roadListVolumes(s, m_report.get(), csv), 1) << ReportText();

        // The reference's listing lines and its csv lines, apart.
        std::vector<std::string> wanted, wantedCsv;
        // Lines starting with "csv " belong to the file. Of the rest, only empty lines and those
        // with two spaces together are looked for in the report; others are dropped.
        std::istringstream in(Reference(s, road));
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("csv ", 0) == 0)
                wantedCsv.push_back(line.substr(4));
            else if (line.find("  ") != std::string::npos || line.empty())
                wanted.push_back(line);
        }
        // Every interval and closing line appears, in order, in the report.
        const auto lines = ReportLines();
        // The position only moves forward, which is what checks the order. Report lines the
        // reference does not have are passed over.
        std::size_t at = 0;
        for (const std::string& w : wanted) {
            while (at < lines.size() && lines[at] != w)
                ++at;
            ASSERT_LT(at, lines.size()) << "missing: [" << w << "]\n" << ReportText();
            // Steps past the matched line, so that two equal lines of the reference, such as empty
            // ones, need two lines in the report.
            ++at;
        }
        const std::string text = ReportText();
        EXPECT_NE(text.find("  Batter layer :- "), std::string::npos);
        // The starting volume of -412.5 is shown without its sign, as cut.
        EXPECT_NE(text.find(mode == kAreaVolMassHaul ? "  Starting CUT (Cu.m.) :-  412.50\n" : "Cumulative\n"),
                  std::string::npos)
            << text;
        // A chainage is printed with three decimals and padded on the right to nine characters, so
        // the number of spaces before the newline depends on its digits.
        EXPECT_NE(text.find("  41.750   \n"), std::string::npos) << text;

        // The file read back field by field.
        std::FILE* f = std::fopen(csv.c_str(), "rb");
        ASSERT_NE(f, nullptr);
        CsvRecordReader reader(f);
        std::vector<std::string> fields;
        std::size_t row = 0;
        while (reader.Next(fields)) {
            ASSERT_LT(row, wantedCsv.size());
            // The expected line goes through the same reader, so both are split into fields by the
            // same rules.
            CsvRecordReader theirs(wantedCsv[row]);
            std::vector<std::string> expected;
            ASSERT_TRUE(theirs.Next(expected));
            ASSERT_EQ(fields.size(), expected.size()) << "row " << row;
            for (std::size_t k = 0; k < fields.size(); ++k) {
                // In cumulative mode the first row is a heading, compared as text because
                // std::stod would throw on it. In mass haul mode the figures start at row 0.
                if (row == 0 && mode == kAreaVolCumulative)
                    EXPECT_EQ(fields[k], expected[k]);
                else
                    EXPECT_NEAR(std::stod(fields[k]), std::stod(expected[k]), 0.0015)
                        << "row " << row << " field " << k;
            }
            ++row;
        }
        EXPECT_FALSE(reader.Failed());
        std::fclose(f);
        // Rows too many are caught inside the loop; this catches rows too few.
        EXPECT_EQ(row, wantedCsv.size());
    }
}

TEST_F(VolumeListingTest, SkewSectionsAreLeftOutAndWarnedOfAtEitherEnd) {
    std::vector<VolumeStation> road(std::begin(kVolumeRoad), std::end(kVolumeRoad));
    road.front().skew = 12;
    road[2].skew = -8;
    road.back().skew = 5;
    MakeRoad(road);
    ASSERT_EQ(roadListVolumes(VolumeRoadListing(kAreaVolCumulative), m_report.get(), ""), 1);
    const auto& shown = uiModalRecords();
    // Two messages for three skewed sections: the one at 30, inside the range, is left out without
    // a message.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "The First chainage is skewed and will not be included in volume calculations");
    EXPECT_EQ(shown[0].caption, "Warning");
    EXPECT_EQ(shown[1].text,
              "The Last chainage is skewed. The calculated volume for the last section might therefore be incorrect");
    const std::string text = ReportText();
    // Listed from 12.5 (the first square section); 30 passed over; 80 kept.
    EXPECT_EQ(text.find("  0.000    \n"), std::string::npos) << text;
    EXPECT_NE(text.find("  12.500   \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("  30.000   \n"), std::string::npos) << text;
    EXPECT_NE(text.find("  80.000   \n"), std::string::npos) << text;
    // 12.5 to 41.75 is one interval of 29.25: (8.25 + 0) / 2 x 29.25 of basic cut.
    char line[32];
    // 29.25 x 8.25 / 2 = 120.656, printed as 120.7 in eight places. Had 30 been listed, the
    // interval would have been split in two there.
    std::snprintf(line, sizeof line, "%8.1lf", 29.25 * 8.25 / 2);
    EXPECT_NE(text.find("      " + std::string(line)), std::string::npos) << text;
}

// Across a chainage equation an interval is as long as the equated
// chainages say; the sections are listed and written by the road's own.
TEST_F(VolumeListingTest, AnIntervalOverAChainageEquationHasItsEquatedLength) {
    // Past 30 the chainages run 10 long: 41.75 is 31.75 along the road.
    WriteDesign(1, "[LongShort]\n30,1000,-10\n");
    // The design is written before the road is initialised, and MakeRoad then adds its stations.
    dbfRoadInit(1, 1);
    MakeRoad(std::vector<VolumeStation>(std::begin(kVolumeRoad), std::begin(kVolumeRoad) + 4));
    VolumeListing s = VolumeRoadListing(kAreaVolMassHaul);
    s.stop = 41.75;
    s.depth = 0;
    s.factor = 100;
    s.startVolume = 0;
    const std::string csv = (m_jobs / "equated.csv").string();
    ASSERT_EQ(roadListVolumes(s, m_report.get(), csv), 1);
    // Intervals of 12.5, 17.5 and 1.75 (not 11.75).
    const double cut[] = {12.5 * (12.5 + 8.25) / 2, 17.5 * (8.25 + 0.5) / 2, 1.75 * (0.5 + 0) / 2};
    // The totals are 206.6875 of cut and 129.9375 of fill. With the last interval at 11.75 its
    // fill would be 138.0625 instead of 20.5625, and the total 247.4375, so the printed total
    // tells the two lengths apart.
    const double fill[] = {12.5 * (0 + 1.75) / 2, 17.5 * (1.75 + 9.5) / 2, 1.75 * (9.5 + 14) / 2};
    const std::string text = ReportText();
    char line[64];
    std::snprintf(line, sizeof line, "     %9.2lf cu.m. Total cut.", cut[0] + cut[1] + cut[2]);
    EXPECT_NE(text.find(line), std::string::npos) << text;
    std::snprintf(line, sizeof line, "     %9.2lf cu.m. Total fill.", fill[0] + fill[1] + fill[2]);
    EXPECT_NE(text.find(line), std::string::npos) << text;
    EXPECT_NE(text.find("  41.750   \n"), std::string::npos) << text;
    std::FILE* f = std::fopen(csv.c_str(), "rb");
    ASSERT_NE(f, nullptr);
    CsvRecordReader reader(f);
    std::vector<std::string> fields;
    const double listed[] = {0, 12.5, 30, 41.75};
    double ordinate = 0;
    // Three decimals, rounded.
    for (int row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        ASSERT_TRUE(reader.Next(fields));
        ASSERT_EQ(fields.size(), 4u);
        if (row > 0)
            ordinate += fill[row - 1] - cut[row - 1];
        // The last chainage is listed as 41.75, not as the equated 31.75. The tolerance is just
        // over the 0.0005 that rounding to three decimals can take.
        EXPECT_NEAR(std::stod(fields[0]), listed[row], 6e-4);
        // The file's ordinate counts cut as positive, the opposite of the running sum here: 0,
        // 118.75, 96.875 and 76.75 down the rows.
        EXPECT_NEAR(std::stod(fields[1]), -ordinate, 6e-4);
        EXPECT_NEAR(std::stod(fields[2]), row > 0 ? cut[row - 1] : 0, 6e-4);
        EXPECT_NEAR(std::stod(fields[3]), row > 0 ? fill[row - 1] : 0, 6e-4);
    }
    EXPECT_FALSE(reader.Next(fields));
    std::fclose(f);
}

TEST_F(VolumeListingTest, ASectionWithoutAreasIsListedAndAddsNothing) {
    std::vector<VolumeStation> road(std::begin(kVolumeRoad), std::begin(kVolumeRoad) + 3);
    // Only the areas are cleared; the strip lengths stay at 12 and 3.5, and the section still
    // counts as having no data.
    road[1].cut = road[1].fill = 0;
    MakeRoad(road);
    VolumeListing s = VolumeRoadListing(kAreaVolCumulative);
    s.stop = 30;
    s.depth = 0;
    s.factor = 100;
    ASSERT_EQ(roadListVolumes(s, m_report.get(), ""), 1);
    const std::string text = ReportText();
    EXPECT_NE(text.find("\n\n     12.500 ....... no data available\n"), std::string::npos) << text;
    // From 12.5 onwards from zero areas: 17.5 x (0.5 + 0) / 2 of cut, 17.5 x 9.5 / 2 of fill.
    char cut[40], fill[40];
    // The interval from 0 to 12.5 adds nothing, although the section at 0 has 12.5 of cut: a mean
    // with zero would have put 78.125 more into the total.
    std::snprintf(cut, sizeof cut, "     %9.2lf cu.m. Total cut.", 17.5 * 0.5 / 2);
    std::snprintf(fill, sizeof fill, "     %9.2lf cu.m. Total fill.", 17.5 * 9.5 / 2);
    EXPECT_NE(text.find(cut), std::string::npos) << text;
    EXPECT_NE(text.find(fill), std::string::npos) << text;
}

TEST_F(VolumeListingTest, ABaseSurfaceChangingWithinTheListingEndsItWithoutTotals) {
    std::vector<VolumeStation> road(std::begin(kVolumeRoad), std::end(kVolumeRoad));
    // The change comes at 41.75, the fourth station, so three sections are listed before the
    // listing stops and returns 0.
    road[3].base = 3;
    MakeRoad(road);
    const std::string csv = (m_jobs / "base.csv").string();
    EXPECT_EQ(roadListVolumes(VolumeRoadListing(kAreaVolMassHaul), m_report.get(), csv), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Base surface is not constant");
    const std::string text = ReportText();
    EXPECT_EQ(text.find("The unadjusted volumes"), std::string::npos) << text;
    EXPECT_NE(text.find("  30.000   \n"), std::string::npos) << text;
    EXPECT_EQ(text.find("41.750"), std::string::npos) << text;
    // The file holds what was listed: the sections up to 30.
    std::ifstream in(csv);
    // Mass haul rows have no heading, so the first line read is already the row of chainage 0 and
    // the count starts at 1. The last row is kept apart, as the read that ends the loop leaves
    // line empty.
    std::string first, line, last;
    std::getline(in, first);
    int rows = 1;
    while (std::getline(in, line))
        last = line, ++rows;
    EXPECT_EQ(rows, 3);
    EXPECT_EQ(last.rfind("30.000,", 0), 0u) << last;
}

TEST_F(VolumeListingTest, AreasAreWorkedOutAgainOnlyWhenEverySectionAllowsIt) {
    // One state of the section at 30 and the answer expected for it. A section with areas allows
    // the work while it has no template; one with batters or a template only when the base has
    // changed, even with a template index set. The dump section refuses even then.
    struct Row {
        int state, templateIndex, baseChanged, needs;
    };
    // The section at 30 of three; the others untouched with no template.
    const Row rows[] = {
        {kSectionAreas, 0, 0, 1}, {kSectionNever, 0, 0, 1},   {kSectionAreas, 3, 0, 0},
        {kSectionBatters, 0, 0, 0}, {kSectionBatters, 4, 1, 1}, {kSectionTemplate, 2, 1, 1},
        {kSectionDump, 0, 1, 0},  {kSectionFootprint, 0, 0, 0},
    };
    std::vector<VolumeStation> road(std::begin(kVolumeRoad), std::begin(kVolumeRoad) + 3);
    MakeRoad(road);
    VolumeListing s = VolumeRoadListing(kAreaVolMassHaul);
    s.stop = 30;
    // These two are set to a state that allows the work whether or not the base has changed, so
    // the answer for the whole range turns on the section at 30 alone.
    for (const double at : {0.0, 12.5}) {
        double c = at;
        ASSERT_NE(dbfFindChainage(c, 1), 0u);
        LAYBASE layer{};
        // The layer is read, changed and stored back, so its other values stay as MakeRoad left
        // them.
        ASSERT_EQ(dbfGrabLayer(at, 2, &layer), 1);
        layerState(layer) = kSectionNever;
        ASSERT_EQ(dbfStoreLayer(at, 2, &layer), 1);
    }
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << r.state << " " << r.templateIndex << " " << r.baseChanged);
        double c = 30;
        ASSERT_NE(dbfFindChainage(c, 1), 0u);
        LAYBASE layer{};
        ASSERT_EQ(dbfGrabLayer(30, 2, &layer), 1);
        // Each row sets both the state and the template index, so nothing carries over from the
        // row before.
        layerState(layer) = static_cast<std::int16_t>(r.state);
        layerTemplateIndex(layer) = static_cast<std::int16_t>(r.templateIndex);
        ASSERT_EQ(dbfStoreLayer(30, 2, &layer), 1);
        EXPECT_EQ(roadVolumeRangeNeedsAreas(s, r.baseChanged), r.needs);
        // The range ends before 30: that section is not asked.
        VolumeListing shorter = s;
        // Stopping at 20 leaves only the sections at 0 and 12.5, so the answer is 1 even for rows
        // where the section at 30 refuses.
        shorter.stop = 20;
        EXPECT_EQ(roadVolumeRangeNeedsAreas(shorter, r.baseChanged), 1);
    }
}

}  // namespace
