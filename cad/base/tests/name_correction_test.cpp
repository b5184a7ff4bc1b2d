/*
 * Checks cadCorrectName, which rewrites a name in place and says through its result whether it had
 * to. Blanks around the name go, the length is limited, unusable bytes become underscores and
 * letters are raised on request. A changed name is also logged as a remark, which the fixture
 * collects through a sink.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/base/cad_log.h"
#include "cad/base/name_correction.h"

namespace {

class NameCorrection : public ::testing::Test {
public:
    void SetUp() override {
        cadSetRemarkSink([this](const std::string& line) { remarks.push_back(line); });
    }
    // The sink captures this fixture, so it must be gone before the object is destroyed.
    void TearDown() override { cadSetRemarkSink(nullptr); }
    std::vector<std::string> remarks;
};

struct NameCase {
    const char* name;
    bool upper;
    const char* corrected;
    // 0 when the name was already correct, -1 when it was changed; -1 is not a failure.
    int result;
};

TEST_F(NameCorrection, NamesAreTrimmedCutAndCleaned) {
    const NameCase cases[] = {
        {"  kerb line ", true, "KERB_LINE", -1},
        {"KERB-2$|_", true, "KERB-2$|_", 0},
        {"Kerb line", false, "Kerb_line", -1},
        {"Kerb", false, "Kerb", 0},
        {"Kerb", true, "KERB", -1},
        {"a.b/c", false, "a_b_c", -1},
        {"", true, "_", -1},
        {"   ", true, "_", -1},
        {"Ü", false, "__", -1},  // both bytes of a character outside the name set
    };
    for (const NameCase& c : cases) {
        std::string name = c.name;
        EXPECT_EQ(cadCorrectName(name, c.upper), c.result) << '"' << c.name << '"';
        EXPECT_EQ(name, c.corrected) << '"' << c.name << '"';
    }
}

TEST_F(NameCorrection, ALongNameIsCutTo31Characters) {
    std::string name(40, 'N');
    EXPECT_EQ(cadCorrectName(name, true), -1);
    EXPECT_EQ(name, std::string(31, 'N'));
    // Blanks at the cut are trimmed after it.
    name = std::string(30, 'N') + "  tail";
    // The cut at 31 leaves thirty letters and one blank, so a second trim is needed; without it
    // the blank would end up as a trailing underscore.
    cadCorrectName(name, true);
    EXPECT_EQ(name, std::string(30, 'N'));
}

TEST_F(NameCorrection, OnlyAChangedNameIsRemarked) {
    std::string valid = "ROAD";
    cadCorrectName(valid, true);
    EXPECT_TRUE(remarks.empty());
    std::string changed = " road ";
    cadCorrectName(changed, true);
    ASSERT_EQ(remarks.size(), 1u);
    // The remark quotes the name as it was given, outer blanks included, so the original has to be
    // kept until the correction is done.
    EXPECT_EQ(remarks[0], "REM  Name ' road ' corrected to 'ROAD'");
}

}  // namespace
