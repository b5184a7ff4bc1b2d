// The datum transformation commands end to end on a Cape Lo 29 project:
// a filtered group listed and written, a point beyond the datum operation's
// area listed as failed and kept out of the file with the lines to it,
// points picked on a site under two blocks, the refusals told, and the area
// handed to the projection layer.

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/proj/projection.h"
#include "survey/conversions/datum_transform.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

namespace {

// A coordinate pair with y first, the order in which the reference script is given its points and
// answers them.
struct DatumPair {
    double y, x;
};

// pyproj's EPSG:1128 followed by Lo 29 on WGS 84, on the points given.
std::vector<DatumPair> PyprojWgs84(const std::vector<DatumPair>& points) {
    // The expected values come from a separate process, so the code under test is not compared
    // with itself.
    std::string command = "/usr/bin/python3 " TV_SOURCE_DIR "/platform/proj/tests/data/datum_shift_reference.py wgs84";
    for (const DatumPair& p : points) {
        char pair[64];
        std::snprintf(pair, sizeof pair, " %.6f %.6f", p.y, p.x);
        command += pair;
    }
    std::vector<DatumPair> moved;
    FILE* pipe = popen(command.c_str(), "r");
    // Without a pipe the result is empty, and the callers' size checks then fail with a hint that
    // pyproj did not answer.
    if (pipe == nullptr)
        return moved;
    char line[128];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        DatumPair p{};
        std::istringstream(line) >> p.y >> p.x;
        moved.push_back(p);
    }
    pclose(pipe);
    return moved;
}

// A space means any run of white space, so the padding of the listing's columns gives no empty
// fields. With another separator two in a row do give an empty field, which keeps the field
// positions in a data line.
std::vector<std::string> DatumSplit(const std::string& text, char separator) {
    std::vector<std::string> fields;
    std::stringstream in(text);
    std::string field;
    if (separator == ' ') {
        while (in >> field)
            fields.push_back(field);
    } else {
        while (std::getline(in, field, separator))
            fields.push_back(field);
    }
    return fields;
}

// The printed three decimals agree with the reference to a millimetre.
constexpr double kPrinted = 0.001 + 0.0005;

class DatumTransformTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        // The database keeps the projection it opened with: the project is
        // put on Cape's Lo 29 first, then the database opened again.
        dbfTerrainInit(0);
        // The temporary stream closes at the end of the statement, so the file is complete before
        // the project's datum is looked up.
        std::ofstream(m_user / "Datums.INI") << "[Datums]\nDatum49=Cape,EPSG:4222\nDatum186=WGS 1984,EPSG:4326\n";
        CapeLo29(0);
        OpenDatabase();
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 3, 0);
        // North-east drawings list x first elsewhere; this listing is y first all the same.
        NorthEast(true);
    }
    // Puts the project on the Cape datum with central meridian 29, under the projection number
    // given. The refusal test passes -1 to have no projection.
    static void CapeLo29(int projection) {
        coreSetJobDefaultInt("Global", "Projection", projection);
        coreSetJobDefaultInt("Global", "Hemisphere", 0);
        // The number refers to the Datum49 entry that SetUp writes to Datums.INI, so the two must
        // change together.
        coreSetJobDefaultInt("Global", "Datum", 49);
        coreSetJobDefaultInt("Global", "PrimeMeridian", 29);
        // Has to follow the settings, so that the projection constants are worked out from the new
        // ones.
        projInitGlobalConstants();
    }
    std::filesystem::path File() const { return m_folder / "wgs84.dat"; }
    // The listed line of the point named, as its five fields.
    std::vector<std::string> Listed(const std::string& name) const {
        for (const std::string& line : ReportLines()) {
            std::vector<std::string> fields = DatumSplit(line, ' ');
            // Five fields alone could also be some other line, so the width must match too: 2 + 16
            // + 12 + 14 + 3 + 11 + 14 = 72 characters. A point without such a line gives an empty
            // vector.
            if (fields.size() == 5 && fields[0] == name && line.size() == 2 + 16 + 12 + 14 + 3 + 11 + 14)
                return fields;
        }
        return {};
    }
    // Looks for the whole line, leading spaces included, so a change of layout fails as well as a
    // change of words.
    bool ReportHas(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line == text)
                return true;
        return false;
    }
    // Searches the record of dialogs shown, which lets a test prove that a command stopped before
    // asking for a file.
    bool AskedForAFile() const {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "FileDialog")
                return true;
        return false;
    }
};

}  // namespace

