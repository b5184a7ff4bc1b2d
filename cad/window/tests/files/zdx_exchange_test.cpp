// ZDX files written from a drawing and read back into another, the reader's
// record handling, its refusal of a cut file, and opening files by type.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_library.h"
#include "cad/base/system_settings.h"
#include "cad/file/file_dialogs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/dimension_defaults.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/window/open_by_type.h"
#include "cad/window/zdx_exchange.h"
#include "drawn_elements.h"
#include "file_size_limit.h"
#include "platform/ui/property_sheet.h"
#include "window_fixture.h"
#include "../../../testing/missing_tools.h"

namespace {

// The elements without their layer field.
std::vector<std::string> WithoutLayers(const std::vector<std::string>& elements) {
    std::vector<std::string> out;
    // The layer field goes and one blank stays: "3 L12 p8" becomes "3 p8". Layer numbers may
    // differ between two windows even when the elements agree.
    for (const std::string& e : elements)
        out.push_back(std::regex_replace(e, std::regex(" L[0-9]+ "), " "));
    return out;
}

// The tests draw elements or write ZDX text, run the export or the import, and compare the result
// as lists of text lines. Import takes a new window each time, so one case never sees the elements
// of another. The two directions report success differently: cadExportZdx returns 0 and
// cadImportZdx returns 1.
class ZdxTest : public WindowTest {
public:
    std::string Write(const char* name, const std::string& content) {
        const std::string path = (m_folder / name).string();
        // Binary mode keeps the line ends exactly as the test gives them, and the temporary stream
        // is closed before the path is returned.
        std::ofstream(path, std::ios::binary) << content;
        return path;
    }
    // The lines come from the exchange code's own reader and no longer carry their CR, so a test
    // of the line ends has to read the raw file.
    std::vector<std::string> Lines(const std::string& path) {
        std::vector<std::string> lines;
        cadReadZdxLines(path, lines);
        return lines;
    }
    // A failed ASSERT leaves only this helper, and the test that called it goes on. ASSERT also
    // needs the helper to return nothing.
    void Add(CCadWindow& w, short type, long pen, short lineType) {
        ASSERT_EQ(w.gsSetPrimHeader(type, 0, 0, 0, pen, lineType, 0, 0, 0), 0);
    }
    // Reads text as a ZDX file into a fresh window: its elements without layers.
    std::vector<std::string> Import(const std::string& content, bool headers = false) {
        // The old window is destroyed here, so references and pointers into it that a test took
        // before calling Import are no longer valid.
        m_window.reset();
        CCadWindow& w = Window();
        EXPECT_EQ(cadImportZdx(w, Write("in.zdx", content), false), 1);
        return WithoutLayers(DrawnElements(w, headers));
    }
    static bool Has(const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    }
};

TEST_F(ZdxTest, ADrawingWrittenAndReadBackKeepsEveryElementTheFormatCarries) {
    CCadWindow& w = Window();
    Add(w, 3, 3, 1);
    w.gsSetLine(0, 0, 10, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 4, 3, 1);
    // Start and end are the same point, (25,20), around the centre (20,20), which stands for the
    // whole circle and not for an empty arc.
    w.gsSetArc(25, 20, 20, 20, 25, 20, 0, 1, 0);  // a full circle
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 4, 2, 2);
    w.gsSetArc(5, 0, 0, 0, 0, 5, 0, 1, 0);  // counter-clockwise
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 4, 2, 2);
    // The same quarter as the arc before, from the other end and with the direction flag set, so a
    // lost direction would show as a different element.
    w.gsSetArc(0, 5, 0, 0, 5, 0, 1, 1, 0);  // clockwise
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 6, 2, 2);
    w.gsSetFont("Arial", 2, 35, 0, 0, 1, 1, 0, 1, 0);
    w.gsSetText(5, 5, "ROAD");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 6, 2, 2);
    w.gsSetFont("Arial", 2, 25, 0, 450, 3, 1, 0, 1, 0);  // top left: set as it stands
    w.gsSetText(50, 50, "KERB\\nLINE");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 36, 4, 1);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(10, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(10, 10, 0, 0, 0, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 10, 4, 1);
    w.gsSetArrow(0, 0, 10, 10, 30, 10, 0, 0, 4);
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 7, 4, 1);
    w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 7, 4, 1);
    w.gsSetDim(0, 0, 0, 100, -20, 50, 0, 0, 900, 0, 0, 0, "V100");
    ASSERT_EQ(w.gsAddPrim(), 0);
    Add(w, 9, 4, 1);
    w.gsSetRdim(0, 0, 5, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, "R5");
    ASSERT_EQ(w.gsAddPrim(), 0);
    // A hatched square, the last object of the drawing.
    Add(w, 2, 8, 2);
    w.gsSetObject("A", "HATCH", 1, 0, 0, 1, 1, 0, 0, 0, 0, 7);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // Five points for four sides: the first is repeated at the end, so side 3 runs from (0,10)
    // back to (0,0).
    const double square[] = {0, 0, 10, 0, 10, 10, 0, 10, 0, 0};
    for (int i = 0; i < 4; ++i) {
        Add(w, 3, 8, 2);
        w.gsSetLine(square[2 * i], square[2 * i + 1], square[2 * i + 2], square[2 * i + 3]);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // Taken as text now, because the window is destroyed before the file is read back.
    const std::vector<std::string> before = WithoutLayers(DrawnElements(w));

    const std::string path = (m_folder / "round.zdx").string();
    ASSERT_EQ(cadExportZdx(w, path, 0), 0);
    m_window.reset();
    CCadWindow& other = Window();
    ASSERT_EQ(cadImportZdx(other, path, false), 1);
    const std::vector<std::string> after = WithoutLayers(DrawnElements(other));

    // What the format cannot carry: the arrow head's width is a third of its
    // length, radius texts gain their bracket, and a dimension's pen and line
    // type are those of the last 030 line. Everything else comes back.
    std::vector<std::string> expected = before;
    // The expected list starts as a copy of what was drawn, and only the known losses are edited
    // in; any other difference fails the comparison.
    for (std::string& e : expected) {
        if (e.rfind("10 ", 0) == 0)
            e = std::regex_replace(e, std::regex(" 10.000$"), " " + DrawnNumber(30.0 / 3));
        if (e.rfind("9 ", 0) == 0)
            e = std::regex_replace(e, std::regex("'R5'"), "'[R5'");
    }
    EXPECT_EQ(after, expected);
    // Elements of the first layer are on the layer the file calls 1.
    const int layer = other.gsGetLayerIndexFromName("1");
    ASSERT_GE(layer, 0);
    // Five characters hold "3 L", one digit and a blank, so this works for a layer index below 10.
    EXPECT_EQ(DrawnElements(other).front().substr(0, 5), "3 L" + std::to_string(layer) + " ");
    // The square comes back as the boundary of a hatched object.
    const std::vector<std::string> headers = WithoutLayers(DrawnElements(other, true));
    // A hatched object is known by the g1 h1 in its header line. Its first side must be the entry
    // right behind, which is why the search result is checked before stepping on.
    const auto hatch = std::find_if(headers.begin(), headers.end(), [](const std::string& e) {
        return e.find(" g1 h1 ") != std::string::npos;
    });
    ASSERT_NE(hatch, headers.end());
    EXPECT_EQ(*std::next(hatch), "3 p8 t2 0.000 0.000 10.000 0.000");
}

