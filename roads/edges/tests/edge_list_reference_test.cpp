// The control list of a long, irregular design file beside the same list
// worked out by tests/edge_list_reference.py, which walks the list and the
// sections as plainly as they can be walked: crowns and one-way sections in
// both directions with and without the TRH method, blank widths, rows out
// of order, several rows at one chainage, kerbs of both sides, templates
// known and unknown, lines of blanks.

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "edge_control_fixture.h"
#include "script_output.h"

namespace {

// A small generator of its own, so the file is the same on every run.
class EdgeReferenceRandom {
public:
    int Below(int n) {
        m_state = m_state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<int>((m_state >> 33) % static_cast<unsigned long long>(n));
    }

private:
    unsigned long long m_state = 88172645463325252ULL;
};

std::string EdgeReferenceDesign(int trh) {
    EdgeReferenceRandom random;
    std::string text = "[DesignCriteria]\nTRH_Method=" + std::to_string(trh) + "\n";
    text += "[TemplateIndex]\n1,0,Urban\n2,0,Rural\n3,0,Ramp\n";
    char line[128];
    // Sheet-sign pairs: crowns, one way either way, uneven sides.
    const double pairs[][2] = {{-2, -2}, {6, -6}, {-5, 5}, {-3, -3}, {4, -4}, {-2.5, -3}, {0, 0}, {-8, 8}};
    text += "[SuperElevation_Grade]\n";
    for (int i = 0; i < 60; ++i) {
        const double chainage = 20.0 * i + (i == 31 ? -20.0 : 0.0);  // one pair at one chainage
        const auto& p = pairs[random.Below(8)];
        std::snprintf(line, sizeof line, "%.3f,%.3f,%.3f,%.3f,%d\n", chainage, p[0], p[1], 2.0 * random.Below(30), i);
        text += line;
        if (i == 17)
            text += "   \n";
    }
    text += "[SuperElevation_Width]\n";
    for (int i = 0; i < 45; ++i) {
        const double chainage = i == 44 ? 137.5 : 27.5 * i + (i % 5 == 0 ? 2.5 : 0.0);
        const bool blankLeft = i > 0 && i < 43 && random.Below(4) == 0;
        const bool blankRight = i > 0 && i < 43 && random.Below(5) == 0;
        std::string left = blankLeft ? (i % 2 ? "" : "-2147483647.000") : std::to_string(3.0 + random.Below(20) * 0.1);
        std::string right = blankRight ? "" : std::to_string(3.2 + random.Below(25) * 0.1);
        std::snprintf(line, sizeof line, "%.3f,%s,%s\n", chainage, left.c_str(), right.c_str());
        text += line;
    }
    for (const char* side : {"KerbL", "KerbR"}) {
        text += std::string("[SuperElevation_") + side + "]\n";
        for (int i = 0; i < 18; ++i) {
            std::snprintf(line, sizeof line, "%.3f,%d,%d\n", 65.0 * i + (side[4] == 'L' ? 0.0 : 12.5), random.Below(9),
                          random.Below(9));
            text += line;
            if (i == 9)
                text += "\n";
        }
    }
    text += "[SuperElevation_Template]\n";
    const char* names[] = {"Urban", "Rural", "Ramp", "Unknown"};
    for (int i = 0; i < 12; ++i) {
        std::snprintf(line, sizeof line, "%.3f,%s,,,,,,,,,\n", 97.0 * i + (i == 6 ? 3.0 : 0.0), names[random.Below(4)]);
        text += line;
    }
    return text;
}

std::vector<std::vector<double>> EdgeReferenceRows(const std::string& text) {
    std::vector<std::vector<double>> rows;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        std::vector<double> row;
        std::istringstream fields(line);
        std::string field;
        while (std::getline(fields, field, ','))
            row.push_back(std::strtod(field.c_str(), nullptr));
        rows.push_back(row);
    }
    return rows;
}

}  // namespace

TEST_F(EdgeControlTest, TheListOfALongIrregularFileIsThePlainWalksList) {
    for (const int trh : {0, 1}) {
        SCOPED_TRACE(trh);
        dbfKillCurrentClass();
        CEdgeControl* control = Made(EdgeReferenceDesign(trh));
        ASSERT_NE(control, nullptr);
        std::string ours;
        EdgePointData p;
        char line[400];
        for (int n = 1; control->GetControlPoint(p, n); ++n) {
            std::snprintf(line, sizeof line, "%.9f,%d,%.9f,%.9f,%.9f,%.9f,%.9f,%d,%d,%d,%d,%d\n", p.chainage, p.kind,
                          p.leftCrossfall, p.rightCrossfall, p.halfRounding, p.leftWidth, p.rightWidth,
                          p.leftKerbMinus, p.leftKerbPlus, p.rightKerbMinus, p.rightKerbPlus, p.templateIndex);
            ours += line;
        }
        const std::string theirs = CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR
                                                 "/roads/edges/tests/edge_list_reference.py '" +
                                                 RoadFile(1, "des").string() + "' 200");
        const auto a = EdgeReferenceRows(ours), b = EdgeReferenceRows(theirs);
        ASSERT_EQ(a.size(), b.size()) << theirs;
        ASSERT_GT(a.size(), 100u);
        for (std::size_t i = 0; i < a.size(); ++i) {
            ASSERT_EQ(a[i].size(), b[i].size()) << i;
            for (std::size_t f = 0; f < a[i].size(); ++f)
                EXPECT_NEAR(a[i][f], b[i][f], 1e-7) << "point " << i + 1 << " field " << f + 1;
        }
        EXPECT_EQ(control->CheckOrder(0, 0.0), static_cast<int>(a.size()));
    }
}
