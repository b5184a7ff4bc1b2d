// Selection by an area entered with clicks in the real CAD window (polygon,
// circle of 72 points, a feature widened by a buffer) over a real project
// of region, line and point themes, against shapely: an object is chosen
// when one of its stored points, reference point or vertex, lies in the
// area. The geometry is uneven on purpose: a polygon holding only a
// region's reference point, a line crossing it with no vertex inside.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "area_entry.h"
#include "area_selection.h"
#include "click_feeder.h"
#include "map/records/process_selection_dlg.h"
#include "map/themes/legend.h"
#include "platform/ui/modal_answers.h"
#include "theme_walk_fixture.h"
#include "selected_ids.h"

namespace {

using P = CProcessSelectionDlg;

struct tObject {
    const char* theme;
    int id;
    double rx, ry;  // the reference point
    std::vector<double> xy;
};

// Map units are world units of the unit view: pixel (200 + x, 150 - y).
const std::vector<tObject> kObjects = {
    // A region whose reference point alone lies in the small triangle.
    {"Zones", 1, 70, 60, {20, 20, 120, 20, 120, 100, 20, 100, 20, 20}},
    {"Zones", 2, -70, -30, {-100, -60, -40, -60, -40, 0, -100, 0, -100, -60}},
    {"Zones", 3, -150, 110, {-170, 95, -130, 95, -130, 125, -170, 125, -170, 95}},
    // A line across the triangle with no vertex in it, and one with its
    // last vertex in it.
    {"Roads", 1, 40, 62, {40, 62, 100, 62}},
    {"Roads", 2, -25, -105, {-20, -100, 0, -20, 66, 58}},
    {"Roads", 3, -180, -120, {-180, -120, -120, -130}},
    // A line of one vertex has no buffer.
    {"Roads", 4, 170, -20, {170, -20}},
    {"Wells", 1, 72, 57, {72, 57}},
    {"Wells", 2, -60, -20, {-60, -20}},
    {"Wells", 3, 150, -100, {150, -100}},
    {"Wells", 4, -5, 5, {-5, 5}},
    // Within 25 of the second well, just short of a full turn from angle 0.
    {"Wells", 5, -41, -22, {-41, -22}},
};

// The triangle around the first region's reference point.
const std::vector<CPoint> kTriangle = {CPoint(260, 100), CPoint(285, 98), CPoint(268, 75)};

CPoint ClickAt(double x, double y) {
    return CPoint(static_cast<int>(std::lround(200 + x)), static_cast<int>(std::lround(150 - y)));
}

// Per line "theme id x y ...", then "A x y ..." the area's ring or "B kind
// distance x y ..." a feature to buffer: the ids of each theme found.
constexpr const char* kFoundScript = R"(
import sys
from shapely.geometry import Point, LineString, Polygon
objects, area = [], None
for line in open(sys.argv[1]):
    f = line.split()
    if f[0] == 'A':
        v = [float(x) for x in f[1:]]
        area = Polygon(list(zip(v[0::2], v[1::2])))
    elif f[0] == 'B':
        kind, d = int(f[1]), float(f[2])
        v = [float(x) for x in f[3:]]
        pts = list(zip(v[0::2], v[1::2]))
        shape = Point(pts[0]) if kind == 0 else LineString(pts) if kind == 1 else Polygon(pts)
        area = shape.buffer(d, resolution=9) if d > 0 else shape
    else:
        v = [float(x) for x in f[2:]]
        objects.append((f[0], int(f[1]), list(zip(v[0::2], v[1::2]))))
for theme in ('Zones', 'Roads', 'Wells'):
    found = [str(i) for t, i, pts in objects if t == theme and any(area.intersects(Point(p)) for p in pts)]
    print(theme, ' '.join(found))
)";

class AreaSelection : public ThemeWalkTest {
protected:
    static constexpr int kVertexStep = 2100;