TEST_F(ZdxTest, TheHeaderAndALineAreWrittenAsTheFormatSpells) {
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    // The file holds the reciprocal of the scale: 1 / 100 is written as 0.010000.
    cadPut(dd, DrawingDefaultsLayout::kScale, 100.0);
    // Paper code 13 is written as 3, ten lower. Reading adds the ten again, as the test of the
    // setting records shows with 2 and 12.
    cadPut(dd, DrawingDefaultsLayout::kPaperSize, std::int16_t{13});
    cadPut(dd, DrawingDefaultsLayout::kUnitsCode, std::int16_t{0});
    cadPut(dd, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{1});
    Add(w, 3, 12, 1);  // pen 12 is written as 4
    w.gsSetLine(0, 0, 10, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string path = (m_folder / "line.zdx").string();
    ASSERT_EQ(cadExportZdx(w, path, 0), 0);
    const std::vector<std::string> expected = {"000 Draftmere ZDX Export",
                                               "006 0.010000",
                                               "008 3 420.0 297.0",
                                               "009 1.0",
                                               "015 0 0.0 0.0 0.0 0.0 0.0",
                                               "020 1",
                                               "030 4 1",
                                               "035 0.000000 0.000000 10.000000 0.000000"};
    EXPECT_EQ(Lines(path), expected);
    // The raw file is read because getline removes only the LF and so leaves the CR as the last
    // character.
    std::ifstream in(path, std::ios::binary);
    std::string first;
    std::getline(in, first);
    EXPECT_EQ(first.back(), '\r');  // CR LF line ends
    // Nothing selected: only the header.
    ASSERT_EQ(cadExportZdx(w, path, 2), 0);
    EXPECT_EQ(Lines(path).size(), 5u);
    // The folder does not exist, so the file cannot be opened and the export returns 1.
    EXPECT_EQ(cadExportZdx(w, (m_folder / "no" / "such.zdx").string(), 0), 1);
}

TEST_F(ZdxTest, AnExportThatCannotBeWrittenWholeLeavesTheOldFile) {
    CCadWindow& w = Window();
    for (int i = 0; i < 400; ++i) {  // more than the limit below
        Add(w, 3, 1, 1);
        w.gsSetLine(i, 0, i, 10);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    const std::string path = (m_folder / "plan.zdx").string();
    const std::string old = "035 0 0 1 1\r\n";
    std::ofstream(path, std::ios::binary) << old;
    // The limit holds only while the function passed in runs, so reading the old file back
    // afterwards is not affected.
    const int result = WithFileSizeLimit(4096, [&] { return cadExportZdx(w, path, 0); });
    EXPECT_EQ(result, 1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Error writing output file");
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), old);
    // For each entry the two conditions must agree: a name that begins with plan.zdx has to be
    // plan.zdx itself. A temporary file named after it would fulfil only the first.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_EQ(entry.path().filename().string().rfind("plan.zdx", 0) == 0, entry.path() == path)
            << entry.path();
}

// A dimension is spread over several records: its lines come first and the 125 text closes it. In
// these cases four 115 lines with a text make one dimension, while three lines or a text of zero
// lines make none, and the records after it are still read. The side decides the angle of a
// vertical one: with the dimension line at x 20, measured points at x 0 give a2700 and points at x
// 40 give a900.
TEST_F(ZdxTest, RecordsBecomeTheElementsTheirCodesName) {
    struct Case {
        // Record codes may come with or without their leading zero: 35 and 035 both give a line.
        const char* file;
        std::vector<std::string> elements;
    };
    // Some cases in numbers: a 015 turn of 90 degrees takes (1,0) to (0,1). A 033 record gives the
    // full circle through its three points, starting and ending at the second. Angles are kept in
    // tenths, so -294.4 + 90 = -204.4 becomes a-2044, and 10000.5 less 27 turns, 9720, leaves
    // 280.5 or a2805. Two text lines of height 2.5 set from the bottom at y 2 move up to 4.5.
    const Case cases[] = {
        {"35 0 0 1 1\n", {"3 p0 t1 0.000 0.000 1.000 1.000"}},
        {"015 0 0 0 0 0 90\n035 1 0 2 0\n", {"3 p0 t1 0.000 1.000 0.000 2.000"}},
        {"030 3 2\n033 1 0 0 1 -1 0\n", {"4 p3 t2 0.000 1.000 0.000 0.000 0.000 1.000"}},
        {"033 0 0 1 1 2 2\n", {}},  // collinear: no circle
        {"038 0 0 1 0 90\n", {"4 p0 t1 1.000 0.000 0.000 0.000 0.000 1.000"}},
        {"039 5 5 2\n", {"4 p0 t1 7.000 5.000 5.000 5.000 7.000 5.000"}},
        {"045 3 4 77\n040 1 1\n", {"3 p0 t1 3.000 4.000 3.000 4.000", "3 p0 t1 1.000 1.000 1.000 1.000"}},
        {"090 2 1 2 3\n095 2\n095 0 0\n095 10 0\n", {"10 p2 t0 0.000 0.000 10.000 0.000 30.000 10.000"}},
        {"095 3\n095 0 0\n095 10 0\n095 10 10\n",
         {"3 p0 t1 0.000 0.000 10.000 0.000", "3 p0 t1 10.000 0.000 10.000 10.000",
          "10 p0 t0 10.000 0.000 10.000 10.000 30.000 10.000"}},
        {"100 5 1\n105 4\n105 0 0 2\n105 10 0 3\n105 5 0 5\n105 0 0 3\n",
         {"3 p5 t1 0.000 0.000 10.000 0.000", "4 p5 t1 10.000 0.000 5.000 0.000 0.000 0.000"}},
        {"036 3\n036 0 0\n036 1 1\n035 0 0 5 5\n", {"3 p0 t1 0.000 0.000 5.000 5.000"}},
        {"036 0\n035 0 0 5 5\n", {"3 p0 t1 0.000 0.000 5.000 5.000"}},
        {"070 1 3 1 5 0 0 2.5 0 0\n075 1 2 1\n075 A[B\n",
         {"6 p3 t0 h25.000 a0 j3 1.000 2.000 'A\xD8"
          "B'"}},
        // Turned a quarter by the file: -294.4 degrees plus 90 keeps its last tenth.
        {"015 0 0 0 0 0 90\n070 1 3 1 5 0 0 2.5 0 -294.4\n075 1 2 1\n075 A\n",
         {"6 p3 t0 h25.000 a-2044 j3 -2.000 1.000 'A'"}},
        // Turned beyond what tenths of a degree can count: within a turn, either way.
        {"070 1 3 1 5 0 0 2.5 0 10000.5\n075 1 2 1\n075 A\n", {"6 p3 t0 h25.000 a2805 j3 1.000 2.000 'A'"}},
        {"070 1 3 1 5 0 0 2.5 0 -10000.5\n075 1 2 1\n075 A\n", {"6 p3 t0 h25.000 a-2805 j3 1.000 2.000 'A'"}},
        // Two lines, bottom left: top left, one text height higher.
        {"070 1 3 1 1 0 0 2.5 0 0\n075 1 2 2\n075 A\n075 B\n", {"6 p3 t0 h25.000 a0 j3 1.000 4.500 'A\\nB'"}},
        {"125 1 1 1\n125 lone\n035 0 0 1 0\n", {"3 p0 t1 0.000 0.000 1.000 0.000"}},
        {"115 50 20 0 20\n115 50 20 100 20\n115 0 0 0 20\n115 100 0 100 20\n125 50 20 1\n125 100\n",
         {"7 p5 t0 0.000 0.000 100.000 0.000 50.000 20.000 a0 '100'"}},
        {"115 20 50 20 0\n115 20 50 20 100\n115 0 0 20 0\n115 0 100 20 100\n125 20 50 1\n125 V\n",
         {"7 p5 t0 0.000 0.000 0.000 100.000 20.000 50.000 a2700 'V'"}},
        {"115 20 50 20 0\n115 20 50 20 100\n115 40 0 20 0\n115 40 100 20 100\n125 20 50 1\n125 V\n",
         {"7 p5 t0 40.000 0.000 40.000 100.000 20.000 50.000 a900 'V'"}},
        {"115 0 0 0 20\n115 0 0 100 20\n115 0 0 0 20\n125 1 1 1\n125 x\n035 0 0 1 0\n",
         {"3 p0 t1 0.000 0.000 1.000 0.000"}},  // three lines: no dimension
        {"115 50 20 0 20\n115 50 20 100 20\n115 0 0 0 20\n115 100 0 100 20\n125 50 20 3\n125 10\n125 0.1\n"
         "125 0.2\n",
         {"7 p5 t0 0.000 0.000 100.000 0.000 50.000 20.000 a0 '10\\+0.1\\-0.2'"}},
        {"115 50 20 0 20\n115 50 20 100 20\n115 0 0 0 20\n115 100 0 100 20\n125 50 20 0\n", {}},
        {"117 0 0 5 0\n117 0 0 -5 0\n117 0 0 0 0\n117 0 0\n120 1 2 2 0\n125 2 3 1\n125 [R5\n",
         {"9 p8 t0 0.000 0.000 5.000 0.000 2.000 3.000 '[R5'"}},
        {"116 0 0 10 0\n116 0 0 -10 0\n116 0 0\n125 2 3 1\n125 D20\n",
         {"9 p5 t0 0.000 0.000 10.000 0.000 2.000 3.000 'D20'"}},
        {"118 10 0 0 10\n118 0 0 10 0\n118 0 0 0 10\n118 5 5 5 5\n118 0 0\n125 4 4 1\n125 90\n",
         {"8 p5 t0 0.000 0.000 0.000 0.000 10.000 0.000 4.000 4.000 '90'"}},
        {"116 0 0 10 0\n116 0 0 -10 0\n035 0 0 1 0\n",
         {"3 p0 t1 0.000 0.000 1.000 0.000"}},  // a diameter without its centre line: no dimension
    };
    // Each case is read into a window of its own, and the file text is added to the message so
    // that a failing row can be found.
    for (const Case& c : cases)
        EXPECT_EQ(Import(c.file), c.elements) << c.file;
}

// An angle from 170 to 190 degrees: its dimension line and text lie on the
// side it opens to, across the half turn.
TEST_F(ZdxTest, AnAngularDimensionAcrossTheHalfTurnIsWrittenOnItsOwnSide) {
    CCadWindow& w = Window();
    Add(w, 8, 4, 1);
    // The first leg points to 170 degrees and the second is its mirror image in the x axis, at 190
    // or -170. The plain mean of 170 and -170 is 0, the opposite side; the middle of the opening
    // is 180, where (-12,0) lies.
    const double a = 170 * 3.14159265358979323846 / 180;
    w.gsSetAdim(0, 0, 10 * std::cos(a), 10 * std::sin(a), 10 * std::cos(a), -10 * std::sin(a), -12, 0, 0, 0,
                200, 0, 0, "20");
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string path = (m_folder / "angle.zdx").string();
    ASSERT_EQ(cadExportZdx(w, path, 0), 0);
    std::vector<std::string> points;
    // The record sought is the 125 line that ends with the number of text lines, here 1. The text
    // itself, "125 20", starts alike but does not end in a separate 1.
    for (const std::string& line : Lines(path))
        if (line.rfind("125 ", 0) == 0 && line.size() > 2 && line.substr(line.size() - 2) == " 1")
            points.push_back(line);
    ASSERT_EQ(points.size(), 1u);
    double x = 0, y = 0;
    // Four characters are skipped, the code and its blank, to get at the two coordinates.
    std::istringstream(points[0].substr(4)) >> x >> y;
    EXPECT_NEAR(x, -12, 1e-6);
    EXPECT_NEAR(y, 0, 1e-6);
}

// A dimension turned the other way round (-90, 270 or 180 degrees) lies along
// the same line as its opposite: its extension lines are drawn as for 90 or 0.
TEST_F(ZdxTest, DimensionsTurnedTheOtherWayRoundAreWrittenAlongTheirAxis) {
    // For the vertical angles the line runs from (-20,50) to (-20,0), at the height of the first
    // measured point. For 1800 it runs to (0,50), below or above that point instead.
    const struct {
        short angle;
        const char* first;
    } cases[] = {{900, "115 -20.000000 50.000000 -20.000000 0.000000"},
                 {-900, "115 -20.000000 50.000000 -20.000000 0.000000"},
                 {2700, "115 -20.000000 50.000000 -20.000000 0.000000"},
                 {1800, "115 -20.000000 50.000000 0.000000 50.000000"}};
    for (const auto& c : cases) {
        m_window.reset();
        CCadWindow& w = Window();
        Add(w, 7, 4, 1);
        // The measured points differ in both x and y, so a dimension laid along the wrong axis
        // would give other coordinates.
        w.gsSetDim(0, 0, 30, 100, -20, 50, 0, 0, c.angle, 0, 0, 0, "D");
        ASSERT_EQ(w.gsAddPrim(), 0);
        const std::string path = (m_folder / "turned.zdx").string();
        ASSERT_EQ(cadExportZdx(w, path, 0), 0);
        const std::vector<std::string> lines = Lines(path);
        const auto first = std::find_if(lines.begin(), lines.end(),
                                        [](const std::string& l) { return l.rfind("115 ", 0) == 0; });
        ASSERT_NE(first, lines.end()) << c.angle;
        EXPECT_EQ(*first, c.first) << c.angle;
    }
}

TEST_F(ZdxTest, ObjectNamesComeFromTheNameRecord) {
    // A name with a colon is taken whole, library and object. The second case has no colon and
    // gets A as its library.
    const std::vector<std::string> a = Import("021 ROAD:KERB\n024 5 6\n", true);
    EXPECT_TRUE(Has(a, "2 p0 t0 ROAD:KERB g0 h0 5.000 6.000")) << ::testing::PrintToString(a);
    const std::vector<std::string> b = Import("021 KERB\n024 0 0\n", true);
    EXPECT_TRUE(Has(b, "2 p0 t0 A:KERB g0 h0 0.000 0.000")) << ::testing::PrintToString(b);
}

TEST_F(ZdxTest, WarningsNameTheEntityThatEndedEarly) {
    // Three vertices are announced and one follows before the next entity. This only warns, and
    // the import still succeeds, unlike a file that ends in the middle of an entity.
    Import("036 3\n036 0 0\n035 0 0 5 5\n");
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().front().text, "Not enough vertex points for polyline");
    EXPECT_EQ(uiModalRecords().front().caption, "Warning");
}

