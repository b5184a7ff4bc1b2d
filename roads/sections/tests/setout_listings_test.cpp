// The setting-out commands on a real road: the profile boards (report rows
// and the file, read back with Python's csv module; a failed write leaving
// the old file whole), the poles in their forms (single and two lines,
// relative to the section's points, a target outside the section shown as
// "no data"), the range ends, sections too small, Escape, and the three
// layer checks run through the command frame from their dialogs.

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "core/atomic_file.h"
#include "escape_at_report_line.h"
#include "roads/road_setout.h"
#include "section_road_fixture.h"
#include "sections/setout_poles.h"
#include "sections/setout_work.h"

namespace {

XSECTION SetOutSection(const std::vector<std::pair<double, double>>& points) {
    XSECTION s{};
    s.capacity = kSectionCapacity;
    for (const auto& [offset, level] : points)
        s.points[s.count++] = {offset, level, 0.0, 0};
    return s;
}

// The board section: a fill batter falling 2 m over 4 m on the left, a cut
// batter rising 1.5 m over 3 m on the right.
XSECTION BoardSection() {
    return SetOutSection({{-12, 98}, {-8, 100}, {0, 100.2}, {8, 100}, {11, 101.5}});
}

XSECTION PoleSection() {
    return SetOutSection({{-10, 99}, {-5, 100}, {0, 100.5}, {5, 100}, {10, 99}});
}

template <class... Values>
std::string Line(const char* format, Values... values) {
    char text[256];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

// The rows of a comma-separated file as Python's csv module reads them,
// one row a line with its fields joined by '|'.
std::vector<std::string> CsvRowsByPython(const std::filesystem::path& file) {
    const std::string command =
        "python3 -c \"import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline='')): "
        "print('|'.join(r))\" '" +
        file.string() + "'";
    std::vector<std::string> rows;
    FILE* out = popen(command.c_str(), "r");
    if (out == nullptr)
        return rows;
    char line[512];
    while (std::fgets(line, sizeof line, out) != nullptr) {
        std::string row = line;
        if (!row.empty() && row.back() == '\n')
            row.pop_back();
        rows.push_back(row);
    }
    EXPECT_EQ(pclose(out), 0);
    return rows;
}

std::vector<double> Fields(const std::string& row) {
    std::vector<double> values;
    std::stringstream in(row.substr(row.find('|') + 1));
    std::string field;
    while (std::getline(in, field, '|'))
        values.push_back(std::stod(field));
    return values;
}

// The folder of the board file under test: only a file written there fails
// to replace its target, the project's own files are written as ever.
std::filesystem::path& BoardFolder() {
    static std::filesystem::path folder;
    return folder;
}

int FailBoardReplace(AtomicFileStep step) {
    if (step != AtomicFileStep::Replace)
        return 0;
    int files = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(BoardFolder()))
        ++files;
    // The old file and the temporary beside it.
    return files > 1 ? EIO : 0;
}

}  // namespace

