// REPAIR: a stored drawing damaged on disk is rebuilt from what its objects
// still hold, with the damage named in the repair macro.
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/file/drawing_repair.h"
#include "cad/file/drawing_store.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/layer_table.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/virtual_drawing.h"
#include "drawn_elements.h"
#include "window_fixture.h"

namespace {

class DrawingRepairTest : public WindowTest {
public:
    void Object(CCadWindow& w, const char* name, long hatch = 0) {
        ASSERT_EQ(w.gsSetPrimHeader(2, 0, 0, 0, 1, 1, 0, 0, 0), 0);
        w.gsSetObject("A", name, 0, 0, 0, 1, 1, 0, 0, 0, 0, hatch);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Line(CCadWindow& w, double x1, double y1, double x2, double y2) {
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, 0, 3, 1, 0, 0, 0), 0);
        w.gsSetLine(x1, y1, x2, y2);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Text(CCadWindow& w, double x, double y, const char* text) {
        ASSERT_EQ(w.gsSetPrimHeader(6, 0, 0, 0, 2, 1, 0, 0, 0), 0);
        w.gsSetFont("Arial", 2, 35, 0, 0, 1, 1, 0, 1, 0);
        w.gsSetText(x, y, text);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // The drawing: GOOD (a line), BADHEAD (a line), FOURTH (four lines), LONGNAME
    // (a line), TEXTHATCH (a hatched object holding a line and a text), LAST (a line).
    std::string StoreDrawing() {
        CCadWindow& w = Window();
        Object(w, "GOOD");
        Line(w, 0, 0, 10, 0);
        Object(w, "BADHEAD");
        Line(w, 0, 40, 10, 40);
        Object(w, "FOURTH");
        for (int i = 0; i < 4; ++i)
            Line(w, 0, i, 10, i);
        Object(w, "LONGNAME");
        Line(w, 0, 20, 10, 20);
        Object(w, "TEXTHATCH", 0x0F000007);
        Line(w, 0, 30, 10, 30);
        Text(w, 1, 31, "KEPT");
        Object(w, "LAST");
        Line(w, 0, 50, 10, 50);
        const std::string path = (m_folder / "site.drg").string();
        EXPECT_EQ(cadStoreDrawing(w.Engine(), path, 0, 0, 0), 0);
        m_window.reset();
        return path;
    }
    static std::vector<std::uint8_t> Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static void Write(const std::string& path, const std::vector<std::uint8_t>& bytes) {
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    // The file offset of the object of that name.
    static std::size_t ObjectAt(std::vector<std::uint8_t>& bytes, const std::string& name) {
        for (std::size_t p = kDrgHeaderLength; p + kPatternHeaderLength <= bytes.size(); ++p) {
            tPatternHeader h(bytes.data() + p);
            if (h.IsPatternHeader() && std::string(h.GetName(), strnlen(h.GetName(), 16)) == name)
                return p;
        }
        ADD_FAILURE() << name;
        return 0;
    }
    static std::string Text(const std::string& path) {
        std::ifstream in(path);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // The names of the objects of the window's drawing that hold elements.
    static std::vector<std::string> Names(CCadWindow& w) {
        std::vector<std::string> names;
        std::string object;
        for (const std::string& e : DrawnElements(w, true)) {
            if (e.rfind("2 ", 0) == 0)
                object = e.substr(e.find(':') + 1, e.find(" g") - e.find(':') - 1);
            else if (!object.empty())
                names.push_back(object), object.clear();
        }
        return names;
    }
};

TEST_F(DrawingRepairTest, ADamagedDrawingIsRebuiltFromWhatItsObjectsStillHold) {
    const std::string path = StoreDrawing();
    std::vector<std::uint8_t> bytes = Read(path);
    // FOURTH: its fourth element of type 99.
    std::uint8_t* fourth = bytes.data() + ObjectAt(bytes, "FOURTH") + kPatternHeaderLength + 3 * kLineLength;
    cadPut<std::int16_t>(fourth, RecordHeaderLayout::kType, 99);
    // LONGNAME: a name of twenty characters running into the next field.
    std::memcpy(bytes.data() + ObjectAt(bytes, "LONGNAME") + PatternLayout::kName, "LONGNAMEOFTWENTYCHAR",
                20);
    // BADHEAD: a header whose own length is wrong.
    cadPut<std::int32_t>(bytes.data() + ObjectAt(bytes, "BADHEAD"), RecordHeaderLayout::kLength, 77);
    Write(path, bytes);

    CCadWindow& w = Window();
    const std::string macro = (m_folder / "site.MAC").string();
    uiQueueAnswer(101);  // No: the macro is kept
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("REPAIR", ("\"" + path + "\"").c_str(), false), 0);
    EXPECT_EQ(w.Engine().GetDrawingPath(), (m_folder / "site Repaired.drg").string());
    EXPECT_EQ(Names(w), (std::vector<std::string>{"GOOD", "FOURTH", "TEXTHATCH", "LAST"}));
    const std::vector<std::string> elements = DrawnElements(w, true);
    // FOURTH keeps its first two lines; the hatched object its line and text, without the hatch.
    EXPECT_EQ(
        std::count_if(elements.begin(), elements.end(),
                      [](const std::string& e) { return e.find(" 10.000 1.000") != std::string::npos; }),
        1);
    EXPECT_EQ(
        std::count_if(elements.begin(), elements.end(),
                      [](const std::string& e) { return e.find(" 10.000 2.000") != std::string::npos; }),
        0);
    EXPECT_NE(std::find(elements.begin(), elements.end(), "2 L0 p0 t0 A:TEXTHATCH g0 h0 0.000 30.000"),
              elements.end());
    EXPECT_NE(std::find_if(elements.begin(), elements.end(),
                           [](const std::string& e) { return e.find("'KEPT'") != std::string::npos; }),
              elements.end());
    // The macro was kept (the answer N) and says what it dropped.
    const std::string text = Text(macro);
    EXPECT_NE(text.find("REM Following object is bad. It is just included for interest"), std::string::npos);
    EXPECT_NE(text.find("*** Unrecognised element id=99, length=60 at offset=244 drg=0 ***"),
              std::string::npos);
    EXPECT_NE(text.find("REM *** Bad object names ***"), std::string::npos);
    EXPECT_NE(text.find("REM *** object header bad ***"), std::string::npos);
    EXPECT_NE(text.find("Hatch property removed"), std::string::npos);
    EXPECT_NE(text.find("REM ****** Layer State ****\nSETLAYERDEF \"0\""), std::string::npos);
    EXPECT_EQ(Text(path).size(), bytes.size());  // the damaged file is left as it was
}

TEST_F(DrawingRepairTest, ADrawingWithoutAHeaderIsScannedForItsObjects) {
    const std::string path = StoreDrawing();
    std::vector<std::uint8_t> bytes = Read(path);
    cadPut<std::int32_t>(bytes.data(), kDrgHeaderLength + 6, 2);  // a settings section of version 2
    cadPut<std::int16_t>(bytes.data() + ObjectAt(bytes, "LAST"), PatternLayout::kLayer, 5);
    Write(path, bytes);

    CCadWindow& w = Window();
    uiQueueAnswer(IDOK);  // Yes: the macro is deleted
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("REPAIR", ("\"" + path + "\"").c_str(), false), 0);
    const std::vector<std::string> names = Names(w);
    EXPECT_NE(std::find(names.begin(), names.end(), "GOOD"), names.end());
    EXPECT_NE(std::find(names.begin(), names.end(), "LAST"), names.end());
    // The layer the object named is there, and every one below it.
    for (int i = 1; i <= 5; ++i)
        EXPECT_GE(w.gsGetLayerIndexFromName(("REPAIREDLAYER" + std::to_string(i)).c_str()), 0) << i;
    EXPECT_FALSE(std::filesystem::exists(m_folder / "site.MAC"));  // deleted on the answer Y
}

TEST_F(DrawingRepairTest, OnlyAnEmptyDrawingTakesARepair) {
    const std::string path = StoreDrawing();
    CCadWindow& w = Window();
    Object(w, "HERE");
    Line(w, 0, 0, 1, 1);
    uiQueueAnswer(IDOK);
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("REPAIR", ("\"" + path + "\"").c_str(), false), -1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Can only Repair into an empty drawing!");
    EXPECT_FALSE(std::filesystem::exists(m_folder / "site.MAC"));
}

TEST_F(DrawingRepairTest, AFileWithoutAnyObjectLeavesTheDrawingEmptyWithoutAMessage) {
    const std::string path = (m_folder / "noise.drg").string();
    Write(path, std::vector<std::uint8_t>(3000, 0x5A));
    CCadWindow& w = Window();
    uiClearAnswers();
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("REPAIR", ("\"" + path + "\"").c_str(), false), -1);
    EXPECT_TRUE(w.Engine().GetVirtualDrawing().DrawingIsEmpty());
    for (const ModalRecord& r : uiModalRecords())
        ADD_FAILURE() << r.text;
}

}  // namespace