TEST_F(ZdxTest, APolylineSplitAtTheVertexLimitLosesNoSegmentAndIsNotRepeated) {
    CCadWindow& w = Window();
    const int limit = w.gsGetEffectiveVertexCount();
    // The three counts are the edges: exactly one full part, one vertex too many, and two full
    // parts. As the parts share a vertex, two of them hold 2 * limit - 1 vertices and not 2 *
    // limit.
    for (int count : {limit, limit + 1, 2 * limit - 1}) {
        std::ostringstream file;
        file << "036 " << count << "\n";
        for (int i = 0; i < count; ++i)
            file << "036 " << i << " 0\n";
        const std::vector<std::string> elements = Import(file.str());
        const int parts = count > limit ? 2 : 1;
        ASSERT_EQ(elements.size(), static_cast<std::size_t>(parts)) << count;
        // The fixed text takes 10 of the 14 characters, which leaves four digits for the limit.
        EXPECT_EQ(elements[0].substr(0, 14), "36 p0 t1 n" + std::to_string(limit));
        if (parts == 2) {
            // The second part starts where the first ended.
            const int rest = count - limit + 1;
            EXPECT_EQ(elements[1].substr(0, 10 + std::to_string(rest).size()),
                      "36 p0 t1 n" + std::to_string(rest));
            // Vertices are numbered from 0 along x, so limit - 1 is the last of the first part and
            // has to open the second.
            EXPECT_NE(elements[1].find(" " + DrawnNumber(limit - 1) + " 0.000 " + DrawnNumber(limit) + " "),
                      std::string::npos);
        }
    }
}

