// The automatic listings through their dialogs on a real point database:
// heading and lines worked by hand in both coordinate orders, file order,
// sorted by name, y, x and height against independently sorted names and
// values, the work file gone afterwards and after a failed write, Escape
// and the ways out before the report.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "escape_press_window.h"
#include "listing_fixture.h"
#include "survey/points/point_listings.h"
#include "survey/points/sort_details_dlg.h"

namespace {

using SortDetails = CSortDetailsDlg;

// Scripts for the listing dialog: each "check" names a control id. File order needs one step.
const std::string kListInFileOrder = "check 1330";
// Sorted is checked before the key, since the dialog enables the key buttons only while Sorted is
// on.
std::string ListSortedBy(int key) {
    return "check 1331; check " + std::to_string(key);
}

class AutoListing : public tListingTest {};

TEST_F(AutoListing, FileOrderListsTheHeadingEachPointAndTheCount) {
    // The figures cover the edge cases of a line: 12.3456 rounds to 12.346, -0.0004 keeps its sign
    // as -0.000, a height of 0 is listed as a lone point, and surface 0x2001 is listed as 1. The
    // second name fills all 16 columns.
    AddPoint("A1", 1234.5, -2000.25, 12.3456, 0x2001);
    AddPoint("LONGNAME16CHARSX", -0.0004, 5, 0, 2);
    ListAuto(surveyListAutoYXZ, kListInFileOrder);
    const std::vector<std::string> expected = {
        "  Coordinate List    System: Transverse Mercator Clarke 1880 (Arc) Greenwich",
        "  ==========================================================================",
        "",
        "  Name                    H            V            Z       Srf",
        "  ====                 =========    =========    ========   ===",
        "",
        "  Constants                0.000        0.000       0.000",
        "",
        "  A1                    1234.500    -2000.250      12.346    1",
        "  LONGNAME16CHARSX        -0.000        5.000        .       2",
        "",
        "  2 points listed",
        "",
    };
    EXPECT_EQ(ReportLines(), expected);
}

// The lines against C's printf of the listing's formats on the stored
// values, which round either way at the third decimal, of both signs and of
// every width.
TEST_F(AutoListing, PointLinesAreWhatPrintfMakesOfTheFormats) {
    std::vector<double> values = {0.0005,  -0.0005,    0.0004999, -0.0004, 0.0015,        2.0025,
                                  12.3456, -9999999.9, 1e7,       -1e8,    99999999.9995, 1234.5};
    // The fixed seed makes every run use the same values, so a failure can be repeated.
    std::mt19937 random(2569);
    std::uniform_real_distribution<double> spread(-2e7, 2e7), small(-1, 1);
    for (int i = 0; i < 200; ++i)
        values.push_back(i % 2 == 0 ? spread(random) : small(random));
    for (std::size_t i = 0; i < values.size(); ++i) {
        // Every fifth height is zero to reach the lone-point form. The others are kept below 9999
        // in size by fmod, so even "-9998.999" fits the ten columns of the height.
        const double z = i % 5 == 0 ? 0.0 : std::fmod(values[(i * 7) % values.size()], 9999.0);
        // The x value is taken from the opposite end of the list. With 212 values no index meets
        // itself, so y and x come from different entries and an exchange of the two columns would
        // show.
        AddPoint(("N" + std::to_string(i)).c_str(), values[i], values[values.size() - 1 - i], z,
                 static_cast<std::uint16_t>(1 + i % 2));
    }
    std::vector<std::string> withHeight, without;
    // The expected lines are made from the records as read back, so any change a value undergoes
    // in storage is in both sides of the comparison.
    for (const auto& [name, rec] : StoredPoints()) {
        const int surface = rec.surface & 0xFF;
        char line[160];
        // The lone point stands in the column of the decimal point, and both forms use 16
        // characters for the height, so the surface begins in the same column.
        if (rec.z == 0.0)
            std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf        .       %d", rec.name, rec.y,
                          rec.x, surface);
        else
            std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf  %10.3lf    %d", rec.name, rec.y,
                          rec.x, rec.z, surface);
        withHeight.push_back(line);
        std::snprintf(line, sizeof line, "  %-16s  %12.3lf %12.3lf    %d", rec.name, rec.y, rec.x, surface);
        without.push_back(line);
    }
    // Makes sure that every point was stored; otherwise the comparison below could agree on too
    // few lines.
    ASSERT_EQ(withHeight.size(), values.size());
    using Command = void (*)();
    for (auto [command, expected] :
         {std::pair<Command, std::vector<std::string>>{surveyListAutoYXZ, withHeight},
          {surveyListAutoYX, without}}) {
        ListAuto(command, kListInFileOrder);
        std::vector<std::string> listed = Points();
        // Both lists are sorted because this test is about the text of the lines and not their
        // order. The binding is a copy, so sorting expected leaves the original lists alone.
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
    }
}