    void SetUp() override {
        ThemeWalkTest::SetUp();
        std::string sql = ThemeTables("Zones") + ThemeTables("Roads") + ThemeTables("Wells");
        for (const tObject& o : kObjects)
            sql += Object(o.theme, o.id, o.rx, o.ry, o.xy);
        OpenProject(sql);
        Listed(new CRegionTheme("Zones", "Zones_Crd", "Zones_Atr"));
        Listed(new CLineTheme("Roads", "Roads_Crd", "Roads_Atr"));
        Listed(new CPointTheme("Wells", "Wells_Crd", "Wells_Atr"));
        mapState().projectOpen = 1;
        Window().Cursor().SetSnapLetter('F');
        uiClearAnswers();
    }
    void TearDown() override {
        mapState().vertexStep = kVertexStep;
        uiClearAnswers();
        mapState().projectOpen = 0;
        mapGetDatabase()->m_ThemeList->Destroy();
        ThemeWalkTest::TearDown();
    }
    void Listed(CTheme* theme) {
        Index(*theme, {-200, -150, 200, 150});
        theme->CalcExtents();
        mapGetDatabase()->m_ThemeList->Add(theme);
    }
    static CTheme& Theme(const std::string& name) { return *mapGetDatabase()->GetThemeByName(name.c_str()); }

    static void Select(const std::string& theme, const std::set<int>& ids) {
        for (const int id : ids)
            Theme(theme).Legend->ObjectEntries[id].Selected = 1;
    }

    // shapely's found objects of the theme for an area line of kFoundScript.
    std::set<int> ShapelyFound(const std::string& theme, const std::string& area) {
        std::ostringstream input;
        input.precision(17);
        for (const tObject& o : kObjects) {
            input << o.theme << " " << o.id << " " << o.rx << " " << o.ry;
            for (double v : o.xy)
                input << " " << v;
            input << "\n";
        }
        input << area << "\n";
        const std::string script = m_folder.string() + "/found.py", in = m_folder.string() + "/found.txt",
                          out = m_folder.string() + "/found.out";
        std::ofstream(script) << kFoundScript;
        std::ofstream(in) << input.str();
        EXPECT_EQ(std::system(("/usr/bin/python3 '" + script + "' '" + in + "' > '" + out + "'").c_str()), 0);
        std::ifstream lines(out);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream fields(line);
            std::string name;
            fields >> name;
            if (name != theme)
                continue;
            std::set<int> ids;
            for (int id; fields >> id;)
                ids.insert(id);
            return ids;
        }
        ADD_FAILURE() << "no line for " << theme;
        return {};
    }
    static std::string Ring(const std::vector<double>& xy) {
        std::ostringstream line;
        line.precision(17);
        line << "A";
        for (double v : xy)
            line << " " << v;
        return line.str();
    }

    // The area entered with the clicks: the polygon by hand, or the circle;
    // the cursor's rubber band as each click came in rubber.
    bool Enter(bool circle, const std::vector<CPoint>& clicks, MapAreaEntry& entry, std::vector<int>& rubber) {
        ClickFeeder feed(Window(), clicks, [&](CCadWindow& w) { rubber.push_back(w.Cursor().RubberShape()); });
        return circle ? entry.Circle() : entry.Polygon();
    }
};

