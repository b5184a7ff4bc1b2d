// The macro dump: a drawing written as a macro file and run into an empty
// drawing again; the lines of its settings, styles, texts and objects; the
// DOS dialect.
#include <cmath>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "cad/file/macro_dump.h"
#include "cad/macro/input_flags.h"
#include "cad/macro/macro_runner.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/pattern_header.h"
#include "cad/store/virtual_drawing.h"
#include "drawn_elements.h"
#include "platform/ui/win_app.h"
#include "window_fixture.h"

namespace {

class MacroDumpTest : public WindowTest {
public:
    void Add(CCadWindow& w, short type, long pen, short lineType, float width = 0) {
        ASSERT_EQ(w.gsSetPrimHeader(type, 0, 0, m_layer, pen, lineType, width, 0, 0), 0);
    }
    void Object(CCadWindow& w, const char* parent, const char* name, long hatch = 0, short layer = 0) {
        m_layer = layer;
        ASSERT_EQ(w.gsSetPrimHeader(2, 0, 0, layer, 1, 1, 0, 0, 0), 0);
        w.gsSetObject(parent, name, 0, 0, 0, 1, 1, 0, 0, 0, layer, hatch);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Line(CCadWindow& w, double x1, double y1, double x2, double y2, long pen = 3, short lineType = 1,
              float width = 0) {
        Add(w, 3, pen, lineType, width);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // Dumps the window's drawing in a dialect through the command's questions; the file's text.
    std::string Dump(CCadWindow& w, bool dos, const char* name = "DUMP") {
        const std::string path = (m_folder / name).string();
        const std::string verb = dos ? "DUMPDOSMACRO" : "IMPORTEXP";
        const std::string answers = std::string(dos ? "" : "M ") + "Y \"* *\" \"" + path + "\"";
        uiQueueAnswer(IDOK);  // the written file's report
        w.Engine().Commands().InvokeVerb(verb.c_str(), answers.c_str(), false);
        m_dumped = (m_folder / (std::string(name) + ".MAC")).string();
        std::ifstream in(m_dumped);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static std::vector<std::string> Lines(const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }
    static int Count(const std::string& text, const std::string& start) {
        int n = 0;
        for (const std::string& line : Lines(text))
            n += line.rfind(start, 0) == 0 ? 1 : 0;
        return n;
    }
    // The lines that do not name the drawing or the time.
    static std::string Stable(const std::string& text) {
        const std::string timeless = std::regex_replace(
            text, std::regex("REM Macro Dump of Drawing[^\n]*\nREM [^\n]*Dump Time[^\n]*\n"), "");
        // Block objects are named by their number when the block is made.
        const std::string named =
            std::regex_replace(timeless, std::regex("BEGINGROUP  \"P[0-9]+\""), "BEGINGROUP");
        return std::regex_replace(named, std::regex("(WTEXTPARM .*) [0-9]+ [0-9]+ [0-9]+\n"), "$1\n");
    }
    std::string m_dumped;
    short m_layer = 0;  // of the object being added
};

// A drawing of two layers with every kind of element the dump writes.
void Build(MacroDumpTest& t, CCadWindow& w) {
    const int second = w.gsAddLayer("KERB");
    ASSERT_GE(second, 0);
    t.Object(w, "ROAD", "EDGE");
    t.Line(w, 0, 0, 100, 0);
    t.Line(w, 100, 0, 100, 50);  // same style: no second LINETYPE
    t.Line(w, 0, 10, 50, 10, 5, 2, 3.5f);
    t.Add(w, 4, 3, 1);
    w.gsSetArc(25, 20, 20, 20, 25, 20, 0, 1, 0);  // a full circle
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 4, 2, 2);
    w.gsSetArc(5, 0, 0, 0, 0, 5, 0, 1, 0);  // counter-clockwise
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 4, 2, 2);
    w.gsSetArc(0, 5, 0, 0, 5, 0, 1, 1, 0);  // clockwise
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 4, 2, 2);
    // A whole ellipse, starting on its major axis.
    w.gsSetArc(50 + 10 * std::sqrt(3.0), 60, 50, 50, 50 + 10 * std::sqrt(3.0), 60, 0, 0.5f, 30);
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Object(w, "ROAD", "TEXTS", 0, static_cast<short>(second));
    t.Add(w, 6, 2, 2);
    w.gsSetFont("Arial", 2, 35, 0, 0, 1, 1, 0, 1, 0);
    w.gsSetText(5, 5, "SAY \"STOP\"");
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 6, 2, 2);
    w.gsSetText(5, 50, "A\\nB\\NC");
    ASSERT_EQ(w.gsAddPrim(), 0);
    // A text longer than a macro line, in two lines.
    const std::string longText = std::string(1500, 'x') + "\\N" + std::string(1200, 'y');
    t.Add(w, 6, 2, 2);
    w.gsSetText(5, 80, longText.c_str());
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Object(w, "A", "PLINE");
    t.Add(w, 36, 4, 1);
    w.gsSetPolylineheader(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(0, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(10, 0, 0, 0, 0, 0);
    w.gsSetPolyvertex(15, 5, 0, 0, 0, 2);  // centre of an arc
    w.gsSetPolyvertex(20, 0, 0, 0, 0, 0);
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 10, 4, 1);
    w.gsSetArrow(0, 0, 10, 10, 30, 10, 0, 0, 4);
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 7, 4, 1);
    w.gsSetDim(0, 0, 100, 0, 50, 20, 0, 0, 0, 0, 0, 0, "100");
    ASSERT_EQ(w.gsAddPrim(), 0);
    t.Add(w, 9, 4, 1);
    w.gsSetRdim(0, 0, 5, 0, 5, 0, 0, 1, 0, 0, 0, 0, 0, "R5");  // the text on the arrow
    ASSERT_EQ(w.gsAddPrim(), 0);
    // A hatched square and a solid one.
    for (long fill : {0x0F000007L, 0x100000FFL}) {
        t.Object(w, "A", fill == 0x100000FFL ? "SOLID" : "HATCH", fill);
        const double square[] = {0, 0, 10, 0, 10, 10, 0, 10, 0, 0};
        for (int i = 0; i < 4; ++i)
            t.Line(w, square[2 * i], square[2 * i + 1], square[2 * i + 2], square[2 * i + 3], 8, 2);
    }
}