TEST_F(ZdxTest, ACutFileIsRefusedWithItsNameAndLineAndTheDrawingStaysAsItWas) {
    CCadWindow& w = Window();
    w.gsSetLine(0, 0, 1, 1);
    ASSERT_EQ(w.gsAddPrim(), 0);
    // Kept with the object headers, so an object begun by a refused import would show as well.
    const std::vector<std::string> before = DrawnElements(w, true);
    const int layers = w.gsGetLayerCount();
    // Every text ends before the number of lines it announces has come. The first has a complete
    // layer and line ahead of the cut, and these must not reach the drawing either. The last
    // announces far more vertices than the file could hold.
    const char* cuts[] = {"020 7\n035 0 0 1 1\n036 3\n036 0 0\n036 1 1\n",
                          "075 0 0 2\n075 A\n",
                          "115 0 0 1 1\n115 0 0 1 1\n",
                          "114\n",
                          "105 2\n105 0 0 2\n",
                          "036 999999999\n036 0 0\n"};
    for (const char* cut : cuts) {
        // Clears the messages of the case before, as exactly one is expected for each file.
        uiClearAnswers();
        const std::string path = Write("cut.zdx", cut);
        EXPECT_EQ(cadImportZdx(w, path, false), 0) << cut;
        ASSERT_EQ(uiModalRecords().size(), 1u) << cut;
        EXPECT_NE(uiModalRecords()[0].text.find(path), std::string::npos) << cut;
        EXPECT_NE(uiModalRecords()[0].text.find("line "), std::string::npos) << cut;
        EXPECT_EQ(DrawnElements(w, true), before) << cut;
        EXPECT_EQ(w.gsGetLayerCount(), layers) << cut;
    }
    EXPECT_NE(uiModalRecords()[0].text.find("line 1 "), std::string::npos);
}