class SetOutListings : public tSectionRoadTest {
protected:
    void SetUp() override {
        tSectionRoadTest::SetUp();
        m_saved = roadModules().construction;
        m_folder = std::filesystem::temp_directory_path() / ("setout_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override {
        SetAtomicFileFault(nullptr);
        dbfKillCurrentClass();
        roadModules().construction = m_saved;
        for (const char* key :
             {"BatterBoard", "BoneDist", "Offset", "Target", "Layer", "ListType", "Relative", "Tolerate"})
            coreDeleteJobItem("SetOut", key);
        std::filesystem::remove_all(m_folder);
        tSectionRoadTest::TearDown();
    }
    // The road's records, each with the check section on layer 1 and a
    // flat base on layer 2.
    void Road(const std::vector<std::pair<double, XSECTION>>& stations) {
        std::vector<tSectionRoadStation> road;
        for (const auto& [chainage, section] : stations)
            road.push_back({chainage, section, SetOutSection({{-20, 90}, {20, 90}})});
        ASSERT_NO_FATAL_FAILURE(MakeSectionRoad(road));
    }
    static void QueueRange(double start, double stop, const char* more = "") {
        uiQueueAnswer(IDOK,
                      Line("type 1019 %g; type 1020 %g; select 1028 Layer 1; %s press 1", start, stop, more));
    }
    static void QueueBoards() { uiQueueAnswer(IDOK, "type 1038 2; type 1050 0.5; press 1"); }
    // Offset poles: pole distances, target distances, the form's button.
    static void QueueOffsetPoles(double pole, double target, int form) {
        uiQueueAnswer(IDOK, Line("type 1046 %g; type 1047 %g; type 1048 %g; type 1049 %g; type 1050 0.5; "
                                 "type 1051 0.2; check %d; press 1",
                                 pole, pole, target, target, 1052 + form));
    }
    std::vector<std::string> ReportFrom(const std::string& start) const {
        const std::vector<std::string> report = Report();
        std::vector<std::string> lines;
        bool on = false;
        for (const std::string& l : report) {
            on = on || l.rfind(start, 0) == 0;
            if (on)
                lines.push_back(l);
        }
        return lines;
    }
    bool Reported(const std::string& line) const {
        const std::vector<std::string> report = Report();
        return std::find(report.begin(), report.end(), line) != report.end();
    }
    std::string BoardFileAfterListing(double start, double stop) {
        const std::filesystem::path file = m_folder / "boards.lst";
        QueueRange(start, stop, "check 1023;");
        QueueBoards();
        uiQueueAnswer(IDOK, file.string());
        roadConstructionProfileBatters();
        return file.string();
    }

    ConstructionValues m_saved;
    std::filesystem::path m_folder;
};

TEST_F(SetOutListings, ProfileBoardsListBothBattersAndTheFileReadsBackWithPythonsCsv) {
    Road({{120.0, BoardSection()}, {120.25, BoardSection()}, {140.0, BoardSection()}});
    const std::filesystem::path file = BoardFileAfterListing(120, 130);
    // Worked by hand from the section: left batter 4 m run, 2 m fall,
    // slope 0.5; right batter 3 m run, 1.5 m rise, slope 0.5; board 2 m out,
    // nails 0.5 m up.
    const double angle = std::atan(0.5) * 180.0 / 3.14159265358979323846;
    const double bankLeft = std::hypot(4.0, 2.0) + std::hypot(1.0, 2.0);
    const double bankRight = std::hypot(3.0, 1.5) + std::hypot(1.0, 2.0);
    const std::vector<std::string> rows = CsvRowsByPython(file);
    ASSERT_EQ(rows.size(), 5u);
    EXPECT_EQ(rows[0], "Chg|YCoord|XCoord|NailEle|PoleOff|Angle|BankLen");
    const struct {
        const char* label;
        double nail, pole, angle, bank;
    } expected[] = {
        {"120l", 97.5, -14, angle, bankLeft},
        {"120r", 103.0, 13, -angle, bankRight},
        {"120.250l", 97.5, -14, angle, bankLeft},
        {"120.250r", 103.0, 13, -angle, bankRight},
    };
    const std::vector<std::string> report = ReportFrom("  Profile Board Data");
    for (std::size_t i = 0; i < 4; ++i) {
        const auto& e = expected[i];
        SCOPED_TRACE(e.label);
        ASSERT_EQ(rows[i + 1].substr(0, rows[i + 1].find('|')), e.label);
        const std::vector<double> f = Fields(rows[i + 1]);
        ASSERT_EQ(f.size(), 6u);
        EXPECT_NEAR(f[2], e.nail, 5e-4);
        EXPECT_NEAR(f[3], e.pole, 5e-4);
        EXPECT_NEAR(f[4], e.angle, 5e-4);
        EXPECT_NEAR(f[5], e.bank, 5e-4);
        // The record lies at (1000 + chainage, 5000) on a road running along
        // the first axis: the board stands square to it, its pole offset
        // from the chainage's point.
        const double chainage = i < 2 ? 120.0 : 120.25;
        EXPECT_NEAR(std::hypot(f[0] - 5000.0, f[1] - (1000.0 + chainage)), std::fabs(e.pole), 2e-3);
        EXPECT_NEAR(f[1], 1000.0 + chainage, 2e-3);
        // The report's row carries the same board.
        const double c = i % 2 == 0 ? chainage : 0;
        const std::string row = i % 2 == 0 ? Line("  %10.3lf %7.2lf %4.0lf %6.2lf  %9.2lf %10.2lf %9.3lf", c,
                                                  e.pole, e.angle, e.bank, f[0], f[1], e.nail)
                                           : Line("            %7.2lf %4.0lf %6.2lf  %9.2lf %10.2lf %9.3lf",
                                                  e.pole, e.angle, e.bank, f[0], f[1], e.nail);
        EXPECT_TRUE(Reported(row)) << row;
    }
    EXPECT_EQ(report.at(1), "  ==================        Boning distance 0.500m");
    EXPECT_FALSE(Reported(Line("  %10.3lf", 140.0).substr(0, 13)));
}

TEST_F(SetOutListings, AFailedWriteOfTheBoardFileLeavesTheOldFileWhole) {
    Road({{120.0, BoardSection()}});
    const std::filesystem::path file = m_folder / "boards.lst";
    {
        std::ofstream old(file);
        old << "old boards\n";
    }
    BoardFolder() = m_folder;
    SetAtomicFileFault(FailBoardReplace);
    QueueRange(120, 120, "check 1023;");
    QueueBoards();
    uiQueueAnswer(IDOK, file.string());
    uiQueueAnswer(IDYES);  // replace the file chosen
    roadConstructionProfileBatters();
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "old boards\n");
    bool told = false;
    for (const std::string& box : Boxes())
        told = told || box.rfind("Error: Unable to write the profile board file", 0) == 0;
    EXPECT_TRUE(told);
}

