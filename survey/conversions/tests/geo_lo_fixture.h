#pragma once
// The world of the geographical and LO conversion commands: the project with
// or without a projection in either hemisphere, points stored, and pyproj's
// answers for the same positions (tests/data/geo_lo_reference.py).

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/defaults.h"
#include "platform/proj/projection.h"
#include "survey_dialog_fixture.h"

// A project's projection as the commands meet it.
struct GeoLoProject {
    const char* label;
    int projection;  // -1: none, the built-in LO on Clarke 1880 (modified); 0: transverse Mercator
    int datum;       // 49 Cape (Clarke 1880 modified), 186 WGS 84
    int northern;
    int lo;
    // What agreement with pyproj means on this path: the built-in series
    // keep to about a millimetre within a degree of the meridian.
    double tolerance;

    const char* Ellipsoid() const { return datum == 186 ? "wgs84" : "clarke"; }
};

using GeoLoPair = std::pair<double, double>;

class GeoLoTest : public tSurveyDialogTest {
protected:
    void SetUp() override {
        tSurveyDialogTest::SetUp();
        NorthEast(false);
        WriteUserFile("Datums.INI", "[Datums]\nDatum49=Cape,EPSG:4222\nDatum186=WGS 1984,EPSG:4326\n");
    }

    void UseProject(const GeoLoProject& project) {
        m_project = project;
        coreSetJobDefault("Global", "Projection", std::to_string(project.projection).c_str());
        coreSetJobDefault("Global", "Datum", std::to_string(project.datum).c_str());
        coreSetJobDefault("Global", "Hemisphere", project.northern ? "1" : "0");
        coreSetJobDefault("Global", "PrimeMeridian", std::to_string(project.lo).c_str());
        projInitGlobalConstants();
    }

    // pyproj's answers to request lines ("tolo LO LAT LON", "togeo LO Y X")
    // on the project's ellipsoid and hemisphere.
    std::vector<GeoLoPair> Reference(const std::vector<std::string>& requests) const {
        const std::filesystem::path input = m_folder / "requests.txt";
        std::ofstream out(input);
        for (const std::string& request : requests)
            out << request << "\n";
        out.close();
        const std::string command = std::string("/usr/bin/python3 ") + TV_TEST_DATA_DIR + "/geo_lo_reference.py " +
                                    m_project.Ellipsoid() + " " + (m_project.northern ? "1" : "0") + " < " +
                                    input.string();
        std::vector<GeoLoPair> answers;
        FILE* pipe = popen(command.c_str(), "r");
        if (pipe == nullptr)
            return answers;
        GeoLoPair answer;
        while (std::fscanf(pipe, "%lf %lf", &answer.first, &answer.second) == 2)
            answers.push_back(answer);
        EXPECT_EQ(pclose(pipe), 0) << command;
        EXPECT_EQ(answers.size(), requests.size()) << command;
        return answers;
    }
    static std::string ToLoRequest(int lo, double latitude, double longitude) {
        std::ostringstream text;
        text.precision(17);
        text << "tolo " << lo << " " << latitude << " " << longitude;
        return text.str();
    }
    static std::string ToGeoRequest(int lo, double y, double x) {
        std::ostringstream text;
        text.precision(17);
        text << "togeo " << lo << " " << y << " " << x;
        return text.str();
    }

    // A text file's lines split at commas.
    static std::vector<std::vector<std::string>> ReadFields(const std::filesystem::path& path) {
        std::vector<std::vector<std::string>> lines;
        std::ifstream in(path);
        std::string text;
        while (std::getline(in, text)) {
            std::vector<std::string> fields;
            std::stringstream split(text);
            std::string field;
            while (std::getline(split, field, ','))
                fields.push_back(field);
            lines.push_back(fields);
        }
        return lines;
    }
    // The first report line holding text, or "".
    std::string LineWith(const std::string& text) const {
        for (const std::string& line : ReportLines())
            if (line.find(text) != std::string::npos)
                return line;
        return "";
    }

    GeoLoProject m_project{"none south", -1, 49, 0, 29, 0.002};
};

// The projects the differential tests run on: both paths, both hemispheres.
inline const GeoLoProject kGeoLoProjects[] = {
    {"built-in south", -1, 49, 0, 29, 0.002},
    {"built-in north", -1, 49, 1, -3, 0.002},
    {"layer south WGS 84", 0, 186, 0, 31, 0.001},
    {"layer north WGS 84", 0, 186, 1, 9, 0.001},
};
