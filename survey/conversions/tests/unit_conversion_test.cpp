// The unit table against the units' own definitions, the value commands as
// listed, and coordinates scaled into the numbered point file.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <utility>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "survey/conversions/conversion_state.h"
#include "survey/conversions/unit_conversion.h"
#include "survey/conversions/unit_conversion_dlg.h"
#include "survey_point_fixture.h"

namespace {

// Each unit's size in metres, square metres or cubic metres from its
// definition (1 yard = 0.9144 m for the international units; the British
// foot of 1895 and the Cape foot for the old survey units).
constexpr double kBritishFoot = 1 / 3.2808427496046497;
// Its inverse is the 3.280869330267 feet to the metre expected in the first of the value cases.
constexpr double kSaFoot = 0.3047972654;
// About 0.314858 m, 3.3 per cent longer than the British foot.
constexpr double kCapeFoot = 1.033 * kBritishFoot;
// 4840 square yards of 9 square feet make 43560 square feet, about 4046.85 square metres.
constexpr double kBritishAcre = 4840 * 9 * kBritishFoot * kBritishFoot;
// 600 square roods of 12 by 12 Cape feet make 86400 square Cape feet, about 8565.3 square metres.
constexpr double kMorgen = 600 * 144 * kCapeFoot * kCapeFoot;

// The size is in the base unit of the unit's own kind, so sizes compare only within distances,
// areas or volumes.
struct KnownUnit {
    int index;
    double size;
};

// The index is the unit's place in the program's table: 0 to 10 are distances, 11 to 21 areas and
// 22 to 32 volumes. Units 0, 11 and 22 have size 1 and are the bases of their kinds.
const KnownUnit kKnownUnits[] = {
    {0, 1},
    {1, kSaFoot},
    {2, kBritishFoot},
    {3, kCapeFoot},
    {4, 12 * kCapeFoot},
    {5, 20.1168},
    {6, 1.8288},
    {7, 6080 * kBritishFoot},  // the Admiralty mile
    {8, 1609.344},
    {9, 0.201168},
    {10, 5.0292},
    {11, 1},
    {12, kBritishFoot * kBritishFoot},
    {13, 10000},
    {14, kBritishAcre},
    {15, kCapeFoot * kCapeFoot},
    {16, 144 * kCapeFoot * kCapeFoot},
    {17, kMorgen},
    {18, kBritishAcre / 4},
    {19, kBritishAcre / 10},
    {20, kBritishAcre / 160},
    {21, kBritishAcre / 100000},
    {22, 1},
    {23, kBritishFoot * kBritishFoot * kBritishFoot},
    {24, 0.001},
    {25, 27 * kBritishFoot * kBritishFoot * kBritishFoot},
    {26, 0.00454609},
    {27, 0.003785411784},
    {28, 1233.48183754752},
    {29, kMorgen * 0.3048},
    {30, 0.000946352946},
    {31, 1e-6},
    {32, 0.158987294928},
};

// A factor counts units to one base unit, the inverse of the size, so their product should be 1.
// For index 5, 20.1168 m, the factor should be near 0.04971.
TEST(UnitTable, EveryUnitBothWaysAgainstItsDefinition) {
    for (const KnownUnit& unit : kKnownUnits) {
        std::string name;
        double factor = 0;
        surveyUnitFactor(unit.index, name, factor);
        SCOPED_TRACE(name);
        // The table's factors carry some five to eight figures.
        EXPECT_NEAR(factor * unit.size, 1, 5e-4);
        // Integer division rounds down to the first unit of the same kind: with eleven units to a
        // kind, index 17 gives 17 / 11 * 11 = 11.
        const int base = unit.index / kUnitsPerType * kUnitsPerType;
        std::string baseName;
        double baseFactor = 0;
        surveyUnitFactor(base, baseName, baseFactor);
        // Going there multiplies by the ratio of the two factors and coming back divides by it, so
        // the table's own rounding cancels and a far closer limit holds than for the size.
        const double there = 3.5 * factor / baseFactor;
        EXPECT_NEAR(there * baseFactor / factor, 3.5, 1e-12);
    }
    std::string name = "kept";
    double factor = -1;
    // 33 is one past the last index and -1 one before the first. Either must leave both outputs as
    // the caller set them.
    surveyUnitFactor(33, name, factor);
    surveyUnitFactor(-1, name, factor);
    EXPECT_EQ(name, "kept");
    EXPECT_EQ(factor, -1);
}

// The commands run on queued dialog answers and are judged by the lines they leave in the report.
class UnitCommandTest : public SurveyPointTest {
protected:
    // The first line that begins with the text is returned. If there is none, the result names the
    // text looked for, so a failed comparison shows what was missing and a test can also expect
    // the absence itself.
    std::string LineStarting(const std::string& start) const {
        for (const std::string& line : ReportLines())
            if (line.rfind(start, 0) == 0)
                return line;
        return "(none starting \"" + start + "\")";
    }
};

TEST_F(UnitCommandTest, ValuesBetweenTableUnits) {
    // The steps name units as the dialog's lists do, the expected lines as the report does:
    // "Metres" is chosen and "Int. Metres" listed. 100 metres times 3.280869330267 gives the
    // 328.0869 shown.
    const struct {
        const char* steps;
        const char* value;
        const char* factorLine;
        const char* valueLine;
    } cases[] = {
        {"select 1845 Metres; select 1846 SA Geodetic Feet", "100",
         "  Conversion factor Int. Metres to S.A.G. Feet = 3.280869330267",
         "        100.0000     Int. Metres  =       328.0869     S.A.G. Feet"},
        {"check 1843; select 1845 Acres; select 1846 Hectares", "1", "  Conversion factor Acres to Hectares = ",
         "          1.0000           Acres  =         0.4047        Hectares"},
        {"check 1843; select 1845 English Sq. Roods; select 1846 Acres", "2",
         "  Conversion factor Eng. Sq. Roods. to Acres = 0.250000000000",
         "          2.0000  Eng. Sq. Roods.  =         0.5000           Acres"},
        {"check 1844; select 1845 Cubic Metres; select 1846 Litres", "-1.5",
         "  Conversion factor Cu. Metres to Litres = 1000.000000000000",
         "         -1.5000      Cu. Metres  =     -1500.0000          Litres"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.steps);
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDOK, c.steps);
        // The second dialog stays open after button 1 has listed a value, so it is the cancel that
        // ends the command.
        uiQueueAnswer(IDCANCEL, std::string("type 1850 ") + c.value + "; press 1");
        surveyConvertUnit();
        // The report's line is cut to the length of the expected text, which lets the case of
        // acres to hectares leave its factor open and rely on the value line, 0.4047.
        EXPECT_EQ(LineStarting(c.factorLine).substr(0, std::string(c.factorLine).size()), c.factorLine);
        EXPECT_EQ(LineStarting(c.valueLine), c.valueLine);
    }
}

