// DXF files made here turned into points, against ezdxf's reading of the
// same files (tests/data/dxf_points_reference.py applies the same rules to
// the entities ezdxf reads), and the command end to end.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/atomic_file.h"
#include "platform/dwg/dxf_tokenizer.h"
#include "survey/conversions/dxf_points.h"
#include "survey_point_fixture.h"

namespace {

// One entity: its name and its groups as code and value lines.
struct DxfTestEntity {
    std::string name;
    // A list and not a map, because DXF repeats codes within an entity (100 for each subclass, 10
    // and 20 for each vertex of a lightweight polyline) and their order carries meaning.
    std::vector<std::pair<int, std::string>> groups;
};

// Coordinates are passed as text, so they reach the file exactly as spelled and a test can find
// and damage one by its characters.
DxfTestEntity DxfPointEntity(const std::string& x, const std::string& y, const std::string& z,
                             const std::string& layer = "0") {
    return {"POINT", {{100, "AcDbEntity"}, {8, layer}, {100, "AcDbPoint"}, {10, x}, {20, y}, {30, z}}};
}
// Group 1 holds the string the reader must judge as a number or not. The insertion point's z is
// fixed at 0, so a height in the result can only come from that string.
DxfTestEntity DxfTextEntity(const std::string& x, const std::string& y, const std::string& text) {
    return {"TEXT", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbText"}, {10, x}, {20, y}, {30, "0"}, {40, "1"},
                     {1, text}}};
}
DxfTestEntity DxfFaceEntity(const std::vector<std::string>& corners) {
    DxfTestEntity face{"3DFACE", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbFace"}}};
    // Corners come as a flat run of x, y, z. The tens digit of the code is the axis and the units
    // digit the corner: i = 0, 1, 2 gives 10, 20, 30, i = 3 gives 11, and i = 11 gives 33.
    for (std::size_t i = 0; i < corners.size(); ++i)
        face.groups.push_back({static_cast<int>(10 * (i % 3 + 1) + i / 3), corners[i]});
    return face;
}
std::vector<DxfTestEntity> DxfClosedPolyline() {
    std::vector<DxfTestEntity> entities{
        {"POLYLINE", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDb3dPolyline"}, {66, "1"}, {10, "0"}, {20, "0"},
                      {30, "0"}, {70, "9"}}}};
    // The last column is the vertex flag. The second vertex has 48, which is 32 with the 16 of a
    // spline frame control point added, and must be left out. As the polyline is closed, the first
    // vertex is expected again at the end, making four points in all.
    const char* const vertices[][4] = {
        {"10", "20", "1", "32"}, {"15", "25", "2", "48"}, {"30", "20", "3", "32"}, {"10", "40", "4", "32"}};
    for (const auto& v : vertices)
        entities.push_back({"VERTEX", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbVertex"},
                                       {100, "AcDb3dPolylineVertex"}, {10, v[0]}, {20, v[1]}, {30, v[2]},
                                       {70, v[3]}}});
    entities.push_back({"SEQEND", {{100, "AcDbEntity"}, {8, "0"}}});
    return entities;
}

// Writes the smallest file both readers accept: a header with the version, an empty table section
// and the entities. Each group takes two lines, code and value, so a value may not contain a line
// break.
std::string DxfText(const std::vector<DxfTestEntity>& entities) {
    std::ostringstream out;
    out << "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n0\nENDSEC\n";
    out << "0\nSECTION\n2\nTABLES\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n";
    for (const DxfTestEntity& e : entities) {
        out << "0\n" << e.name << "\n";
        for (const auto& [code, value] : e.groups)
            out << code << "\n" << value << "\n";
    }
    out << "0\nENDSEC\n0\nEOF\n";
    return out.str();
}

