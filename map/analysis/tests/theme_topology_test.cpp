// GISTHEMETOPO over a real project: the "_Top" rows of a hand-worked network
// as sqlite3 reads them, what counts as one node, objects that cannot take
// part, and the questions and refusals on the way.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <tuple>

#include "line_network_fixture.h"
#include "map/database/map_field_names.h"
#include "theme_topology_dist_dlg.h"

namespace {

// Runs the topology command on small networks and compares the rows it writes with hand-worked or
// independently computed ones. Net() stores the lines as a theme, Topo() answers the dialogs with
// a separation and runs the command, and TopRows() reads the table through sqlite3, outside the
// program's own database code. Tests that build several networks in a loop drop the tables, refill
// the table list and remove the theme at the end of each round, since every round uses the same
// names. The last test also runs the route command over the table just made.
class ThemeTopology : public LineNetworkTest {
protected:
    // Asks the schema and not the rows, so a table left behind empty would still count as
    // existing.
    bool TopExists() const {
        return Sqlite("SELECT count(*) FROM sqlite_master WHERE name = 'Net_Top';") == "1\n";
    }
    static inline const std::string kNothingFound =
        "No valid entities found for spatial topology\nMake sure objects intersect at common points";
};

// A "Y" and two arms beyond it. Keys are not in the order of the drawing;
// lengths: 1 70.711, 2 50, 3 60, 4 80 (two sides), 5 75.
const std::vector<tNetLine> kY = {
    {3, {0, 0, 0, -60}, "Stem"},
    {1, {0, 0, -50, 50}, "West"},
    {5, {0, 0, 60, 45}, "East"},
    {2, {-50, 50, -50, 100}, "North West"},
    {4, {60, 45, 60, 85, 100, 85}, "North East"},
};

TEST_F(ThemeTopology, EachEndListsTheObjectsMeetingItWithHalfOfBothLengths) {
    Net(kY);
    Topo(0);
    EXPECT_EQ(Messages(), std::vector<std::string>{});
    EXPECT_EQ(Sqlite("SELECT name FROM pragma_table_info('Net_Top') ORDER BY cid;"),
              "GG_ID\nARC_ID\nARC_LENGTH\n");
    // In key order, the first end before the last; both sides of each meeting.
    EXPECT_EQ(TopRows(),
              "1|3|65.355\n1|5|72.855\n1|2|60.355\n"
              "2|1|60.355\n"
              "3|1|65.355\n3|5|67.5\n"
              "4|5|77.5\n"
              "5|1|72.855\n5|3|67.5\n5|4|77.5\n");
    // The table is the project's to route over, no theme of its own.
    CVLTable* table = nullptr;
    // The return value is an index, and zero is a valid one.
    EXPECT_GE(mapGetDatabase()->GetTableByName("Net_Top", &table), 0);
    EXPECT_EQ(Sqlite("SELECT count(*) FROM Themes;"), "0\n");
}

TEST_F(ThemeTopology, EndsMeetWhenEachAxisLiesWithinTheSeparation) {
    struct Case {
        double separation, dx, dy;
        bool meet;
    };
    // B starts at A's last end (10, 0) shifted by dx and dy. At separation 0 a shift of a
    // millionth already keeps the ends apart.
    const Case cases[] = {
        {0, 0, 0, true},
        {0, 1e-6, 0, false},
        {0, 0, -1e-6, false},
        // A square on each axis, not a circle: 1.27 apart in a straight line.
        {1, 0.9, 0.9, true},
        {1, -0.9, -0.9, true},
        {1, 1.01, 0, false},
        {1, 0, -1.01, false},
        // The largest separation the field takes.
        {100, 99.5, -99.5, true},
    };
    for (const Case& c : cases) {
        Net({{1, {0, 0, 10, 0}, "A"}, {2, {10 + c.dx, c.dy, 30, 0}, "B"}});
        uiClearAnswers();
        Topo(c.separation);
        if (c.meet) {
            EXPECT_EQ(Messages(), std::vector<std::string>{}) << c.separation << " " << c.dx << " " << c.dy;
            // Only the two IDs of the first row are compared, because the weight changes with the
            // shift of B's start.
            EXPECT_EQ(TopRows().substr(0, 4), "1|2|") << c.separation << " " << c.dx << " " << c.dy;
        } else {
            EXPECT_EQ(Messages(), std::vector<std::string>{kNothingFound}) << c.separation << " " << c.dx;
            EXPECT_FALSE(TopExists()) << c.separation << " " << c.dx;
        }
        // IF EXISTS is needed for the topology table alone: the cases that do not meet leave none,
        // while the other two tables are there in each round.
        Sqlite("DROP TABLE IF EXISTS Net_Top; DROP TABLE Net_Crd; DROP TABLE Net_Atr;");
        mapGetDatabase()->FillTablesArray(0);
        mapGetDatabase()->RemoveThemeByName("Net");
    }
}

// Ends scattered round shared points on multiples of the separation, far
// from the origin and on either side of zero, some within the separation of
// each other and some just beyond it: the rows against python comparing
// every pair of ends as the theme reads them.
TEST_F(ThemeTopology, RowsOfRandomNetworksEqualEveryPairOfEndsCompared) {
    struct Case {
        double separation, x0, y0;
    };
    const Case cases[] = {{0, 0, 0}, {0.3, 5e5, -3e6}, {1, -4e5, 3.2e6}, {2.5, 5e5, -3e6}, {100, -5e5, -1e6}};
    unsigned seed = 7;
    for (const Case& c : cases) {
        // Each case has its own fixed seed, so a failure can be repeated and does not depend on
        // the cases before it.
        std::mt19937 random(seed++);
        // With a separation of 0 the step falls back to 1; otherwise all twelve hubs would lie on
        // one point.
        const double step = std::max(c.separation, 1.0);
        std::uniform_int_distribution<int> cell(-6, 6), kind(0, 7);
        std::uniform_real_distribution<double> anywhere(-1.5, 1.5);
        std::vector<std::pair<double, double>> hubs;
        for (int i = 0; i < 12; ++i)
            hubs.emplace_back(c.x0 + cell(random) * step, c.y0 + cell(random) * step);
        // Half of the draws are taken from chosen values and half from a range. For separation 1
        // the chosen ones are 0, 1, -0.999 and 1.001, so against an end right on the hub the first
        // three meet it and the last just misses. The range reaches 1.5 separations to either
        // side. At separation 0 half of the ends lie exactly on the hub and the others up to 1.5
        // millionths away.
        auto offset = [&] {
            if (c.separation == 0)
                return kind(random) < 4 ? 0.0 : anywhere(random) * 1e-6;
            const double t = c.separation;
            switch (kind(random)) {
                case 0:
                    return 0.0;
                case 1:
                    return t;
                case 2:
                    return -t * 0.999;
                case 3:
                    return t * 1.001;
                default:
                    return anywhere(random) * t;
            }
        };
        std::uniform_int_distribution<int> hub(0, static_cast<int>(hubs.size()) - 1), inner(0, 2), ring(0, 9);
        std::vector<tNetLine> lines;
        // Makes sixty objects with the keys 3, 6 and so on up to 180, so that keys are neither
        // consecutive nor equal to positions.
        for (int id = 3; id < 3 + 3 * 60; id += 3) {
            // Every seventh object, 21, 42 and so on, gets an empty name and with it no attribute
            // row: others list it, but it has no rows of its own.
            tNetLine line{id, {}, id % 7 == 0 ? "" : "L" + std::to_string(id)};
            const auto [ax, ay] = hubs[hub(random)];
            line.xy = {ax + offset(), ay + offset()};
            for (int i = inner(random); i > 0; --i)
                line.xy.insert(line.xy.end(), {ax + anywhere(random) * 20, ay + anywhere(random) * 20});
            // About one object in ten is closed by repeating its first vertex, so both of its ends
            // lie on the same point.
            if (ring(random) == 0) {
                line.xy.insert(line.xy.end(), {ax + 15, ay - 15, line.xy[0], line.xy[1]});
            } else {
                const auto [bx, by] = hubs[hub(random)];
                line.xy.insert(line.xy.end(), {bx + offset(), by + offset()});
            }
            lines.push_back(line);
        }
        // Stores the objects in no key order, so the command cannot rely on the order of the rows
        // it reads.
        std::shuffle(lines.begin(), lines.end(), random);
        CTheme& theme = Net(lines);
        uiClearAnswers();
        Topo(c.separation);

        // The vertices as the theme reads them, one object a line.
        const std::string vertices = (m_folder / "vertices.txt").string();
        {
            // The block closes the file before python opens it; otherwise the last lines could
            // still be in the stream's buffer.
            std::ofstream out(vertices);
            out.precision(17);
            for (const tNetLine& line : lines) {
                int count = 0;
                // The vertices are read back through the theme, not taken from the list above,
                // because a trip through the stored coordinates may alter the last digits, and
                // these decide the cases right at the separation.
                ASSERT_EQ(theme.GetPolygonByID(line.id, count), 1);
                out << line.id << ' ' << !line.name.empty();
                for (int i = 0; i < 2 * count; ++i)
                    out << ' ' << theme.GetpPolyHold()[i];
                out << '\n';
            }
        }
        const std::string script = (m_folder / "pairs.py").string();
        // For both ends of each listed object the script tries every other object and prints one
        // row if either of its ends meets there. A ring therefore lists its neighbour twice, while
        // a neighbour touching both ends of the ring at one point lists it once. The small
        // addition to the tolerance lets ends exactly one separation apart meet despite rounding.
        std::ofstream(script) << R"(import math, sys
t = float(sys.argv[2])
tol = t + t * 1e-12 + 1e-12
objects = []
for line in open(sys.argv[1]):
    f = line.split()
    v = [float(x) for x in f[2:]]
    pts = list(zip(v[0::2], v[1::2]))
    length = sum(math.hypot(b[0] - a[0], b[1] - a[1]) for a, b in zip(pts, pts[1:]))
    objects.append((int(f[0]), f[1] == '1', pts, length))
meet = lambda a, b: abs(a[0] - b[0]) <= tol and abs(a[1] - b[1]) <= tol
for oid, listed, pts, length in sorted(objects):
    if not listed:
        continue
    for n in (pts[0], pts[-1]):
        for cid, _, cpts, clength in objects:
            if cid != oid and (meet(cpts[0], n) or meet(cpts[-1], n)):
                print(oid, cid, '%.6f' % (length / 2 + clength / 2))
)";
        std::vector<std::tuple<int, int, double>> expected, made;
        std::istringstream python(CommandOutput("/usr/bin/python3 '" + script + "' '" + vertices + "' " +
                                                std::to_string(c.separation)));
        // The weight is read inside the loop, so the loop ends cleanly when no further pair of IDs
        // follows.
        for (int a, b; python >> a >> b;) {
            double w = 0;
            python >> w;
            expected.emplace_back(a, b, w);
        }
        std::string rows = TopRows();
        // With the bars turned into blanks the table's rows can be read by the same stream
        // operators as python's.
        std::replace(rows.begin(), rows.end(), '|', ' ');
        std::istringstream table(rows);
        for (int a, b; table >> a >> b;) {
            double w = 0;
            table >> w;
            made.emplace_back(a, b, w);
        }
        // Both lists are sorted, so this test compares which rows exist and how often, not their
        // order. Rows of one pair share one weight, so the rounding of the weights cannot shift
        // them against each other.
        std::sort(expected.begin(), expected.end());
        std::sort(made.begin(), made.end());
        // Guards against a network so sparse that two nearly empty lists would agree. The equal
        // sizes checked next make the indexing below valid.
        ASSERT_GT(expected.size(), 10u) << c.separation;
        ASSERT_EQ(made.size(), expected.size()) << c.separation;
        for (std::size_t i = 0; i < made.size(); ++i) {
            EXPECT_EQ(std::get<0>(made[i]), std::get<0>(expected[i])) << c.separation;
            EXPECT_EQ(std::get<1>(made[i]), std::get<1>(expected[i])) << c.separation;
            // The table's weights have three decimals, so they may differ from python's by half a
            // thousandth.
            EXPECT_NEAR(std::get<2>(made[i]), std::get<2>(expected[i]), 0.0005 + 1e-9) << c.separation;
        }
        Sqlite("DROP TABLE IF EXISTS Net_Top; DROP TABLE Net_Crd; DROP TABLE Net_Atr;");
        mapGetDatabase()->FillTablesArray(0);
        mapGetDatabase()->RemoveThemeByName("Net");
    }
}