TEST_F(UnitCommandTest, EqualUnitsOrCancelListNothing) {
    for (const char* steps : {"select 1845 Chains; select 1846 Chains", "select 1845 Chains"}) {
        // Report and answers are both emptied, since a heading or an unused answer from the first
        // case would mislead the second.
        m_report.Clear();
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, steps);  // with one list chosen OK does nothing, so the dialog is closed
        uiQueueAnswer(IDCANCEL);
        surveyConvertUnit();
        EXPECT_EQ(LineStarting("  General"), "(none starting \"  General\")") << steps;
    }
}

// Two values go through one dialog: 4 * 2.5 = 10 and -0.2 * 2.5 = -0.5.
TEST_F(UnitCommandTest, ValuesByTheUsersFactorWhichStartsAtZero) {
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "type 1848 2.5");
    uiQueueAnswer(IDCANCEL, "type 1850 4; press 1; type 1850 -0.2; press 1");
    surveyConvertUserUnit();
    EXPECT_EQ(LineStarting("  Conversion factor"), "  Conversion factor = 2.500000000000");
    EXPECT_EQ(LineStarting("          4.0000"), "          4.0000  =>         10.0000");
    EXPECT_EQ(LineStarting("         -0.2000"), "         -0.2000  =>         -0.5000");
    EXPECT_EQ(conversionState().userFactor, 2.5);
    // The next start opens the factor on 0 again.
    uiClearAnswers();
    // The second run cancels the factor dialog with nothing typed, so a 0 afterwards comes from
    // the command's start and not from an entry.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    surveyConvertUserUnit();
    EXPECT_EQ(conversionState().userFactor, 0);
}

