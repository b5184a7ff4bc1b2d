/*
 * Drives the picking of a range of vertices on a string, from typed-ahead CAD picks and queued
 * dialog answers to the StringRange that comes out. The tests write string families to files, fill
 * both queues, and only then call stringsSelectRange, which draws on them as it runs. A range is
 * checked by its indices and direction, or by reading the string again from its file and following
 * the range through CStringRangeWalk. The recorded boxes show what was asked or refused on the
 * way. An escape or a refusal must return 0, and neither these nor a success may leave the family
 * file open.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/ui_list.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/ui_defs.h"
#include "settings_runner_fixture.h"
#include "string_range.h"
#include "string_range_select.h"
#include "strings_edit_state.h"
#include "strings_family_file.h"

namespace {

// A vertex as written: east, north and its kind.
struct RangeTestVertex {
    // Most of the lists give only the two coordinates, which leaves the code at 0, a string marked
    // neither 'z' nor 's'.
    double east, north;
    char code = 0;
};

// Ten vertices round a circle of 60 about the origin, vertex k at 36k
// degrees from east.
std::vector<RangeTestVertex> RingOfTen() {
    std::vector<RangeTestVertex> ring;
    for (int k = 0; k < 10; ++k) {
        // Vertex 2, for one, falls at 72 degrees, about east 18.5 and north 57.1, and vertex 7 at
        // 252 degrees, straight across from it.
        const double angle = k * 36.0 * 3.14159265358979323846 / 180.0;
        ring.push_back({60 * std::cos(angle), 60 * std::sin(angle)});
    }
    return ring;
}

// Eastward along north 50 from east -80 in steps of 20.
const std::vector<RangeTestVertex> kRangeOpenLine = {{-80, 50}, {-60, 50}, {-40, 50},
                                                     {-20, 50}, {0, 50},   {20, 50}};

// Each string gets a family file of its own, written through the database calls, so the picking
// meets it as it would any stored string. The helpers open and close that file themselves and hand
// back only paths, indices or texts.
class RangeSelection : public SettingsRunnerTest {
protected:
    // The family file is closed before the base tears down, so a test that stopped halfway does
    // not hand an open one to the next.
    void TearDown() override {
        stringsCloseFamilyFile();
        SettingsRunnerTest::TearDown();
    }

    // A string of its own family; each vertex hangs from its own parent
    // chainage, as a child's do, so that one doubling back reads inactive.
    std::string Family(const char* name, const std::vector<RangeTestVertex>& vertices, bool ring = false) {
        const std::string path = NewFamily(name);
        STR_FILEHEADER fileHeader{};
        // The checks here are EXPECT and not ASSERT because the method returns a value; a file
        // that did not open ends it early with the bare path.
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        if (file == nullptr)
            return path;
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", name);
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        UI_LIST list(dbfStringCompareFunc);
        double chainage = 0;
        for (const RangeTestVertex& v : vertices) {
            auto* vertex = new CVertexEle;
            // The chainage is simply the vertex's number, 0, 1, 2 and so on, not a distance; it
            // keeps the vertices in the order given even where the line turns back on itself.
            vertex->m_chainage = chainage;
            vertex->m_vertexRef = chainage;
            chainage += 1;
            // The axes cross over here: the record's x is north and its y is east, while the test
            // vertices name east first.
            vertex->m_x = v.north;
            vertex->m_y = v.east;
            vertex->m_code = v.code;
            list.Add(vertex);
        }
        // The list goes in as an array of one, and the call must answer 1 for the data to count as
        // written.
        EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        viewRoadClose(file);
        dbfStringsClose();
        // Closing the string into a ring works from the path, so it waits until the file above has
        // been closed.
        if (ring)
            SetClosed(path);
        return path;
    }

    // The picks the CAD window gets one after another; "[#]" is Escape.
    static void Picks(const std::string& typed) {
        // A failed ASSERT leaves only this helper, not the test that called it; the test then runs
        // on without its picks.
        ASSERT_TRUE(cadMacroState().SetTypedAhead(typed.c_str()));
        cadMacroState().TextActive = 1;
    }
    // Gives a pick a little off the vertex: with the usual nudge, (-60, 50) becomes
    // "[-58.500,50.750] ", some 1.7 away. A nudge of 0 hits the vertex itself. The closing space
    // parts one pick from the next, so the results can be joined end to end.
    static std::string At(const RangeTestVertex& v, double nudge = 1.5) {
        char text[64];
        std::snprintf(text, sizeof text, "[%.3f,%.3f] ", v.east + nudge, v.north + nudge * 0.5);
        return text;
    }

    // The vertices the range's walk visits, by index.
    static std::vector<int> Walked(const std::string& path, const char* name, const StringRange& range) {
        // The string is read whole from its file, not taken from the picking, so the indices
        // returned are those of the complete vertex list.
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        UI_LIST vertices(dbfStringCompareFunc);
        STR_HEADER header{};
        std::vector<int> walked;
        // Position 0 means there is no string of that name; the list then stays empty, and so does
        // the result.
        if (const std::uint32_t position = dbfGetStringHeader(name, &header, file); position != 0)
            dbfGetStringData(position, &vertices, 0, 0, file);
        viewRoadClose(file);
        dbfStringsClose();
        // The file may be closed by now, since the walk needs nothing but the vertices already
        // read into the list.
        CStringRangeWalk walk(vertices, range.first, range.second, range.forward, range.ring);
        for (const CVertexEle* v = walk.Current(); v != nullptr; v = walk.Next())
            walked.push_back(vertices.Index(v));
        return walked;
    }

    // Collects the texts of the message boxes with this caption, in the order they came up.
    // Dialogs are recorded in the same list and are left out by their kind.
    static std::vector<std::string> Told(const char* caption) {
        std::vector<std::string> texts;
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" && record.caption == caption)
                texts.push_back(record.text);
        return texts;
    }
};

// Each row types its picks, queues its answers and compares the outcome. The minimum counts
// segments, not vertices: 2 to 3 is one segment, refused at minimum 2 and accepted at minimum 1.
TEST_F(RangeSelection, EachPickingEndsWithItsRangeOrRefusal) {
    constexpr int kGrade = kRangeVerticalGrade, kEdit = kRangeEdit;
    constexpr const char* kShort = "Insufficient range";
    const struct {
        const char* label;
        bool ring;
        int operation, minimum;
        std::vector<int> picks;  // vertex indices picked, -1 Escape
        // On a ring, null makes the loop queue IDCANCEL and so leaves the question, while an empty
        // script accepts the dialog as it opens. For 0 and 9 that gives the single segment across
        // the join. In the rows with check 10375 the walk crosses the join between 9 and 0; with
        // check 10376 it stays inside the list.
        const char* ringAnswer;  // the ambiguous range's script; null: not asked
        int result;
        std::vector<int> walked;  // on success
        const char* refusal;      // the caption of the box that ends it
    } cases[] = {
        {"open forward", false, kGrade, 2, {1, 4}, nullptr, 1, {1, 2, 3, 4}, nullptr},
        {"open backward", false, kGrade, 2, {4, 1}, nullptr, 1, {4, 3, 2, 1}, nullptr},
        {"open adjacent below the minimum", false, kGrade, 2, {2, 3}, nullptr, 0, {}, kShort},
        {"open adjacent at minimum 1", false, kEdit, 1, {2, 3}, nullptr, 1, {2, 3}, nullptr},
        {"escape at the first pick", false, kEdit, 1, {-1}, nullptr, 0, {}, nullptr},
        {"escape at the second pick", false, kEdit, 1, {2, -1}, nullptr, 0, {}, nullptr},
        {"ring the short way", true, kGrade, 2, {2, 7}, "check 10376", 1, {2, 3, 4, 5, 6, 7}, nullptr},
        {"ring the other way round", true, kGrade, 2, {2, 7}, "check 10375", 1, {2, 1, 0, 9, 8, 7}, nullptr},
        {"ring wrapping forward", true, kGrade, 2, {7, 2}, "check 10375", 1, {7, 8, 9, 0, 1, 2}, nullptr},
        // The one segment from 0 back to 9 spans nine indices.
        {"ring one segment round", true, kGrade, 2, {0, 9}, "", 0, {}, kShort},
        {"ring one segment at minimum 1", true, kEdit, 1, {0, 9}, "", 1, {0, 9}, nullptr},
        {"ring question left", true, kEdit, 1, {2, 7}, nullptr, 0, {}, nullptr},
    };
    // Both strings are there for every row, and the picks find theirs by position alone. Ring
    // vertex 2 and line vertex 5 lie only about 7 apart, so the nudge of 1.7 must stay well below
    // that.
    const std::vector<RangeTestVertex> ring = RingOfTen();
    const std::string ringPath = Family("RING", ring, true);
    const std::string openPath = Family("LINE", kRangeOpenLine);
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        // Without this, the boxes recorded for one row would still be found by the next, and an
        // answer left over would go to the wrong question.
        uiClearAnswers();
        const std::vector<RangeTestVertex>& vertices = check.ring ? ring : kRangeOpenLine;
        std::string typed;
        for (int pick : check.picks)
            typed += pick < 0 ? std::string("[#]") : At(vertices[pick]);
        Picks(typed);
        // The answers are used up in the order queued, so the ring's question comes before the
        // refusal. The row from 0 to 9 at minimum 2 needs both: OK for the dialog, then OK for the
        // box.
        if (check.ringAnswer != nullptr)
            uiQueueAnswer(IDOK, check.ringAnswer);
        else if (check.ring)
            uiQueueAnswer(IDCANCEL);
        if (check.refusal != nullptr)
            uiQueueAnswer(IDOK);
        StringRange range;
        EXPECT_EQ(stringsSelectRange(check.operation, range, check.minimum), check.result);
        // Holds for every row, whether it ended in a range, an escape or a refusal.
        EXPECT_EQ(stringsFamilyFile(), nullptr);
        // The range is looked into only on success; after a 0 nothing is expected of its fields.
        if (check.result == 1) {
            EXPECT_STREQ(range.name, check.ring ? "RING" : "LINE");
            EXPECT_EQ(range.path, check.ring ? ringPath : openPath);
            EXPECT_EQ(range.ring, check.ring);
            // Comparing the visited vertices tests first, second, forward and ring together: 2 to
            // 7 on the ring gives quite different lists for the two directions.
            EXPECT_EQ(Walked(range.path, range.name, range), check.walked);
        }
        if (check.refusal != nullptr)
            EXPECT_EQ(Told(check.refusal),
                      std::vector<std::string>{"The selected range does not contain sufficient vertices."});
        else
            EXPECT_TRUE(Told("Insufficient range").empty());
        // The ring asks its question whenever two vertices were picked.
        bool asked = false;
        for (const ModalRecord& record : uiModalRecords())
            asked = asked || record.kind == "Dialog";
        // Counting the picks is not enough, as an Escape at the second one is an entry too, held
        // as -1.
        EXPECT_EQ(asked, check.ring && check.picks.size() == 2 && check.picks[1] >= 0);
    }
}

// A second pick on the first vertex is answered with a box and then asked for again, without
// giving up the first pick.
TEST_F(RangeSelection, TheSameVertexAgainIsAskedForAnewAndThePromptsAreTheUsualOnes) {
    Family("LINE", kRangeOpenLine);
    // The first two picks are different points, (-58.5, 50.75) and (-61, 49.5), yet both are
    // nearest vertex 1. So it is the vertex that is compared, not the coordinates. The third pick,
    // at vertex 3, completes the range.
    Picks(At(kRangeOpenLine[1]) + At(kRangeOpenLine[1], -1.0) + At(kRangeOpenLine[3]));
    uiQueueAnswer(IDOK);
    StringRange range;
    ASSERT_EQ(stringsSelectRange(kRangeEdit, range, 1), 1);
    EXPECT_EQ(range.first, 1);
    EXPECT_EQ(range.second, 3);
    EXPECT_TRUE(range.forward);
    EXPECT_EQ(Told("Same vertex"),
              std::vector<std::string>{"You've clicked on the same vertex as before. This is not allowed."});
}

// A vertex doubling back reads inactive: the walks step over it, so the
// range ends at the active vertex nearest the pick instead.
TEST_F(RangeSelection, APickNearestAnInactiveVertexEndsTheRangeAtTheNearestActiveOne) {
    // East runs -80, -60, -20, -40, 20: vertex 3 turns back behind vertex 2, and it is vertex 2
    // that reads inactive.
    const std::vector<RangeTestVertex> spiked = {{-80, 20}, {-60, 20}, {-20, 20}, {-40, 20}, {20, 20}};
    const std::string path = Family("SPIKE", spiked);
    {
        // Reads the string back first to prove that vertex 2 is inactive, so that a change in that
        // rule shows up here and not as a wrong pick. The block closes the file before the picking
        // opens it.
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        UI_LIST vertices(dbfStringCompareFunc);
        STR_HEADER header{};
        ASSERT_TRUE(dbfGetStringData(dbfGetStringHeader("SPIKE", &header, file), &vertices, 0, 0, file));
        viewRoadClose(file);
        dbfStringsClose();
        ASSERT_EQ(static_cast<CVertexEle*>(vertices.Get(2))->m_active, 0);
    }
    // At the inactive vertex 2; vertex 3, 20 away, is nearer than vertex 4.
    Picks(At(spiked[0]) + At(spiked[2], 0.0));
    StringRange range;
    ASSERT_EQ(stringsSelectRange(kRangeEdit, range, 1), 1);
    EXPECT_EQ(range.first, 0);
    EXPECT_EQ(range.second, 3);
    // The walk steps from 1 straight to 3, although index 2 lies inside the range.
    EXPECT_EQ(Walked(path, "SPIKE", range), (std::vector<int>{0, 1, 3}));
}

// Checks the rule twice, first by calling stringsCheckApplicable alone for several operations and
// then through a real picking.
TEST_F(RangeSelection, AnOperationIsRefusedForTheOtherKindOfStringBothWays) {
    // The two strings have the same shape and differ only in their vertex code, so nothing but the
    // code can decide the outcome.
    std::vector<RangeTestVertex> toeline = kRangeOpenLine, offset = kRangeOpenLine;
    for (auto& v : toeline)
        v.code = 'z';
    for (auto& v : offset)
        v.code = 's';
    const struct {
        const char* label;
        // A reference, so the vectors above must outlive the table.
        const std::vector<RangeTestVertex>& vertices;
        int operation;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"grading a toeline", toeline, kRangeVerticalGrade,
         "This string is marked as a toeline string. Grading is\na function applicable only to offset "
         "strings."},
        {"slope change on an offset string", offset, kRangeHorizontalSlope,
         "This string is marked as a offset string. Slope change is\na function applicable only to toeline "
         "strings."},
        {"curving a toeline", toeline, kRangeThreePointFit,
         "This string is marked as a toeline string. Curving is\na function applicable only to offset "
         "strings."},
        {"slope change on a toeline", toeline, kRangeHorizontalSlope, nullptr},
        {"tapering an offset string", offset, kRangeHorizontalTaper, nullptr},
        {"crossfall on a toeline", toeline, kRangeCrossfall, nullptr},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        uiClearAnswers();
        // The check needs just a vertex with its code set; no file or string stands behind it.
        CVertexEle first;
        first.m_code = check.vertices.front().code;
        if (check.refusal != nullptr)
            uiQueueAnswer(IDOK);
        EXPECT_EQ(stringsCheckApplicable(first, check.operation), check.refusal == nullptr ? 1 : 0);
        const std::vector<std::string> told = Told("Inapplicable string");
        if (check.refusal == nullptr) {
            EXPECT_TRUE(told.empty());
            continue;
        }
        EXPECT_EQ(told, std::vector<std::string>{check.refusal});
        // The type also holds the button bits, so the mask leaves only the icon to compare.
        EXPECT_EQ(uiModalRecords().back().type & MB_ICONMASK, static_cast<UINT>(MB_ICONERROR));
    }
    // Through the picking: refused before the second vertex is asked for.
    uiClearAnswers();
    Family("TOE", toeline);
    // Both picks are typed ahead, as for a range that would succeed; the refusal comes from the
    // first alone.
    Picks(At(toeline[1]) + At(toeline[4]));
    uiQueueAnswer(IDOK);
    StringRange range;
    EXPECT_EQ(stringsSelectRange(kRangeVerticalGrade, range, 2), 0);
    EXPECT_EQ(Told("Inapplicable string").size(), 1u);
    EXPECT_EQ(stringsFamilyFile(), nullptr);
}

// Past 50 vertices a string goes on in further blocks of its file; the
// picked index counts along the whole string.
TEST_F(RangeSelection, IndicesCountAlongAStringOfSeveralBlocks) {
    // The vertices lie 3 apart, so the picks below use a nudge of 0.5 to stay nearest their own.
    std::vector<RangeTestVertex> road;
    for (int i = 0; i < 120; ++i)
        road.push_back({-180 + i * 3.0, -40});
    Family("LONG", road);
    Picks(At(road[107], 0.5) + At(road[12], 0.5));
    StringRange range;
    ASSERT_EQ(stringsSelectRange(kRangeEdit, range, 1), 1);
    // With 50 vertices to a block, 107 is the eighth of the third block; an index counted within
    // the block would read 7. Vertex 12 is in the first block, so the range also runs back across
    // two block ends.
    EXPECT_EQ(range.first, 107);
    EXPECT_EQ(range.second, 12);
    EXPECT_FALSE(range.forward);
}

// The style is looked up by the string's name while it is being picked, and must still be in the
// edit state once the selection has returned.
TEST_F(RangeSelection, TheStringsPlotStyleStaysForTheCommand) {
    const std::string path = Family("LINE", kRangeOpenLine);
    coreSetJobDefault("StrLines_LINE", "LINE", "1,0,7,3,0.5,0.003");
    // Clears the edit state first, so that the values checked below can only have come from the
    // selection.
    stringsResetEditState();
    Picks(At(kRangeOpenLine[0]) + At(kRangeOpenLine[2]));
    StringRange range;
    ASSERT_EQ(stringsSelectRange(kRangeEdit, range, 1), 1);
    const StringEditState& s = stringsEditState();
    EXPECT_EQ(s.pen, 7);
    // The stored line type 3 arrives as 2, one lower, while the pen 7 and the width 0.5 arrive as
    // stored.
    EXPECT_EQ(s.lineType, 2);
    EXPECT_DOUBLE_EQ(s.width, 0.5);
}

}  // namespace

namespace {

// The picking reads a string block by block, where a vertex at a block's
// end has no neighbour to double back against; read whole, the vertex
// doubling back at the end of the first block is inactive. The range then
// starts at the active vertex nearest it, as its other end does.
TEST_F(RangeSelection, AFirstPickOnAVertexInactiveInTheWholeStringStartsAtTheNearestActiveOne) {
    // Vertex 49 is the last of the first block of 50, which is why the turn back is put exactly
    // there.
    std::vector<RangeTestVertex> road;
    for (int i = 0; i < 120; ++i)
        road.push_back({-180 + i * 3.0, -40});
    road[49].east = road[48].east - 7;  // -43: back past vertices 46 (-42) and 45 (-45)
    const std::string path = Family("BACK", road);
    {
        // Makes sure of the two facts the test rests on: read whole, vertex 49 is inactive and
        // vertex 46, which is to take its place, is not.
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        UI_LIST vertices(dbfStringCompareFunc);
        STR_HEADER header{};
        ASSERT_TRUE(dbfGetStringData(dbfGetStringHeader("BACK", &header, file), &vertices, 0, 0, file));
        viewRoadClose(file);
        dbfStringsClose();
        ASSERT_EQ(static_cast<CVertexEle*>(vertices.Get(49))->m_active, 0);
        ASSERT_NE(static_cast<CVertexEle*>(vertices.Get(46))->m_active, 0);
    }
    // With a nudge of 0 the first pick lies exactly on vertex 49 at east -43, which leaves no
    // doubt about which vertex was meant.
    Picks(At(road[49], 0.0) + At(road[60], 0.0));
    StringRange range;
    ASSERT_EQ(stringsSelectRange(kRangeEdit, range, 1), 1);
    EXPECT_EQ(range.first, 46);  // 1 from the pick; vertex 45 is 2 away
    EXPECT_EQ(range.second, 60);
    EXPECT_TRUE(range.forward);
    const std::vector<int> walked = Walked(path, "BACK", range);
    // Needed before front and back, which may not be called on an empty vector.
    ASSERT_FALSE(walked.empty());
    EXPECT_EQ(walked.front(), 46);
    EXPECT_EQ(walked.back(), 60);
}

}  // namespace

namespace {

// Counts the process's open descriptors as Linux lists them. Reading the directory takes a
// descriptor too, but it does so at each count, so the difference between two counts is not
// affected.
int OpenRangeFileCount() {
    return static_cast<int>(std::distance(std::filesystem::directory_iterator("/proc/self/fd"),
                                          std::filesystem::directory_iterator()));
}

// Each way out of the picking leaves no file open: the family file, and the
// ambiguous range's own.
TEST_F(RangeSelection, EveryWayOutClosesTheFamilyFiles) {
    std::vector<RangeTestVertex> toeline = kRangeOpenLine;
    for (auto& v : toeline) {
        v.code = 'z';
        // From north 50 to -70, which is outside the ring of radius 60 as well.
        v.north -= 120;  // clear of the others
    }
    const std::vector<RangeTestVertex> ring = RingOfTen();
    Family("RING", ring, true);
    Family("LINE", kRangeOpenLine);
    Family("TOE", toeline);
    const struct {
        const char* label;
        std::string picks;
        // One entry for each box or dialog the row brings up. Too short round the ring takes two,
        // the direction question and then the refusal.
        std::vector<int> answers;  // queued in order
        int operation, minimum, result;
    } cases[] = {
        {"escape at the first pick", "[#]", {}, kRangeEdit, 1, 0},
        {"escape at the second pick", At(kRangeOpenLine[1]) + "[#]", {}, kRangeEdit, 1, 0},
        {"the same vertex, then escape",
         At(kRangeOpenLine[1]) + At(kRangeOpenLine[1]) + "[#]",
         {IDOK},
         kRangeEdit,
         1,
         0},
        {"a refused kind", At(toeline[1]) + At(toeline[4]), {IDOK}, kRangeVerticalGrade, 2, 0},
        {"too short", At(kRangeOpenLine[1]) + At(kRangeOpenLine[2]), {IDOK}, kRangeVerticalGrade, 2, 0},
        {"the ring's question left", At(ring[2]) + At(ring[6]), {IDCANCEL}, kRangeEdit, 1, 0},
        {"too short round the ring", At(ring[0]) + At(ring[9]), {IDOK, IDOK}, kRangeVerticalGrade, 2, 0},
        {"a ring range", At(ring[2]) + At(ring[6]), {IDOK}, kRangeEdit, 1, 1},
        {"an open range", At(kRangeOpenLine[1]) + At(kRangeOpenLine[4]), {}, kRangeEdit, 1, 1},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.label);
        uiClearAnswers();
        for (int answer : check.answers)
            uiQueueAnswer(answer);
        Picks(check.picks);
        // Counted after the picks and answers are in place, so that only the selection itself lies
        // between the two counts.
        const int before = OpenRangeFileCount();
        StringRange range;
        EXPECT_EQ(stringsSelectRange(check.operation, range, check.minimum), check.result);
        EXPECT_EQ(OpenRangeFileCount(), before);
        EXPECT_EQ(stringsFamilyFile(), nullptr);
    }
}

}  // namespace