TEST_F(ThemeTopology, ARingMeetsOthersAtBothEndsButNeverItself) {
    // The ring 1 starts and ends at the origin, where 2 starts; 3 meets the
    // middle of 2 (a T) and 4 meets 2's far end with both of its ends.
    Net({{1, {0, 0, 10, 0, 10, 10, 0, 0}, "Ring"},
         {2, {0, 0, -20, 0}, "Spur"},
         {3, {-10, 0, -10, 10}, "Tee"},
         {4, {-20, 0, -30, 5, -30, -5, -20, 0}, "Loop"}});
    // Each end of an object is looked up by itself: both ends of the ring find 2, giving two equal
    // rows, while 2 finds the ring once from its single end there. 3 touches only the middle of 2
    // and so has no row at all.
    Topo(0);
    // Ring 34.142/2 + 10; loop 10 + 2 x 11.180 = 32.361 long.
    EXPECT_EQ(TopRows(),
              "1|2|27.071\n1|2|27.071\n"
              "2|1|27.071\n2|4|26.18\n"
              "4|2|26.18\n4|2|26.18\n");
}

TEST_F(ThemeTopology, ObjectsThatCannotTakePartArePassedOverAndTold) {
    // 3 has its reference point right where 1 and 2 meet, yet it appears in no row, as it has no
    // vertices. 7 has an attribute row but nothing to read and is named by its key. 9 shows up as
    // 2|9 without a 9|2.
    Net({{1, {0, 0, 10, 0}, "A"},
         {2, {10, 0, 20, 0}, "B"},
         {3, {10, 0}, "Only a reference point", 0, true},
         {7, {}, "No coordinates"},
         {9, {20, 0, 30, 0}, ""}});  // no attribute row, still met by others
    Topo(0);
    EXPECT_EQ(Messages(), (std::vector<std::string>{"Unable to read object for GG_ID = 7",
                                                    "Objects without vertices passed over: 1"}));
    EXPECT_EQ(TopRows(), "1|2|10.0\n2|1|10.0\n2|9|10.0\n");
}

