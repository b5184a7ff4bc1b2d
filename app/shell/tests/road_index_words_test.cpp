// The six chainage index words through the command engine on a project's
// road: Cancel in the first dialog ends each with nothing listed or
// changed; OK in its dialogs walks the range, lists it under the listing's
// title and leaves the records changed as asked.

#include <string>

#include "database/road/road_opening.h"
#include "database/road/section_file.h"
#include "road_project_fixture.h"
#include "shell/command_engine.h"

namespace {

class RoadIndexWords : public RoadProjectTest {
protected:
    // The same section goes into layers 1 and 2, so the transfer word has a second layer to write
    // to.
    void OpenIndexRoad() {
        ASSERT_NO_FATAL_FAILURE(OpenSiteWithRoad("0,40", {0.0, 20.0, 40.0}, [](double c) {
            XSECTION s = Section(c, {{-5.0, 100.0}, {5.0, 100.0}});
            dbfStoreSect(c, 1, &s);
            dbfStoreSect(c, 2, &s);
        }));
    }
    // Opens the road only for the read and closes it again before the next word runs. It is
    // static, as is LayerAt, because the table's captureless lambdas have no fixture object to
    // call it on.
    static CHGBASE ChainageAt(double c) {
        dbfRoadOpen();
        // dbfFindChainage takes its chainage by reference, so it gets a copy.
        double at = c;
        CHGBASE record{};
        dbfGrabChg(dbfFindChainage(at, 1), &record);
        dbfRoadClose();
        return record;
    }
    static LAYBASE LayerAt(double c, short layer) {
        dbfRoadOpen();
        double at = c;
        dbfFindChainage(at, 1);
        LAYBASE record{};
        dbfGrabLayer(at, layer, &record);
        dbfRoadClose();
        return record;
    }
};

}  // namespace

TEST_F(RoadIndexWords, CancelEndsEachWordAndOkRunsItOverTheRange) {
    ASSERT_NO_FATAL_FAILURE(OpenIndexRoad());
    // Starts at 20 so that chainage 0 stays outside the range and shows that the words change
    // nothing beyond it. The table keeps pointers into this string, which must outlive it.
    const std::string range = "type 1019 20; type 1020 40";
    // The order of the rows matters: the surface field word sets template number 4 on layer 1 from
    // 20 to 40, and the transfer word then expects that 4 on layer 2. The last row steps by 40
    // from 0, so it meets 0 and 40 and passes over 20, which must stay switched on.
    const struct {
        const char* word;
        const char* firstDialog;
        const char* first;   // the first dialog's steps
        const char* second;  // the range dialog's, none when the first is the only one
        const char* title;
        bool (*done)();
    } words[] = {
        {"ROADINDEXLISTCHAINAGERECORDS", "Chainage Range Details", "type 1019 20; type 1020 40", nullptr,
         "  Chainage Records", [] { return true; }},
        {"ROADINDEXLISTSURFACERECORDS", "Chainage Range Details", "type 1019 20; type 1020 40", nullptr,
         "  Surface Records", [] { return true; }},
        {"ROADINDEXSETCHAINAGERECORD", "Chainage Field Editing", "check 1442; type 1072 9", range.c_str(),
         "  Chainage Records", [] { return ChainageAt(20).skew == 9 && ChainageAt(0).skew == 0; }},
        {"ROADINDEXSETSURFACEFIELD", "Layer Field Editing", "check 1178; type 1072 4", range.c_str(),
         "  Surface Records",
         [] { return LayerAt(40, 1).templateNumber == 4 && LayerAt(0, 1).templateNumber == 0; }},
        {"ROADINDEXTRANSFERSURFACEFIELDS", "Layer Field Transfer", "", range.c_str(), "  Surface Records",
         [] { return LayerAt(40, 2).templateNumber == 4 && LayerAt(0, 2).templateNumber == 0; }},
        {"ROADINDEXBATCHSWITCH", "Batch Chainage On/Off Switch",
         "type 1019 0; type 1020 40; type 1122 40; check 1163", nullptr, "  Chainage On//Off Flag",
         [] { return ChainageAt(0).switchedOff == 1 && ChainageAt(20).switchedOff == 0; }},
    };
    for (const auto& w : words) {
        SCOPED_TRACE(w.word);
        // Emptied so that the Report check after Cancel sees this word's lines and not those of
        // the row before.
        Frame().OutputBar().GetOutputWnd(0)->Clear();
        uiClearAnswers();
        uiQueueAnswer(IDCANCEL);
        Frame().Engine().ExecuteLine(w.word, nullptr);
        EXPECT_EQ(DialogShown(), w.firstDialog);
        EXPECT_TRUE(Report().empty());

        const std::vector<std::string> report = RunAnswered(w.word, w.first, w.second);
        ASSERT_FALSE(report.empty());
        EXPECT_EQ(report[0], w.title);
        // Looks at the stored records themselves; the two listing words change none, so theirs is
        // simply true.
        EXPECT_TRUE(w.done());
    }
}