// Blank lines are skipped, so a trailing newline in a points file or in the script's output makes
// no difference to a comparison.
std::vector<std::string> DxfLines(std::istream& in) {
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// ezdxf's points of the file.
std::vector<std::string> DxfReferencePoints(const std::filesystem::path& dxf, bool featureLines) {
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/dxf_points_reference.py '" +
                                dxf.string() + "' " + (featureLines ? "1" : "0");
    FILE* pipe = popen(command.c_str(), "r");
    std::string text;
    // Longer output lines are no problem: fgets hands them over in pieces, which are joined in
    // text before it is split into lines.
    char buffer[512];
    while (pipe != nullptr && std::fgets(buffer, sizeof buffer, pipe) != nullptr)
        text += buffer;
    // pclose gives the script's exit status, so a script that fails after printing some points is
    // reported and not mistaken for a short answer.
    EXPECT_TRUE(pipe != nullptr && pclose(pipe) == 0) << command;
    std::istringstream in(text);
    return DxfLines(in);
}

class DxfPointsTest : public SurveyPointTest {
protected:
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        const std::filesystem::path path = std::filesystem::path(TempDir()) / name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // The reader's points of the file, as the points file holds them.
    std::vector<std::string> Points(const std::filesystem::path& dxfPath, bool featureLines,
                                    DxfPointsOutput* seen = nullptr) {
        tDxfTokenizer dxf;
        EXPECT_TRUE(dxf.Open(dxfPath.string()));
        const std::filesystem::path out = dxfPath.string() + ".dat";
        DxfPointsOutput output;
        output.file = std::fopen(out.c_str(), "w");
        output.featureLines = featureLines;
        uiQueueAnswer(IDOK);  // the warning about neighbouring faces, when it comes
        surveyReadDxfFile(dxf, output);
        // The file must be closed before it is read back, or points still in the buffer would be
        // missing.
        std::fclose(output.file);
        // Removes the OK queued for the warning when no warning came, so that it cannot answer a
        // later dialog.
        uiClearAnswers();
        EXPECT_FALSE(dxf.Failed()) << dxf.Error();
        // The copy is taken after fclose, so its file member no longer points to an open file.
        if (seen != nullptr)
            *seen = output;
        std::ifstream in(out);
        return DxfLines(in);
    }
    // The folder is made on first use and named after the process and the running test, so tests
    // run side by side do not write over each other's files.
    std::string TempDir() {
        if (m_dir.empty()) {
            m_dir = std::filesystem::temp_directory_path() /
                    ("tv_dxf_points_" + std::to_string(::getpid()) + "_" +
                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
            std::filesystem::create_directories(m_dir);
        }
        return m_dir.string();
    }
    // The folder goes before the base fixture is taken down. A test that never asked for one has
    // an empty path, and nothing is removed.
    void TearDown() override {
        if (!m_dir.empty())
            std::filesystem::remove_all(m_dir);
        SurveyPointTest::TearDown();
    }

private:
    std::filesystem::path m_dir;
};

struct DxfCase {
    const char* name;
    std::vector<DxfTestEntity> entities;
    // What the file must give, where the case shows a fault by it.
    std::vector<std::string> expected;
};

std::vector<DxfCase> DxfCases() {
    const std::string longLayer(300, 'L');
    // 296 zeros and "12.5" make 300 characters whose value is still 12.5. Cutting the string short
    // would lose the digits that count, and a mishandled long line would also upset the entity
    // after it.
    const std::string longNumber = std::string(296, '0') + "12.5";
    // Joins a point, the closed polyline and a line in one file, so that the numbering has to
    // start afresh correctly from one entity to the next.
    std::vector<DxfTestEntity> all{DxfPointEntity("7", "-3.25", "100.125")};
    for (DxfTestEntity& e : DxfClosedPolyline())
        all.push_back(e);
    all.push_back({"line", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "1"}, {20, "2"}, {30, "3"},
                            {11, "4"}, {21, "5"}, {31, "6"}}});
    // The last number of a result line is the position along a break line: 0 at its start, then 1,
    // 2 and so on, while a lone point or text has 0. Cases with an empty list are compared with
    // ezdxf's reading alone.
    return {
        {"point", {DxfPointEntity("1.5", "2.5", "3.5")}, {"1.500,2.500,3.500,0"}},
        {"lower-case line",
         {{"line", {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbLine"}, {10, "1"}, {20, "2"}, {30, "3"}, {11, "4"},
                    {21, "5"}, {31, "6"}}}},
         {"1.000,2.000,3.000,0", "4.000,5.000,6.000,1"}},
        {"closed polyline with a frame control point",
         DxfClosedPolyline(),
         {"10.000,20.000,1.000,0", "30.000,20.000,3.000,1", "10.000,40.000,4.000,2", "10.000,20.000,1.000,3"}},
        {"lightweight polyline counting more vertices than it has",
         {{"LWPOLYLINE",
           {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyline"}, {90, "1000000"}, {70, "1"}, {38, "2.5"},
            {10, "0"}, {20, "0"}, {10, "10"}, {20, "0"}, {10, "10"}, {20, "10"}}}},
         {"0.000,0.000,2.500,0", "10.000,0.000,2.500,1", "10.000,10.000,2.500,2"}},
        {"lightweight polyline ending on an x without its y",
         {{"LWPOLYLINE",
           {{100, "AcDbEntity"}, {8, "0"}, {100, "AcDbPolyline"}, {90, "3"}, {10, "1"}, {20, "2"}, {10, "3"},
            {20, "4"}, {10, "5"}}}},
         {"1.000,2.000,0.000,0", "3.000,4.000,0.000,1"}},
        {"faces",
         {DxfFaceEntity({"0", "0", "1", "5", "0", "2", "5", "5", "3", "5", "5", "3"}),
          DxfFaceEntity({"0", "0", "1", "5", "0", "2", "5", "5", "3", "0", "6", "4"})},
         {}},
        {"texts", {DxfTextEntity("5", "6", "12.5"), DxfTextEntity("7", "8", "0"), DxfTextEntity("1", "1", "abc"),
                   DxfTextEntity("2", "2", " -3 "), DxfTextEntity("3", "3", "12 m"), DxfTextEntity("4", "4", "0.00")},
         {"5.000,6.000,12.500,0", "7.000,8.000,0.000,0", "2.000,2.000,-3.000,0", "4.000,4.000,0.000,0"}},
        {"values of 300 characters",
         {DxfPointEntity("1", "2", "3", longLayer), DxfTextEntity("9", "8", longNumber),
          DxfPointEntity("4", "5", "6", longLayer)},
         {"1.000,2.000,3.000,0", "9.000,8.000,12.500,0", "4.000,5.000,6.000,0"}},
        {"one of each, counted through", all, {}},
    };
}