TEST_F(ThemeTopology, AThemeOfOneObjectMakesNoTable) {
    Net({{1, {0, 0, 10, 0}, "A"}});
    // The object's own ends are 10 apart and would not count in any case, and there is no other to
    // meet. Without a single row the command leaves no table.
    Topo(5);
    EXPECT_EQ(Messages(), std::vector<std::string>{kNothingFound});
    EXPECT_FALSE(TopExists());
}

TEST_F(ThemeTopology, AnOldTableIsReplacedOnlyWhenTheUserSaysSo) {
    Net(kY);
    Topo(0);
    // Marks the old rows with a weight no real run can produce, so that kept and rebuilt rows can
    // be told apart.
    Sqlite("UPDATE Net_Top SET ARC_LENGTH = -1;");
    const std::string kept = TopRows();

    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 3031 Net");
    uiQueueAnswer(IDOK, "type 3041 0");
    uiQueueAnswer(IDNO);
    mapThemeTopo();
    // The theme dialog, the separation dialog and the question make three records, so the question
    // is at index 2.
    ASSERT_EQ(uiModalRecords().size(), 3u);
    EXPECT_EQ(uiModalRecords()[2].text, "Replace topology table");
    EXPECT_EQ(uiModalRecords()[2].caption, "Existing File");
    EXPECT_EQ(uiModalRecords()[2].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    EXPECT_EQ(TopRows(), kept);

    uiQueueAnswer(IDOK, "select 3031 Net");
    uiQueueAnswer(IDOK, "type 3041 0");
    uiQueueAnswer(IDYES);
    mapThemeTopo();
    // The first row with its line end is eleven characters long, and its true weight shows that
    // the marked rows are gone.
    EXPECT_EQ(TopRows().substr(0, 11), "1|3|65.355\n");
}

TEST_F(ThemeTopology, CancelOrNoProjectChangesNothing) {
    Net(kY);
    uiQueueAnswer(IDCANCEL);
    mapThemeTopo();
    uiQueueAnswer(IDOK, "select 3031 Net");
    // A separation typed before the cancel must have no effect.
    uiQueueAnswer(IDCANCEL, "type 3041 2");
    mapThemeTopo();
    EXPECT_FALSE(TopExists());
    EXPECT_EQ(Messages(), std::vector<std::string>{});

    // Empties the records of the two cancelled runs, so that the check below proves that without a
    // project not even the first dialog opens.
    uiClearAnswers();
    mapState().projectOpen = 0;
    mapThemeTopo();
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_FALSE(TopExists());
}

TEST_F(ThemeTopology, TheSeparationIsTakenWithinItsLimits) {
    struct Case {
        const char* script;
        double separation;
    };
    const Case cases[] = {{"", 0}, {"type 3041 2.5", 2.5}, {"type 3041 100", 100}};
    for (const Case& c : cases) {
        // A new dialog for each case, so that the empty script finds the starting value 0 and not
        // the value typed before.
        CTopoDistDlg dialog(nullptr);
        uiQueueAnswer(IDOK, c.script);
        ASSERT_EQ(dialog.DoModal(), IDOK) << c.script;
        EXPECT_DOUBLE_EQ(dialog.m_separation, c.separation) << c.script;
    }
    // Beyond the limit the value is put back and shown; the next OK takes it.
    CTopoDistDlg dialog(nullptr);
    uiQueueAnswer(IDOK, "type 3041 150");
    uiQueueAnswer(IDOK);
    uiQueueAnswer(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dialog.m_separation, 100);
}

// A key field the record sets hold quoted (a word of SQL, a blank in it),
// named bare or quoted by the theme: both commands still find it.
TEST_F(ThemeTopology, BothCommandsFindAKeyFieldTheRecordSetsHoldQuoted) {
    for (const std::string key : {"ID", "CODE", "ROAD NO", "[ROAD NO]"}) {
        CTheme& theme = Net({{1, {0, 0, 10, 0}, "A"}, {2, {10, 0, 20, 0}, "B"}}, false);
        // The field name is given in brackets here, so the display form of the key is used: "[ROAD
        // NO]" with its own brackets would otherwise get a second pair. The theme keeps the key
        // just as the case spells it.
        Sqlite("ALTER TABLE Net_Atr RENAME COLUMN GG_ID TO [" + mapDisplayFieldName(key) + "];");
        mapGetDatabase()->FillTablesArray(0);
        theme.KeyName = key;
        uiClearAnswers();
        Topo(0);
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << key;
        EXPECT_EQ(TopRows(), "1|2|10.0\n2|1|10.0\n") << key;

        uiClearAnswers();
        Route();
        Click(5, 0);
        Click(15, 0);
        EXPECT_EQ(Messages(), std::vector<std::string>{}) << key;
        const std::vector<std::string> report = Report();
        ASSERT_GE(report.size(), 4u) << key;
        // Only the last four lines are compared, as the heading stands before them. The network
        // has no length field, so the leg shows no distance and no total follows.
        EXPECT_EQ(std::vector<std::string>(report.end() - 4, report.end()),
                  (std::vector<std::string>{"  Shortest path from A to B", "", "  A to B", ""}))
            << key;
        // The command is still waiting for another destination, so it is ended before the tables
        // it works on are dropped.
        Window().EndFunc();
        Sqlite("DROP TABLE IF EXISTS Net_Top; DROP TABLE Net_Crd; DROP TABLE Net_Atr;");
        mapGetDatabase()->FillTablesArray(0);
        mapGetDatabase()->RemoveThemeByName("Net");
    }
}

}  // namespace
