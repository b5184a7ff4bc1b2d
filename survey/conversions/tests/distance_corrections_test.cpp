// The t-T correction and the distance reduction against values worked by
// hand from their formulas (K = 8.485316750565456e-10 seconds per square
// metre, R = 6373000 m, 2R squared = 8.1230258e13) and against pyproj: the
// arc-to-chord turn of the geodesic on the Clarke 1880 transverse Mercator,
// and the sphere's point scale (tests/data/distance_corrections_reference.py).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "survey/conversions/distance_corrections.h"

namespace {

// pyproj's answers to the request lines, one number each.
std::vector<double> Reference(const std::vector<std::string>& requests) {
    const std::filesystem::path input =
        std::filesystem::temp_directory_path() / ("distance_requests_" + std::to_string(::getpid()) + ".txt");
    std::ofstream out(input);
    for (const std::string& request : requests)
        out << request << "\n";
    out.close();
    const std::string command = std::string("/usr/bin/python3 ") + TV_TEST_DATA_DIR +
                                "/distance_corrections_reference.py < " + input.string();
    std::vector<double> answers;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        double answer = 0;
        while (std::fscanf(pipe, "%lf", &answer) == 1)
            answers.push_back(answer);
        EXPECT_EQ(pclose(pipe), 0) << command;
    }
    std::filesystem::remove(input);
    EXPECT_EQ(answers.size(), requests.size()) << command;
    return answers;
}

// A request line of a kind and its numbers.
std::string Request(const char* kind, std::initializer_list<double> values) {
    std::ostringstream text;
    text.precision(17);
    text << kind;
    for (const double value : values)
        text << " " << value;
    return text.str();
}

struct TTCase {
    const char* label;
    bool northern;  // the orientation pyproj reads the pair in
    double yBase, xBase, yPoint, xPoint;
    double seconds;  // worked by hand
};

// East and west of the meridian, lines north, south and across, both
// directions of one line, up to 150 km out.
const TTCase kTTCases[] = {
    {"east, the point beyond", false, 50000, -2900000, 52000, -2901000, 0.12897681460859495},
    {"the same line seen back", false, 52000, -2901000, 50000, -2900000, -0.13067387795870802},
    {"its mirror west", false, -50000, -2900000, -52000, -2901000, -0.12897681460859495},
    {"due north", false, 30000, 2900000, 30000, 2910000, -0.7636785075508911},
    {"due south", false, 30000, 2910000, 30000, 2900000, 0.7636785075508911},
    {"far west", false, -150000, 2880000, -149000, 2870000, -3.80990722100389},
    {"north, east of the meridian", true, 120000, 2900000, 118000, 2912000, -3.64529207604292},
    {"north, west of the meridian", true, -80000, 2950000, -85000, 2940000, -2.0789026038885368},
};

TEST(DistanceCorrections, TTCorrectionsAreTheHandWorkedValues) {
    for (const TTCase& c : kTTCases) {
        SCOPED_TRACE(c.label);
        EXPECT_NEAR(surveyTTCorrection(c.yBase, c.xBase, c.yPoint, c.xPoint), c.seconds, 1e-12);
    }
    // The example of a tenth of a second as listed.
    char listed[16];
    std::snprintf(listed, sizeof listed, "%6.1lf", surveyTTCorrection(50000, -2900000, 52000, -2901000));
    EXPECT_STREQ(listed, "   0.1");
}

TEST(DistanceCorrections, ALineAlongItsXGetsNoCorrectionListedAsPlainZero) {
    for (const double y : {40000.0, -40000.0}) {
        SCOPED_TRACE(y);
        char listed[16];
        std::snprintf(listed, sizeof listed, "%6.1lf", surveyTTCorrection(y, 2900000, y + 5000, 2900000));
        EXPECT_STREQ(listed, "   0.0");
        std::snprintf(listed, sizeof listed, "%6.1lf", surveyTTCorrection(y, 2900000, y, 2900000));
        EXPECT_STREQ(listed, "   0.0");
    }
}