TEST_F(AreaSelection, PolygonsAndCirclesFromClicksChooseWhatShapelyFindsInEveryMode) {
    struct Case {
        const char* what;
        bool circle;
        std::vector<CPoint> clicks;
        const char* theme;
        int mode;
        std::set<int> before;
        std::set<int> must;     // chosen whatever shapely says: the uneven cases
        std::set<int> mustNot;  // left out whatever shapely says
    };
    const Case cases[] = {
        {"triangle over a region's reference point", false, kTriangle, "Zones", P::kAddMode, {}, {1}, {2, 3}},
        {"triangle across a line without a vertex in it", false, kTriangle, "Roads", P::kAddMode, {}, {2}, {1}},
        {"triangle adding to a far selection", false, kTriangle, "Wells", P::kAddMode, {3}, {1, 3}, {2, 4}},
        {"triangle replacing a far selection", false, kTriangle, "Wells", P::kReplaceMode, {3, 4}, {1}, {3, 4}},
        {"triangle intersecting", false, kTriangle, "Wells", P::kIntersectMode, {1, 3}, {1}, {3}},
        // Well 9 is a record without coordinates, which no walk reads.
        {"triangle intersecting a record without coordinates", false, kTriangle, "Wells", P::kIntersectMode,
         {1, 9}, {1}, {9}},
        {"triangle intersecting a selection outside it", false, kTriangle, "Zones", P::kIntersectMode, {2, 3}, {},
         {1, 2, 3}},
        {"a polygon of five clicks turning the other way", false,
         {ClickAt(-110, -70), ClickAt(-110, 10), ClickAt(-30, 10), ClickAt(-30, -70), ClickAt(-70, -40)}, "Wells",
         P::kAddMode, {}, {2}, {1}},
        {"circle about a well", true, {ClickAt(-60, -25), ClickAt(-60, -10)}, "Wells", P::kAddMode, {}, {2}, {4}},
        {"circle replacing", true, {ClickAt(0, 0), ClickAt(12, 0)}, "Wells", P::kReplaceMode, {1, 2}, {4}, {1, 2}},
        {"circle taking a line by its reference point", true, {ClickAt(-25, -105), ClickAt(-25, -101)}, "Roads",
         P::kAddMode, {}, {2}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        for (const char* theme : {"Zones", "Roads", "Wells"})
            Theme(theme).Legend->ObjectEntries.clear();
        Select(c.theme, c.before);
        if (!c.circle)
            uiQueueAnswer(IDNO);  // no feature: the polygon by hand
        MapAreaEntry entry(Window(), Window());
        ASSERT_TRUE(entry.Allocate());
        std::vector<int> rubber;
        ASSERT_TRUE(Enter(c.circle, c.clicks, entry, rubber));
        // The circle's edge is shown as it is entered, and not after.
        if (c.circle) {
            ASSERT_FALSE(rubber.empty());
            EXPECT_EQ(rubber.back(), kRubberCircle);
        }
        EXPECT_EQ(Window().Cursor().RubberShape(), kRubberOff);
        const std::vector<double>& xy = entry.Points();
        ASSERT_EQ(xy.size(), c.circle ? 144u : 2 * c.clicks.size());
        mapSelectInArea(Theme(c.theme), xy, c.mode);

        const std::set<int> found = ShapelyFound(c.theme, Ring(xy));
        std::set<int> expected;
        if (c.mode == P::kAddMode)
            std::set_union(found.begin(), found.end(), c.before.begin(), c.before.end(),
                           std::inserter(expected, expected.end()));
        else if (c.mode == P::kIntersectMode)
            std::set_intersection(found.begin(), found.end(), c.before.begin(), c.before.end(),
                                  std::inserter(expected, expected.end()));
        else
            expected = found;
        EXPECT_EQ(SelectedIds(Theme(c.theme)), expected);
        for (const int id : c.must)
            EXPECT_TRUE(expected.contains(id)) << "shapely leaves out " << id;
        for (const int id : c.mustNot)
            EXPECT_FALSE(expected.contains(id)) << "shapely takes " << id;
    }
}

TEST_F(AreaSelection, AFeatureWidenedByItsBufferChoosesWhatShapelysBufferHolds) {
    struct Case {
        const char* what;
        const char* feature;
        int kind, id;
        CPoint click;
        const char* distance;
        const char* theme;
        int room;  // the vertex step
        std::set<int> must;
        std::set<int> mustNot;
    };
    const Case cases[] = {
        {"a line by 10 takes a region by its reference point", "Roads", kLineTheme, 1, ClickAt(90, 62), "10", "Zones",
         kVertexStep, {1}, {2, 3}},
        {"a line by 10, wells", "Roads", kLineTheme, 1, ClickAt(90, 62), "10", "Wells", kVertexStep, {1}, {2, 4}},
        // Well 5 lies in the last tenth of the turn, which the buffer's
        // first slot, its centre, would cut away.
        {"a point by 25", "Wells", kPointTheme, 2, ClickAt(-60, -20), "25", "Wells", kVertexStep, {2, 5}, {1, 4}},
        {"a point by 25, regions", "Wells", kPointTheme, 2, ClickAt(-60, -20), "25", "Zones", kVertexStep, {2}, {1}},
        {"a point's outline longer than the room", "Wells", kPointTheme, 2, ClickAt(-60, -20), "25", "Wells", 10,
         {2, 5}, {1, 4}},
        {"a region's own outline", "Zones", kRegionTheme, 2, ClickAt(-70, -30), "0", "Wells", kVertexStep, {2, 5}, {1, 4}},
        {"a region by 5", "Zones", kRegionTheme, 2, ClickAt(-70, -30), "5", "Roads", kVertexStep, {}, {1, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        mapState().vertexStep = c.room;
        for (const char* theme : {"Zones", "Roads", "Wells"})
            Theme(theme).Legend->ObjectEntries.clear();
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, std::string("select 3031 ") + c.feature);
        uiQueueAnswer(IDOK, std::string("type 3058 ") + c.distance);
        MapAreaEntry entry(Window(), Window());
        ASSERT_TRUE(entry.Allocate());
        {
            ClickFeeder feed(Window(), {c.click});
            ASSERT_TRUE(entry.Polygon());
        }
        mapSelectInArea(Theme(c.theme), entry.Points(), P::kAddMode);
        mapState().vertexStep = kVertexStep;

        const auto feature = std::find_if(kObjects.begin(), kObjects.end(), [&](const tObject& o) {
            return o.theme == std::string(c.feature) && o.id == c.id;
        });
        ASSERT_NE(feature, kObjects.end());
        std::ostringstream area;
        area.precision(17);
        area << "B " << c.kind << " " << c.distance;
        for (double v : feature->xy)
            area << " " << v;
        const std::set<int> expected = ShapelyFound(c.theme, area.str());
        EXPECT_EQ(SelectedIds(Theme(c.theme)), expected);
        for (const int id : c.must)
            EXPECT_TRUE(expected.contains(id)) << "shapely leaves out " << id;
        for (const int id : c.mustNot)
            EXPECT_FALSE(expected.contains(id)) << "shapely takes " << id;
    }
}

TEST_F(AreaSelection, CancelledAndRefusedEntriesGiveNoAreaAndSayWhy) {
    struct Case {
        const char* what;
        std::vector<ModalAnswer> answers;  // queued in order
        bool circle;
        std::vector<CPoint> clicks;
        std::vector<std::string> messages;  // after the question, when the polygon asks it
    };
    const std::string question = "Use existing feature as polygon (buffering as required) ?\n(else manually enter polygon)";
    const Case cases[] = {
        {"the polygon's entry given up", {{IDNO, ""}}, false, {}, {question}},
        {"the circle's centre given up", {}, true, {}, {}},
        {"the circle's edge given up", {}, true, {ClickAt(0, 0)}, {}},
        {"no theme chosen", {{IDYES, ""}, {IDCANCEL, ""}}, false, {}, {question}},
        {"no feature indicated", {{IDYES, ""}, {IDOK, "select 3031 Roads"}}, false, {}, {question}},
        {"nothing near the point", {{IDYES, ""}, {IDOK, "select 3031 Wells"}}, false, {ClickAt(190, 140)},
         {question, "Unable to locate valid feature near indicated point"}},
        {"the distance not given", {{IDYES, ""}, {IDOK, "select 3031 Roads"}, {IDCANCEL, ""}}, false,
         {ClickAt(90, 62)}, {question}},
        {"a line needs a distance", {{IDYES, ""}, {IDOK, "select 3031 Roads"}, {IDOK, "type 3058 0"}, {IDOK, ""},
          {IDCANCEL, ""}}, false, {ClickAt(90, 62)}, {question, "The selected feature requires a buffer distance"}},
        {"a line of one vertex has no buffer", {{IDYES, ""}, {IDOK, "select 3031 Roads"}, {IDOK, "type 3058 5"}},
         false, {ClickAt(170, -20)}, {question, "Unable to calculate buffer for indicated feature"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        for (const ModalAnswer& answer : c.answers)
            uiQueueAnswer(answer.result, answer.text);
        MapAreaEntry entry(Window(), Window());
        ASSERT_TRUE(entry.Allocate());
        {
            ClickFeeder feed(Window(), c.clicks);
            EXPECT_FALSE(c.circle ? entry.Circle() : entry.Polygon());
        }
        EXPECT_EQ(Window().Cursor().RubberShape(), kRubberOff);
        std::vector<std::string> messages;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox")
                messages.push_back(record.text);
        EXPECT_EQ(messages, c.messages);
    }
}

}  // namespace