TEST_F(DxfPointsTest, FilesGiveThePointsEzdxfReads) {
    for (const DxfCase& c : DxfCases()) {
        SCOPED_TRACE(c.name);
        const std::filesystem::path dxf = Write("case.dxf", DxfText(c.entities));
        for (const bool featureLines : {false, true}) {
            const std::vector<std::string> reference = DxfReferencePoints(dxf, featureLines);
            EXPECT_EQ(Points(dxf, featureLines), reference) << (featureLines ? "feature lines" : "break lines");
            // The lists worked by hand use break line numbering, so they are checked in that mode
            // only. They are held against the reference, which guards against the script and the
            // reader agreeing on the same mistake.
            if (!featureLines && !c.expected.empty()) {
                EXPECT_EQ(reference, c.expected);
            }
        }
    }
}

}  // namespace

namespace {

class DxfCommandTest : public DxfPointsTest {
protected:
    // SURVEYCONVDXF on the file, Yes or No to feature lines; the points file's lines.
    std::vector<std::string> Convert(const std::filesystem::path& dxf, bool featureLines) {
        const std::filesystem::path out = dxf.string() + ".dat";
        uiClearAnswers();
        // The order is that of the command: print manager, DXF file, points file, line type
        // question. The last OK is a spare for a box that appears only in some tests.
        uiQueueAnswer(IDOK);  // the print manager of the report window
        uiQueueAnswer(IDOK, dxf.string());
        uiQueueAnswer(IDOK, out.string());
        uiQueueAnswer(featureLines ? IDYES : IDNO);
        uiQueueAnswer(IDOK);  // a warning or a message, when one comes
        surveyConvertDXF();
        std::ifstream in(out);
        return DxfLines(in);
    }
    // Leaves out the "Line Type" question, which belongs to a normal run. The question about
    // replacing a file is still counted, so tests that write over a file must expect it.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox" && r.caption != "Line Type")
                texts.push_back(r.text);
        return texts;
    }
};

TEST_F(DxfCommandTest, ListsThePointsAndWarnsOnceOfNeighbouringFaces) {
    // The same face is written twice, so the two share every edge. One warning is expected for the
    // whole file, not one per shared edge or per face.
    const auto face = DxfFaceEntity({"0", "0", "1", "5", "0", "2", "5", "5", "3", "5", "5", "3"});
    const std::filesystem::path dxf = Write("faces.dxf", DxfText({face, face}));
    EXPECT_EQ(Convert(dxf, true), DxfReferencePoints(dxf, true));
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].rfind("Be warned that the DXF file contains neighbouring 3DFace entities", 0), 0u);
    const std::vector<std::string> report = ReportLines();
    const std::vector<std::string> opening{"  Points From DXF File", "  ====================", "",
                                           "  0.000,0.000,1.000,0", "  5.000,0.000,2.000,-1"};
    // Fatal, because the next line takes five lines from the start of the report.
    ASSERT_GE(report.size(), opening.size());
    EXPECT_EQ(std::vector<std::string>(report.begin(), report.begin() + 5), opening);
    EXPECT_EQ(report.back(), "");
}

TEST_F(DxfCommandTest, FileEndingInsideTheSectionKeepsThePointsBeforeIt) {
    std::string text = DxfText({DxfPointEntity("1", "2", "3"), DxfPointEntity("4", "5", "6")});
    // Cut between two whole groups of the second point.
    text.resize(text.find("0\nPOINT", text.find("0\nPOINT") + 1) + 8);
    EXPECT_EQ(Convert(Write("cut.dxf", text), false), std::vector<std::string>{"1.000,2.000,3.000,0"});
    EXPECT_TRUE(Messages().empty());
}

