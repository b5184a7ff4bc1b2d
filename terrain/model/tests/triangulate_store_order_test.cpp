// The triangulation's lines as the store leaves them where the slots run
// short, with feature lines, over other surfaces and a database with gaps:
// the same slots whatever order the engine inserted in, beside CGAL's edges.

#include <CGAL/Constrained_Delaunay_triangulation_2.h>
#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <numbers>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "escape_when.h"
#include "tin_mesh.h"
#include "triangulate_family.h"
#include "triangulate_fixture.h"

namespace {

using OrderKernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using OrderCdt = CGAL::Constrained_Delaunay_triangulation_2<OrderKernel>;
using OrderAt = std::pair<double, double>;  // across, up
using OrderSlots = std::map<unsigned, std::vector<unsigned>>;

// Every point's slots, own then shadow, with its feature bits.
OrderSlots OrderSlotsOf() {
    // A point has own slots for the lines it holds and shadow slots for lines held at the far end,
    // 24 together. The feature bits go last, so two results are equal only if the slots, their
    // order and the bits all agree.
    OrderSlots slots;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::vector<unsigned>& of = slots[ref];
        of.assign(std::begin(rec.lines), std::end(rec.lines));
        of.insert(of.end(), std::begin(rec.shadows), std::end(rec.shadows));
        of.push_back(rec.features);
    }
    return slots;
}

// Each line is held back by its other end, once, and no line is held twice.
std::string OrderMismatches() {
    // Stays empty when all is in order, otherwise names the bad entries. insert().second is false
    // for a far end met before, which finds a line held twice in one list; a count other than 1
    // finds a back reference that is absent or repeated.
    std::string told;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::set<unsigned> seen;
        for (const std::uint32_t to : rec.lines)
            if (to != 0 && (!seen.insert(to).second || !dbfGrabCoord(other, to) ||
                            std::count(std::begin(other.shadows), std::end(other.shadows), ref) != 1))
                told += " own " + std::to_string(ref) + "-" + std::to_string(to);
        for (const std::uint32_t from : rec.shadows)
            if (from != 0 && (!seen.insert(from).second || !dbfGrabCoord(other, from) ||
                              std::count(std::begin(other.lines), std::end(other.lines), ref) != 1))
                told += " back " + std::to_string(ref) + "-" + std::to_string(from);
    }
    return told;
}

// CGAL's edges of the points with the feature lines held, by reference.
std::set<TriLine> OrderCgalEdges(const std::map<OrderAt, unsigned>& refs, const std::vector<TriLine>& held,
                                 const std::map<unsigned, OrderAt>& at) {
    // The points go in before the constraints, so a constraint finds both its ends there already
    // and adds no vertex as long as no two cross.
    OrderCdt cdt;
    for (const auto& [where, ref] : refs)
        cdt.insert(OrderKernel::Point_2(where.first, where.second));
    for (const auto& [a, b] : held)
        cdt.insert_constraint(OrderKernel::Point_2(at.at(a).first, at.at(a).second),
                              OrderKernel::Point_2(at.at(b).first, at.at(b).second));
    std::set<TriLine> edges;
    for (auto edge = cdt.finite_edges_begin(); edge != cdt.finite_edges_end(); ++edge) {
        // CGAL gives an edge as a face and the index of the vertex opposite, so the edge's ends
        // are the other two vertices, cw and ccw of that index.
        const auto& p = edge->first->vertex(OrderCdt::cw(edge->second))->point();
        const auto& q = edge->first->vertex(OrderCdt::ccw(edge->second))->point();
        // The lookup is by exact coordinates. It works because CGAL keeps inserted points as
        // given; a vertex it made itself, where constraints cross, would make at() throw.
        edges.insert(MakeTriLine(refs.at({p.x(), p.y()}), refs.at({q.x(), q.y()})));
    }
    return edges;
}

