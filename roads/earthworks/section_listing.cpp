/*
 * Turns one section's result into text: a fixed-width block for the report window, and a heading
 * and a line of comma-separated values for a file. The block goes out line by line, and between
 * its parts the Escape flag is looked at, so that a long run can be stopped inside a section. With
 * a null report the lines are still formatted and Escape is still looked at, but nothing is added.
 */
#include "earthworks/section_listing.h"

#include <cstdio>

#include "database/points/site_display.h"
#include "output/output_wnd.h"

namespace {

template <typename... Args>
void ListLine(COutputWnd* report, const char* format, Args... args) {
    // snprintf cuts a line at 399 characters instead of running past the buffer.
    char text[400];
    std::snprintf(text, sizeof text, format, args...);
    if (report != nullptr)
        report->Add(text);
}

const char* BankKind(int kind) {
    return kind == kBankCut ? "Cut" : "Fil";
}

}  // namespace

bool roadListSection(COutputWnd* report, double chainage, const SectionResult& r, const char* templates,
                     int& escape) {
    const std::string dashes(69, '-');
    const std::string equals(69, '=');
    ListLine(report, "  SECTION  %.3lf", chainage);
    ListLine(report, "");
    ListLine(report, "  %s", dashes.c_str());
    if (dbfCheckEscape(escape, 1))
        return false;
    ListLine(report, "                       Left     Right                     Cut      Fill");
    ListLine(report, "  Prick Offsets   %9.3lf %9.3lf      Areas     %9.3lf %9.3lf", r.leftPrick.x, r.rightPrick.x,
             r.cutArea, r.fillArea);
    ListLine(report, "  Prick Elevat.   %9.3lf %9.3lf      Strip len.%9.3lf %9.3lf", r.leftPrick.y, r.rightPrick.y,
             r.cutStrip, r.fillStrip);
    if (dbfCheckEscape(escape, 1))
        return false;
    ListLine(report, "  Bank Length     %9.3lf %9.3lf", r.leftBankLength, r.rightBankLength);
    char slopes[400];
    std::snprintf(slopes, sizeof slopes, "  Bank Slopes [1:]  %-3s %5.1lf   %-3s %5.1lf", BankKind(r.leftBankKind),
                  r.leftBankSlope, BankKind(r.rightBankKind), r.rightBankSlope);
    // The names are appended outside the fixed buffer, so a long template list is not cut.
    std::string line = slopes;
    if (templates != nullptr)
        line += std::string("    Template(s): ") + templates;
    if (report != nullptr)
        report->Add(line.c_str());
    if (dbfCheckEscape(escape, 1))
        return false;
    ListLine(report, "");
    ListLine(report, "  %s", equals.c_str());
    ListLine(report, "");
    return true;
}

std::string roadSectionCsvHeader() {
    // The right bank columns stand after the areas, not beside the left ones; roadSectionCsvLine
    // must pass its values in this same order.
    return "Chainage,LCutBnkLen,LFilBnkLen,CutArea,Fillarea,RCutBnkLen,RFilBnkLen,CutStripLen,FilStripLen";
}

std::string roadSectionCsvLine(double chainage, const SectionResult& r) {
    // Whatever is not kBankCut counts as fill. A left fill bank of 4.2 gives 0.000,4.200 in the
    // two left columns.
    const bool leftCut = r.leftBankKind == kBankCut;
    const bool rightCut = r.rightBankKind == kBankCut;
    char text[400];
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", chainage,
                  leftCut ? r.leftBankLength : 0.0, leftCut ? 0.0 : r.leftBankLength, r.cutArea, r.fillArea,
                  rightCut ? r.rightBankLength : 0.0, rightCut ? 0.0 : r.rightBankLength, r.cutStrip, r.fillStrip);
    return text;
}
