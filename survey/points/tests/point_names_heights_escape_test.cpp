// Escape pressed once the first point of the name and height commands is
// listed: the walk stops there, the points rewritten so far stay rewritten,
// the rest are as they were, and the report (and the difference file) hold
// just the points done, closed by a blank line.

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "escape_press_window.h"
#include "screen_fixture.h"
#include "survey/points/point_height_constant.h"
#include "survey/points/point_height_interpolation.h"
#include "survey/points/point_name_commands.h"

namespace {

constexpr int kEscapeWalkPoints = 3000;

class PointNamesHeightsEscape : public tScreenTest {
protected:
    void SetUp() override {
        tScreenTest::SetUp();
        m_file =
            std::filesystem::temp_directory_path() / ("tv_escape_" + std::to_string(::getpid()) + ".dat");
        for (int i = 1; i <= kEscapeWalkPoints; ++i)
            AddPoint(("Q" + std::to_string(i)).c_str(), 1000 + 3.5 * i, 2000 - 2.25 * i, i, 2);
    }
    void TearDown() override {
        std::filesystem::remove(m_file);
        tScreenTest::TearDown();
    }
    // The command with its dialog's script, or with "Surface Details" and
    // the answer to its question or file dialog, Escape pressed as soon as
    // a point's line is in the report.
    void Escaped(const std::function<void()>& command, const std::string& script) {
        m_report.Clear();
        uiQueueAnswer(IDOK, script);
        uiQueueAnswer(IDOK);  // the filter sheet
        uiQueueAnswer(IDOK);  // the print manager
        EscapePressWindow escape(*m_cad, [&] { return !PointLines().empty(); });
        command();
    }
    void EscapedInterpolating(void (*command)(), const std::string& answer) {
        QueueInterpolating({{IDOK, answer}});
        EscapePressWindow escape(*m_cad, [&] { return !PointLines().empty(); });
        command();
    }
    // The report's lines of points (each starts with a point's old name).
    std::vector<std::string> PointLines() const {
        std::vector<std::string> lines;
        for (const std::string& line : ReportLines())
            if (line.rfind("  Q", 0) == 0)
                lines.push_back(line);
        return lines;
    }
    // How many points changed is told by changed; the report's point lines
    // must be as many, fewer than all, and the report closed.
    void ExpectStoppedEarly(const std::function<bool(const std::string&, const SURVCOORD&)>& changed) {
        int count = 0;
        for (const auto& [name, rec] : StoredPoints())
            count += changed(name, rec) ? 1 : 0;
        EXPECT_GE(count, 1);
        EXPECT_LT(count, kEscapeWalkPoints / 2);
        EXPECT_EQ(static_cast<int>(PointLines().size()), count);
        ASSERT_FALSE(ReportLines().empty());
        EXPECT_EQ(ReportLines().back(), "");
    }

    std::filesystem::path m_file;
};

// The height each point was given: its number.
bool HeightNoLongerItsNumber(const std::string& name, const SURVCOORD& rec) {
    return rec.z != std::stoi(name.substr(name.find_first_of("0123456789")));
}

TEST_F(PointNamesHeightsEscape, NameChangeKeepsTheNamesDone) {
    Escaped(surveyPointNameChange, "type 1113 N1; check 1026");
    ExpectStoppedEarly([](const std::string& name, const SURVCOORD&) { return name[0] == 'N'; });
    // Those renamed listed beside their new names; the rest keep theirs.
    EXPECT_EQ(PointLines().front().substr(23), "N1              ");
}

TEST_F(PointNamesHeightsEscape, NameConstantKeepsTheNamesDone) {
    Escaped(surveyPointNameConstant, "type 1113 Z; check 1385");
    ExpectStoppedEarly([](const std::string& name, const SURVCOORD&) { return name.back() == 'Z'; });
}

TEST_F(PointNamesHeightsEscape, HeightConstantKeepsTheHeightsDone) {
    Escaped(surveyPointHeightConstant, "type 1180 0.5");
    ExpectStoppedEarly([](const std::string&, const SURVCOORD& rec) { return rec.z != std::floor(rec.z); });
}

TEST_F(PointNamesHeightsEscape, InterpolationKeepsTheHeightsDoneAndTheDifferenceFileItsLines) {
    // No lines on surface 1: each point done gets height 0.
    EscapedInterpolating(surveyPointHeightInterpolation, "");
    ExpectStoppedEarly(HeightNoLongerItsNumber);
    const auto before = StoredPoints();
    EscapedInterpolating(surveyPointHeightDifference, m_file.string());
    std::vector<std::string> written;
    std::ifstream file(m_file);
    for (std::string line; std::getline(file, line);)
        written.push_back(line.substr(0, line.find(',')));
    const std::vector<std::string> listed = PointLines();
    EXPECT_GE(listed.size(), 1u);
    EXPECT_LT(listed.size(), static_cast<std::size_t>(kEscapeWalkPoints / 2));
    ASSERT_EQ(written.size(), listed.size());
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].substr(2, listed[i].find(' ', 2) - 2), written[i]);
    EXPECT_EQ(ReportLines().back(), "");
    // The points themselves are not changed.
    const auto after = StoredPoints();
    ASSERT_EQ(after.size(), before.size());
    for (const auto& [name, rec] : before)
        EXPECT_EQ(after.at(name).z, rec.z) << name;
}

}  // namespace