// Keeps a record of surface 1 beside the database, so that the expected edges can be computed
// independently of it. m_refs leads from position to reference and m_at back; both have to be
// cleared or rebuilt when points are removed.
class TriangulateStoreOrderTest : public TriangulateTest {
protected:
    unsigned At(double dy, double dx, unsigned short surface = 1) {
        const unsigned ref = Point(dy, dx, surface);
        if (surface == 1) {
            m_refs[{kY + dy, kX + dx}] = ref;
            m_at[ref] = {kY + dy, kX + dx};
        }
        return ref;
    }
    // The surface's points into a mesh of their own in the order given, and
    // stored over the database's lines as the command stores them.
    // order: the database's, unless given.
    TriangulateEdgeCount StoreInserted(const std::vector<unsigned>& inserted, std::vector<unsigned> order = {}) {
        const bool walked = order.empty();
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if (walked)
                order.push_back(ref);
            // Plain lines go at each point of the walk whatever its surface, so a test that needs
            // another surface's lines afterwards has to add them again.
            dbfDelPlainLines(ref);
        }
        TINMESH mesh;
        // The starting triangle has its right angle 1000 below and left of the site's corner and
        // legs of 4000, so it holds points whose two offsets are above -1000 and add up to less
        // than 2000. A ring of radius 300 round (500, 500) reaches a sum of about 1424.
        EXPECT_EQ(tinInit(mesh, TINPOINT{kY - 1000, kX - 1000, 0, 0}, TINPOINT{kY + 3000, kX - 1000, 0, 0},
                          TINPOINT{kY - 1000, kX + 3000, 0, 0}),
                  1);
        for (const unsigned ref : inserted) {
            const OrderAt where = m_at.at(ref);
            // The reference travels with the point as its third value, so that an edge of the mesh
            // can be led back to the database. A self of -1 means the site did not go in.
            EXPECT_NE(tinInsertSite(mesh, TINPOINT{where.first, where.second, static_cast<std::int32_t>(ref), 0},
                                    1e-6)
                          .self,
                      -1);
        }
        // Every side kept, whatever length the settings last held.
        TriangulateSettings& settings = terrainTriangulateFamily().settings;
        // The settings are shared with the command, so they are changed only for the walk and the
        // store and then put back.
        const TriangulateSettings before = settings;
        settings.retain = 1;
        TriangulateEdgeCount count;
        TriangulateLineStore lines(order, count);
        tinWalkEdges(mesh, TriangulateLineStore::Visit, &lines);
        lines.Store();
        tinFree(mesh);
        settings = before;
        return count;
    }
    std::vector<unsigned> Refs() const {
        std::vector<unsigned> refs;
        for (const auto& [ref, where] : m_at)
            refs.push_back(ref);
        return refs;
    }

    std::map<OrderAt, unsigned> m_refs;
    std::map<unsigned, OrderAt> m_at;
};

