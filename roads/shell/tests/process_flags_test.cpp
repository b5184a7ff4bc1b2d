/*
 * Checks the job's two comma-separated step lists: AutoList, which marks the steps still to do,
 * and AutoEdit, which says whether a step shows its dialog. Finishing a step writes 0 in its own
 * field and 1 in all later ones, while earlier fields keep their state.
 */
#include "core/defaults.h"
#include "shell/process_flags.h"
#include "vazuv_fixture.h"

class ProcessFlags : public VazuvTest {
protected:
    static std::string AutoList() {
        char list[128];
        // The fallback text sets an absent key apart from one that is stored empty.
        coreGetJobDefault("Vazuv", "AutoList", "(missing)", list, sizeof list);
        return list;
    }
};

TEST_F(ProcessFlags, AStepDoneLeavesTheEarlierOnesAndSetsTheLaterOnesToDo) {
    const struct {
        const char* before;  // null: no key
        int step;
        const char* after;
    } cases[] = {
        {nullptr, 3, "1,1,1,0,1,1,1,1"},
        {"", 3, "1,1,1,0,1,1,1,1"},
        {"0,0,0,0,0,0,0,0", 3, "0,0,0,0,1,1,1,1"},
        {"0,0,0,0,0,0,0,0", 0, "0,1,1,1,1,1,1,1"},
        {"0,0,0,0,0,0,0,0", 7, "0,0,0,0,0,0,0,0"},
        // Missing fields count as to do.
        {"0,0", 5, "0,0,1,1,1,0,1,1"},
        {"1,0,1,0,1,0,1,0", 6, "1,0,1,0,1,0,0,1"},
        // A damaged list is written back whole: a field that is no number,
        // or empty between commas, reads 0.
        {"1,x,,1", 5, "1,0,0,1,1,0,1,1"},
    };
    for (const auto& c : cases) {
        // The key is deleted first, so that the unset case does not see the list of the case
        // before.
        coreDeleteJobItem("Vazuv", "AutoList");
        if (c.before != nullptr)
            coreSetJobDefault("Vazuv", "AutoList", c.before);
        SetProcessDone(c.step);
        EXPECT_EQ(AutoList(), c.after) << (c.before ? c.before : "unset") << " step " << c.step;
    }
}

TEST_F(ProcessFlags, AStepOutsideTheSequenceChangesNothing) {
    coreSetJobDefault("Vazuv", "AutoList", "0,0,0,0,0,0,0,0");
    for (const int step : {-1, 8, 10}) {
        SetProcessDone(step);
        EXPECT_EQ(AutoList(), "0,0,0,0,0,0,0,0") << step;
    }
}

TEST_F(ProcessFlags, TheDialogFlagIsTheFirstCharacterOfTheStepsField) {
    EXPECT_EQ(GetDialogDisplayFlag(0), 0);
    coreSetJobDefault("Vazuv", "AutoEdit", "1,0,1,2,0,1");
    // Only the character 1 turns a dialog on: the 2 in the fourth field gives 0, as do steps 6 and
    // 7, which have no field.
    const int expected[] = {1, 0, 1, 0, 0, 1, 0, 0};
    for (int step = 0; step < kRoadSteps; ++step)
        EXPECT_EQ(GetDialogDisplayFlag(step), expected[step]) << step;
    EXPECT_EQ(GetDialogDisplayFlag(-1), 0);
    EXPECT_EQ(GetDialogDisplayFlag(8), 0);
}
