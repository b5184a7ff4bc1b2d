// COORDTABLE from typed-ahead answers and from clicks: the labels written at
// the collected points and the table drawn from the dialog's list.
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "cad/base/all_paths.h"
#include "cad/engine/element_adding.h"
#include "cad/input/cursor.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/window/coord_table_dlg.h"
#include "coord_table_fixture.h"
#include "core/ini_list.h"

namespace {

// Plays clicks into the window, each when a point input waits for it; an
// empty step ends the input as the space bar does.
class ClickSteps : public CWnd {
public:
    ClickSteps(CCadWindow& window, std::vector<std::optional<CPoint>> steps)
        : m_window(window), m_steps(steps.begin(), steps.end()) {
        Create(nullptr, "steps", WS_POPUP, RECT{0, 0, 1, 1}, nullptr, 0);
        SetTimer(1, 1, nullptr);
    }
    void OnTimer(UINT_PTR) override {
        if (!cadPointInput().waiting || m_steps.empty())
            return;
        const std::optional<CPoint> step = m_steps.front();
        m_steps.pop_front();
        if (!step) {
            m_window.Engine().ExecuteCommandLine("#DONE");
            return;
        }
        const LPARAM at = MAKELPARAM(static_cast<WORD>(step->x), static_cast<WORD>(step->y));
        m_window.SendMessage(WM_MOUSEMOVE, 0, at);
        m_window.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        m_window.SendMessage(WM_LBUTTONUP, 0, at);
    }
    bool Finished() const { return m_steps.empty(); }

private:
    CCadWindow& m_window;
    std::deque<std::optional<CPoint>> m_steps;
};

class CoordTableCommand : public CoordTableWindowTest {
public:
    void TearDown() override {
        cadMacroUndo = 0;
        CoordTableWindowTest::TearDown();
    }
    INI_LIST& Settings() { return *GetAllPaths()->Settings(); }
    std::vector<std::string> TextsOf(const std::vector<DrawnElement>& all, const std::string& object) {
        std::vector<std::string> texts;
        for (const DrawnElement& e : all)
            if (e.type == kRecText && e.object == object)
                texts.push_back(e.text);
        return texts;
    }
    bool Asked(const std::string& kind, const std::string& text) {
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == kind && r.text.find(text) != std::string::npos)
                return true;
        return false;
    }
};

TEST_F(CoordTableCommand, TypedPointsAreLabelledListedWithCommentsAndDrawnAsATable) {
    CCadWindow& w = Window();
    INI_LIST& s = Settings();
    s.SetInt("COORDTABLE", "CoordTableLabelCoord", 1);
    s.SetString("COORDTABLE", "CoordTableLabelPrefix", "P9");
    s.SetInt("COORDTABLE", "CoordTableIncPrefix", 1);
    s.SetInt("COORDTABLE", "CoordTableValueLabel", 1);
    s.SetString("COORDTABLE", "CoordTableValueFormat", "E{X} N{Y} %s");
    s.SetInt("COORDTABLE", "CoordTableNumDecimals", 1);
    cadMacroUndo = 1;  // typed-ahead answers are macro input
    uiQueueAnswer(CCoordTableDlg::kAddCoords);
    uiQueueAnswer(IDOK);      // Draw Table, placed at the last typed point
    uiQueueAnswer(IDCANCEL);  // Close
    uiQueueAnswer(IDNO);      // not saved
    EXPECT_EQ(
        w.Engine().Commands().InvokeVerb("COORDTABLE", "[10,20] first [30,40] second [#] [500,600]", false),
        0);

    const std::vector<DrawnElement> all = Drawn();
    std::vector<DrawnElement> labels;
    for (const DrawnElement& e : OfType(all, kRecText))
        if (e.object != "COORD_TABLE")
            labels.push_back(e);
    ASSERT_EQ(labels.size(), 4u);
    double h = 0, width = 0;
    char face[64] = {};
    long pen = 0;
    w.gsGetTextDefaultParams(&h, &width, face, &pen);
    const struct {
        const char* text;
        double x, y;
    } expected[] = {{"P9", 10, 20 - 0.1 * h},
                    {"E10.0 N20.0 %s", 10, 20},
                    {"Q0", 30, 40 - 0.1 * h},
                    {"E30.0 N40.0 %s", 30, 40}};
    for (std::size_t i = 0; i < labels.size(); ++i) {
        EXPECT_EQ(labels[i].text, expected[i].text);
        EXPECT_NEAR(labels[i].x1, expected[i].x, 1e-6);
        EXPECT_NEAR(labels[i].y1, expected[i].y, 1e-6);
        EXPECT_EQ(labels[i].justification, 5);
        EXPECT_EQ(labels[i].pen, pen);
    }
    EXPECT_EQ(TextsOf(all, "COORD_TABLE"),
              (std::vector<std::string>{"ID", "X", "Y", "Comment", "P9", "10.0", "20.0", "first", "Q0",
                                        "30.0", "40.0", "second"}));
    // Placed at the typed point: the heading on the origin, the entries below it.
    std::vector<DrawnElement> table;
    for (const DrawnElement& e : OfType(all, kRecText))
        if (e.object == "COORD_TABLE")
            table.push_back(e);
    EXPECT_NEAR(table[0].y1, 600, 1e-6);
    EXPECT_LT(table[4].y1, 600);
    EXPECT_LT(table[8].y1, table[4].y1);
    EXPECT_FALSE(w.Engine().GetUndo().empty());
    EXPECT_TRUE(Asked("MessageBox", "Would you like to save this coord table?"));
    // The settings were written by Draw Table, the prefix advanced twice.
    char prefix[32] = {};
    s.GetString("COORDTABLE", "CoordTableLabelPrefix", "", prefix, sizeof prefix);
    EXPECT_STREQ(prefix, "Q1");
    // Later objects: parent A, object P1.
    EXPECT_EQ(w.Engine().GetCurrentParentName(), "A");
    EXPECT_STREQ(tPatternHeader(w.Engine().GetVirtualDrawing().CurrentObject()).GetName(), "P1");
}