TEST_F(ZdxTest, SettingRecordsSetUpTheDrawing) {
    // 1 / 0.000667 is 1499.25, and the scale is set to the whole number 1499.
    Import("006 0.000667\n009 25.4\n008 2 0 0\n035 0 0 1 1\n");
    const std::uint8_t* dd = Window().Engine().GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<double>(dd, DrawingDefaultsLayout::kScale), 1499);
    EXPECT_EQ(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode), 2);
    EXPECT_EQ(cadGet<std::int16_t>(dd, DrawingDefaultsLayout::kPaperSize), 12);
    // A scale of 0 keeps the scale rather than dividing by it.
    Import("006 0\n035 0 0 1 1\n");
    // Import made a new window, so the pointer to the drawing defaults has to be fetched again.
    dd = Window().Engine().GetDrawingState().GetDrawingDefaults();
    EXPECT_EQ(cadGet<double>(dd, DrawingDefaultsLayout::kScale), 1);
    // A paper code at the end of the integers is taken without overflowing, and the file read on.
    EXPECT_EQ(Import("008 2147483647 0 0\n035 0 0 1 1\n"),
              std::vector<std::string>{"3 p0 t1 0.000 0.000 1.000 1.000"});
    // A layer name record longer than it has room for.
    Import(
        "004 123456789012345678901234567890123 x \"NAME\"\n020 123456789012345678901234567890123\n"
        "035 0 0 1 1\n");
    EXPECT_GE(Window().gsGetLayerCount(), 2);
}