TEST_F(SetOutListings, TheBoardFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    Road({{120.0, BoardSection()}});
    const std::filesystem::path existing = m_folder / "Boards.LST";
    std::ofstream(existing) << "old boards\n";
    QueueRange(120, 120, "check 1023;");
    QueueBoards();
    uiQueueAnswer(IDOK, (m_folder / "boards.lst").string());
    uiQueueAnswer(IDYES);  // "boards.lst already exists."
    roadConstructionProfileBatters();
    const std::vector<std::string> rows = CsvRowsByPython(existing);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0], "Chg|YCoord|XCoord|NailEle|PoleOff|Angle|BankLen");
    EXPECT_EQ(rows[1].substr(0, rows[1].find('|')), "120l");
    EXPECT_EQ(EntriesSpelled(m_folder, "boards.lst"), 0) << "a second file beside the one replaced";
}

// Escape ends the walk after the current chainage; the file then holds the
// boards listed, whole.
TEST_F(SetOutListings, EscapeEndsTheBoardsWithTheFileWholeForWhatWasListed) {
    Road({{10.0, BoardSection()}, {20.0, BoardSection()}, {30.0, BoardSection()}});
    std::string file;
    // The six heading lines and the first chainage's three.
    ASSERT_NO_FATAL_FAILURE(
        tRunEscapedAtReportLine(*m_cad, *m_report, 9, 1000, [&] { file = BoardFileAfterListing(0, 100); }));
    const std::vector<std::string> rows = CsvRowsByPython(file);
    ASSERT_GE(rows.size(), 3u);
    EXPECT_LT(rows.size(), 7u);
    EXPECT_EQ(rows[1].substr(0, 4), "10l|");
    EXPECT_EQ(rows.size() % 2, 1u);
}

