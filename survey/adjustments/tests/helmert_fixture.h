#pragma once
// A Helmert transformation's world: points known in an old and a new plane
// system stored under their own names, the answers that add them as common
// pairs, and the fit numpy makes of them (tests/data/helmert_reference.py).

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "reference_script.h"
#include "survey/entry/survey_settings_calculations.h"
#include "survey_dialog_fixture.h"

// The similarity model: new = origin + scale·rotation(swing)·(old − centre),
// y first as the survey writes it.
struct HelmertModel {
    double y0 = 0, x0 = 0, Y0 = 0, X0 = 0, a = 1, b = 0;

    static HelmertModel Of(double scale, double swingRadians, double y0, double x0, double Y0, double X0) {
        return {y0, x0, Y0, X0, scale * std::cos(swingRadians), scale * std::sin(swingRadians)};
    }
    void Move(double y, double x, double& Y, double& X) const {
        Y = Y0 + a * (y - y0) + b * (x - x0);
        X = X0 + a * (x - x0) - b * (y - y0);
    }
};

struct HelmertPair {
    std::string oldName, newName;
    double y = 0, x = 0, Y = 0, X = 0;
};

// What numpy fitted to the pairs.
struct HelmertReference {
    double y0 = 0, x0 = 0, Y0 = 0, X0 = 0, a = 0, b = 0;
    std::vector<std::array<double, 2>> residuals;
};

inline double HelmertRadians(double degrees, double minutes, double seconds) {
    return (degrees + minutes / 60 + seconds / 3600) * std::numbers::pi / 180;
}

class HelmertTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        NorthEast(false);
        surveyInitTransformCommand();
    }

    // Old points moved by the model and disturbed by (dY, dX) each, all
    // stored; oldNames O1, O2 ..., new names N1, N2 ...
    std::vector<HelmertPair> StorePairs(const HelmertModel& model, const std::vector<std::array<double, 4>>& points) {
        std::vector<HelmertPair> pairs;
        for (const auto& [y, x, dY, dX] : points) {
            HelmertPair p;
            const std::string n = std::to_string(pairs.size() + 1);
            p.oldName = "O" + n;
            p.newName = "N" + n;
            p.y = y;
            p.x = x;
            model.Move(y, x, p.Y, p.X);
            p.Y += dY;
            p.X += dX;
            m_oldRefs.push_back(AddPoint(p.oldName.c_str(), p.y, p.x, 100 + pairs.size()));
            const unsigned newRef = AddPoint(p.newName.c_str(), p.Y, p.X);
            // The coordinates as the database keeps them, which is what the dialog looks up.
            SURVCOORD rec{};
            dbfGrabCoord(rec, m_oldRefs.back());
            p.y = rec.y;
            p.x = rec.x;
            dbfGrabCoord(rec, newRef);
            p.Y = rec.y;
            p.X = rec.x;
            pairs.push_back(p);
        }
        return pairs;
    }
    // The "Common Points" steps adding the pairs one after another.
    static std::string AddingPairs(const std::vector<HelmertPair>& pairs) {
        std::string script;
        for (const HelmertPair& p : pairs)
            script += AddingPair(p.oldName, p.newName);
        return script;
    }
    static std::string AddingPair(const std::string& oldName, const std::string& newName) {
        return "type 1159 " + oldName + "; type 1004 " + newName + "; press 1117; ";
    }

    static HelmertReference NumpyFit(const std::vector<HelmertPair>& pairs) {
        std::string command = "/usr/bin/python3 " TV_TEST_DATA_DIR "/helmert_reference.py";
        char field[128];
        for (const HelmertPair& p : pairs) {
            std::snprintf(field, sizeof field, " %.17g,%.17g,%.17g,%.17g", p.y, p.x, p.Y, p.X);
            command += field;
        }
        HelmertReference reference;
        surveyReadReference(command, [&](std::istringstream& line) {
            std::string kind;
            line >> kind;
            if (kind == "origin") {
                line >> reference.y0 >> reference.x0 >> reference.Y0 >> reference.X0;
            } else if (kind == "constants") {
                line >> reference.a >> reference.b;
            } else if (kind == "residual") {
                std::array<double, 2> r{};
                line >> r[0] >> r[1];
                reference.residuals.push_back(r);
            }
        });
        EXPECT_EQ(reference.residuals.size(), pairs.size()) << command;
        return reference;
    }

    std::vector<unsigned> m_oldRefs;
};
