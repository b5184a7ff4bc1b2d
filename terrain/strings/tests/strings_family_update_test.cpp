/*
 * Tests stringsUpdateString, which reads a string from a family file, hands its header and
 * vertices to a callback, and writes the vertices back if the callback returns true. The fixture
 * builds a chain of three strings, each the child of the one before, and clears their
 * recalculation flags. The tests then look at which string is flagged, which heights stand after
 * the redraw, and that the file is closed again. Tests that need to see the flag or the written
 * heights first switch off the plotting of ROAD, since a redraw recalculates the family.
 */
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "platform/ui/modal_answers.h"
#include "strings_family_file.h"
#include "strings_family_update.h"
#include "terrain_command_fixture.h"
#include "terrain_string_families.h"

namespace {

class StringsFamilyUpdate : public TerrainCommandTest {
protected:
    // The base class is set up first, and the flags are cleared last, once all three headers have
    // been written, so that a flag found later comes from the update under test.
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_path = NewTerrainFamily("ROAD");
        // ROAD -> CHG_ROAD -> KERB.
        AddTerrainString(m_path, "ROAD", {{2100, 1100}, {2110, 1100}}, "CHG_ROAD");
        AddTerrainString(m_path, "CHG_ROAD", {{2100, 1100}, {2110, 1100}}, "KERB");
        AddTerrainString(m_path, "KERB", {{2100, 1103}, {2110, 1103}});
        ClearFlags();
    }
    void ClearFlags() {
        for (const char* name : {"ROAD", "CHG_ROAD", "KERB"}) {
            WithFile([&](FILE* file) {
                STR_HEADER header{};
                // Inside the lambda a failed ASSERT leaves just the lambda, so the file is still
                // closed and the loop goes on to the next name.
                ASSERT_NE(dbfGetStringHeader(name, &header, file), 0u);
                header.master = 0;
                dbfAddStringHeader(&header, file, m_path.c_str());
            });
        }
    }
    // Opens the family for the length of one call and closes it again. If it does not open, f is
    // not called, and the readers built on this return an empty vector along with the recorded
    // failure.
    template <class F>
    void WithFile(F f) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        f(file);
        viewRoadClose(file);
        dbfStringsClose();
    }
    // The strings whose recalculation flag is set.
    std::vector<std::string> Flagged() {
        std::vector<std::string> flagged;
        WithFile([&](FILE* file) {
            // The names are tried from the master down, so the result is always in that order and
            // can be compared with a literal list.
            for (const char* name : {"ROAD", "CHG_ROAD", "KERB"}) {
                STR_HEADER header{};
                if (dbfGetStringHeader(name, &header, file) != 0 && header.master != 0)
                    flagged.emplace_back(name);
            }
        });
        return flagged;
    }
    std::vector<double> Heights(const char* name) {
        std::vector<double> heights;
        WithFile([&](FILE* file) {
            STR_HEADER header{};
            UI_LIST vertices(dbfStringCompareFunc);
            const std::uint32_t position = dbfGetStringHeader(name, &header, file);
            dbfGetStringData(position, &vertices, 0, 0, file);
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
                heights.push_back(v->m_z);
        });
        return heights;
    }
    // Returning true tells the caller that the vertices have changed and are to be written.
    static bool RaiseBy(double dz, const STR_HEADER&, UI_LIST& vertices) {
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            v->m_z += dz;
        return true;
    }
    std::string m_path;
};