// The commands here need an open database and write a point file, which the tests read back as
// whole lines.
class CoordScalingTest : public UnitCommandTest {
protected:
    // A file that was never written reads as no lines at all.
    std::vector<std::string> FileLines() const {
        std::ifstream in(m_file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    // Removing a file that does not exist is no error, so tests that write nothing to m_file end
    // the same way.
    void TearDown() override {
        std::filesystem::remove(m_file);
        UnitCommandTest::TearDown();
    }
    // The process number keeps test programs running side by side from writing to the same file.
    const std::filesystem::path m_file =
        std::filesystem::temp_directory_path() / ("tv_coord_scaling_" + std::to_string(::getpid()) + ".dat");
};

// The first pair of constants is added before scaling and the second subtracted after it: A's y is
// (100 + 1) * 2 - 2 = 200 and B's is (-50 + 1) * 2 - 2 = -100. Heights are only scaled, 10 to 20.
TEST_F(CoordScalingTest, UsersFactorWithConstantsIntoTheNumberedFile) {
    OpenDatabase();
    const unsigned a = AddPoint("A", 100, 200, 10, 1);
    const unsigned b = AddPoint("B", -50, 25.5, 0, 1);
    AddPoint("C", 0, 0, 7, 1);  // not numbered
    AddPoint("D", 5, 6, 1, 2);
    ASSERT_EQ(dbfAddLine(a, b, 0, 0), 1);
    uiQueueAnswer(IDOK);  // the print manager
    uiQueueAnswer(IDOK, "type 1848 2");
    uiQueueAnswer(IDOK, "type 1074 1; type 1075 1; type 1076 2; type 1077 2");
    uiQueueAnswer(IDOK);  // the filter, passing every point
    uiQueueAnswer(IDOK, m_file.string());
    surveyConvertUserCoord();
    // In database order; the line is named on its owning end by the other end's line number.
    const std::vector<std::string> lines = FileLines();
    ASSERT_EQ(lines.size(), 3u);
    // Each point is kept with its line's place counted from 1, as that is the number other lines
    // refer to it by.
    std::map<std::string, std::pair<std::string, std::size_t>> byName;
    for (std::size_t i = 0; i < lines.size(); ++i)
        byName[lines[i].substr(0, 1)] = {lines[i], i + 1};
    const auto number = [&](const char* name) { return std::to_string(byName[name].second); };
    const std::string zeros = ",0,0,0,0,0,0,0";
    const std::string aLine = "A,200.000,400.000,20.000,1,", bLine = "B,-100.000,51.000,0.000,1,";
    // Either end may own the line, depending on the database's order. Just one of the two must
    // name the other, in the first of eight places, and the rest stay 0.
    EXPECT_TRUE((byName["A"].first == aLine + number("B") + zeros && byName["B"].first == bLine + "0" + zeros) ||
                (byName["A"].first == aLine + "0" + zeros && byName["B"].first == bLine + number("A") + zeros))
        << ::testing::PrintToString(lines);
    EXPECT_EQ(byName["D"].first, "D,10.000,12.000,2.000,2,0" + zeros);
    EXPECT_EQ(LineStarting("  Constants"), "  Constants                 1.000        1.000            2.000        2.000");
    EXPECT_EQ(LineStarting("                 A"),
              "                 A        100.000      200.000          200.000      400.000");
}

// With the drawing in north-east order x comes before y: 2000 / 20.1168 = 99.419, then 1000 /
// 20.1168 = 49.710. The height is scaled as well, 100 to 4.971.
TEST_F(CoordScalingTest, TableUnitsOfDistanceOnlyInTheDrawingsOrder) {
    OpenDatabase();
    NorthEast(true);
    AddPoint("P", 1000, 2000, 100, 1);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, "select 1845 Metres; select 1846 Chains");
    uiQueueAnswer(IDOK);  // no constants
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, m_file.string());
    surveyConvertCoord();
    EXPECT_EQ(FileLines(), std::vector<std::string>{"P,99.419,49.710,4.971,1,0,0,0,0,0,0,0,0"});
    const std::string names = LineStarting("                            ");
    // The names are centred on columns 35 and 64: eleven characters start at 35 - 5 = 30 and six
    // at 64 - 3 = 61.
    EXPECT_EQ(names.find("Int. Metres"), 35u - 11 / 2);
    EXPECT_EQ(names.find("Chains"), 64u - 6 / 2);
}