TEST_F(ZdxTest, DimensionStyleRecordsReachTheDrawingsDimensionSettings) {
    Import(
        "112 2 0 0 1\n110 5 0 2 0\n115 50 20 0 20\n115 50 20 100 20\n115 0 0 0 20\n115 100 0 100 20\n"
        "125 50 20 1\n125 100\n");
    // Read before the next Import, which replaces the window whose record this is.
    const tDimensionDefault defaults(cadDimensionDefaultRecord(Window().Engine()));
    EXPECT_EQ(defaults.GetDecimals(), 2);
    EXPECT_EQ(defaults.GetSeparator(), ',');
    EXPECT_EQ(defaults.GetWitnessPen(), 5);
    EXPECT_EQ(defaults.GetTextPen(), 5);
    // A stand-alone style line of height 0 is taken without dividing by it.
    Import("120 3 0 1.75 0\n035 0 0 1 0\n");
}

TEST_F(ZdxTest, FilesOpenByTheirExtension) {
    CCadWindow& w = Window();
    const std::string zdx = Write("plan.zdx", "035 0 0 1 1\n");
    EXPECT_EQ(cadLoadAnyFileWithClear(w, zdx, 0, 0, "@++++", false), 1);
    EXPECT_EQ(DrawnElements(w).size(), 1u);
    // A known type that cannot be read says so, while an unknown extension returns -1 without a
    // message. In both cases the line already loaded stays, although this call clears the drawing
    // when it succeeds.
    EXPECT_EQ(cadLoadAnyFileWithClear(w, Write("plan.DGN", "x"), 0, 0, "@++++", false), -1);
    EXPECT_EQ(uiModalRecords().back().text, "This function not yet implemented");
    uiClearAnswers();
    EXPECT_EQ(cadLoadAnyFileWithClear(w, Write("plan.txt", "x"), 0, 0, "@++++", false), -1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_EQ(DrawnElements(w).size(), 1u);

    // Stored under a ZDX name, the drawing is written as ZDX and takes its name.
    const std::string out = (m_folder / "out.ZDX").string();
    ASSERT_EQ(w.gsWriteDrawing(out.c_str()), 0);
    EXPECT_EQ(Lines(out).front(), "000 Draftmere ZDX Export");
    EXPECT_STREQ(w.gsGetPathName(), out.c_str());

    // The read verb merges the chosen file into this window's drawing.
    uiQueueAnswer(IDOK, zdx);
    EXPECT_EQ(w.gsExecuteMacro("#READANYFILE"), 1);
    // The counts tell merging from replacing: the read verb and the open verb each add one line,
    // giving 2 and then 3, while gsReadDrawing starts over and leaves 1.
    EXPECT_EQ(DrawnElements(w).size(), 2u);
    // Opening with new windows off reads into this window too.
    cadSystemSettings().OpenCreatesNewWindow = 0;
    uiQueueAnswer(IDOK, zdx);
    EXPECT_EQ(w.gsExecuteMacro("#FILEOPEN"), 1);
    EXPECT_EQ(DrawnElements(w).size(), 3u);
    cadSystemSettings().OpenCreatesNewWindow = 1;
    EXPECT_EQ(w.gsReadDrawing(zdx.c_str()), 1);
    EXPECT_EQ(DrawnElements(w).size(), 1u);
}

// WRITEANYFILE under a name that differs from a file there only in case: the
// dialog asks to replace that file, and that file is the one replaced.
TEST_F(ZdxTest, WriteAnyFileReplacesTheFileTheDialogFoundInAnotherCase) {
    CCadWindow& w = Window();
    Add(w, 3, 1, 1);
    w.gsSetLine(0, 0, 10, 10);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const tSystemSettings kept = cadSystemSettings();
    // With the wizard off, the DXF case asks the plain questions that are answered below.
    cadSystemSettings().EnableDwgWizard = 0;
    const struct {
        const char* typed;
        const char* existing;
        std::size_t line;  // the file's line that shows its format
        const char* format;
    } cases[] = {{"plan.zdx", "Plan.ZDX", 0, "000 Draftmere ZDX Export"}, {"plan.dxf", "PLAN.dxf", 1, "SECTION"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        const std::filesystem::path existing = m_folder / c.existing;
        std::ofstream(existing) << "old\n";
        // Also drops answers left from the case before: a ZDX file does not use the last two, and
        // they would otherwise meet the wrong dialog.
        uiClearAnswers();
        // The answers are used in the order in which the dialogs appear, so the file name comes
        // first and the question about replacing second.
        uiQueueAnswer(IDOK, (m_folder / c.typed).string());
        uiQueueAnswer(IDYES);  // "... already exists."
        uiQueueAnswer(IDOK);   // a DXF file: "Write everything ? (else just selected)"
        uiQueueAnswer(IDOK);   // and the closing message
        EXPECT_EQ(w.Engine().ExecuteCommandLine("WRITEANYFILE"), 0);
        ASSERT_FALSE(uiModalRecords().empty());
        // Record 0 is the file dialog, so the question is record 1. It shows the name as typed,
        // not as the existing file spells it.
        EXPECT_EQ(uiModalRecords()[1].text, std::string(c.typed) + " already exists.\nDo you want to replace it?");
        std::ifstream in(existing);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);) {
            // Blanks and the CR are trimmed, so a padded line still compares equal; a line of
            // blanks alone becomes empty.
            const std::size_t first = line.find_first_not_of(' '), last = line.find_last_not_of(" \r");
            lines.push_back(first == std::string::npos ? "" : line.substr(first, last + 1 - first));
        }
        ASSERT_GT(lines.size(), c.line);
        EXPECT_EQ(lines[c.line], c.format);
        // This relies on a file system that tells names apart by case; elsewhere the typed name
        // would find the replaced file.
        EXPECT_FALSE(std::filesystem::exists(m_folder / c.typed)) << "a second file beside the one replaced";
    }
    cadSystemSettings() = kept;
}

