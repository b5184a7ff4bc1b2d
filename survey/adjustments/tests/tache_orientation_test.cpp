// The orientation correction a tacheometric set-up's observations propose,
// against the circular mean numpy works for a station whose known points lie
// all round it, two either side of due north (tests/data/
// tache_orient_reference.py); an observation disabled or whose point is not
// obtained left out; corrections either side of zero meaned to zero.

#include <cmath>
#include <cstdio>
#include <map>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "survey/adjustments/tache_orientation.h"
#include "reference_script.h"
#include "survey_dialog_fixture.h"

namespace {

constexpr double kOrientSecond = std::numbers::pi / 180 / 3600;

struct NumpyOrientation {
    double stationY = 0, stationX = 0;
    std::vector<std::string> names;
    std::map<std::string, std::pair<double, double>> points;
    std::map<std::string, double> observed, corrections;
    double mean = -1;
};

NumpyOrientation OrientByNumpy() {
    const std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/tache_orient_reference.py";
    NumpyOrientation worked;
    surveyReadReference(command, [&](std::istringstream& line) {
        std::string kind, name;
        line >> kind;
        if (kind == "station") {
            line >> worked.stationY >> worked.stationX;
        } else if (kind == "point") {
            double y = 0, x = 0;
            line >> name >> y >> x;
            worked.names.push_back(name);
            worked.points[name] = {y, x};
        } else if (kind == "observed") {
            line >> name;
            line >> worked.observed[name];
        } else if (kind == "correction") {
            line >> name;
            line >> worked.corrections[name];
        } else if (kind == "mean") {
            line >> worked.mean;
        }
    });
    return worked;
}

class TacheOrientationProposal : public tSurveyDialogTest {
protected:
    // The set on the numpy station with its observations, the points stored.
    TacheOrientSet SetOf(const NumpyOrientation& worked) {
        TacheOrientSet set;
        surveyTacheStartOrientations(set, "STN", worked.stationY, worked.stationX);
        for (const std::string& name : worked.names) {
            AddPoint(name.c_str(), worked.points.at(name).first, worked.points.at(name).second);
            EXPECT_TRUE(surveyTacheAddOrientation(set, name.c_str(), worked.observed.at(name)));
        }
        return set;
    }
};

TEST_F(TacheOrientationProposal, TheMeanOfTheCorrectionsAgreesWithNumpysCircularMean) {
    const NumpyOrientation worked = OrientByNumpy();
    ASSERT_EQ(worked.names.size(), 5u);
    TacheOrientSet set = SetOf(worked);
    const TacheOrientProposal proposal = surveyTacheProposeOrientation(set);
    EXPECT_NEAR(proposal.correction, worked.mean, 1e-9);
    ASSERT_EQ(proposal.lines.size(), 5u);
    // Each line's correction, to the second, and the join's distance.
    for (std::size_t i = 0; i < worked.names.size(); ++i) {
        const std::string& name = worked.names[i];
        const auto [y, x] = worked.points.at(name);
        char distance[32];
        std::snprintf(distance, sizeof distance, "%9.3lf",
                      std::hypot(y - worked.stationY, x - worked.stationX));
        EXPECT_EQ(proposal.lines[i].rfind(name, 0), 0u) << proposal.lines[i];
        EXPECT_NE(proposal.lines[i].find(distance), std::string::npos) << proposal.lines[i];
        const long seconds = std::lround(worked.corrections.at(name) / kOrientSecond) - 359 * 3600;
        char correction[32];
        std::snprintf(correction, sizeof correction, "359 %2ld %2ld", seconds / 60, seconds % 60);
        EXPECT_NE(proposal.lines[i].find(correction), std::string::npos) << proposal.lines[i];
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TacheOrientationProposal, DisabledObservationsAndPointsNotObtainedAreLeftOut) {
    const NumpyOrientation worked = OrientByNumpy();
    TacheOrientSet set = SetOf(worked);
    // The NE12 and W40 observations' errors (+4 and +7 seconds) leave the
    // others' corrections -30 + 6, -30 - 2.2 and -30 + 1.2 seconds.
    set.entries[0].enabled = 0;
    dbfNameCopy(set.entries[4].name, "LOST");
    uiQueueAnswer(IDCANCEL);  // the point dialog asking for LOST
    const TacheOrientProposal proposal = surveyTacheProposeOrientation(set);
    EXPECT_NEAR(proposal.correction, 2 * std::numbers::pi + (-30 + 5.0 / 3) * kOrientSecond, 1e-9);
    EXPECT_EQ(set.entries[4].enabled, 0);
    EXPECT_EQ(set.entries[1].enabled, 1);
    ASSERT_EQ(proposal.lines.size(), 5u);
    for (const int i : {0, 4})
        EXPECT_NE(proposal.lines[i].find("*** ** **  *** ** **  *****.***"), std::string::npos)
            << proposal.lines[i];
    EXPECT_EQ(proposal.lines[4].rfind("LOST", 0), 0u);
}

TEST_F(TacheOrientationProposal, CorrectionsEitherSideOfZeroMeanToZero) {
    AddPoint("R1", 100.0, 1100.0);  // due north of the station, 1000 away
    AddPoint("R2", 1100.0, 100.0);  // due east
    struct Case {
        double first, second;  // seconds of each observation's correction
    };
    for (const Case& c : {Case{-10, 10}, Case{10, -10}, Case{-10, -1296000 + 10}, Case{1296000 - 10, 10}}) {
        TacheOrientSet set;
        surveyTacheStartOrientations(set, "S", 100.0, 100.0);
        surveyTacheAddOrientation(set, "R1", -c.first * kOrientSecond);
        surveyTacheAddOrientation(set, "R2", std::numbers::pi / 2 - c.second * kOrientSecond);
        const TacheOrientProposal proposal = surveyTacheProposeOrientation(set);
        // The stored points' coordinates carry some 1e-7 m.
        EXPECT_NEAR(proposal.correction, 0.0, 1e-9) << c.first << " " << c.second;
        EXPECT_GE(proposal.correction, 0.0);
    }
}

TEST_F(TacheOrientationProposal, ATwentyFirstObservationIsIgnoredAndNoneProposesZero) {
    TacheOrientSet set;
    surveyTacheStartOrientations(set, "S", 0, 0);
    EXPECT_EQ(surveyTacheProposeOrientation(set).correction, 0.0);
    for (int i = 0; i < kTacheMaxOrientations; ++i)
        EXPECT_TRUE(surveyTacheAddOrientation(set, "R", 0.1));
    EXPECT_FALSE(surveyTacheAddOrientation(set, "R21", 0.2));
    EXPECT_EQ(set.count, kTacheMaxOrientations);
}

}  // namespace
