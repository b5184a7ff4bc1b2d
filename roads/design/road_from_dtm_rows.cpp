/*
 * Counts, reads, deletes and appends the alignment rows of the design file for the control-points
 * run. Reading goes through the shared section reader, while new rows are added at the end, so the
 * last row is the one a continued run starts from. Nothing here saves the file; the points hook
 * does that when it ends.
 */
#include "design/road_from_dtm_rows.h"

#include <cstdio>
#include <string>

#include "core/ini_list.h"
#include "horizontal/design_rows.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"
#include "shell/design_section.h"

namespace {

// What the section reader may take: more rows than any alignment sheet holds.
constexpr int kRowLimit = 1 << 20;

}  // namespace

int roadFromDTMRowCount(INI_LIST& file) {
    const int rows = roadReadDesignSection(&file, kAlignmentSection, kRowLimit, [](int, const char*) {});
    return rows < 0 ? 0 : rows;
}

bool roadFromDTMOverwriteAsked(INI_LIST& file, CWnd* parent) {
    const int rows = roadFromDTMRowCount(file);
    if (rows == 0)
        return true;
    // A single row is kept without a question, and the caller goes on from it.
    if (rows < 2)
        return false;
    if (MessageBox(parent ? parent->GetSafeHwnd() : nullptr,
                   "Existing Horizontal alignment found. Would you like to overwrite?", "Overwrite Alignemnt",
                   MB_YESNO | MB_ICONQUESTION) != IDYES)
        return false;
    file.DeleteSection(kAlignmentSection);
    return true;
}

bool roadFromDTMLastRow(INI_LIST& file, HorPIRow& row) {
    std::string last;
    // Each row overwrites the one before, which leaves the last.
    const int rows = roadReadDesignSection(&file, kAlignmentSection, kRowLimit,
                                           [&](int, const char* text) { last = text; });
    if (rows <= 0)
        return false;
    row = roadParsePILine(last.c_str());
    return true;
}

void roadFromDTMAppendRow(INI_LIST& file, const char* name, double radius, const PlanPoint& at, int number) {
    char text[261];
    // A PI at Y 1000, X 2000 with radius 250 and number 1 gives
    // PI2,250.000,0.000,0.000,1000.000,2000.000,1,0.000.
    std::snprintf(text, sizeof text, "%s,%.3f,%.3f,%.3f,%.3f,%.3f,%d,%.3f", name, radius, 0.0, 0.0, at.y,
                  at.x, number, 0.0);
    file.AppendNoKey(kAlignmentSection, text);
}

void roadFromDTMAppendPI(INI_LIST& file, int nameNumber, double radius, const PlanPoint& at, int number) {
    char name[24];
    std::snprintf(name, sizeof name, "PI%d", nameNumber);
    roadFromDTMAppendRow(file, name, radius, at, number);
}