TEST_F(CoordScalingTest, OffersNoAreaUnits) {
    OpenDatabase();
    AddPoint("P", 1000, 2000, 100, 1);
    uiQueueAnswer(IDOK);
    // "Area" is disabled: its lists stay the distances, so no unit is chosen and nothing follows.
    uiQueueAnswer(IDOK, "check 1843; select 1845 Square Metres; select 1846 Hectares");
    // The answers for the later dialogs are queued all the same, so a command that wrongly went on
    // could reach the file and be caught by the check below.
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, m_file.string());
    surveyConvertCoord();
    EXPECT_FALSE(std::filesystem::exists(m_file));
    EXPECT_EQ(LineStarting("  Coordinate Conversion"), "(none starting \"  Coordinate Conversion\")");
}

// Both commands are told "scaled.dat" where "Scaled.dat" exists and must write into the latter.
TEST_F(CoordScalingTest, TheFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    OpenDatabase();
    AddPoint("P", 1000, 2000, 100, 1);
    const struct {
        const char* command;
        void (*run)();
        const char* units;
        const char* line;
    } cases[] = {
        {"SURVEYCONVCOORDS", surveyConvertCoord, "select 1845 Metres; select 1846 Chains",
         "P,49.710,99.419,4.971,1,0,0,0,0,0,0,0,0"},
        {"SURVEYCONVUSERCOORDS", surveyConvertUserCoord, "type 1848 2",
         "P,2000.000,4000.000,200.000,1,0,0,0,0,0,0,0,0"},
    };
    const std::filesystem::path existing = m_folder / "Scaled.dat";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // Fresh old contents for each command make the replace question come up both times.
        // Reading the new first line then shows that the file was replaced and not added to.
        std::ofstream(existing) << "old\n";
        uiClearAnswers();
        uiQueueAnswer(IDOK);  // the print manager
        uiQueueAnswer(IDOK, c.units);
        uiQueueAnswer(IDOK);  // no constants
        uiQueueAnswer(IDOK);  // the filter, passing every point
        uiQueueAnswer(IDOK, (m_folder / "scaled.dat").string());
        uiQueueAnswer(IDYES);  // "scaled.dat already exists."
        c.run();
        std::ifstream in(existing);
        std::string line;
        std::getline(in, line);
        EXPECT_EQ(line, c.line);
        EXPECT_EQ(EntriesSpelled(m_folder, "scaled.dat"), 0) << "a second file beside the one replaced";
    }
}

// No database is opened, and neither command may show a dialog, not even the print manager that
// otherwise comes first.
TEST_F(CoordScalingTest, NoDatabaseEndsAtOnce) {
    uiClearAnswers();
    surveyConvertCoord();
    surveyConvertUserCoord();
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