TEST_F(DatumTransformTest, TheGroupIsWrittenAsPyprojMovesItWithoutThePointBeyondTheOperationsArea) {
    // P3 has a negative y, so the points lie on both sides of the central meridian.
    const std::map<std::string, DatumPair> old = {{"P1", {100123.678, 2876983.267}},
                                                  {"P2", {57211.905, 2846712.338}},
                                                  {"P3", {-35987.12, 2905430.5}},
                                                  {"N1", {10000.0, 2425000.0}}};  // 21.9 degrees south
    std::map<std::string, unsigned> ref;
    std::map<std::string, double> height = {{"P1", 1500.25}, {"P2", 1420.5}, {"P3", 0}, {"N1", 900}};
    for (const auto& [name, p] : old)
        ref[name] = AddPoint(name.c_str(), p.y, p.x, height[name]);
    // The four lines form a ring P1, P2, N1, P3. Without N1 its two lines must vanish, leaving P1
    // to P2 and P3 to P1.
    ASSERT_EQ(dbfAddLine(ref["P1"], ref["P2"], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(ref["P2"], ref["N1"], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(ref["N1"], ref["P3"], 0, 0), 1);
    ASSERT_EQ(dbfAddLine(ref["P3"], ref["P1"], 0, 0), 1);
    // Answers are used up in the order they are queued, so these three must follow the order in
    // which the command opens its dialogs.
    uiQueueAnswer(IDOK);  // the print manager of the output window
    uiQueueAnswer(IDOK);  // the point filter, passing every point
    uiQueueAnswer(IDOK, File().string());
    surveyVLKTransformGroup();

    EXPECT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_TRUE(ReportHas("  Clarke 1880 to WGS 84 transformation"));
    EXPECT_TRUE(ReportHas("                       Old system LO 29E          New system WGS84 29E"));
    EXPECT_TRUE(ReportHas("  Error transforming point N1"));
    // N1 must appear as an error line and not as a listed point as well.
    EXPECT_TRUE(Listed("N1").empty());

    std::vector<std::vector<std::string>> lines;
    std::ifstream in(File());
    for (std::string text; std::getline(in, text);)
        lines.push_back(DatumSplit(text, ','));
    ASSERT_EQ(lines.size(), 3u);
    std::vector<DatumPair> written;
    // The reference is asked in the order of the file, so the test does not depend on the order in
    // which the database yields its points. A name that was never added makes at() throw.
    for (const auto& line : lines)
        written.push_back(old.at(line.at(0)));
    const std::vector<DatumPair> expected = PyprojWgs84(written);
    // Checked before the loop, which indexes expected by line number.
    ASSERT_EQ(expected.size(), written.size()) << "pyproj (python3-pyproj) did not answer";
    // A set of sets holds a line once, although it may be found from both of its ends.
    std::set<std::set<std::string>> joined;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto& line = lines[i];
        // Name, two coordinates, height and surface make five fields; the eight that follow are
        // line numbers.
        ASSERT_EQ(line.size(), 13u) << line[0];
        EXPECT_NEAR(std::stod(line[1]), expected[i].y, kPrinted) << line[0];
        EXPECT_NEAR(std::stod(line[2]), expected[i].x, kPrinted) << line[0];
        // Compared exactly: the transformation leaves heights alone, and these have at most two
        // decimals, so printing three loses nothing.
        EXPECT_EQ(std::stod(line[3]), height.at(line[0])) << line[0];
        EXPECT_EQ(line[4], "1");
        // Listed and written alike, y first.
        const std::vector<std::string> listed = Listed(line[0]);
        ASSERT_EQ(listed.size(), 5u) << line[0];
        EXPECT_EQ(listed[3], line[1]);
        EXPECT_EQ(listed[4], line[2]);
        // These fields give the point at the other end of a line by its place in the file, counted
        // from 1, hence the other - 1 below. A 0 is an empty slot.
        for (int k = 5; k < 13; ++k) {
            const int other = std::stoi(line[k]);
            if (other == 0)
                continue;
            // Three points were written, so a higher number would refer to a point missing from
            // the file, and would also index past the end of lines.
            ASSERT_LE(other, 3) << line[0];
            joined.insert({line[0], lines[other - 1][0]});
        }
    }
    EXPECT_EQ(joined, (std::set<std::set<std::string>>{{"P1", "P2"}, {"P3", "P1"}}));
}

TEST_F(DatumTransformTest, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    AddPoint("P1", 100123.678, 2876983.267);
    // The name differs from the one answered in the dialog by case alone, so on a case-sensitive
    // file system a careless open would create a second file.
    const std::filesystem::path existing = m_folder / "WGS84.dat";
    std::ofstream(existing) << "old\n";
    uiQueueAnswer(IDOK);  // the print manager of the output window
    uiQueueAnswer(IDOK);  // the point filter, passing every point
    uiQueueAnswer(IDOK, File().string());
    uiQueueAnswer(IDYES);  // "wgs84.dat already exists."
    surveyVLKTransformGroup();
    // The question names the file as it was typed, not as it is spelled on disk.
    EXPECT_EQ(Messages(), std::vector<std::string>{"wgs84.dat already exists.\nDo you want to replace it?"});
    std::ifstream in(existing);
    std::string line;
    // Read through the old spelling: the first line must now be a point's record instead of the
    // text "old".
    std::getline(in, line);
    const std::vector<std::string> written = DatumSplit(line, ',');
    ASSERT_EQ(written.size(), 13u) << line;
    EXPECT_EQ(written[0], "P1");
    EXPECT_EQ(EntriesSpelled(m_folder, "wgs84.dat"), 0) << "a second file beside the one replaced";
}

TEST_F(DatumTransformTest, PointsPickedOnASiteUnderTwoBlocksAreListedOnlyAsPyprojMovesThem) {
    // One point, then a second 30 m away: both sites are smaller than two blocks.
    const std::vector<std::pair<std::string, DatumPair>> points = {{"T1", {100123.678, 2876983.267}},
                                                                   {"T2", {100100.0, 2877001.5}}};
    // The points lie 23.678 m apart in y and 18.233 m in x. With blocks of at least 100 m the site
    // stays under two blocks both ways, which is what this test relies on.
    ASSERT_GE(dbfBlockSize(), 100.0);
    std::string picking;
    for (const auto& [name, p] : points) {
        AddPoint(name.c_str(), p.y, p.x);
        // The script grows with each round: the first picks T1 alone, the second T1 and then T2.
        picking += "type 1004 " + name + "; press 1117; ";
        // Drops answers that the previous round did not use, so they cannot answer this round's
        // dialogs.
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the print manager of the output window
        uiQueueAnswer(IDOK, picking);
        surveyVLKTransformIndividual();
        EXPECT_TRUE(Messages().empty()) << name << ::testing::PrintToString(Messages());
        // Picked points are listed and not written, so a file must never be asked for.
        EXPECT_FALSE(AskedForAFile()) << name;
    }
    std::vector<DatumPair> old;
    for (const auto& [name, p] : points)
        old.push_back(p);
    const std::vector<DatumPair> expected = PyprojWgs84(old);
    ASSERT_EQ(expected.size(), points.size()) << "pyproj (python3-pyproj) did not answer";
    for (std::size_t i = 0; i < points.size(); ++i) {
        const std::vector<std::string> listed = Listed(points[i].first);
        ASSERT_EQ(listed.size(), 5u) << points[i].first;
        // The old coordinate is printed without being transformed, so it may be off by the
        // rounding of three decimals alone; the new pair is allowed a further millimetre.
        EXPECT_NEAR(std::stod(listed[1]), points[i].second.y, 0.0005);
        EXPECT_NEAR(std::stod(listed[3]), expected[i].y, kPrinted) << points[i].first;
        EXPECT_NEAR(std::stod(listed[4]), expected[i].x, kPrinted) << points[i].first;
    }
}

TEST_F(DatumTransformTest, ATransformationNotMadeOrRefusedForTheSiteIsTold) {
    // Both cases must end with a single message, before a file is asked for or the listing's
    // heading is written.
    struct Case {
        const char* what;
        int projection;
        const char* message;
    } cases[] = {
        {"a project without a projection", -1, "Failed to initialise transformation"},
        {"a site where PROJ has only a ballpark", 0, "The site's area cannot be transformed to WGS 84"},
    };
    AddPoint("B1", 0.0, 2210000.0);  // near Bulawayo, beyond every Cape to WGS 84 operation
    for (const Case& c : cases) {
        // The project changes between rounds while the database stays open, so one point serves
        // both cases.
        CapeLo29(c.projection);
        uiClearAnswers();
        // The report is emptied so that a heading found below can only come from this round.
        m_report.Clear();
        surveyVLKTransformGroup();
        EXPECT_EQ(Messages(), std::vector<std::string>{c.message}) << c.what;
        EXPECT_FALSE(AskedForAFile()) << c.what;
        EXPECT_FALSE(ReportHas("  Clarke 1880 to WGS 84 transformation")) << c.what;
    }
}

TEST(DatumTransformArea, TheSiteLimitsMoveInByABlockUnlessThatCrossesThem) {
    // For the first site 1300 - 100 + 0.001 gives 1200.001 and 1000 + 100 - 0.001 gives 1099.999:
    // a block inwards, then a millimetre outwards. At 1150 and 1000 the move would give 1050 and
    // 1100, which cross, so y keeps its limits and gains just the millimetre, while x still moves.
    // Reversed limits give the same area as the first case.
    struct Case {
        const char* what;
        RRect limits, area;
    } cases[] = {
        {"a site of several blocks", {1300, 1000, 5000, 5500}, {1200.001, 1099.999, 5099.999, 5400.001}},
        {"y under two blocks", {1150, 1000, 5000, 5500}, {1150.001, 999.999, 5099.999, 5400.001}},
        {"one point", {1100, 1100, 5100, 5100}, {1100.001, 1099.999, 5099.999, 5100.001}},
        {"limits given the other way round", {1000, 1300, 5500, 5000}, {1200.001, 1099.999, 5099.999, 5400.001}},
    };
    for (const Case& c : cases) {
        // The block size is passed in, so this test needs neither a database nor a project.
        const RRect area = surveyVLKTransformArea(c.limits, 100);
        EXPECT_NEAR(area.maxY, c.area.maxY, 1e-9) << c.what;
        EXPECT_NEAR(area.minY, c.area.minY, 1e-9) << c.what;
        EXPECT_NEAR(area.minX, c.area.minX, 1e-9) << c.what;
        EXPECT_NEAR(area.maxX, c.area.maxX, 1e-9) << c.what;
    }
}
