// A saved side whose first VPI lies before the horizontal alignment's start,
// or whose last lies past its end: the offer to carry the alignment's first
// (last) element, its start (end) PI and the centre-line string out to it.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/road/road_opening.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "shell/design_section.h"
#include "shell/road_state.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_geometry.h"
#include "vertical/vertical_rows.h"

namespace {

// Compares the chainages of a side's first and last saved VPIs with the ends of the horizontal
// elements and, where a VPI lies outside, asks whether to extend. A yes moves the end point
// outwards on the bearing from its neighbour and gives the new position to the element line, the
// PI line and the centre-line vertex. UpdateHorizontalEnds keeps the road open around this work.
// The design file is saved after each accepted end, the string once after both.
constexpr const char* kElements = "HorizontalElements";
constexpr const char* kPIs = "HorizontalAlignment";
constexpr const char* kCentreLine = "M_STRING";

// The section's row lines, in order, each with its list line.
struct SectionRows {
    // The pointers lead into the design file's own list, so assigning to a line changes the file
    // in memory. They must not be kept across a fresh reading of the file.
    std::vector<INI_LINE*> lines;
};

SectionRows RowsOf(INI_LIST& file, const char* section) {
    SectionRows rows;
    int header = 0, last = 0;
    // A section that is not found gives no rows, which callers test for before using front or
    // back.
    if (!file.GetSectionLimits(section, &header, &last))
        return rows;
    UI_ELEMENT* line = file.Get(header);
    for (int index = header + 1; index <= last; ++index) {
        line = line->Next();
        auto* row = static_cast<INI_LINE*>(line);
        const std::string whole = row->Text();
        const char* text = whole.c_str();
        while (*text == ' ' || *text == '\t')
            ++text;
        if (*text == '\0')
            continue;
        // A new section heading ends the rows even if the limits reach further; blank lines before
        // it are passed over.
        if (*text == '[')
            break;
        rows.lines.push_back(row);
    }
    return rows;
}

// Fields count from 1, and 0.0 is handed over as the default.
double Field(INI_LINE* line, int field) {
    return coreGetFieldDouble(line->Text().c_str(), 0.0, field, ',');
}

std::string TextField(INI_LINE* line, int field) {
    char text[256];
    coreGetField(line->Text().c_str(), "", text, sizeof text, field, ',');
    return text;
}

bool Asked(const char* text) {
    return MessageBox(roadFrameWindow(), text, "Update Horizontal Alignment", MB_YESNO | MB_ICONQUESTION) ==
           IDYES;
}

// The element line with a new chainage and start point, its other fields
// as they were.
std::string ElementLine(INI_LINE* line, double chainage, double y, double x) {
    // Fields 4 and 5 are Y and X, in that order, as the callers read them. The numbers are printed
    // again with fixed decimals, and 's' is the default for the type.
    const char type = coreGetFieldChar(line->Text().c_str(), 's', 1, ',');
    char text[256];
    std::snprintf(text, sizeof text, "%c,%.3f,%.3f,%.3f,%.3f,%.4f,%d", type, chainage, Field(line, 3), y, x,
                  Field(line, 6), static_cast<int>(Field(line, 7)));
    return text;
}

// A PI line (name, radius, in, out, Y, X, number, offset) with field 2 and
// the point replaced, the rest kept as written.
std::string PILine(INI_LINE* line, double second, double y, double x) {
    char text[512];
    // The kept fields are copied as text, so their decimals do not change; only field 2 and the
    // point are printed anew.
    std::snprintf(text, sizeof text, "%s,%.3f,%s,%s,%.6f,%.6f,%s,%s", TextField(line, 1).c_str(), second,
                  TextField(line, 3).c_str(), TextField(line, 4).c_str(), y, x, TextField(line, 7).c_str(),
                  TextField(line, 8).c_str());
    return text;
}

// The centre-line string's vertices, read and written back when changed.
class CentreLine {
public:
    CentreLine() {
        STR_HEADER header{};
        // Position 0 means there is no string to work on: the list stays empty and WriteBack does
        // nothing.
        m_position = dbfGetStringHeader(kCentreLine, &header, nullptr);
        if (m_position != 0)
            dbfGetStringData(m_position, &m_vertices, 0, 0, nullptr);
    }
    CVertexEle* First() const { return static_cast<CVertexEle*>(m_vertices.First()); }
    CVertexEle* Last() const { return static_cast<CVertexEle*>(m_vertices.Last()); }
    void Changed() { m_changed = true; }
    // Vertices are moved but never added or removed here, so the data goes back to the position it
    // was read from.
    void WriteBack() {
        if (m_changed && m_position != 0)
            dbfAddStringData(m_position, &m_vertices, 0, nullptr);
    }

private:
    std::uint32_t m_position = 0;
    UI_LIST m_vertices{dbfStringCompareFunc};
    bool m_changed = false;
};

void MoveVertex(CVertexEle* vertex, double chainage, double y, double x) {
    // There is no vertex when the string is missing or empty; the element and PI lines are still
    // updated.
    if (!vertex)
        return;
    vertex->m_chainage = chainage;
    vertex->m_x = x;
    vertex->m_y = y;
}

}  // namespace