TEST_F(TriangulateStoreOrderTest, AFanOfMoreLinesThanAPointHoldsKeepsTheSameLinesWhateverTheInsertionOrder) {
    // A hub inside a ring of points and one at the corner of a fan on an
    // arc (a hull point); the hub first in the database, last, and between.
    const struct {
        int spokes;
        double sweep;  // of the arc, in degrees
        int hubAfter;  // of the arc's points added before the hub
    } cases[] = {{30, 360, 0}, {30, 360, 30}, {60, 360, 17}, {60, 360, 60}, {30, 150, 0}, {40, 120, 40}, {60, 170, 29}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.spokes) + " over " + std::to_string(c.sweep) + ", hub after " +
                     std::to_string(c.hubAfter));
        RemoveAllPoints();
        m_refs.clear();
        m_at.clear();
        unsigned hub = 0;
        // A full circle divides by the number of points, so that the last does not fall on the
        // first: 30 points stand 12 degrees apart and end at 348. An open arc divides by one less
        // and so has a point at either end: 30 over 150 degrees end at 150.
        const int ends = c.sweep == 360 ? c.spokes : c.spokes - 1;
        for (int k = 0; k < c.spokes; ++k) {
            if (k == c.hubAfter)
                hub = At(500, 500);
            const double angle = c.sweep * k / ends * std::numbers::pi / 180 + 0.1;
            At(500 + 300 * std::cos(angle), 500 + 300 * std::sin(angle));
        }
        // When hubAfter equals the number of spokes, the loop ends without adding the hub and it
        // goes in last. 0 can mark it as not yet added, since the database's walks use 0 for no
        // point.
        if (hub == 0)
            hub = At(500, 500);
        std::vector<unsigned> inserted = Refs();
        std::mt19937 random(c.spokes);
        OrderSlots first;
        for (const char* how : {"ascending", "reversed", "at random", "hub last", "hub first"}) {
            SCOPED_TRACE(how);
            if (how[0] == 'r')
                std::reverse(inserted.begin(), inserted.end());
            else if (how[0] == 'a')
                std::shuffle(inserted.begin(), inserted.end(), random);
            else if (how[0] == 'h') {
                // The hub is taken out first, or it would be inserted twice. Character 4 is l in
                // "hub last" and f in "hub first".
                std::erase(inserted, hub);
                inserted.insert(how[4] == 'l' ? inserted.end() : inserted.begin(), hub);
            }
            const TriangulateEdgeCount count = StoreInserted(inserted);
            // The hub is joined to all the points round it but holds 24 lines: of 30 spokes 6 are
            // left over, of 60 it is 36.
            EXPECT_EQ(count.unstored, c.spokes - 24);
            EXPECT_EQ(count.fullPoints, std::set<unsigned>{hub});
            EXPECT_EQ(OrderMismatches(), "");
            // Every line but the hub's surplus is stored.
            const std::set<TriLine> stored = PlainLines();
            const std::set<TriLine> cgal = OrderCgalEdges(m_refs, {}, m_at);
            EXPECT_EQ(static_cast<long>(stored.size()), count.stored);
            EXPECT_EQ(static_cast<long>(cgal.size()) - count.stored, c.spokes - 24);
            EXPECT_TRUE(std::includes(cgal.begin(), cgal.end(), stored.begin(), stored.end()));
            for (const auto& line : cgal)
                EXPECT_TRUE(line.first == hub || line.second == hub || stored.count(line) != 0);
            // The first order sets the pattern for the others and for the command's own run
            // further down.
            if (first.empty())
                first = OrderSlotsOf();
            else
                EXPECT_TRUE(OrderSlotsOf() == first);
        }
        // The command says so.
        Triangulate();
        const std::vector<ModalRecord> boxes = uiModalRecords();
        const std::string expected = std::to_string(c.spokes - 24) +
                                     " triangle lines at 1 point were not stored:\na point holds at most 24 lines.";
        EXPECT_TRUE(std::any_of(boxes.begin(), boxes.end(), [&](const ModalRecord& box) { return box.text == expected; }))
            << (boxes.empty() ? std::string("no box") : boxes.front().text);
        EXPECT_TRUE(OrderSlotsOf() == first);
    }
}

TEST_F(TriangulateStoreOrderTest, HubsSharingTheirRingsCountEveryLineTheyCannotHold) {
    // Rings round hubs close enough to cross: nine full points, their rings'
    // points crowded where the rings meet.
    std::mt19937 random(3);
    std::uniform_real_distribution<double> jitter(-0.3, 0.3);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            // Hubs stand about 90 apart with rings of radius 60, so neighbouring rings overlap by
            // about 30. The jitter on an angle, up to 0.3, is more than the step of 2 * pi / 34,
            // about 0.185, so a ring's points can change places and crowd together.
            const double cy = 200 + 90 * i + jitter(random), cx = 200 + 90 * j + jitter(random);
            At(cy, cx);
            for (int k = 0; k < 34; ++k) {
                const double angle = 2 * std::numbers::pi * k / 34 + jitter(random);
                At(cy + 60 * std::cos(angle), cx + 60 * std::sin(angle));
            }
        }
    const std::set<TriLine> cgal = OrderCgalEdges(m_refs, {}, m_at);
    std::vector<unsigned> inserted = Refs();
    OrderSlots first;
    for (const char* how : {"ascending", "reversed", "at random"}) {
        SCOPED_TRACE(how);
        if (how[0] == 'r')
            std::reverse(inserted.begin(), inserted.end());
        else if (how[0] == 'a')
            std::shuffle(inserted.begin(), inserted.end(), random);
        const TriangulateEdgeCount count = StoreInserted(inserted);
        EXPECT_EQ(count.stored + count.unstored, static_cast<long>(cgal.size()));
        const std::set<TriLine> stored = PlainLines();
        EXPECT_EQ(static_cast<long>(stored.size()), count.stored);
        EXPECT_TRUE(std::includes(cgal.begin(), cgal.end(), stored.begin(), stored.end()));
        EXPECT_EQ(OrderMismatches(), "");
        // A line is left out only where an end holds all it can.
        SURVCOORD rec{};
        for (const TriLine& line : cgal) {
            if (stored.count(line) != 0)
                continue;
            int full = 0;
            for (const unsigned end : {line.first, line.second}) {
                ASSERT_TRUE(dbfGrabCoord(rec, end));
                // Free slots hold 0. An end is full when neither its own slots nor its shadows
                // have a 0 left; a line left out with room at both ends fails the test.
                full += std::count(std::begin(rec.lines), std::end(rec.lines), 0u) +
                                    std::count(std::begin(rec.shadows), std::end(rec.shadows), 0u) ==
                                0
                            ? 1
                            : 0;
            }
            EXPECT_GT(full, 0) << line.first << "-" << line.second;
        }
        if (first.empty())
            first = OrderSlotsOf();
        else
            EXPECT_TRUE(OrderSlotsOf() == first);
    }
}

