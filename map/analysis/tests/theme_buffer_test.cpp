// GISBUFFER over a real project of random points, lines and regions: the
// dialog answered as a user would, the new theme's outlines at distance 10
// and the source's own shapes at distance 0 against shapely's buffer of the
// same points, and the dialog's refusals.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <numbers>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "buffer_fixture.h"
#include "map/analysis/theme_buffer.h"
#include "map/database/map_state.h"
#include "map/project/theme_list_walk.h"
#include "platform/ui/controls.h"
#include "platform/ui/modal_answers.h"
#include "progress_frame.h"
#include "theme_buffer_dlg.h"
#include "theme_walk_fixture.h"

namespace {

using BufferDlg = CThemeBufferDlg;

class ThemeBuffer : public BufferProject {
protected:
    void SetUp() override {
        BufferProject::SetUp();
        mapState().projectOpen = 1;
        uiClearAnswers();
    }
    void TearDown() override {
        mapState().projectOpen = 0;
        BufferProject::TearDown();
    }

    static void Buffer(const std::string& theme, const std::string& name, const std::string& distance) {
        uiQueueAnswer(IDOK, "select 3042 " + theme + "; type 3057 " + name + "; type 3058 " + distance);
        mapBuffer();
    }
    std::string Tables(const std::string& name) {
        return ProjectSqlite("SELECT type, name FROM sqlite_master WHERE name LIKE '" + name +
                             "%' AND type IN ('table', 'view') ORDER BY name;");
    }
    // Each kind's theme buffered at 10 under "<kind><suffix>": a region theme
    // of a table of outlines whose areas are those of shapely's buffer of the
    // source's objects as read by ID.
    void ExpectOutlinesAtTen(std::initializer_list<int> wanted, const std::string& suffix) {
        m_distance = 10;
        std::string input;
        std::vector<double> areas;
        std::vector<int> kinds;
        for (const int kind : wanted) {
            const std::string name = std::string(kKinds[kind]) + suffix;
            Buffer(kKinds[kind], name, "10");
            ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
            EXPECT_EQ(Tables(name), "view|" + name + "_Atr\ntable|" + name + "_Crd\n");
            CTheme* buffer = mapGetDatabase()->GetThemeByName(name.c_str());
            ASSERT_NE(buffer, nullptr) << name;
            EXPECT_EQ(buffer->Type, kRegionTheme);
            for (const tMapObject& o : m_objects[kind]) {
                input += ScriptLine(Theme(kKinds[kind]), o.id, kind, 9);
                int count = 0;
                ASSERT_EQ(buffer->GetPolygonByID(o.id, count), 1);
                areas.push_back(Area(buffer->GetpPolyHold(), 0, count));
                kinds.push_back(kind);
            }
        }
        const std::vector<std::string> expected = Python(kBufferScript, input);
        ASSERT_EQ(expected.size(), areas.size());
        // 36 segments to a circle: neighbouring vertices a tenth of a right angle apart.
        for (std::size_t i = 0; i < areas.size(); ++i)
            ExpectArea(areas[i], expected[i], kinds[i], std::numbers::pi / 18, "object " + std::to_string(i));
    }
};

TEST_F(ThemeBuffer, OutlinesAtTenAgreeWithShapely) {
    ExpectOutlinesAtTen({kPointTheme, kLineTheme, kRegionTheme}, " ten");
}

// Where the outlines lie, not only how much they hold (an outline shifted,
// mirrored or given to another object keeps its area): every outline vertex
// between the chord's depth and the distance from its own object, and none
// of shapely's buffer of that object more than a chord outside the outline.
constexpr const char* kBufferPlaceScript = R"(
import sys
from shapely.geometry import Point, Polygon, LineString
for line in open(sys.argv[1]):
    f = line.split()
    kind, d, n = int(f[0]), float(f[1]), int(f[2])
    xy = [float(v) for v in f[3:]]
    points = list(zip(xy[0::2], xy[1::2]))
    source, outline = points[:n], Polygon(points[n:])
    shape = Point(source[0]) if kind == 0 else LineString(source) if kind == 1 else Polygon(source)
    near = [Point(p).distance(shape) for p in outline.exterior.coords]
    expected = shape.buffer(d, resolution=9).exterior.coords
    print(repr(min(near)), repr(max(near)), repr(max(Point(p).distance(outline) for p in expected)))
)";