TEST_F(CoordTableCommand, ADrawingWrittenNorthingFirstExchangesTheValuesInLabelsAndList) {
    SetDrawingFlags(0, 1, 0);
    INI_LIST& s = Settings();
    s.SetInt("COORDTABLE", "CoordTableLabelCoord", 1);
    s.SetString("COORDTABLE", "CoordTableLabelPrefix", "");
    s.SetInt("COORDTABLE", "CoordTableExtraColumn", 0);
    s.SetInt("COORDTABLE", "CoordTableValueLabel", 1);
    s.SetString("COORDTABLE", "CoordTableValueFormat", "{X}/{Y}");
    s.SetInt("COORDTABLE", "CoordTableNumDecimals", 0);
    uiQueueAnswer(CCoordTableDlg::kAddCoords);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDNO);
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("COORDTABLE", "[10,20] [#] [0,0]", false), 0);
    const std::vector<DrawnElement> all = Drawn();
    EXPECT_EQ(TextsOf(all, "COORD_TABLE"), (std::vector<std::string>{"ID", "X", "Y", "20", "10"}));
    std::vector<std::string> labels;
    for (const DrawnElement& e : OfType(all, kRecText))
        if (e.object != "COORD_TABLE")
            labels.push_back(e.text);
    EXPECT_EQ(labels, (std::vector<std::string>{"20/10"}));  // an empty prefix writes no identifier
}

TEST_F(CoordTableCommand, TheSpaceBarAtTheFirstClickAddsNothingAndShowsTheDialogAgain) {
    uiQueueAnswer(CCoordTableDlg::kAddCoords);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(Window().Engine().Commands().InvokeVerb("COORDTABLE", "[#]", false), 0);
    EXPECT_TRUE(OfType(Drawn(), kRecText).empty());
    EXPECT_FALSE(Asked("MessageBox", "save"));  // nothing listed, nothing to save
}

TEST_F(CoordTableCommand, ClickedPointsTakeTheirIdFromAClickedTextAndTheirDiameterFromAnArc) {
    CCadWindow& w = Window();
    UnitView();
    INI_LIST& s = Settings();
    s.SetInt("COORDTABLE", "CoordTableLabelCoord", 0);
    s.SetInt("COORDTABLE", "CoordTableValueLabel", 0);
    s.SetInt("COORDTABLE", "CoordTableNumDecimals", 2);
    // A hole of radius 15 about world (-50, 0) and the text MH7 at world (100, -50).
    double cx = -50, cy = 0, ex = -35, ey = 0, tx = 100, ty = -50;
    w.Engine().WorldToDrawing(cx, cy);
    w.Engine().WorldToDrawing(ex, ey);
    w.Engine().WorldToDrawing(tx, ty);
    w.gsAddCircle(cx, cy, ex, ey);
    w.gsAddText(tx, ty, "MH7");
    w.Engine().GetVirtualDrawing().addpat("_");
    const std::filesystem::path file = m_folder / "holes.txt";
    std::ofstream(file) << "Hole,East,North,DIA\n";
    // Load the diameter table, then add: the circle's centre (a whole circle
    // offers no end point to the snap) with the text as its id, then a point with no id (the space bar at the
    // id question), whose nearest element is the circle again, however far.
    uiQueueAnswer(0, "press " + std::to_string(CCoordTableDlg::kLoad));
    uiQueueAnswer(IDOK, file.string());
    uiQueueAnswer(CCoordTableDlg::kAddCoords);
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    uiQueueAnswer(IDNO);
    // World (x, y) is pixel (200 + x, 150 - y).
    ClickSteps steps(w, {CPoint(151, 150), CPoint(300, 200), CPoint(210, 140), std::nullopt, std::nullopt,
                         CPoint(20, 280)});
    EXPECT_EQ(w.Engine().Commands().InvokeVerb("COORDTABLE", "", false), 0);
    EXPECT_TRUE(steps.Finished());
    EXPECT_EQ(TextsOf(Drawn(), "COORD_TABLE"),
              (std::vector<std::string>{"Hole", "East", "North", "DIA", "MH7", "-50.00", "0.00", "30.00",
                                        "10.00", "10.00", "30.00"}));  // the empty id draws nothing
}

}  // namespace