TEST_F(MacroDumpTest, ADrawingDumpedAndRunInAnEmptyDrawingComesBackElementByElement) {
    CCadWindow& w = Window();
    Build(*this, w);
    const std::vector<std::string> before = DrawnElements(w, true);
    const std::string first = Dump(w, false);
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(Lines(first).back(), "END");
    const std::string macro = m_dumped;

    m_window.reset();
    CCadWindow& other = Window();
    ASSERT_EQ(cadRunMacro(other.Engine(), macro.c_str(), false), 0);
    // A break written with a lower-case letter comes back upper-case.
    std::vector<std::string> expected = before;
    for (std::string& e : expected)
        e = std::regex_replace(e, std::regex("'A\\\\nB"), "'A\\NB");
    EXPECT_EQ(DrawnElements(other, true), expected);
    // What the replay rebuilt dumps to the same lines (the text settings take
    // the pitch and character set of the font installed).
    EXPECT_EQ(Stable(Dump(other, false, "AGAIN")), Stable(first));
}

TEST_F(MacroDumpTest, UnchangedSettingsAreNotWrittenAgain) {
    CCadWindow& w = Window();
    Build(*this, w);
    const std::string text = Dump(w, false);
    EXPECT_EQ(Count(text, "PARENT  \"ROAD\""), 1);  // the second object has the same parent
    EXPECT_EQ(Count(text, "SETLAYERDEF "), 3);      // layer 0, KERB, then 0 again
    EXPECT_NE(text.find("LINE  [0.000000,0.000000] [100.000000,0.000000] [#]\nLINE  [100.000000"),
              std::string::npos);
    EXPECT_NE(text.find("TEXT [5.000000,5.000000]  \"SAY \\?STOP\\?\" [#]"), std::string::npos);
    EXPECT_NE(text.find("TEXT [5.000000,50.000000]  \"A\\N\"\n\"B\\N\"\n\"C\" [#]"), std::string::npos);
    EXPECT_NE(text.find("CIR  [20.000000,20.000000] [25.000000,20.000000] [#]"), std::string::npos);
    EXPECT_NE(text.find("ELL  [50.000000,50.000000]  40.000000 0.500000 30.000000 [#]"), std::string::npos);
    EXPECT_NE(
        text.find("PLINE  [0.000000,0.000000] [10.000000,0.000000] [#]\nPCCWARCVERTEX  [15.000000,5.000000]"
                  " [#]\nPVERTEX  [20.000000,0.000000] [#]"),
        std::string::npos);
    EXPECT_NE(text.find("STARTHATCHEX  \"HATCH\"  7 1 8"), std::string::npos);
    EXPECT_NE(text.find("STARTSOLID  \"SOLID\"  255 0 0 "), std::string::npos);
    for (const std::string& line : Lines(text))
        EXPECT_LT(line.size(), 1000u) << line.substr(0, 40);
}