TEST_F(DxfCommandTest, DamagedFileIsNamedAndKeepsThePointsBeforeTheDamage) {
    std::string text = DxfText({DxfPointEntity("1", "2", "3"), DxfPointEntity("4", "5", "6")});
    const std::size_t second = text.find("0\nPOINT", text.find("0\nPOINT") + 1);
    // The search starts at the second point, and 5 is the length of "10\n4\n". The x becomes a
    // word in a group that expects a number, which counts as damage: unlike a file that merely
    // ends early, it brings up a message naming the file.
    text.replace(text.find("10\n4\n", second), 5, "10\nfour\n");
    EXPECT_EQ(Convert(Write("damaged.dxf", text), false), std::vector<std::string>{"1.000,2.000,3.000,0"});
    const std::vector<std::string> messages = Messages();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("damaged.dxf"), std::string::npos) << messages[0];
}

TEST_F(DxfCommandTest, PointsFileThatCannotBeWrittenLeavesTheOldOneAndSaysSo) {
    const std::filesystem::path dxf = Write("full.dxf", DxfText({DxfPointEntity("1", "2", "3")}));
    std::ofstream(dxf.string() + ".dat") << "old\n";
    // Makes the sync step report a full disk while the other steps succeed. The new content has
    // been written by then but has not replaced the old file, which must keep its "old" line.
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Sync ? ENOSPC : 0; });
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, dxf.string());
    uiQueueAnswer(IDOK, dxf.string() + ".dat");
    uiQueueAnswer(IDYES);  // replace the old file
    uiQueueAnswer(IDNO);
    uiQueueAnswer(IDOK);
    surveyConvertDXF();
    // The fault is set globally, so it is lifted before anything else writes a file.
    SetAtomicFileFault(nullptr);
    std::ifstream in(dxf.string() + ".dat");
    EXPECT_EQ(DxfLines(in), std::vector<std::string>{"old"});
    const std::vector<std::string> messages = Messages();
    // The first message is the question about replacing the old file and the second is the write
    // error.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[1].rfind("Error writing to file ", 0), 0u) << messages[1];
}

TEST_F(DxfCommandTest, ThePointsFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    const std::filesystem::path dxf = Write("site.dxf", DxfText({DxfPointEntity("1", "2", "3")}));
    const std::filesystem::path existing = dxf.parent_path() / "Points.dat";
    std::ofstream(existing) << "old\n";
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK, dxf.string());
    // The name is typed in lower case while the file on disk is "Points.dat". The question repeats
    // the typed spelling, but the points must go into the existing file, and no entry spelled
    // "points.dat" may appear beside it.
    uiQueueAnswer(IDOK, (dxf.parent_path() / "points.dat").string());
    uiQueueAnswer(IDYES);  // "points.dat already exists."
    uiQueueAnswer(IDNO);
    surveyConvertDXF();
    EXPECT_EQ(Messages(), std::vector<std::string>{"points.dat already exists.\nDo you want to replace it?"});
    std::ifstream in(existing);
    EXPECT_EQ(DxfLines(in), std::vector<std::string>{"1.000,2.000,3.000,0"});
    EXPECT_EQ(EntriesSpelled(dxf.parent_path(), "points.dat"), 0) << "a second file beside the one replaced";
}

TEST_F(DxfCommandTest, FileWithoutEntitiesGivesAnEmptyPointsFile) {
    const std::filesystem::path dxf = Write("empty.dxf", "0\nSECTION\n2\nHEADER\n0\nENDSEC\n0\nEOF\n");
    EXPECT_TRUE(Convert(dxf, false).empty());
    // Convert also returns no lines when the file is missing, so its existence is checked
    // separately: an empty points file must be written.
    EXPECT_TRUE(std::filesystem::exists(dxf.string() + ".dat"));
}

TEST(DxfTextNumber, ReadsOnlyWholeDecimalNumbers) {
    // The refused texts include some that strtod would take in whole or in part: "inf", "0x10",
    // the leading 12 of "12 m", and "1e999", which overflows a double. Their value column is only
    // a filler.
    const struct {
        const char* text;
        bool number;
        double value;
    } cases[] = {{"12.5", true, 12.5}, {"0", true, 0},     {" -3 ", true, -3}, {"+7", true, 7},
                 {"1e3", true, 1000},  {"12 m", false, 0}, {"abc", false, 0}, {"", false, 0},
                 {"inf", false, 0},    {"0x10", false, 0}, {"1e999", false, 0}, {"-", false, 0},
                 {"+-1", false, 0},    {"-+1", false, 0}, {"1,5", false, 0}, {"12.", true, 12}};
    for (const auto& c : cases) {
        // Starts at -1, a value no accepted case expects, so that a result of 0 for "0" must
        // really have been written by the call.
        double value = -1;
        EXPECT_EQ(surveyDxfTextNumber(c.text, value), c.number) << c.text;
        if (c.number) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.text;
        }
    }
}

}  // namespace