TEST_F(SetOutListings, TheRangeEndsAndSectionsTooSmallForBoards) {
    const XSECTION two = SetOutSection({{-5, 100}, {5, 100}});
    Road({{10.0, BoardSection()}, {20.0, two}, {30.0, BoardSection()}});
    const struct {
        const char* name;
        double start, stop;
        std::vector<double> listed;
        bool toldTwoPoints;
    } cases[] = {
        {"start beyond the last chainage", 31, 100, {}, false},
        {"start equal to end", 30, 30, {30}, false},
        {"both ends inclusive", 10, 30, {10, 30}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        m_report->Clear();
        uiClearAnswers();
        QueueRange(c.start, c.stop);
        QueueBoards();
        roadConstructionProfileBatters();
        std::vector<double> listed;
        for (const double chainage : {10.0, 20.0, 30.0})
            if (!ReportFrom(Line("  %10.3lf ", chainage)).empty())
                listed.push_back(chainage);
        EXPECT_EQ(listed, c.listed);
        bool told = false;
        for (const std::string& box : Boxes())
            told = told || box == "Error: Insufficient data at chainage 20.000";
        EXPECT_EQ(told, c.toldTwoPoints);
        // Only the boards write a file: none was asked for here.
        for (const ModalRecord& r : uiModalRecords())
            EXPECT_NE(r.kind, "FileDialog");
    }
}

TEST_F(SetOutListings, OffsetPolesInTheirFormsAndATargetOutsideTheSectionShowsNoData) {
    const XSECTION narrow = SetOutSection({{-2, 100}, {2, 100}});
    Road({{20.0, PoleSection()}, {30.0, narrow}});
    // Targets 3 m each side: two lines. Left: the segment -5..0 rising 0.1
    // outward from the centre line (-10 %); right: 0..5 falling 0.1.
    QueueRange(20, 30);
    QueueOffsetPoles(6, 3, 0);
    roadConstructionOffsetPoles();
    EXPECT_TRUE(Reported("        Stn.  CL.Off  Slope   Left    Right       Left    Right    Slope  CL.Off"));
    const double lift = 0.5 - 0.2;
    const std::string row = Line("  %10.2lf %7.2lf %6.2lf %8.3lf %8.3lf   %8.3lf %8.3lf %6.2lf %7.2lf", 20.0,
                                 -6.0, -10.0, 0.1 * (-6 + 5) + 100 + lift, 0.1 * 6 + 100.5 + lift,
                                 -0.1 * -6 + 100.5 + lift, -0.1 * (6 - 5) + 100 + lift, -10.0, 6.0);
    EXPECT_TRUE(Reported(row)) << row;
    // At 30 both targets lie outside the section: told, and the row shows
    // no data for both lines rather than the values of 20.
    EXPECT_TRUE(Reported("  No data exists at target offset at chainage 30.000"));
    const std::string empty = Line("  %10.2lf %7.2lf %6s %8s %8s   %8s %8s %6s %7.2lf", 30.0, -6.0, "no data",
                                   "no data", "no data", "no data", "no data", "no data", 6.0);
    EXPECT_TRUE(Reported(empty)) << empty;

    // Both targets 0: one line, the single-line form.
    m_report->Clear();
    uiClearAnswers();
    QueueRange(20, 20);
    QueueOffsetPoles(6, 0, 0);
    roadConstructionOffsetPoles();
    EXPECT_TRUE(Reported("        Stn.  L. Off    Left    Slope    Right    R. Off"));
    // t = 0 lies on the segment 0..5.
    const std::string single = Line("  %10.2lf  %6.2lf %9.3lf %7.2lf %9.3lf  %6.2lf", 20.0, -6.0,
                                    -0.1 * -6 + 100.5 + lift, -10.0, -0.1 * (6 - 5) + 100 + lift, 6.0);
    EXPECT_TRUE(Reported(single)) << single;
}

TEST_F(SetOutListings, LevelFormsOfThePoleRows) {
    Road({{20.0, PoleSection()}});
    const double lift = 0.3;
    const double el1 = 0.1 * (-6 + 5) + 100 + lift, el2 = 0.1 * 6 + 100.5 + lift;
    const double er1 = -0.1 * -6 + 100.5 + lift, er2 = -0.1 * (6 - 5) + 100 + lift;
    QueueRange(20, 20);
    QueueOffsetPoles(6, 3, 1);
    roadConstructionOffsetPoles();
    const std::vector<std::string> level1 = {
        Line("   %10.2lf  %6.2lf %7.2lf %9.3lf", 20.0, -10.0, -6.0, el1),
        Line("                     %7.2lf %9.3lf", 6.0, el2),
        Line("              %6.2lf %7.2lf %9.3lf", -10.0, -6.0, er1),
        Line("                     %7.2lf %9.3lf", 6.0, er2),
    };
    const std::vector<std::string> listed = ReportFrom(level1[0]);
    ASSERT_GE(listed.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(listed.begin(), listed.begin() + 4), level1);

    m_report->Clear();
    uiClearAnswers();
    QueueRange(20, 20);
    QueueOffsetPoles(6, 3, 2);
    roadConstructionOffsetPoles();
    const std::string level2 =
        Line("  %10.3lf %6.2lf %6.2lf %8.3lf %6.3lf   %6.3lf %8.3lf %6.2lf %6.2lf", 20.0, -6.0, -10.0,
             std::min(el1, er1), std::fabs(el1 - er1), std::fabs(el2 - er2), std::min(el2, er2), -10.0, 6.0);
    EXPECT_TRUE(Reported(level2)) << level2;
}

TEST(SetOutRelativePoles, PolesCountFromTheOriginPoint) {
    const XSECTION s = SetOutSection({{-10, 99}, {-6, 100}, {-3, 100.3}, {0, 100.5}, {4, 100.1}, {9, 99.2}});
    const struct {
        const char* name;
        double origin;
        int left, right;
        double poleLeft, poleRight;
    } cases[] = {
        {"origin on a point: the points before and after", 0, 1, 1, -4, 5},
        {"origin between two points: those two", 1, 1, 1, -1, 5},
        {"nine each side: the outermost points", 1, 9, 9, -11, 10},
        {"origin beyond the last point", 20, 2, 1, 3, 10},
        {"beyond the last point, no points left: the last point", 20, 0, 0, 8, 10},
        {"before the first point, no points right: the first point", -20, 0, 0, -11, -9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PoleOffsets at = RelativePoleOffsets(s, c.origin, c.left, c.right, 1.0, 1.0);
        EXPECT_DOUBLE_EQ(at.left, c.poleLeft);
        EXPECT_DOUBLE_EQ(at.right, c.poleRight);
    }
}

TEST_F(SetOutListings, RelativePolesListFromTheSectionsPoints) {
    Road({{20.0, PoleSection()}});
    QueueRange(20, 20);
    uiQueueAnswer(IDOK,
                  "type 1057 0; type 1058 9; type 1059 9; type 1055 1; type 1056 1; type 1048 3; "
                  "type 1049 3; type 1050 0.5; type 1051 0.2; check 1052; press 1");
    roadConstructionRelativePoles();
    // The outermost points -10 and 10, one metre beyond.
    const double lift = 0.3;
    const std::string row = Line("  %10.2lf %7.2lf %6.2lf %8.3lf %8.3lf   %8.3lf %8.3lf %6.2lf %7.2lf", 20.0,
                                 -11.0, -10.0, 0.1 * (-11 + 5) + 100 + lift, 0.1 * 11 + 100.5 + lift,
                                 -0.1 * -11 + 100.5 + lift, -0.1 * (11 - 5) + 100 + lift, -10.0, 11.0);
    EXPECT_TRUE(Reported(row)) << row;
}

TEST_F(SetOutListings, TheChecksRunFromTheirDialogsThroughTheFrame) {
    Road({{20.0, PoleSection()}});
    // A new work area starts with spreadsheet output off and the lists
    // empty; the dialogs' other values stay.
    roadModules().construction.spreadsheet = 1;
    roadModules().construction.layerCount = 4;
    roadModules().construction.boneDistance = 0.9;
    uiQueueAnswer(IDCANCEL);
    roadConstructionCrossCheck();
    EXPECT_EQ(roadModules().construction.spreadsheet, 0);
    EXPECT_EQ(roadModules().construction.layerCount, 0);
    EXPECT_DOUBLE_EQ(roadModules().construction.boneDistance, 0.9);
    uiClearAnswers();
    QueueRange(20, 20, "select 1060 Layer 2;");
    roadConstructionCrossCheck();
    EXPECT_TRUE(Reported("  Layer\\Design Cross Check"));
    EXPECT_EQ(roadModules().construction.compareLayer, 2);

    uiClearAnswers();
    QueueRange(20, 20);
    uiQueueAnswer(IDOK, "type 1038 -5; press 1039; type 1042 Base; type 1034 150; press 1043; press 1");
    roadConstructionFullTable();
    EXPECT_TRUE(Reported("  Check Levels"));
    ASSERT_NE(setOutWork(), nullptr);
    EXPECT_DOUBLE_EQ(setOutWork()->offsets[0], -5.0);
    EXPECT_DOUBLE_EQ(setOutWork()->layerDepths[0], 150.0);

    uiClearAnswers();
    QueueRange(20, 20, "select 1060 Layer 2;");
    uiQueueAnswer(IDCANCEL, "press 2");
    m_report->Clear();
    roadConstructionComparativeTable();
    EXPECT_FALSE(Reported("  Tolerance Check"));

    uiClearAnswers();
    QueueRange(20, 20, "select 1060 Layer 2;");
    uiQueueAnswer(IDOK, "type 1038 0; press 1039; press 1");
    roadConstructionComparativeTable();
    EXPECT_TRUE(Reported("  Tolerance Check"));
    // The work area outlives the commands until another road function
    // takes the road.
    EXPECT_NE(setOutWork(), nullptr);
    dbfKillCurrentClass();
    EXPECT_EQ(setOutWork(), nullptr);
}

// The pole listing as the report window draws it, kept as a picture when
// TV_SCREENSHOT_DIR names a folder.
TEST_F(SetOutListings, TheReportWindowShowsThePoleListing) {
    const XSECTION narrow = SetOutSection({{-2, 100}, {2, 100}});
    Road({{20.0, PoleSection()}, {30.0, PoleSection()}, {40.0, narrow}, {50.0, PoleSection()}});
    CWnd parent;
    ASSERT_TRUE(parent.Create(nullptr, "Report", WS_OVERLAPPEDWINDOW, RECT{0, 0, 760, 470}, nullptr, 0));
    ASSERT_TRUE(
        m_report->Create(nullptr, "Report", WS_CHILD | WS_VISIBLE, RECT{0, 0, 740, 440}, &parent, 100));
    parent.ShowWindow(SW_SHOW);
    QueueRange(0, 100);
    QueueOffsetPoles(6, 3, 0);
    roadConstructionOffsetPoles();
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    EXPECT_TRUE(Reported("  Final Surface Poles"));
    EXPECT_TRUE(Reported("  No data exists at target offset at chainage 40.000"));
    const std::filesystem::path png = m_folder / "road_setout_poles_listing.png";
    ASSERT_TRUE(m_report->SaveAsPng(png.c_str()));
    EXPECT_GT(std::filesystem::file_size(png), 3000u);
    if (const char* folder = std::getenv("TV_SCREENSHOT_DIR"))
        std::filesystem::copy_file(png, std::filesystem::path(folder) / png.filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    m_report->DestroyWindow();
    parent.DestroyWindow();
}

// A road turning on a circle of radius 200 about (1000, 5000), left and then
// right, chainages every 10 m, so that the chainages either side of one are
// equally far: its boards stand on the radius through its point, each its
// pole offset away, the left board on the side of the road it takes on the
// straight road (the board's X is the records' x, its Y their y).
TEST_F(SetOutListings, BoardsOnACurveStandOnTheRadiusOnTheStraightRoadsSides) {
    const double radius = 200;
    const std::vector<double> chainages{100, 110, 120, 130, 140};
    std::vector<std::pair<double, XSECTION>> stations;
    for (double c : chainages)
        stations.emplace_back(c, BoardSection());
    Road(stations);
    // The side of the road a board stands on at 120, going up the chainages:
    // +1 on the left of the direction (x, y) turned a quarter anticlockwise.
    auto side = [](const std::vector<double>& f, double x, double y, double dx, double dy) {
        return dx * (f[0] - y) - dy * (f[1] - x) > 0 ? 1 : -1;
    };
    std::vector<std::string> rows = CsvRowsByPython(BoardFileAfterListing(120, 120));
    ASSERT_EQ(rows.size(), 3u);
    const int leftSide = side(Fields(rows[1]), 1120, 5000, 1, 0);
    EXPECT_EQ(side(Fields(rows[2]), 1120, 5000, 1, 0), -leftSide);
    for (const int turn : {1, -1}) {
        SCOPED_TRACE(turn);
        auto along = [&](double chainage) {
            const double a = turn * chainage / radius;
            return std::pair{1000 + radius * std::cos(a), 5000 + radius * std::sin(a)};
        };
        ASSERT_EQ(dbfRoadOpen(), 1);
        for (double c : chainages) {
            double at = c;
            const unsigned record = dbfFindChainage(at, 1);
            ASSERT_NE(record, 0u);
            CHGBASE chg{};
            ASSERT_EQ(dbfGrabChg(record, &chg), 1);
            std::tie(chg.x, chg.y) = along(c);
            ASSERT_EQ(dbfStoreChg(record, &chg), 1);
        }
        dbfRoadClose();
        rows = CsvRowsByPython(BoardFileAfterListing(120, 120));
        ASSERT_EQ(rows.size(), 3u);
        const auto [x, y] = along(120);
        const double a = turn * 120 / radius;
        const double dx = -turn * std::sin(a), dy = turn * std::cos(a);
        for (int i = 0; i < 2; ++i) {
            const std::vector<double> f = Fields(rows[1 + i]);
            const double pole = std::fabs(f[3]);
            EXPECT_NEAR(std::hypot(f[1] - x, f[0] - y), pole, 2e-3) << rows[1 + i];
            // On the radius: inside or outside the circle by the offset.
            EXPECT_NEAR(std::fabs(std::hypot(f[1] - 1000, f[0] - 5000) - radius), pole, 2e-3) << rows[1 + i];
            EXPECT_EQ(side(f, x, y, dx, dy), i == 0 ? leftSide : -leftSide) << rows[1 + i];
        }
    }
}