TEST_F(ThemeBuffer, OutlinesAtTenLieOnShapelysBufferOfTheirOwnObject) {
    m_distance = 10;
    std::string input;
    std::vector<std::string> lines;
    for (const int kind : {kPointTheme, kLineTheme, kRegionTheme}) {
        const std::string name = std::string(kKinds[kind]) + " placed";
        Buffer(kKinds[kind], name, "10");
        ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
        CTheme* buffer = mapGetDatabase()->GetThemeByName(name.c_str());
        ASSERT_NE(buffer, nullptr) << name;
        for (const tMapObject& o : m_objects[kind]) {
            int sourceCount = 0, count = 0;
            CTheme& source = Theme(kKinds[kind]);
            ASSERT_EQ(source.GetPolygonByID(o.id, sourceCount), 1);
            std::ostringstream line;
            line.precision(17);
            line << kind << " " << m_distance << " " << sourceCount;
            for (int i = 0; i < sourceCount; ++i)
                line << " " << source.GetpPolyHold()[2 * i] << " " << source.GetpPolyHold()[2 * i + 1];
            ASSERT_EQ(buffer->GetPolygonByID(o.id, count), 1);
            for (int i = 0; i < count; ++i)
                line << " " << buffer->GetpPolyHold()[2 * i] << " " << buffer->GetpPolyHold()[2 * i + 1];
            lines.push_back(line.str());
            input += line.str() + "\n";
        }
    }
    const std::vector<std::string> distances = Python(kBufferPlaceScript, input);
    ASSERT_EQ(distances.size(), lines.size());
    // Vertices 10 degrees apart on circles of 10, the sausages' sides leaning by two steps.
    const double deepest = m_distance * std::cos(2 * std::numbers::pi / 18) - 1e-6,
                 chord = m_distance - deepest + 2e-6;
    for (std::size_t i = 0; i < distances.size(); ++i) {
        double nearest = 0, farthest = 0, outside = 0;
        std::istringstream(distances[i]) >> nearest >> farthest >> outside;
        EXPECT_GE(nearest, deepest) << lines[i];
        EXPECT_LE(farthest, m_distance + 1e-6) << lines[i];
        EXPECT_LE(outside, chord) << lines[i];
    }
}

// Lines and regions whose SEQUENCE skips a number (a damaged table) are
// buffered over their vertices in SEQUENCE order, not over a slot left by
// the object read before.
TEST_F(ThemeBuffer, ObjectsWhoseSequenceSkipsANumber) {
    for (const int kind : {kLineTheme, kRegionTheme}) {
        ProjectSqlite("UPDATE [" + std::string(kKinds[kind]) +
                      " Coords] SET SEQUENCE = SEQUENCE + 1 WHERE SEQUENCE >= 2;");
        Theme(kKinds[kind]).KillCacheFile();
    }
    ExpectOutlinesAtTen({kLineTheme, kRegionTheme}, " gaps");
}

// No distance shows the source's objects themselves, through views, in the
// source's kind.
TEST_F(ThemeBuffer, DistanceZeroShowsTheSourceObjects) {
    m_distance = 0;
    Buffer("Zones", "Zones again", "0");
    Buffer("Roads", "Roads again", "0");
    ASSERT_TRUE(Messages().empty()) << ::testing::PrintToString(Messages());
    EXPECT_EQ(Tables("Zones again"), "view|Zones again_Atr\nview|Zones again_Crd\n");
    EXPECT_EQ(ProjectSqlite("SELECT * FROM [Zones again_Crd] ORDER BY ID, SEQUENCE;"),
              ProjectSqlite("SELECT * FROM [Zones Coords] ORDER BY ID, SEQUENCE;"));
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Roads again")->Type, kLineTheme);
    CTheme* again = mapGetDatabase()->GetThemeByName("Zones again");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->Type, kRegionTheme);
    std::string input;
    std::vector<double> areas;
    for (const tMapObject& o : m_objects[2]) {
        input += ScriptLine(Theme("Zones"), o.id, kRegionTheme, 9);
        int count = 0;
        ASSERT_EQ(again->GetPolygonByID(o.id, count), 1);
        areas.push_back(Area(again->GetpPolyHold(), 0, count));
    }
    const std::vector<std::string> expected = Python(kBufferScript, input);
    ASSERT_EQ(expected.size(), areas.size());
    for (std::size_t i = 0; i < areas.size(); ++i)
        EXPECT_NEAR(areas[i], std::stod(expected[i]), 1e-9 * areas[i]) << i;
}

TEST_F(ThemeBuffer, TheDialogOpensOnTheFirstThemeAndTen) {
    BufferDlg dialog(nullptr);
    ASSERT_TRUE(dialog.Create());
    auto* themes = static_cast<CComboBox*>(dialog.GetDlgItem(BufferDlg::kThemes));
    std::vector<std::string> listed;
    for (int i = 0; i < themes->GetCount(); ++i) {
        std::string text;
        themes->GetLBText(i, text);
        listed.push_back(text);
    }
    std::vector<std::string> inOrder;
    for (const CTheme* theme : mapThemesOf(*mapGetDatabase()->m_ThemeList))
        inOrder.push_back(theme->Name);
    EXPECT_EQ(listed, inOrder);
    EXPECT_EQ(listed.size(), 4u);
    EXPECT_EQ(themes->GetCurSel(), 0);
    std::string shown;
    dialog.GetDlgItem(BufferDlg::kDistance)->GetWindowText(shown);
    EXPECT_EQ(shown, "10.000");
    dialog.GetDlgItem(BufferDlg::kNewName)->GetWindowText(shown);
    EXPECT_EQ(shown, "");
    EXPECT_EQ(std::string(dialog.HelpPage()), "Theme_Buffer_Dialog.htm");
    dialog.DestroyWindow();
}