TEST_F(MacroDumpTest, AnEmptyDrawingGivesTheHeaderAndTheEndLines) {
    CCadWindow& w = Window();
    const std::vector<std::string> lines = Lines(Dump(w, false));
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[3], "SETMACRODUMP 1");
    EXPECT_EQ(lines[lines.size() - 2], "SETMACRODUMP 0");
    EXPECT_EQ(lines.back(), "END");
    EXPECT_EQ(lines[lines.size() - 3].rfind("BACKCOL ", 0), 0u);  // the last header line
}

TEST_F(MacroDumpTest, AKeyPressStopsTheWalkAfterTheObjectInHandAndTheFileIsStillFinished) {
    CCadWindow& w = Window();
    for (const char* name : {"ONE", "TWO", "THREE"}) {
        Object(w, "A", name);
        Line(w, 0, 0, 10, 10);
    }
    // A key waiting in the queue is a break only while the dump's loop runs.
    ASSERT_TRUE(::PostMessage(w.m_hWnd, WM_KEYDOWN, 'A', 0));
    const std::string text = Dump(w, false);
    MSG message{};
    while (::PeekMessage(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_REMOVE)) {
    }
    cadAbortFlag = 0;
    EXPECT_EQ(Count(text, "LINE  "), 1);
    EXPECT_EQ(Lines(text).back(), "END");
    EXPECT_FALSE(w.gsGetLoopFlag());  // a close is no longer held back
}

TEST_F(MacroDumpTest, FeetAndInchesGiveTwoUnitsLines) {
    CCadWindow& w = Window();
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kUnitsCode, 4);
    cadPut<std::int16_t>(dd, DrawingDefaultsLayout::kInchDenominator, 16);
    cadPutTextField(dd, DrawingDefaultsLayout::kUnitName, 12, "ft");
    const std::string text = Dump(w, false);
    EXPECT_NE(text.find("UNITS 4 16 \n"), std::string::npos);
    EXPECT_NE(text.find("UNITS 4 \"ft\" \n"), std::string::npos);
    EXPECT_EQ(Count(text, "SETPAPERUNITS"), 0);
}

TEST_F(MacroDumpTest, TheDosDialectWritesOnlyWhatTheDosProgramKnows) {
    CCadWindow& w = Window();
    Build(*this, w);
    const std::string text = Dump(w, true);
    for (const char* verb : {"SETID", "INSERT", "LOADBITMAP", "ODIM", "STARTSOLID", "SETLAYERDEF", "PLINE",
                             "WTEXTPARM", "DIMPARM"})
        EXPECT_EQ(Count(text, verb), 0) << verb;
    // The solid square is hatched in the DOS dialect; the polyline of 4 vertices is 3 lines.
    EXPECT_NE(text.find("STARTHATCHEX  \"SOLID\"  255"), std::string::npos);
    EXPECT_NE(text.find("LINE  [0.000000,0.000000] [10.000000,0.000000] [#]\nLINE  [10.000000,0.000000] "
                        "[15.000000,5.000000] [#]\nLINE  [15.000000,5.000000] [20.000000,0.000000] [#]"),
              std::string::npos);
    EXPECT_NE(text.find("NEWLAYER \"KERB\""), std::string::npos);
    EXPECT_NE(text.find("TEXT \"Y\" [5.000000,5.000000]  \"SAY \\?STOP\\?\" [#]"), std::string::npos);
    // Angles in decimal degrees for the dump only.
    EXPECT_NE(text.find("SDIM  \"Y\" \"0\xB0\" \"M\""), std::string::npos);
    std::uint8_t* dd = w.Engine().GetDrawingState().GetDrawingDefaults();
    cadPut<std::int16_t>(dd, 176, 2);  // d.mm.ss
    Dump(w, true);
    EXPECT_EQ(cadGet<std::int16_t>(dd, 176), 2);
}