TEST_F(TriangulateStoreOrderTest, TwoEndsWithTheirBackReferencesTakenStillGetTheirLine) {
    // A and B each follow sixteen points of a fan of their own, which take
    // all their back references; the line between them needs one.
    std::vector<unsigned> order;
    // These angles run from 100 to 260 degrees, on A's side away from B; B's fan below covers -80
    // to 80, away from A.
    for (int k = 0; k < 16; ++k) {
        const double angle = (100 + 160.0 * k / 15) * std::numbers::pi / 180;
        order.push_back(At(500 + 10 * std::cos(angle), 500 + 10 * std::sin(angle)));
    }
    const unsigned a = At(500, 500);
    order.push_back(a);
    for (int k = 0; k < 16; ++k) {
        const double angle = (-80 + 160.0 * k / 15) * std::numbers::pi / 180;
        order.push_back(At(501 + 10 * std::cos(angle), 500 + 10 * std::sin(angle)));
    }
    const unsigned b = At(501, 500);
    order.push_back(b);
    const std::set<TriLine> cgal = OrderCgalEdges(m_refs, {}, m_at);
    ASSERT_EQ(cgal.count(MakeTriLine(a, b)), 1u);
    std::vector<unsigned> inserted = Refs();
    OrderSlots first;
    for (const char* how : {"ascending", "reversed"}) {
        SCOPED_TRACE(how);
        if (how[0] == 'r')
            std::reverse(inserted.begin(), inserted.end());
        // The order is passed in, each fan ahead of its centre, because the database's own walk
        // need not follow the order in which points were added.
        const TriangulateEdgeCount count = StoreInserted(inserted, order);
        // A line takes an own slot at one end and a back reference at the other. With the sixteen
        // back references of both ends taken, a-b fits only if a fan line is held from its other
        // end instead, so 0 unstored means the store found such an arrangement.
        EXPECT_EQ(count.unstored, 0);
        EXPECT_EQ(PlainLines(), cgal);
        EXPECT_EQ(OrderMismatches(), "");
        if (first.empty())
            first = OrderSlotsOf();
        else
            EXPECT_TRUE(OrderSlotsOf() == first);
    }
}