TEST_F(ZdxTest, DxfFilesOpenThroughTheExchangeImport) {
    const std::string sample = TV_SOURCE_DIR "/../shared/samples/cad-exchange/2000-entities-2d.dxf";
    if (!std::filesystem::exists(sample))
        TV_SKIP_MISSING() << "no sample drawing at " << sample;
    CCadWindow& w = Window();
    uiQueueAnswer(ID_WIZFINISH, "press 12324");  // Next, then Finish in the import wizard
    EXPECT_EQ(w.gsReadDrawing(sample.c_str()), 1);
    EXPECT_FALSE(DrawnElements(w).empty());
}

TEST_F(ZdxTest, TheMultipleOpenDialogPreviewsDrawings) {
    CCadWindow& w = Window();
    w.gsSetLine(0, 0, 100, 100);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string drg = (m_folder / "site.DRG").string();
    ASSERT_EQ(w.gsWriteDrawing(drg.c_str()), 0);
    const std::string zdx = Write("plan.zdx", "035 0 0 1 1\n");
    uiClearAnswers();
    // Several chosen files are given as one answer, parted by line feeds, and come back in the
    // same order.
    uiQueueAnswer(IDOK, drg + "\n" + zdx);
    std::vector<std::string> paths;
    ASSERT_EQ(cadFileDialogMulti(&w, paths, 0, 0), 1);
    EXPECT_EQ(paths, (std::vector<std::string>{drg, zdx}));
    std::vector<int> shown;
    for (const ModalRecord& r : uiModalRecords())
        if (r.kind == "FilePreview")
            shown.push_back(r.result);
    // Each chosen file gets a preview, whose result is 1 for the drawing and 0 for the ZDX file,
    // which cannot be shown.
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(cadFileDialogMulti(&w, paths, 0, 0), 0);
    // The file question shows the preview in open dialogs for drawings only.
    struct Case {
        const char* extension;
        bool open;
        std::vector<int> shown;
    } cases[] = {{"dwg", true, {1}}, {"DRG", false, {}}, {"MAC", true, {}}};
    for (const Case& c : cases) {
        uiClearAnswers();
        uiQueueAnswer(IDOK, drg);
        std::string path, folder;
        int index = 1;
        ASSERT_EQ(w.Engine().Commands().Prompts().AskFileName("Pick", path, c.extension, folder, nullptr,
                                                              index, c.open),
                  0);
        std::vector<int> previews;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "FilePreview")
                previews.push_back(r.result);
        EXPECT_EQ(previews, c.shown) << c.extension;
    }
    // Without a host frame no window comes for the files.
    uiQueueAnswer(IDOK, zdx);
    EXPECT_EQ(w.gsExecuteMacro("#FILEOPEN"), -1);
}

