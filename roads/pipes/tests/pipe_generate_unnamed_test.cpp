// A manhole chainage whose extra data holds no name: the generators give it
// a manhole row but store no plan position, as there is no name to key it by.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pipe_gen_command_fixture.h"
#include "roads/road_pipes.h"

namespace {

class PipeGenerateUnnamed : public tPipeGenCommandTest {
protected:
    // The chainage is marked while the road is open, and the road is closed again before a test
    // runs its command.
    void SetUp() override {
        tPipeGenCommandTest::SetUp();
        ASSERT_EQ(dbfRoadOpen(), 1);
        MarkManhole(10, "");
        dbfRoadClose();
    }
    // The design file's [ManHoleCoord] lines.
    std::vector<std::string> CoordinateLines() const {
        // Reads the file as text rather than looking up a key, since an entry with an empty key is
        // what the tests have to find.
        std::vector<std::string> lines;
        const std::string text = Contents(RoadFile(1, "des"));
        bool inSection = false;
        std::size_t at = 0;
        while (at < text.size()) {
            // A last line without a line feed ends at the text's size; the step past it then ends
            // the loop.
            std::size_t end = text.find('\n', at);
            if (end == std::string::npos)
                end = text.size();
            std::string line = text.substr(at, end - at);
            // With its carriage return left on, a section line would not equal the name compared
            // below.
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            // Any other section's heading turns collecting off again, so only this section's
            // entries are returned.
            if (!line.empty() && line.front() == '[')
                inSection = line == "[ManHoleCoord]";
            else if (inSection && !line.empty())
                lines.push_back(line);
            at = end + 1;
        }
        return lines;
    }
};

}  // namespace

TEST_F(PipeGenerateUnnamed, ParallelPipesStoresNoPlanPositionWithoutAName) {
    uiQueueAnswer(IDOK, "type 1034 1.5; type 1243 0; select 1028 Layer 1");
    roadPipeParallelPipes();
    const std::vector<std::string> rows = Rows();
    ASSERT_GE(rows.size(), 2u);
    // The empty first field is the missing name; the 1 at the end still makes it a manhole row.
    EXPECT_EQ(rows[1], "|10.000|99.500|99.500|1");
    // An entry stored under an empty name would begin with the equals sign. Empty lines were
    // skipped, so front() has a character to read.
    for (const std::string& line : CoordinateLines())
        EXPECT_NE(line.front(), '=') << line;
    // The loop above also passes on an empty section; this entry shows that the same run does
    // store positions for named manholes.
    EXPECT_EQ(Coordinates("MH-A"), "5000.000,1020.000");
}

TEST_F(PipeGenerateUnnamed, AutoManholesStoresNoPlanPositionWithoutAName) {
    uiQueueAnswer(IDOK, "select 1028 Layer 1");
    // One answer for each manhole's dialog, after the one that picks the layer.
    for (int manhole = 0; manhole < 3; ++manhole)
        uiQueueAnswer(IDOK, "check 1240; type 1242 95");
    roadPipeAutoManholes();
    const std::vector<std::string> rows = Rows();
    ASSERT_FALSE(rows.empty());
    // The typed 95 becomes both the invert in and the invert out. Here the unnamed manhole is the
    // first row, whereas the parallel pipe has a row before it.
    EXPECT_EQ(rows.front(), "|10.000|95.000|95.000|1");
    for (const std::string& line : CoordinateLines())
        EXPECT_NE(line.front(), '=') << line;
}
