/*
 * Passes listing lines to the road state's report window, looked up anew for each line; titles and
 * blank lines go through the same null check.
 */
#include "intersections/intersection_report.h"

#include "output/output_wnd.h"
#include "shell/road_state.h"

void IntersectionReportLine(const std::string& line) {
    if (COutputWnd* output = roadState().output)
        output->Add(line.c_str());
}

void IntersectionReportNewLine() {
    IntersectionReportLine("");
}

void IntersectionReportTitle(const std::string& title) {
    IntersectionReportLine("  " + title);
    IntersectionReportLine("  " + std::string(title.size(), '='));
    IntersectionReportNewLine();
}