// Each refusal keeps the dialog open for the next answer, which the table
// gives as a name no theme or table holds.
TEST_F(ThemeBuffer, TheDialogRefusesNamesInUseAndKeepsTheDistanceInRange) {
    ASSERT_TRUE(mapGetDatabase()->ExecSQL("CREATE TABLE Taken_Atr (X LONG)"));
    ASSERT_TRUE(mapGetDatabase()->ExecSQL("CREATE TABLE Held_Crd (X LONG)"));
    mapGetDatabase()->FillTablesArray(0);
    const std::string inUse = "The entered theme name already exists";
    const struct {
        std::string script;
        std::vector<std::string> boxes;
        double distance;
    } cases[] = {
        {"type 3057  Wide ; type 3058 12.5", {}, 12.5},
        {"type 3057 Roads", {inUse}, 10},
        {"type 3057 Taken", {inUse}, 10},
        {"type 3057 Held", {inUse}, 10},
        {"type 3057    ", {"You must enter a new theme name"}, 10},
        // A corrected value is shown, not taken: the next OK takes it.
        {"type 3057 Wide; type 3058 10000.5", {"Value out of range\nSetting to maximum allowable"}, 10000},
        {"type 3057 Wide; type 3058 -2", {"Value out of range\nSetting to minimum allowable"}, 0},
    };
    for (const auto& c : cases) {
        uiClearAnswers();
        BufferDlg dialog(nullptr);
        uiQueueAnswer(IDOK, c.script);
        for (std::size_t i = 0; i < c.boxes.size(); ++i)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, "type 3057 Wide");
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_EQ(dialog.NewName(), "Wide") << c.script;
        EXPECT_EQ(dialog.ThemeName(), "Zones") << c.script;
        EXPECT_DOUBLE_EQ(dialog.Distance(), c.distance) << c.script;
        EXPECT_EQ(Messages(), c.boxes) << c.script;
    }
}

TEST_F(ThemeBuffer, WithoutThemesNothingCanBeChosen) {
    mapGetDatabase()->m_ThemeList->Destroy();
    BufferDlg dialog(nullptr);
    uiQueueAnswer(IDOK, "type 3057 Wide");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(Messages(), std::vector<std::string>{"You must select an existing theme"});
}

TEST_F(ThemeBuffer, AFailedBufferIsToldAndCancelOrNoProjectDoNothing) {
    ASSERT_TRUE(
        mapGetDatabase()->ExecSQL("CREATE TRIGGER refuse BEFORE INSERT ON Themes WHEN NEW.Name = 'Wide' "
                                  "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    Buffer("Zones", "Wide", "5");
    ASSERT_FALSE(Messages().empty());
    EXPECT_EQ(Messages().back(), "Error calculating buffer zone!");
    EXPECT_EQ(Tables("Wide"), "");

    const std::string before = ProjectSqlite(".dump");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "select 3042 Zones; type 3057 Other");
    mapBuffer();
    mapState().projectOpen = 0;
    uiQueueAnswer(IDOK, "select 3042 Zones; type 3057 Other");
    mapBuffer();
    EXPECT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(ProjectSqlite(".dump"), before);
}

// Escape pressed while the outlines are written: no buffer theme of some of
// the objects is left, and the command says it made none.
class ThemeBufferStopped : public ThemeWalkTest {};

TEST_F(ThemeBufferStopped, EscapeLeavesNoBufferTheme) {
    std::string sql = ThemeTables("Lots");
    for (int id = 1; id <= 6; ++id)
        sql += Object("Lots", id, 20.0 * id + 5, 5, Box(20.0 * id, 0, 10, 10));
    OpenProject(sql);
    auto* lots = new CRegionTheme("Lots", "Lots_Crd", "Lots_Atr");
    Index(*lots, {-150, -110, 150, 110});
    mapGetDatabase()->m_ThemeList->Add(lots);
    mapState().projectOpen = 1;
    const std::string before = ProjectSqlite(".dump");
    ProgressFrame frame;
    frame.atFirstPosition = [this] {
        // Escape is looked for at most every 200 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        Window().SetAbortFlag(true);
    };
    CWnd* host = std::exchange(cadLibrary().frame, &frame);
    uiQueueAnswer(IDOK, "select 3042 Lots; type 3057 Stopped; type 3058 10");
    uiQueueAnswer(IDOK);
    mapBuffer();
    cadLibrary().frame = host;
    Window().SetAbortFlag(false);
    mapState().projectOpen = 0;
    ASSERT_FALSE(frame.positions.empty());
    std::vector<std::string> boxes;
    for (const ModalRecord& record : uiModalRecords())
        if (record.kind == "MessageBox")
            boxes.push_back(record.text);
    EXPECT_EQ(boxes, std::vector<std::string>{"Error calculating buffer zone!"});
    EXPECT_EQ(ProjectSqlite(".dump"), before);
    EXPECT_EQ(mapGetDatabase()->GetThemeByName("Stopped"), nullptr);
    mapGetDatabase()->m_ThemeList->Destroy();
}

}  // namespace