void CVerticalAlignment::UpdateHorizontalEnds(bool sideHasRows, int side) {
    // Side 1 is passed over when it has no rows of its own.
    if ((side == 1 && !sideHasRows) || !DesignFile())
        return;
    // Opened first: an opening may bring the design file up to date, which
    // reads it afresh and lets go of its lines.
    if (!dbfRoadOpen())
        return;
    Ends(side);
    dbfRoadClose();
}

// Needs the road open and a design file present, and takes the file only now, after the opening.
// Two elements are the least it can work with, because the direction at an end comes from the
// neighbouring element.
void CVerticalAlignment::Ends(int side) {
    INI_LIST& file = *DesignFile();
    const SectionRows vpis = RowsOf(file, side == 1 ? kRightAlignmentSection : kLeftAlignmentSection);
    const SectionRows elements = RowsOf(file, kElements);
    if (vpis.lines.empty() || elements.lines.size() < 2)
        return;
    const double s = Field(vpis.lines.front(), 1);
    const double e = Field(vpis.lines.back(), 1);
    const double S = Field(elements.lines.front(), 2);
    const double E = Field(elements.lines.back(), 2);
    // Only a VPI outside the alignment by more than the tolerance counts: a start at 980 against
    // 1000 is out by 20, while one at 1010 is left alone. The alignment is therefore extended
    // here, never shortened.
    const bool startOut = S - verticalTolerance(s) > s;
    const bool endOut = E + verticalTolerance(e) < e;
    if (!startOut && !endOut)
        return;

    const SectionRows pis = RowsOf(file, kPIs);
    CentreLine string;
    char question[256];
    if (startOut) {
        std::snprintf(question, sizeof question,
                      "The position of your %s start VPI has moved by %.3f m,\n would you like to update the "
                      "Horizontal alignment?",
                      side == 1 ? "RHS" : "LHS", s - S);
        if (Asked(question)) {
            INI_LINE* first = elements.lines.front();
            INI_LINE* second = elements.lines[1];
            double distance = 0.0, bearing = 0.0;
            // Joined from the second element's point to the first's, so the bearing points away
            // from the alignment. Swapping the two would carry the start inwards.
            coreSurvJoin(Field(second, 4), Field(second, 5), Field(first, 4), Field(first, 5), distance, bearing);
            double y = 0.0, x = 0.0;
            // The distance is the gap in chainage: 1000 - 980 moves the start 20 along that
            // bearing.
            coreSurvPolar(Field(first, 4), Field(first, 5), bearing, S - s, y, x);
            // The old point must have been read by now, since assigning the line replaces the
            // fields it came from.
            first->Assign(ElementLine(first, s, y, x));
            MoveVertex(string.First(), s, y, x);
            string.Changed();
            // The start PI takes the new chainage in its second field; the end PI below gets 0.0
            // there.
            if (!pis.lines.empty())
                pis.lines.front()->Assign(PILine(pis.lines.front(), s, y, x));
            file.SetModified(TRUE);
            // Saved before the second question, so the new start is kept whatever is answered
            // about the end.
            file.Save();
        }
    }
    if (endOut) {
        std::snprintf(question, sizeof question,
                      "The position of your end VPI has moved by %.3f m,\n would you like to update the "
                      "Horizontal alignment?",
                      e - E);
        if (Asked(question)) {
            INI_LINE* last = elements.lines.back();
            INI_LINE* previous = elements.lines[elements.lines.size() - 2];
            double distance = 0.0, bearing = 0.0;
            // Here the join runs from the last but one to the last, again outwards. With just two
            // elements the first may have moved already, but it moved along the same line, so the
            // bearing still holds.
            coreSurvJoin(Field(previous, 4), Field(previous, 5), Field(last, 4), Field(last, 5), distance, bearing);
            double y = 0.0, x = 0.0;
            coreSurvPolar(Field(last, 4), Field(last, 5), bearing, e - E, y, x);
            last->Assign(ElementLine(last, e, y, x));
            MoveVertex(string.Last(), e, y, x);
            string.Changed();
            if (!pis.lines.empty())
                pis.lines.back()->Assign(PILine(pis.lines.back(), 0.0, y, x));
            file.SetModified(TRUE);
            file.Save();
        }
    }
    // One write covers both ends, and none takes place if both offers were declined.
    string.WriteBack();
}
