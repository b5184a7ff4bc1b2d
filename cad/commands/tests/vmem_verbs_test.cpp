// The virtual memory's verbs typed as command lines: the tuning values take
// the words behind the verb and the dump goes to the remark log.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/base/max_pattern_size.h"
#include "cad/store/vmem_settings.h"
#include "macro_fixture.h"

namespace {

class VmemVerbs : public MacroTest {};

TEST_F(VmemVerbs, TuningValuesFollowTheTypedAnswers) {
    EXPECT_EQ(0, Engine().ExecuteCommandLine("SETMAXPATSIZE 20000"));
    EXPECT_EQ(20000, cadMaxPatternSize);
    EXPECT_EQ(0, Engine().ExecuteCommandLine("CHANGEKEEPSPACE 5"));
    EXPECT_EQ(5, cadKeepSpace);
}

TEST_F(VmemVerbs, DumpListsTheDrawingTableInTheRemarkLog) {
    std::vector<std::string> lines;
    cadSetRemarkSink([&lines](const std::string& line) { lines.push_back(line); });
    EXPECT_EQ(0, Engine().ExecuteCommandLine("VMEMDUMP"));
    cadSetRemarkSink(nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(0u, lines.front().rfind("no  0  length ", 0));
    EXPECT_EQ("any key to continue", lines.back());
}

}  // namespace