TEST(DistanceCorrections, TTCorrectionTurnsTheObservedGeodesicOntoTheChordAsPyprojDoes) {
    std::vector<std::string> requests;
    for (const TTCase& c : kTTCases)
        requests.push_back(
            Request(c.northern ? "tt 1 29" : "tt 0 29", {c.yBase, c.xBase, c.yPoint, c.xPoint}));
    const std::vector<double> turns = Reference(requests);
    ASSERT_EQ(turns.size(), std::size(kTTCases));
    for (std::size_t i = 0; i < turns.size(); ++i) {
        const TTCase& c = kTTCases[i];
        SCOPED_TRACE(c.label);
        // K's radius is the Clarke 1880 mean radius near 26 degrees; the
        // terms it leaves out stay within a few parts in ten thousand here.
        EXPECT_NEAR(surveyTTCorrection(c.yBase, c.xBase, c.yPoint, c.xPoint), turns[i],
                    5e-4 * std::fabs(turns[i]) + 1e-3);
    }
}

double Dms(int degrees, int minutes, int seconds) {
    return (degrees + minutes / 60.0 + seconds / 3600.0) * std::numbers::pi / 180;
}

struct ReductionCase {
    const char* label;
    DistanceObservation o;
    // Worked by hand: the point's height, the mean Y, the sea-level, scale
    // and temperature corrections, the slope correction, the final distance.
    double heightPoint, meanY, seaLevel, scale, temperature, slope, finalDistance;
};

const ReductionCase kReductions[] = {
    {"level, east, the point's height known",
     {50000, 1500, 1600, Dms(90, 0, 0), 1000, Dms(90, 0, 0), 20},
     1600,
     50500,
     0.24321355719441393,
     0.03139532069441414,
     0.05562999999999999,
     0,
     999.8438117635},
    {"rising, west, looking further west",
     {-60000, 1200, 1180, Dms(270, 0, 0), 2000.5, Dms(88, 30, 0), -5},
     1180,
     -61000,
     0.37341585274598876,
     0.0916076085209678,
     0.04222408290144759,
     -0.6855213863977951,
     1999.5748944522786},
    {"dipping, the point's height estimated",
     {120000, 850, 0, Dms(45, 0, 0), 1500, Dms(91, 15, 30), 35},
     817,
     120530,
     0.19613188361598938,
     0.2682001361954795,
     0.07169035724550633,
     -0.3617345114571435,
     1499.7820240983676},
    {"due south, near sea level",
     {-15000, 10, 0, Dms(180, 0, 0), 750.25, Dms(90, 30, 0), 12.5},
     3,
     -15000,
     0.0007651717108210912,
     0.002078041194640195,
     0.0010119736906754522,
     -0.02856722110550436,
     750.223757622069},
};

TEST(DistanceCorrections, ReductionsAreTheHandWorkedValues) {
    for (const ReductionCase& c : kReductions) {
        SCOPED_TRACE(c.label);
        const DistanceReduction r = surveyReduceDistance(c.o);
        EXPECT_EQ(r.heightPoint, c.heightPoint);
        EXPECT_EQ(r.meanHeight, (c.o.heightBase + c.heightPoint) / 2);
        EXPECT_EQ(r.meanY, c.meanY);
        EXPECT_NEAR(r.seaLevel, c.seaLevel, 1e-12);
        EXPECT_NEAR(r.scale, c.scale, 1e-12);
        EXPECT_NEAR(r.temperature, c.temperature, 1e-12);
        EXPECT_NEAR(r.slope, c.slope, 1e-10);
        EXPECT_NEAR(r.finalDistance, c.finalDistance, 1e-9);
    }
}

TEST(DistanceCorrections, SeaLevelAndScaleAgreeWithTheSphere) {
    std::vector<std::string> requests;
    for (const ReductionCase& c : kReductions)
        requests.push_back(Request("scale", {c.meanY}));
    const std::vector<double> scales = Reference(requests);
    ASSERT_EQ(scales.size(), std::size(kReductions));
    constexpr double kRadius = 6373000;
    for (std::size_t i = 0; i < scales.size(); ++i) {
        const ReductionCase& c = kReductions[i];
        SCOPED_TRACE(c.label);
        const DistanceReduction r = surveyReduceDistance(c.o);
        // The point scale at the mean Y, to the fourth power of Y/R left out.
        EXPECT_NEAR(r.scale, r.horizontal * scales[i], 1e-4 * r.scale + 1e-9);
        // The chord at the mean height brought down to sea level along the
        // radii: the first-order term keeps within a tenth of a millimetre.
        EXPECT_NEAR(r.seaLevel, r.horizontal * r.meanHeight / (kRadius + r.meanHeight), 1e-4);
    }
}

}  // namespace
