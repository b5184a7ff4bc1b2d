#include "survey/entry/point_report.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/survey_coord.h"
#include "output/output_wnd.h"
#include "survey/entry/point_command_params.h"
#include "survey/entry/survey_state.h"
#include "survey/entry/survey_tolerance.h"
#include "survey/entry/survey_work.h"

namespace {

bool NorthEast() {
    CCadWindow* cad = surveyState().cad;
    return cad != nullptr && cad->gsIsNorthEast() != 0;
}

void AddReportLine(const char* text) {
    if (COutputWnd* output = surveyState().output)
        output->Add(text);
}

}  // namespace

void surveyOpenPointReport(const char* title, std::initializer_list<const char*> headings) {
    COutputWnd* output = surveyState().output;
    if (output == nullptr)
        return;
    // What the print manager answers does not stop the report.
    output->Setup(TRUE);
    const std::string text = title != nullptr ? title : "";
    output->Add(("  " + text).c_str());
    output->Add(("  " + std::string(text.size(), '=')).c_str());
    output->NewLine();
    for (const char* heading : headings)
        output->Add(heading);
}

void surveyShowScanStatus(const char* text) {
    dbfDispStatus(text, 4);
}

void surveyClosePointReport() {
    AddReportLine("");
    dbfDispStatus(nullptr, 5);
}

void surveyReportOrder(const SURVCOORD& rec, double& first, double& second) {
    const bool northEast = NorthEast();
    first = northEast ? rec.x : rec.y;
    second = northEast ? rec.y : rec.x;
}

void surveyReportAxisLetters(char& first, char& second) {
    const char* letters = surveyPointParams().axisLetters;
    const bool northEast = NorthEast();
    // A label's empty field gives no letter; a blank keeps the heading whole.
    const auto shown = [](char letter) { return letter != '\0' ? letter : ' '; };
    first = shown(northEast ? letters[1] : letters[0]);
    second = shown(northEast ? letters[0] : letters[1]);
}

void surveyReportPoint(const SURVCOORD& rec) {
    double first = 0, second = 0;
    surveyReportOrder(rec, first, second);
    char* line = surveyWork().reportLine;
    if (surveyIsZero(rec.z))
        std::snprintf(line, kSurveyLineSize, "  %-16s  %11.3lf %13.3lf       .     %d", rec.name, first,
                      second, static_cast<int>(rec.surface));
    else
        std::snprintf(line, kSurveyLineSize, "  %-16s  %11.3lf %13.3lf  %9.3lf  %d", rec.name, first, second,
                      rec.z, static_cast<int>(rec.surface));
    AddReportLine(line);
}