TEST_F(StringsFamilyUpdate, TheFlagGoesOnTheStringTheChangeIsDerivedFrom) {
    // Not drawn: the redraw would derive the family again and clear the flag.
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    struct Case {
        const char* changed;
        RecalcFrom from;
        std::vector<std::string> flagged;
    };
    const Case cases[] = {
        {"ROAD", RecalcFrom::Parent, {"ROAD"}},  // a master: itself
        {"CHG_ROAD", RecalcFrom::Parent, {"ROAD"}}, {"KERB", RecalcFrom::Parent, {"CHG_ROAD"}},
        {"ROAD", RecalcFrom::Itself, {"ROAD"}},     {"CHG_ROAD", RecalcFrom::Itself, {"CHG_ROAD"}},
        {"KERB", RecalcFrom::Itself, {"KERB"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.changed);
        // Needed for each case: with the plotting off nothing clears the flag that the case before
        // has set.
        ClearFlags();
        // The file is shared by all the cases and the raises add up: ROAD goes from 0 to 1.5 in
        // the first case and to 3 in the fourth. The check is therefore against the heights just
        // before.
        const std::vector<double> before = Heights(c.changed);
        EXPECT_TRUE(stringsUpdateString(
            m_path.c_str(), c.changed, UnopenedFamily::Quiet,
            [](const STR_HEADER& h, UI_LIST& v) { return RaiseBy(1.5, h, v); }, c.from));
        EXPECT_EQ(Flagged(), c.flagged);
        const std::vector<double> after = Heights(c.changed);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_DOUBLE_EQ(after[i], before[i] + 1.5);
        EXPECT_EQ(stringsFamilyFile(), nullptr);
    }
}

TEST_F(StringsFamilyUpdate, TheRedrawAfterAChangeDerivesTheChildrenAgain) {
    // From the string itself its own heights stand and its child follows.
    EXPECT_TRUE(stringsUpdateString(
        m_path.c_str(), "CHG_ROAD", UnopenedFamily::Quiet,
        [](const STR_HEADER& h, UI_LIST& v) { return RaiseBy(4.25, h, v); }, RecalcFrom::Itself));
    // Raised from 0 by 4.25 and not derived again, while KERB below it takes over the same height.
    EXPECT_EQ(Heights("CHG_ROAD"), (std::vector<double>{4.25, 4.25}));
    EXPECT_EQ(Heights("KERB"), (std::vector<double>{4.25, 4.25}));
    EXPECT_TRUE(Flagged().empty());
    // From its parent it is placed again from the master (at 0) and its
    // child with it.
    EXPECT_TRUE(stringsUpdateString(m_path.c_str(), "CHG_ROAD", UnopenedFamily::Quiet,
                                    [](const STR_HEADER& h, UI_LIST& v) { return RaiseBy(1, h, v); }));
    // This call leaves the last argument out and the string is derived from its parent. The raise
    // takes it from 4.25 to 5.25, but the redraw then places it at ROAD's height of 0, so the
    // raise does not last.
    EXPECT_EQ(Heights("CHG_ROAD"), (std::vector<double>{0, 0}));
    EXPECT_EQ(Heights("KERB"), (std::vector<double>{0, 0}));
    EXPECT_TRUE(Flagged().empty());
}

TEST_F(StringsFamilyUpdate, NoChangeWritesNothing) {
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    const std::vector<double> before = Heights("KERB");
    EXPECT_FALSE(stringsUpdateString(m_path.c_str(), "KERB", UnopenedFamily::Quiet,
                                     [](const STR_HEADER& h, UI_LIST& v) {
                                         // The list is altered on purpose before false is
                                         // returned: the heights in the file must come from what
                                         // was written, not from the list the callback worked on.
                                         RaiseBy(2, h, v);
                                         return false;
                                     }));
    EXPECT_EQ(Heights("KERB"), before);
    EXPECT_TRUE(Flagged().empty());
    EXPECT_EQ(stringsFamilyFile(), nullptr);
}

TEST_F(StringsFamilyUpdate, AFamilyFileThatDoesNotOpenEndsQuietlyOrSaysSo) {
    const std::string missing = m_path + ".gone";
    int calls = 0;
    // Counts its calls and returns true, so if it were reached by mistake the update would go on
    // and calls would no longer be 0.
    const auto count = [&](const STR_HEADER&, UI_LIST&) { return ++calls > 0; };
    for (const UnopenedFamily unopened : {UnopenedFamily::Quiet, UnopenedFamily::Say}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        EXPECT_FALSE(stringsUpdateString(missing.c_str(), "ROAD", unopened, count));
        const std::vector<ModalRecord> boxes = Boxes("File Read Error");
        ASSERT_EQ(boxes.size(), unopened == UnopenedFamily::Say ? 1u : 0u);
        if (!boxes.empty()) {
            EXPECT_EQ(boxes[0].text, "No strings file is open.");
        }
    }
    // Here the file opens but holds no string of that name; the update must end before the
    // callback is called.
    EXPECT_FALSE(stringsUpdateString(m_path.c_str(), "NONE", UnopenedFamily::Say, count));
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(stringsFamilyFile(), nullptr);
}

// A block holds 50 vertices: a string grown past several blocks and cut back
// reads back whole each time, its neighbours in the file untouched.
TEST_F(StringsFamilyUpdate, AStringGrownPastItsBlocksAndCutBackReadsBackWhole) {
    coreSetJobDefaultInt("StrLines_ROAD", "Plot", 0);
    const auto grow = [](const STR_HEADER&, UI_LIST& vertices) {
        // Starts at the present count of 2, so 128 vertices are added and the string ends at 130,
        // filling two blocks of 50 and 30 places of a third.
        for (int i = vertices.Count(); i < 130; ++i) {
            auto* v = new CVertexEle;
            v->m_chainage = i;
            v->m_y = 1100;
            v->m_x = 2100 + i;
            v->m_z = 0.5 * i;
            vertices.Add(v);
        }
        return true;
    };
    const auto cut = [](const STR_HEADER&, UI_LIST& vertices) {
        while (vertices.Count() > 3) {
            UI_ELEMENT* last = vertices.Last();
            // The vertex is taken out of the list before it is deleted, so that the list does not
            // keep a pointer to freed memory.
            vertices.Subtract(last);
            delete last;
        }
        return true;
    };
    ASSERT_TRUE(stringsUpdateString(m_path.c_str(), "CHG_ROAD", UnopenedFamily::Quiet, grow));
    std::vector<double> expected{0, 0};
    for (int i = 2; i < 130; ++i)
        expected.push_back(0.5 * i);
    EXPECT_EQ(Heights("CHG_ROAD"), expected);
    for (const char* neighbour : {"ROAD", "KERB"})
        EXPECT_EQ(Heights(neighbour).size(), 2u) << neighbour;

    ASSERT_TRUE(stringsUpdateString(m_path.c_str(), "CHG_ROAD", UnopenedFamily::Quiet, cut));
    // The two first vertices at 0 and the added one with i = 2, whose height is 0.5 * 2 = 1.
    // Anything longer would mean that vertices of the former blocks are still being read.
    EXPECT_EQ(Heights("CHG_ROAD"), (std::vector<double>{0, 0, 1}));
    for (const char* neighbour : {"ROAD", "KERB"})
        EXPECT_EQ(Heights(neighbour).size(), 2u) << neighbour;
}

}  // namespace