TEST_F(AutoListing, NorthEastDrawingsListXFirstWithTheLettersAndConstantsSwapped) {
    AddPoint("P7", 100, 200, 3, 1);
    NorthEast(true);
    // The answers are queued by hand here because the constants dialog needs its own script.
    m_report.Clear();
    uiQueueAnswer(IDOK, kListInFileOrder);
    uiQueueAnswer(IDOK, "type 1038 11.5; type 1039 -22.25");  // y and x constants
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    surveyListAutoYX();
    const std::vector<std::string> lines = LinesFrom("  Name");
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "  Name                     V            H       Srf");
    // The point has y 100 and x 200, so 200.000 must come first. The constants change places in
    // the same way, and they are only listed: the coordinates do not have them added.
    EXPECT_EQ(lines[1], "  ====                  ========     ========   ===");
    EXPECT_EQ(lines[3], "  Constants              -22.250       11.500");
    EXPECT_EQ(lines[5], "  P7                     200.000      100.000    1");
}

// An axis label with an empty field gives no letter: its column is headed
// by a blank, and the heading goes on past it.
TEST_F(AutoListing, AnAxisWithoutALetterIsHeadedByABlank) {
    // The label ",N" has an empty first field and N as its second. Both keys are set, so the
    // result does not depend on which of them is read.
    for (const char* key : {"NHAxisLabel", "SHAxisLabel"})
        coreSetDefault("Global", key, ",N");
    ListAuto(surveyListAutoYX, kListInFileOrder);
    EXPECT_EQ(LinesFrom("  Name").at(0), "  Name                                  N       Srf");
}

TEST_F(AutoListing, AnEmptyFilterResultListsTheHeadingAndNoPoints) {
    // No point is added, and both the direct and the sorted path are tried, since the sorted one
    // goes through a work file that has no keys to hold.
    for (const std::string& details : {kListInFileOrder, ListSortedBy(SortDetails::kName)}) {
        SCOPED_TRACE(details);
        ListAuto(surveyListAutoYX, details);
        const std::vector<std::string> lines = LinesFrom("  Constants");
        EXPECT_EQ(lines, (std::vector<std::string>{"  Constants                0.000        0.000", "", "",
                                                   "  0 points listed", ""}));
    }
}

TEST_F(AutoListing, SortedByNameListsInTheNamesOrder) {
    for (const char* name : {"10", "B1", "A10", "P123456789", "ABCDEFGHI10", "A2", "9", "AB1", "MH1",
                             "P99999999", "ABCDEFGHI2", "A1", "P100000000"})
        AddPoint(name, 1, 2, 3);
    ListAuto(surveyListAutoYX, ListSortedBy(SortDetails::kName));
    // The order differs from a plain string comparison in two ways. Letters come before digits, so
    // AB1 precedes A1 and the names 9 and 10 are last. Trailing digits count as a number, so A2
    // precedes A10 and P99999999 precedes P100000000.
    const std::vector<std::string> expected = {"ABCDEFGHI2", "ABCDEFGHI10", "AB1", "A1",        "A2",
                                               "A10",        "B1",          "MH1", "P99999999", "P100000000",
                                               "P123456789", "9",           "10"};
    EXPECT_EQ(Names(), expected);
    // Two lines from there to the end: the count and the closing blank line.
    EXPECT_EQ(LinesFrom("  13 points").size(), 2u);
    EXPECT_FALSE(std::filesystem::exists(WorkFile()));
}

