/*
 * Runs the volume fence dialog with scripted answers and checks both the list handed back and the
 * one stored in the job defaults. The fixture stores the polygon names on offer, each test sets or
 * omits an earlier choice, and a queued answer must be in place before the dialog call.
 */
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/ui/modal_answers.h"
#include "settings_runner_fixture.h"
#include "terrace_dialog_runners.h"

namespace {

class VolumeFenceRunner : public SettingsRunnerTest {
protected:
    void SetUp() override {
        SettingsRunnerTest::SetUp();
        int item = 0;
        for (const char* name : {"Pond", "Trees", "House"})
            coreSetJobDefault("Polygon Names", ("Item" + std::to_string(++item)).c_str(), name);
        coreSetJobDefault("Polygon Names", "Item4", "NULL");
    }
    // Reads the stored list back by its count. A missing count reads as -1, so the loop does not
    // run and the result is empty, the same as for a count of 0.
    static std::vector<std::string> Saved() {
        std::vector<std::string> names;
        const int count = coreGetJobDefaultInt("DTM Fences", "ItemCount", -1);
        for (int i = 1; i <= count; ++i) {
            char name[100] = {};
            coreGetJobDefault("DTM Fences", ("Item" + std::to_string(i)).c_str(), "", name, sizeof name);
            names.emplace_back(name);
        }
        return names;
    }
};

TEST_F(VolumeFenceRunner, TheLastChoiceIsOfferedAndOnlyOkSavesTheNewOne) {
    coreSetJobDefaultInt("DTM Fences", "ItemCount", 1);
    coreSetJobDefault("DTM Fences", "Item1", "Trees");
    std::vector<std::string> fences{"left over"};
    uiQueueAnswer(IDCANCEL, "check 1642 House");
    // Cancel still replaces the caller's list, but with the saved choice: "left over" goes and the
    // check on House is dropped.
    EXPECT_EQ(terrainVolumeFenceDialog(&fences), 0);
    EXPECT_EQ(fences, std::vector<std::string>{"Trees"});
    EXPECT_EQ(Saved(), std::vector<std::string>{"Trees"});

    // The saved choice comes preselected: checking one more keeps it.
    uiQueueAnswer(IDOK, "check 1642 Pond");
    EXPECT_EQ(terrainVolumeFenceDialog(&fences), 1);
    // Pond comes first although Trees was chosen earlier, matching their order among the polygon
    // names.
    EXPECT_EQ(fences, (std::vector<std::string>{"Pond", "Trees"}));
    EXPECT_EQ(Saved(), (std::vector<std::string>{"Pond", "Trees"}));
}

TEST_F(VolumeFenceRunner, WithoutASavedChoiceTheListStartsEmpty) {
    std::vector<std::string> fences{"left over"};
    uiQueueAnswer(IDCANCEL, "");
    EXPECT_EQ(terrainVolumeFenceDialog(&fences), 0);
    EXPECT_TRUE(fences.empty());
    EXPECT_EQ(Saved(), std::vector<std::string>{});
}

// A damaged count must not size the list: only the entries the project
// holds are read.
TEST_F(VolumeFenceRunner, ADamagedCountReadsOnlyTheSavedEntries) {
    // Saved() is not used in this test, since it trusts the count and would loop two billion
    // times.
    coreSetJobDefault("DTM Fences", "ItemCount", "2000000000");
    coreSetJobDefault("DTM Fences", "Item1", "Trees");
    std::vector<std::string> fences;
    uiQueueAnswer(IDCANCEL, "");
    EXPECT_EQ(terrainVolumeFenceDialog(&fences), 0);
    EXPECT_EQ(fences, std::vector<std::string>{"Trees"});
}

}  // namespace