// A host frame that makes a CAD window for each file of a multiple open.
class FileOpenHostFrame : public CWnd {
public:
    // A real window is created because the request for a CAD window arrives as a message through
    // WindowProc.
    FileOpenHostFrame() { Create(nullptr, "frame", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0); }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_USER + 31)
            return CWnd::WindowProc(message, wParam, lParam);
        asked.emplace_back(wParam, lParam);
        windows.push_back(std::make_unique<CCadWindow>(nullptr));
        windows.back()->CreateView(200, 150);
        // The caller gets the address as the message result, but the window still belongs to this
        // frame.
        return reinterpret_cast<LRESULT>(windows.back().get());
    }
    std::vector<std::pair<WPARAM, LPARAM>> asked;
    // Held by pointer, so growing the list moves the pointers and not the windows, and addresses
    // already handed out stay valid.
    std::vector<std::unique_ptr<CCadWindow>> windows;
};

TEST_F(ZdxTest, OpeningSeveralFilesGivesEachANewWindowOfTheHost) {
    CCadWindow& w = Window();
    w.gsSetLine(0, 0, 100, 100);
    ASSERT_EQ(w.gsAddPrim(), 0);
    const std::string drg = (m_folder / "site.DRG").string();
    ASSERT_EQ(w.gsWriteDrawing(drg.c_str()), 0);
    ASSERT_EQ(w.gsNewDrawing(), 0);  // a drawing is loaded in one window at a time
    const std::string zdx = Write("plan.zdx", "035 0 0 1 1\n");
    FileOpenHostFrame frame;
    // The library keeps the address of a local frame, so it is set back to null at the end, before
    // the frame is destroyed.
    cadLibrary().frame = &frame;
    cadSystemSettings().OpenCreatesNewWindow = 1;
    uiClearAnswers();
    uiQueueAnswer(IDOK, drg + "\n" + zdx);
    EXPECT_EQ(w.gsExecuteMacro("#OPENDR"), 0);
    // An empty window for each file, asked for without a kind or a path.
    EXPECT_EQ(frame.asked, (std::vector<std::pair<WPARAM, LPARAM>>{{0, 0}, {0, 0}}));
    ASSERT_EQ(frame.windows.size(), 2u);
    EXPECT_EQ(DrawnElements(*frame.windows[0]).size(), 1u);
    EXPECT_EQ(DrawnElements(*frame.windows[1]).size(), 1u);
    // A file that cannot be read stops the opening.
    uiQueueAnswer(IDOK, Write("bad.DRG", "no drawing") + "\n" + zdx);
    EXPECT_EQ(w.gsExecuteMacro("#OPENDR"), -1);
    // Two windows came from the first opening and one for the unreadable file. The ZDX file behind
    // it gets none, or there would be four.
    EXPECT_EQ(frame.windows.size(), 3u);
    cadLibrary().frame = nullptr;
}

}  // namespace