// Coordinates and heights of a cloud sorted by each key, against the same
// values sorted in the test; equal heights all listed.
TEST_F(AutoListing, SortedByANumberListsInIncreasingOrderOfIt) {
    std::mt19937 random(161);
    std::uniform_real_distribution<double> offset(-900, 900), height(-50, 50);
    std::vector<double> ys, xs, zs;
    for (int i = 0; i < 300; ++i) {
        const double y = 5000 + offset(random), x = -3000 + offset(random);
        // Every seventh point has the height 12.5, which gives 43 equal keys among the 300; a sort
        // that dropped duplicates would fail the size check below.
        const double z = i % 7 == 0 ? 12.5 : height(random);
        AddPoint(("C" + std::to_string(i)).c_str(), y, x, z);
        ys.push_back(y);
        xs.push_back(x);
        zs.push_back(z);
    }
    struct Case {
        int button;
        std::vector<double>* values;
        int column;  // of the listing line's numbers: y, x, height
    } const cases[] = {{SortDetails::kY, &ys, 0}, {SortDetails::kX, &xs, 1}, {SortDetails::kHeight, &zs, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        // The listing with heights is used for all three keys, so that one scan format can read
        // whichever column is being checked.
        ListAuto(surveyListAutoYXZ, ListSortedBy(c.button));
        std::vector<double> expected = *c.values;
        std::sort(expected.begin(), expected.end());
        const std::vector<std::string> lines = Points();
        ASSERT_EQ(lines.size(), expected.size());
        for (std::size_t i = 0; i < lines.size(); ++i) {
            char name[32] = "";
            double numbers[3] = {};
            // Four conversions are needed. A height of exactly zero would be listed as a lone
            // point and stop the scan at three.
            ASSERT_EQ(std::sscanf(lines[i].c_str(), "%31s %lf %lf %lf", name, &numbers[0], &numbers[1],
                                  &numbers[2]),
                      4);
            // Half a unit of the third decimal is what rounding may take from a listed value.
            // Comparing values and not names lets points of equal height come in any order.
            EXPECT_NEAR(numbers[c.column], expected[i], 0.0005) << lines[i];
        }
    }
}

TEST_F(AutoListing, AFailedWorkFileWriteEndsTheListingAndDeletesTheFile) {
    for (int i = 0; i < 50; ++i)
        AddPoint(("W" + std::to_string(i)).c_str(), i, i);
    // The work file's name leads to a device that refuses every write.
    const std::string work = WorkFile();
    // The link can be created only in a directory that exists, so the folder of the work file is
    // made first.
    std::filesystem::create_directories(std::filesystem::path(work).parent_path());
    std::filesystem::create_symlink("/dev/full", work);
    ListAuto(surveyListAutoYX, ListSortedBy(SortDetails::kName));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Error writing to file"});
    EXPECT_TRUE(LinesFrom("  Coordinate List").empty()) << "no heading";
    // symlink_status looks at the link itself. A plain exists() would follow it to the device,
    // which is still there after the link has been deleted.
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(work)));
}

TEST_F(AutoListing, EscapeWhileTheKeysAreWrittenStopsBeforeTheHeading) {
    // So many points are added to make the writing of the keys last long enough for the Escape to
    // arrive during it.
    for (int i = 0; i < 20000; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i, i);
    {
        // The condition is true at once, so the press does not wait for any output. The inner
        // block ends the window's life before the results are checked.
        EscapePressWindow escape(Cad(), [] { return true; });
        ListAuto(surveyListAutoYX, ListSortedBy(SortDetails::kName));
    }
    EXPECT_TRUE(LinesFrom("  Coordinate List").empty());
    EXPECT_FALSE(std::filesystem::exists(WorkFile()));
}

TEST_F(AutoListing, EscapeWhileThePointsAreListedEndsWithABlankLineAndNoCount) {
    for (int i = 0; i < 20000; ++i)
        AddPoint(("E" + std::to_string(i)).c_str(), i, i);
    for (const std::string& details : {kListInFileOrder, ListSortedBy(SortDetails::kName)}) {
        SCOPED_TRACE(details);
        {
            // The press waits for more than 20 report lines, which puts it past the heading and
            // among the points, in the sorted case after the keys have been written.
            EscapePressWindow escape(Cad(), [this] { return m_report.GetLineCount() > 20; });
            ListAuto(surveyListAutoYX, details);
        }
        const std::vector<std::string> lines = ReportLines();
        ASSERT_GT(lines.size(), 20u);
        // A complete listing would have 20011 lines: 8 of heading, 20000 points, and 3 for the
        // blank line, the count and the last blank. Fewer than 20010 therefore shows that the
        // listing stopped early.
        EXPECT_LT(lines.size(), 20010u);
        EXPECT_EQ(lines.back(), "");
        EXPECT_TRUE(std::none_of(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("points listed") != std::string::npos;
        }));
    }
}

TEST_F(AutoListing, CancelInAnyDialogEndsBeforeTheReport) {
    AddPoint("A1", 1, 1);
    // Each round cancels a later dialog: round 0 the first, round 2 the third, after the ones
    // before it were accepted.
    for (int cancelled = 0; cancelled < 3; ++cancelled) {
        SCOPED_TRACE(cancelled);
        m_report.Clear();
        // A cancelled round leaves answers unused, two of them in round 0, and these would
        // otherwise be given to the dialogs of the next round.
        uiClearAnswers();
        // Only the first dialog is the listing dialog, so only it gets the script that checks
        // File.
        for (int i = 0; i < 3; ++i)
            uiQueueAnswer(i == cancelled ? IDCANCEL : IDOK, i == 0 ? kListInFileOrder : "");
        surveyListAutoYX();
        EXPECT_EQ(m_report.GetLineCount(), 0);
        // One dialog more than the number accepted must have been shown, so none may open after
        // the cancelled one.
        EXPECT_EQ(uiModalRecords().size(), static_cast<std::size_t>(cancelled + 1));
    }
}

}  // namespace
