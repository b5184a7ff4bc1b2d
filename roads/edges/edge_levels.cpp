// The edge levels of one chainage: the vertical alignment's level (layer
// 128) less the layerworks depth, carried out to the edges by the
// crossfalls, stored with the kerbs and the template's median points as the
// level layer's section, the template and kerbs in that layer's record, and
// one listing line.

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/defaults.h"
#include "database/points/site_display.h"
#include "database/road/kerb_group.h"
#include "database/road/road_layer_names.h"
#include "database/road/section_file.h"
#include "edges/edge_control.h"
#include "edges/edge_kerb_words.h"
#include "edges/edge_levels.h"
#include "output/output_wnd.h"
#include "shell/module_values.h"

namespace {

constexpr short kAlignmentLayer = 128;
// Serves as both a relative and an absolute tolerance when the two median levels are compared, so
// levels that differ by no more than rounding count as equal.
constexpr double kLevelTol = 1e-12;

EdgeMedianInserter& Inserter() {
    static EdgeMedianInserter inserter = nullptr;
    return inserter;
}

// Returned by reference so that edgeSetLevelListing can assign through it. Just the pointer is
// kept, so the window must outlive its use here or be replaced by null first.
COutputWnd*& Listing() {
    static COutputWnd* listing = nullptr;
    return listing;
}

void ListLine(const char* text) {
    if (COutputWnd* listing = Listing())
        listing->Add(text);
}

// The template's name as the listing's 4-character column shows it.
std::string TemplateLabel(int number) {
    // Stays empty for a template number of 0 or less, which leaves the column blank.
    char name[32] = "";
    if (number > 0)
        dbfGetTemplName(number, name);
    std::string label = name;
    // The cut comes before the blanks are trimmed: "ABCD" becomes "ABC~", while " ABCD" becomes "
    // AB~" and then "AB~". A name of three characters or fewer is not marked.
    if (label.size() > 3)
        label = label.substr(0, 3) + "~";
    const auto first = label.find_first_not_of(' ');
    if (first == std::string::npos)
        return "";
    const auto last = label.find_last_not_of(' ');
    return label.substr(first, last - first + 1);
}

// Resets the header fields and leaves the point array as it is; with a count of 0 the old points
// no longer belong to the section. StoreLevelsAt uses it before reading the alignment and again
// before building the levels in the same buffer.
void EmptySection(XSECTION& section, double chainage) {
    section.count = 0;
    section.capacity = kSectionCapacity;
    section.chainage = chainage;
}

}  // namespace

void edgeSetMedianInserter(EdgeMedianInserter inserter) {
    Inserter() = inserter;
}

EdgeMedianInserter edgeMedianInserter() {
    return Inserter();
}

void edgeSetLevelListing(COutputWnd* listing) {
    Listing() = listing;
}

COutputWnd* edgeLevelListing() {
    return Listing();
}

// The titles stand over the columns that StoreLevelsAt prints, with one layout for single and one
// for dual roads. A change to either format there needs the same change here.
void CEdgeControl::ListLevelsHeader(int dual) {
    char layer[32] = "";
    dbfRoadLayerName(layer, roadModules().edge.levelLayer, 0);
    char text[160];
    std::snprintf(text, sizeof text, "  Edge Levels         Stored in        : %s", layer);
    ListLine(text);
    std::snprintf(text, sizeof text, "  ===========         Depth below V.C. : %.3lf", roadModules().edge.layerWorkDepth);
    ListLine(text);
    ListLine("");
    ListLine(dual ? "                             Left                       Right"
                  : "                            Left                               Right");
    ListLine("");
    ListLine(dual ? "      Stn.  Tmpl    L.Sbp    Xfall    L.Mbp    R.Mbp    Xfall    R.Sbp"
                  : "      Stn.   Tmpl    Level   C.Way    Xfall   C.L.    Xfall   C.Way    Level");
    ListLine(dual ? "      ====  ====    =====    =====    =====    =====    =====    ====="
                  : "      ====   ====    =====   =====    =====   ====    =====   =====    =====");
    ListLine("");
}