TEST_F(TriangulateStoreOrderTest, EndsOwningEightFeatureLinesEachStillTakeTheLineBetweenThem) {
    // A and B own eight feature lines each, spokes to either side, so the
    // plain line between them finds no own slot at either end.
    const unsigned a = At(500, 500), b = At(501, 500);
    std::vector<TriLine> held;
    for (int k = 0; k < 8; ++k) {
        const double angle = (110 + 140.0 * k / 7) * std::numbers::pi / 180;
        held.emplace_back(a, At(500 + 10 * std::cos(angle), 500 + 10 * std::sin(angle)));
        held.emplace_back(b, At(501 - 10 * std::cos(angle), 500 - 10 * std::sin(angle)));
    }
    for (const auto& [from, to] : held)
        Feature(from, to);
    std::map<TriLine, bool> expected;
    // The edges are all entered as plain first and the feature lines then overwrite theirs; the
    // other way round the marks would be lost.
    for (const TriLine& line : OrderCgalEdges(m_refs, held, m_at))
        expected[line] = false;
    for (const auto& [from, to] : held)
        expected[MakeTriLine(from, to)] = true;
    ASSERT_EQ(expected.count(MakeTriLine(a, b)), 1u);
    for (const int singlePass : {1, 0}) {
        SCOPED_TRACE(singlePass);
        Triangulate({.singlePass = singlePass});
        // A or B must give up an own slot for a-b, so one feature line has to be held from its far
        // end. The maps match only if its feature mark went with it.
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(OrderMismatches(), "");
    }
}

TEST_F(TriangulateStoreOrderTest, FeatureLinesKeepTheirBitsAndTheSlotsComeOutAlikeInEitherPass) {
    // Long feature lines across the site, one between two points added
    // last, none crossing another.
    std::mt19937 random(20261231);
    std::uniform_real_distribution<double> across(0, 400), up(0, 300);
    for (int i = 0; i < 300; ++i)
        At(across(random), up(random));
    std::vector<TriLine> held;
    // Starts and ends both move 70 along with each k, so the five lines are parallel and cannot
    // meet. The late one stands at 395 to 398, beyond the last of them, which ends at 320.
    for (int k = 0; k < 5; ++k) {
        const unsigned a = At(10 + 70 * k, 5), b = At(40 + 70 * k, 295);
        held.emplace_back(a, b);
    }
    const unsigned lateA = At(395, 10), lateB = At(398, 290);
    held.emplace_back(lateB, lateA);
    for (const auto& [a, b] : held)
        Feature(a, b);
    const std::set<TriLine> cgal = OrderCgalEdges(m_refs, held, m_at);
    std::map<TriLine, bool> expected;
    for (const TriLine& line : cgal)
        expected[line] = false;
    for (const auto& [a, b] : held)
        expected[MakeTriLine(a, b)] = true;

    OrderSlots first;
    // The second and third runs find the previous run's lines in the database and must still
    // arrive at the same slots, whichever pass setting they use.
    for (const int singlePass : {1, 0, 1}) {
        SCOPED_TRACE(singlePass);
        Triangulate({.singlePass = singlePass});
        EXPECT_EQ(Lines(), expected);
        EXPECT_EQ(OrderMismatches(), "");
        Cad().gsZoomRect(kY - 50, kX - 50, kY + 450, kX + 350);
        // Cleared so that a box found after dbfValidateData can only be one raised by it.
        uiClearAnswers();
        dbfValidateData();
        EXPECT_TRUE(uiModalRecords().empty());
        if (first.empty())
            first = OrderSlotsOf();
        else
            EXPECT_TRUE(OrderSlotsOf() == first);
    }
}

TEST_F(TriangulateStoreOrderTest, OtherSurfacesAndGapsInTheDatabaseLeaveTheStoreAlike) {
    // Points of another surface among the site's, some of both deleted, and
    // the site triangulated twice over.
    std::mt19937 random(7);
    std::uniform_real_distribution<double> across(0, 300), up(0, 300);
    std::vector<unsigned> gone;
    for (int i = 0; i < 400; ++i) {
        const double dy = across(random), dx = up(random);
        const unsigned short surface = i % 3 == 0 ? 2 : 1;
        const unsigned ref = At(dy, dx, surface);
        if (i % 7 == 0)
            gone.push_back(ref);
    }
    for (const unsigned ref : gone) {
        // For a point of surface 2 m_at has no entry: the brackets make one at (0, 0), which
        // matches nothing in m_refs, and the next line removes it again.
        m_refs.erase(m_at[ref]);
        m_at.erase(ref);
        dbfRemCoord(ref);
    }
    // Removing may move a point to another reference: read them back.
    m_refs.clear();
    m_at.clear();
    SURVCOORD rec{};
    std::vector<unsigned> others;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if (rec.surface != 1) {
            others.push_back(ref);
            continue;
        }
        m_refs[{rec.y, rec.x}] = ref;
        m_at[ref] = {rec.y, rec.x};
    }
    // A plain line between the other surface's points stays theirs.
    Plain(others[0], others[1]);
    const std::set<TriLine> cgal = OrderCgalEdges(m_refs, {}, m_at);
    OrderSlots first;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Triangulate();
        std::set<TriLine> expected = cgal;
        expected.insert(MakeTriLine(others[0], others[1]));
        EXPECT_EQ(PlainLines(), expected);
        EXPECT_EQ(OrderMismatches(), "");
        if (first.empty())
            first = OrderSlotsOf();
        else
            EXPECT_TRUE(OrderSlotsOf() == first);
    }
    std::vector<unsigned> inserted = Refs();
    std::shuffle(inserted.begin(), inserted.end(), random);
    StoreInserted(inserted);
    // The direct store deleted every plain line; put the other surface's back.
    Plain(others[0], others[1]);
    // The pattern covers the points of both surfaces, so this also checks that the line put back
    // between the other surface's points takes its old slots.
    EXPECT_TRUE(OrderSlotsOf() == first);
}

