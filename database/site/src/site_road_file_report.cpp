/*
 * Builds one message and hands it to the report window if dbfReportWindow gives one, else to
 * ErrorMessage.
 */
#include "site_road_file_report.h"

#include "core/messages.h"
#include "database/points/database_app.h"
#include "output/output_wnd.h"

void dbfReportUnopenedRoadFile(const std::string& path) {
    const std::string text = "Error opening :- " + path;
    if (COutputWnd* report = dbfReportWindow())
        report->Add(text.c_str());
    else
        ErrorMessage(text.c_str());
}
