// The six index words that change the section file in bulk, through the
// command engine on a project's road: Cancel in each one's first dialog
// leaves the road and the report as they were; OK in its dialogs lists what
// it did under its title and changes the road.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

// Sets up a road with three chainages and reads back what the bulk words leave: the dialogs
// recorded and the chainages still in the section file.
class RoadIndexUpdateWords : public RoadProjectTest {
protected:
    void OpenSiteWithSections() {
        OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double c) {
            // The outer legs change level by 1 over an offset of 5, giving the batter words a
            // slope on both sides of a level middle.
            XSECTION section = Section(c, {{-10.0, 99.0}, {-5.0, 100.0}, {5.0, 100.0}, {10.0, 101.0}});
            dbfStoreSect(c, 1, &section);
        });
    }
    // Searches the whole record rather than its last entry, since a word may show another dialog
    // before the one asked about. Message boxes with the same caption don't count.
    static bool Shown(const std::string& caption) {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "Dialog" && record.caption == caption)
                return true;
        return false;
    }
    std::vector<double> Chainages() {
        std::vector<double> all;
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(dbfRoadOpen(), 1);
        double c = kFirstChainage;
        // Both calls write the chainage they reach back into c. The walk ends on record 0 or on
        // kNoChainage, so a road without chainages gives an empty list.
        for (unsigned at = dbfFindChainage(c, 1); at != 0 && c != kNoChainage; at = dbfNextChainage(c, 1))
            all.push_back(c);
        return all;
    }
};

}  // namespace

// The rows share one road and their order matters. Batch insertion at a step of 10 turns 0, 20, 40
// into 0, 10, 20, 30, 40; the single words then add 25 and take it out again; the last row deletes
// from 5 to 35, leaving 0 and 40.
TEST_F(RoadIndexUpdateWords, CancelChangesNothingAndOkDoesTheWork) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithSections());
    const struct {
        const char* word;
        std::vector<const char*> answers;  // after the first dialog's OK
        const char* dialog;                // the first dialog's caption
        const char* title;
        std::vector<double> chainages;
    } words[] = {
        {"ROADINDEXBATTEREXTRACTION", {}, "Chainage Range Details", "  Batter Slope Extraction", {0, 20, 40}},
        {"ROADINDEXBATTERADJUSTMENT",
         {"check 1164; type 1072 2"},
         "Chainage Range Details",
         "  Batter Adjustment",
         {0, 20, 40}},
        {"ROADINDEXBATCHINSERT",
         {},
         "Chainage Range Insertion",
         "  Batch Chainage Insertion",
         {0, 10, 20, 30, 40}},
        {"ROADINDEXINSERTCHAINAGE",
         {},
         "Chainage Insertion",
         "  Chainage Insertion",
         {0, 10, 20, 25, 30, 40}},
        {"ROADINDEXDELETECHAINAGE", {}, "Chainage Deletion", "  Chainage Deletion", {0, 10, 20, 30, 40}},
        {"ROADINDEXBATCHDELETE", {}, "Chainage Range Details", "  Deleted Chainage", {0, 40}},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        const std::vector<double> before = Chainages();
        Frame().OutputBar().GetOutputWnd(0)->Clear();
        const std::string word = w.word;
        const bool single = word == "ROADINDEXINSERTCHAINAGE" || word == "ROADINDEXDELETECHAINAGE";
        uiClearAnswers();
        // The single words begin their report before the dialog: its
        // destinations first.
        if (single)
            uiQueueAnswer(IDOK);
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_TRUE(Shown(w.dialog)) << DialogShown();
        EXPECT_EQ(Chainages(), before);
        const std::vector<std::string> cancelled = Report();
        // A word that began its report before the Cancel may leave one blank line, which still
        // counts as nothing listed.
        EXPECT_TRUE(cancelled.empty() || cancelled == std::vector<std::string>{""});

        // Cleared again so that the title is the first line of the report, whatever the cancelled
        // run left.
        Frame().OutputBar().GetOutputWnd(0)->Clear();
        uiClearAnswers();
        if (single) {
            uiQueueAnswer(IDOK);
            uiQueueAnswer(IDOK, "type 1171 25");
            // Ends the word once 25 has been dealt with.
            uiQueueAnswer(IDCANCEL);
        } else if (word == "ROADINDEXBATCHINSERT") {
            uiQueueAnswer(IDOK, "type 1019 0; type 1020 40; type 1122 10; check 1161");
        } else {
            uiQueueAnswer(IDOK, word == "ROADINDEXBATCHDELETE" ? "type 1019 5; type 1020 35"
                                                               : "type 1019 0; type 1020 40");
        }
        // Answers are used in the order queued, so these must follow the first dialog's.
        for (const char* answer : w.answers)
            uiQueueAnswer(IDOK, answer);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        const std::vector<std::string> report = Report();
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], w.title);
        EXPECT_EQ(Chainages(), w.chainages);
    }
}