// Every point's slots by the positions of their far ends, in the walk's order.
std::vector<std::vector<OrderAt>> OrderSlotsAt() {
    // References can differ when the same points are added in another order, so positions stand in
    // for them. They are gathered in a walk of their own, because a slot can name a point that the
    // second walk has not reached yet.
    std::map<unsigned, OrderAt> at;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        at[ref] = {rec.y, rec.x};
    std::vector<std::vector<OrderAt>> slots;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        std::vector<OrderAt>& of = slots.emplace_back();
        of.push_back(at.at(ref));
        // An empty slot becomes (0, 0), which cannot be mistaken for a point here, as the site
        // starts at 1000 and 2000.
        for (const std::uint32_t to : rec.lines)
            of.push_back(to == 0 ? OrderAt{} : at.at(to));
        for (const std::uint32_t from : rec.shadows)
            of.push_back(from == 0 ? OrderAt{} : at.at(from));
    }
    return slots;
}

TEST_F(TriangulateStoreOrderTest, ASiteAddedInFileOrderOrTheDatabasesStoresTheSameSlots) {
    std::mt19937 random(5);
    std::uniform_real_distribution<double> across(0, 600), up(0, 600);
    for (int i = 0; i < 5000; ++i)
        At(across(random), up(random));
    std::vector<OrderAt> walked;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        walked.push_back({rec.y, rec.x});
    Triangulate();
    const auto fileOrder = OrderSlotsAt();
    RemoveAllPoints();
    // Point adds the corner again. The coordinates are within a factor of two of the corner's, so
    // the subtraction is exact and the same values come back, which the comparison of positions
    // below depends on.
    for (const auto& [y, x] : walked)
        Point(y - kY, x - kX);
    Triangulate();
    const auto databaseOrder = OrderSlotsAt();
    ASSERT_EQ(databaseOrder.size(), fileOrder.size());
    EXPECT_TRUE(databaseOrder == fileOrder);
}

TEST_F(TriangulateStoreOrderTest, EscapeWhileTheLinesAreAddedStopsNothing) {
    std::mt19937 random(11);
    std::uniform_real_distribution<double> across(0, 300), up(0, 300);
    for (int i = 0; i < 3000; ++i)
        At(across(random), up(random));
    const std::set<TriLine> cgal = OrderCgalEdges(m_refs, {}, m_at);
    {
        // The block ends the escape with this run, so that the second run shows whether the key
        // press lingers.
        EscapeWhen escape(*this, Cad(), "Adding lines");
        Triangulate();
        EXPECT_TRUE(escape.Pressed());
    }
    // With retain 0 and the length at 100000 no side is left out, so the stored lines must be
    // CGAL's edges in full; a run cut short would lack some.
    EXPECT_EQ(PlainLines(), cgal);
    // Nor is it held over to stop the next run.
    At(150.5, 150.5);
    Triangulate();
    EXPECT_EQ(PlainLines(), OrderCgalEdges(m_refs, {}, m_at));
}

}  // namespace
