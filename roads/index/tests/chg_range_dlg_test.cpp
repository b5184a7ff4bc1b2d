// "Chainage Range" through its runner: both chainages handed back on OK in
// the order typed, nothing handed back on Cancel.

#include "runners/index_runners.h"
#include "vazuv_fixture.h"

class ChgRangeDialog : public VazuvTest {
protected:
    // Drops answers a failed test left queued, before the base fixture is taken down.
    void TearDown() override {
        uiClearAnswers();
        VazuvTest::TearDown();
    }
};

TEST_F(ChgRangeDialog, OkHandsBothChainagesBackCancelNone) {
    struct Case {
        const char* name;
        int button;
        const char* steps;
        int accepted;
        double from;
        double to;
    };
    // The cancelled case expects the -1 both variables start with, which shows that typed values
    // are not written back.
    const Case cases[] = {
        {"in order", IDOK, "type 1744 20.5; type 1730 80", 1, 20.5, 80},
        {"start above end, not judged", IDOK, "type 1744 80; type 1730 20", 1, 80, 20},
        {"cancelled", IDCANCEL, "type 1744 20; type 1730 80", 0, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keeps an unused answer of one case from driving the next case's dialog.
        uiClearAnswers();
        uiQueueAnswer(c.button, c.steps);
        double from = -1;
        double to = -1;
        EXPECT_EQ(DisplayChgRangeDlg(&from, &to), c.accepted);
        EXPECT_DOUBLE_EQ(from, c.from);
        EXPECT_DOUBLE_EQ(to, c.to);
        // back() on an empty list is undefined, so this has to stop the test first.
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords().back().caption, "Chainage Range");
    }
}