// Returns 1 when the alignment has a level at the chainage and 0 when it has none; in the second
// case a section is still stored, with its levels reckoned from 0. Escape also gives 1, before
// anything is read or stored, so the result alone does not tell the two apart.
int CEdgeControl::StoreLevelsAt(EdgeLevelInput in) {
    EdgeValues& v = roadModules().edge;
    if (dbfCheckEscape(v.escape, 1))
        return 1;
    // The search works on this copy and may move it to a chainage of the road. The reads, stores
    // and listing below use the copy, so they agree with each other.
    double chainage = in.chainage;
    dbfFindChainage(chainage, 1);
    EmptySection(m_section, chainage);
    dbfGrabSect(chainage, kAlignmentLayer, &m_section);
    const std::string label = TemplateLabel(in.templateNumber);
    const double depth = v.layerWorkDepth;
    const int subtractKerbs = coreGetJobDefaultInt("KerbFiles", "SubtractKerbs", 1);
    // Kept apart because m_section is emptied and refilled below, after which its count no longer
    // tells how many alignment points there were.
    const int alignmentPoints = m_section.count;
    char line[200];
    bool found = false;

    if (in.dual) {
        // A missing point is told by the count, not by its level: a level
        // of 0 is a level, and one alignment serves both pivots.
        const double L = alignmentPoints >= 1 ? m_section.points[0].elevation - depth : 0.0;
        // With one alignment level of 100.000 and a depth of 0.150, L and R are both 99.850. With
        // no alignment point both are 0, and the depth is not taken off.
        const double R = alignmentPoints >= 2 ? m_section.points[1].elevation - depth : L;
        if (alignmentPoints >= 1)
            m_section.points[0].offset = -in.leftWidth;
        if (alignmentPoints >= 2)
            m_section.points[1].offset = in.rightWidth;
        // The alignment records the chainage's pivot offsets.
        dbfStoreSect(chainage, kAlignmentLayer, &m_section);
        found = alignmentPoints >= 1;

        // The buffer may be cleared only now: L and R have been taken from the alignment points,
        // and the changed pivot offsets have been stored.
        EmptySection(m_section, chainage);
        // Grades rise with increasing offset, so a point left of its pivot subtracts and one right
        // of it adds. With L = 99.850, a left grade of 2, 3.7 to the shoulder and 1.0 to the
        // median, LS is 99.850 - 0.074 = 99.776 and LM is 99.850 + 0.020 = 99.870.
        const double LS = L - in.leftPivotSbp * in.leftGrade / 100.0;
        const double LM = L + in.leftPivotMbp * in.leftGrade / 100.0;
        const double RM = R - in.rightPivotMbp * in.rightGrade / 100.0;
        const double RS = R + in.rightPivotSbp * in.rightGrade / 100.0;
        UI_LIST* kerbs = &m_kerbGroups;
        // Points go in from the left shoulder to the right one. The codes -100, -101, 101 and 100
        // mark the break points, and the kerb listing finds them again by these codes.
        dbfAddOffsetElevation(-(in.leftWidth + in.leftPivotSbp), LS, 0, -100, &m_section);
        dbfAddKerb(kerbs, in.leftShoulderKerb, -100, in.leftGrade, &m_section, subtractKerbs);
        dbfAddOffsetElevation(-(in.leftWidth - in.leftPivotMbp), LM, 0, -101, &m_section);
        dbfAddKerb(kerbs, in.leftMedianKerb, -101, in.leftGrade, &m_section, subtractKerbs);
        // The lower median's points are built from the higher break point.
        const bool rightNotLower = RM + kLevelTol * std::fabs(RM) + kLevelTol >= LM;
        TEMPDET* first = &m_template.ranges[rightNotLower ? kLowerMedianRange : kUpperMedianRange];
        TEMPDET* second = &m_template.ranges[rightNotLower ? kUpperMedianRange : kLowerMedianRange];
        const EdgeMedianInserter insert = Inserter();
        // The count is the position of the last point so far, so this insertion has to come before
        // the right median point is added.
        if (insert)
            insert(first, m_section.count, &m_template, &m_section, 1);
        dbfAddOffsetElevation(in.rightWidth - in.rightPivotMbp, RM, 0, 101, &m_section);
        // The returned value is used as the 1-based position in front of which the right median's
        // points go; at 0 or less that insertion is skipped.
        const int k = dbfAddKerb(kerbs, in.rightMedianKerb, 101, in.rightGrade, &m_section, subtractKerbs);
        dbfAddOffsetElevation(in.rightWidth + in.rightPivotSbp, RS, 0, 100, &m_section);
        if (insert && k > 0)
            insert(second, k, &m_template, &m_section, -1);
        dbfAddKerb(kerbs, in.rightShoulderKerb, 100, in.rightGrade, &m_section, subtractKerbs);
        // Subtracting the left grade from 0 turns the slope back into the sheet's "% Left", so a
        // grade of 2 lists as -2.000. Adding 0.0 to the right grade turns a negative zero into a
        // plain one.
        std::snprintf(line, sizeof line, "  %9.3lf  %-4s %8.3lf %8.3lf %7.3lf %8.3lf %7.3lf %8.3lf", chainage,
                      label.c_str(), LS, 0.0 - in.leftGrade, LM, RM, in.rightGrade + 0.0, RS);
    } else {
        const double C = alignmentPoints >= 1 ? m_section.points[0].elevation - depth : 0.0;
        found = alignmentPoints >= 1;
        EmptySection(m_section, chainage);
        // With C = 99.850, a left grade of 2, a right grade of -2 and widths of 3.7, both edges
        // come to 99.776. Unlike the dual branch, this one does not write to the alignment layer.
        const double LE = C - in.leftGrade * in.leftWidth / 100.0;
        const double RE = C + in.rightGrade * in.rightWidth / 100.0;
        UI_LIST* kerbs = &m_kerbGroups;
        dbfAddOffsetElevation(-in.leftWidth, LE, 0, -100, &m_section);
        dbfAddKerb(kerbs, in.leftShoulderKerb, -100, in.leftGrade, &m_section, subtractKerbs);
        dbfAddOffsetElevation(0.0, C, 0, 0, &m_section);
        dbfAddOffsetElevation(in.rightWidth, RE, 0, 100, &m_section);
        dbfAddKerb(kerbs, in.rightShoulderKerb, 100, in.rightGrade, &m_section, subtractKerbs);
        std::snprintf(line, sizeof line, "  %9.3lf  %-4s %8.3lf %7.3lf %7.3lf %8.3lf %7.3lf %7.3lf %8.3lf", chainage,
                      label.c_str(), LE, in.leftWidth, 0.0 - in.leftGrade, C, in.rightGrade + 0.0, in.rightWidth, RE);
    }
    // Replaces just the text of the line; the section and its record are stored all the same.
    if (!in.covered)
        std::snprintf(line, sizeof line, "  %9.3lf  No Vertical Alignment level found", chainage);
    m_text = line;

    dbfStoreSect(chainage, v.levelLayer, &m_section);
    ListLine(line);

    // Read after the section is stored, then changed and written back, so the record's other
    // fields keep their values. The template number and the kerbs are narrowed to signed 16 bits
    // and must fit that range.
    LAYBASE record{};
    if (dbfGrabLayer(chainage, v.levelLayer, &record)) {
        record.areaIndicator = 0;
        record.templateNumber = static_cast<std::int16_t>(in.templateNumber);
        record.batterFlag = 0;
        edgePutKerbWord(record, kLeftShoulderKerbWord, in.leftShoulderKerb);
        edgePutKerbWord(record, kLeftMedianKerbWord, in.leftMedianKerb);
        edgePutKerbWord(record, kRightShoulderKerbWord, in.rightShoulderKerb);
        edgePutKerbWord(record, kRightMedianKerbWord, in.rightMedianKerb);
        dbfStoreLayer(chainage, v.levelLayer, &record);
    }
    return found ? 1 : 0;
}
