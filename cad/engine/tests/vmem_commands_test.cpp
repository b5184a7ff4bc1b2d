/*
 * Runs two engine commands without a window, checking the drawing-table dump through captured
 * remark lines and the maximum object size through scripted answers.
 */
#include "cad/base/cad_log.h"
#include "scripted_prompts.h"
#include "store_fixture.h"

namespace {

class VmemCommands : public StoreTest {
public:
    ScriptedPrompts prompts;
    std::vector<std::string> lines;
    void SetUp() override {
        StoreTest::SetUp();
        Engine().SetPrompts(&prompts);
        // The sink holds a pointer to this fixture, so TearDown must clear it before the fixture
        // and its lines are destroyed.
        cadSetRemarkSink([this](const std::string& line) { lines.push_back(line); });
    }
    void TearDown() override {
        cadSetRemarkSink(nullptr);
        StoreTest::TearDown();
    }
};

TEST_F(VmemCommands, DumpOfADrawingWithoutOverflowListsOneEntry) {
    EXPECT_EQ(0, Engine().DumpDrawingTable());
    ASSERT_GE(lines.size(), 5u);
    EXPECT_EQ("no  0  length     0 name Untitled changeable 1 level 0 fbnum   0 layer 0", lines[0]);
    // With position 0, rfind matches only at the start of the line, so the text after the prefix
    // is left unchecked.
    EXPECT_EQ(0u, lines[1].rfind("clip box ", 0));
    EXPECT_EQ(0u, lines[2].rfind("temp drawing in ram at ", 0));
    EXPECT_EQ("currdrg is  0", lines[3]);
    EXPECT_EQ("any key to continue", lines.back());
    EXPECT_EQ(6u, lines.size());
}

struct AskLongPrompts : ScriptedPrompts {
    long answer = 0;
    int AskLong(const char* prompt, long& value) override {
        // Recorded before value is overwritten, so asked keeps the default that the command
        // offered.
        asked.push_back(prompt + std::string(" ") + std::to_string(value));
        value = answer;
        return 0;
    }
};

TEST_F(VmemCommands, MaximumObjectSizeTakesSoundAnswersOnly) {
    AskLongPrompts ask;
    Engine().SetPrompts(&ask);
    struct Case {
        long answer;
        std::int32_t result;
    } cases[] = {{80000, 80000}, {0, 80000}, {-5, 80000}, {900000, 80000}, {20000, 20000}};
    // Order matters because the size carries over: 80000 is taken, 0, -5 and 900000 leave it
    // standing, then 20000 replaces it.
    for (const Case& c : cases) {
        ask.answer = c.answer;
        EXPECT_EQ(0, Engine().SetMaxPatternSize());
        EXPECT_EQ(c.result, cadMaxPatternSize) << c.answer;
    }
    // Relies on the size being 65000 when the test starts.
    EXPECT_EQ("New maxpatsize 65000", ask.asked[0]);
}

}  // namespace
