#pragma once
// An error figure's world: known stations and the station to fix stored,
// the book loaded from its lines, and the lines made from a geometry.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/survey_functions.h"
#include "field_book_fixture.h"
#include "survey/fieldbooks/error_figure_book.h"

class ErrorFigureTest : public FieldBookTest {
protected:
    void TearDown() override {
        if (CSpreadFrame* sheet = surveyErrorFigureBook().Window()) {
            sheet->Modified(0);
            sheet->DestroyWindow();
        }
        FieldBookTest::TearDown();
    }
    void LoadFigure(const std::vector<std::string>& lines) {
        std::string text;
        for (const std::string& line : lines)
            text += line + "\n";
        uiQueueAnswer(IDOK, WriteBook("figure.dat", text));
        surveyLoadErrorFigure();
        ASSERT_TRUE(surveyErrorFigureBook().Loaded());
        uiClearAnswers();
    }
    struct Spot {
        double y, x;
    };
    // The bearing from one place to another, radians.
    static double Bearing(Spot from, Spot to) {
        double distance = 0, bearing = 0;
        coreSurvJoin(from.y, from.x, to.y, to.x, distance, bearing);
        return bearing;
    }
    static double Distance(Spot from, Spot to) { return std::hypot(to.y - from.y, to.x - from.x); }
    // A direction booked to whole seconds.
    static std::string Direction(const char* from, const char* to, double radians) {
        radians = std::fmod(std::fmod(radians, 2 * M_PI) + 2 * M_PI, 2 * M_PI);
        char line[96];
        std::snprintf(line, sizeof line, "%%,%s,%s,%.4f", from, to, coreRadDms(radians, 1));
        return line;
    }
    static std::string Length(const char* from, const char* to, double metres) {
        char line[96];
        std::snprintf(line, sizeof line, "*,%s,%s,%.3f", from, to, metres);
        return line;
    }
    static constexpr double kSecond = M_PI / 180.0 / 3600.0;
};