TEST_F(MacroDumpTest, AnElementBeyondTheWorldIsCommentedOut) {
    CCadWindow& w = Window();
    Object(w, "A", "FAR");
    Line(w, 0, 0, 1e25, 0);
    Line(w, 0, 0, 5, 5);
    const std::string text = Dump(w, false);
    EXPECT_NE(
        text.find("REM *****  Bad coordinate **************************\nREM LINE  [0.000000,0.000000] "),
        std::string::npos);
    EXPECT_NE(text.find("\nLINE  [0.000000,0.000000] [5.000000,5.000000] [#]"), std::string::npos);
}

TEST_F(MacroDumpTest, ACancelledFileQuestionWritesNothing) {
    CCadWindow& w = Window();
    uiQueueAnswer(IDCANCEL);  // the file dialog
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("IMPORTEXP", "M Y \"* *\"", false), 0);
    EXPECT_TRUE(std::filesystem::is_empty(m_folder / "Users" / "Guest"));
}

// Blocks, inserts, data items, angular dimensions, elliptic arcs and groups,
// made by a macro, dump to lines that rebuild the same drawing.
TEST_F(MacroDumpTest, BlocksInsertsAndTheOtherElementsComeBackThroughTheDump) {
    CCadWindow& w = Window();
    const std::string input = (m_folder / "INPUT.MAC").string();
    std::ofstream(input) << "STARTBLOCK \"POST\"  [0,0]\n"
                            "STARTPAT  \"P1\"\n"
                            "LINE  [0,0] [1,1] [#]\n"
                            "ENDBLOCK\n"
                            "STARTPAT  \"SITE\"\n"
                            "INSERT \"POST\" [10,10] 2 2 \"30\" [#]\n"
                            "STARTPAT  \"NOTES\"\n"
                            "DATA  [5,5]  \"KERB=2\"  \"Y\" [#]\n"
                            "ADIM  \"Y\" \"N\" [0,0]  [10,0] [0,10] \"90\" \"Y\" \"Y\"\n"
                            "ELLBIT  [50,50]   40 0.5 0 [70,50] [50,55] [#]\n"
                            "BEGINGROUP  \"G1\"\n"
                            "LINE  [0,0] [3,4] [#]\n"
                            "END\n";
    ASSERT_EQ(cadRunMacro(w.Engine(), input.c_str(), false), 0);
    StyleListbyHandle& blocks = w.Engine().GetVirtualDrawing().GetBlocks();
    ASSERT_EQ(blocks.GetCount(), 1);
    const std::string first = Dump(w, false);
    for (const char* line :
         {"STARTBLOCK \"POST\"  [0.000000,0.000000] \n", "ENDBLOCK\n",
          "INSERT \"POST\" [10.000000,10.000000] 2.000000000000000 2.000000000000000 \"30\xB0\" [#]",
          "DATA  [5.000000,5.000000]  \"KERB=2\"  \"Y\" [#]\n", "ADIM  \"Y\" \"N\" [0.000000,0.000000]",
          "ELLBIT  [50.000000,50.000000]", "BEGINGROUP  \"G1\"\n"})
        EXPECT_NE(first.find(line), std::string::npos) << line;
    const std::vector<std::string> before = DrawnElements(w, true);
    const std::string macro = m_dumped;

    m_window.reset();
    CCadWindow& other = Window();
    ASSERT_EQ(cadRunMacro(other.Engine(), macro.c_str(), false), 0);
    EXPECT_EQ(other.Engine().GetVirtualDrawing().GetBlocks().GetCount(), 1);
    EXPECT_EQ(DrawnElements(other, true), before);
    EXPECT_EQ(Stable(Dump(other, false, "AGAIN")), Stable(first));
}

}  // namespace
