/*
 * Turns one road template into a text listing, and separately checks that its cut and fill
 * conditions leave no gap in height. The listing writes nothing itself: each finished line goes to
 * a callback, and a second callback is polled between rows to see whether the user wants to stop.
 * Both entry points read the record's lists through one helper that clips a range to its table, so
 * a bad range reads as empty instead of running past the end. A stop travels upward as false from
 * the row loops through the group heading code to the caller.
 */
#include "templates/template_listing.h"

#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/file_names.h"

namespace {

// Declared apart from the definition to carry the format attribute, which lets the compiler check
// the arguments of each call against its format string.
std::string Line(const char* format, ...) __attribute__((format(printf, 1, 2)));
std::string Line(const char* format, ...) {
    char text[512];
    va_list arguments;
    va_start(arguments, format);
    // Text beyond 511 characters is cut off, and the result is still terminated.
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    return text;
}

// Code 0 means no identifier and lists as blank, not as "0".
std::string Identifier(int code) {
    return code != 0 ? std::to_string(code) : std::string();
}

struct HeightList {
    TemplateRange range;
    const char* name;
};
// The order decides which list is reported when several have gaps, since the check stops at the
// first.
constexpr HeightList kHeightLists[] = {
    {kLeftCutRange, "Left Cut"},
    {kLeftFillRange, "Left Fill"},
    {kRightCutRange, "Right Cut"},
    {kRightFillRange, "Right Fill"},
};

// The rows of a range that lie inside the table.
int RowsOf(const TEMPLATE& tpl, TemplateRange range, int& first) {
    const TEMPDET& r = tpl.ranges[range];
    // A start outside the table or a count of zero or less makes the list empty; first is still
    // set, so callers have a defined value.
    if (r.first < 0 || r.first >= kTemplateTableSize || r.count <= 0) {
        first = 0;
        return 0;
    }
    first = r.first;
    // Compares with the room left instead of adding first and count, which could overflow. In a
    // table of 100, first 95 with count 10 gives 5 rows.
    return r.count < kTemplateTableSize - r.first ? r.count : kTemplateTableSize - r.first;
}

// Holds references to the record and both callbacks, so all three must outlive it. Its list
// methods return false once the listing has been stopped.
class Listing {
public:
    Listing(const TEMPLATE& tpl, const std::function<void(const std::string&)>& line, const std::function<bool()>& escaped)
        : m_tpl(tpl), m_line(line), m_escaped(escaped) {}

    void Put(const std::string& text) { m_line(text); }
    // true once Escape was pressed; the listing then ends with an empty line.
    bool Stopped() {
        // The stop is latched: after the first true the callback is not asked again, and the
        // closing empty line goes out once however many callers test this.
        if (!m_stopped && m_escaped()) {
            m_stopped = true;
            m_line("");
        }
        return m_stopped;
    }

    bool Points(TemplateRange range) {
        int first = 0;
        const int rows = RowsOf(m_tpl, range, first);
        if (rows == 0) {
            Put("           Not Present");
            return !Stopped();
        }
        Put("           H.Dist    V.Dist   Comment");
        for (int i = 0; i < rows; ++i) {
            const TEMPLATE_POINT& p = m_tpl.points[first + i];
            Put(Line("          %7.3lf   %7.3lf   %s", p.horizontal, p.vertical, Identifier(p.code).c_str()));
            if (Stopped())
                return false;
        }
        return true;
    }

    bool Additions(TemplateRange range) {
        int first = 0;
        const int rows = RowsOf(m_tpl, range, first);
        if (rows == 0) {
            Put("           Not Present");
            return !Stopped();
        }
        Put("           H.Dist    V.Dist  Slope      Hgt Range    Min/Max.Off    Offset Type    From SBP   Comment");
        for (int i = 0; i < rows; ++i) {
            const TEMPLATE_ADDITION& a = m_tpl.additions[first + i];
            const std::string id = Identifier(a.code);
            // A row with both heights zero has no height range, so only its distances and
            // identifier are listed, with blanks in between. Otherwise the sign of limitOffset
            // also answers From SBP: -2.5 lists as -2.500 with Yes, 2.5 as 2.500 with No.
            if (std::fabs(a.minHeight) < 1e-12 && std::fabs(a.maxHeight) < 1e-12)
                Put(Line("          %7.3lf   %7.3lf                                                                   %s",
                         a.horizontal, a.vertical, id.c_str()));
            else
                Put(Line("          %7.3lf   %7.3lf%7.3lf   %5.1lf - %5.1lf    %7.3lf           %s           %s      %s",
                         a.horizontal, a.vertical, a.slope, a.minHeight, a.maxHeight, a.limitOffset,
                         a.limitKind != 0 ? "Max" : "Min", a.limitOffset < -1e-12 ? "Yes" : "No", id.c_str()));
            if (Stopped())
                return false;
        }
        return true;
    }

    bool Layers(TemplateRange range) {
        int first = 0;
        const int rows = RowsOf(m_tpl, range, first);
        if (rows == 0) {
            Put("           Not Present");
            return !Stopped();
        }
        Put("          L.Shift  L.Plc  R.Plc  R.Shift  Depth  Description");
        for (int i = 0; i < rows; ++i) {
            const TEMPLATE_LAYER& l = m_tpl.layers[first + i];
            // One byte longer than the field and zeroed, because strncpy adds no terminator when
            // the description fills its whole length.
            char description[kTemplateLayerDescriptionLength + 1] = {};
            std::strncpy(description, l.description, kTemplateLayerDescriptionLength);
            Put(Line("          %6.3lf   %4d   %4d   %6.3lf   %5.3lf  %s", l.leftShift, l.leftCode, l.rightCode,
                     l.rightShift, l.depth, description));
            if (Stopped())
                return false;
        }
        return true;
    }

    // A group of a left and a right list under its heading.
    template <typename Rows>
    bool Sides(const char* heading, TemplateRange left, TemplateRange right, Rows rows, bool withRight = true) {
        Put(heading);
        Put("     Left Side");
        // rows is a pointer to one of the list methods above, so one routine serves points,
        // additions and layers.
        if (!(this->*rows)(left))
            return false;
        if (withRight) {
            Put("     Right Side");
            if (!(this->*rows)(right))
                return false;
        }
        Put("");
        return !Stopped();
    }

private:
    const TEMPLATE& m_tpl;
    const std::function<void(const std::string&)>& m_line;
    const std::function<bool()>& m_escaped;
    bool m_stopped = false;
};

}  // namespace

// Returns 1 with an empty message when each list in use covers the heights from 0 to
// kNoAdditionMaxHeight without a break, else 0 with the first gap described. Rows are taken in
// table order and not sorted, so they must already ascend.
int roadTemplateRangesComplete(const TEMPLATE& tpl, std::string& message) {
    for (const HeightList& list : kHeightLists) {
        int first = 0;
        const int rows = RowsOf(tpl, list.range, first);
        // An empty list counts as complete.
        if (rows == 0)
            continue;
        double expected = 0.0;
        for (int i = 0; i < rows; ++i) {
            const TEMPLATE_ADDITION& a = tpl.additions[first + i];
            // Rows without an upper height set no condition and do not move the expected start.
            if (std::fabs(a.maxHeight) <= 1e-12)
                continue;
            // Each row must begin where the previous one ended, within a rounding tolerance that
            // grows with height. Rows 0 to 3 and 5 to 8 in the left cut list give "Missing 3.0 to
            // 5.0 m condition in Left Cut".
            if (std::fabs(a.minHeight - expected) > 1e-12 * expected + 1e-12) {
                message = Line("Missing %.1f to %.1f m condition in %s", expected, a.minHeight, list.name);
                return 0;
            }
            expected = a.maxHeight;
        }
        // Compared exactly, so the last row must hold the constant itself. A list whose rows were
        // all skipped arrives here with 0 and is reported as missing from 0.0.
        if (expected != kNoAdditionMaxHeight) {
            message = Line("Missing %.1f to %.1f m condition in %s", expected, kNoAdditionMaxHeight, list.name);
            return 0;
        }
    }
    message.clear();
    return 1;
}

// Returns true when the listing ran to its end, false when it was stopped; lines already passed to
// the callback stay out.
bool roadListTemplateLines(const TEMPLATE& tpl, const char* fileName, const std::function<void(const std::string&)>& line,
                           const std::function<bool()>& escaped) {
    Listing out(tpl, line, escaped);
    // A local writable copy for the abbreviation to work on; a null file name becomes an empty
    // one.
    char name[1024] = {};
    std::snprintf(name, sizeof name, "%s", fileName != nullptr ? fileName : "");
    coreAbbreviateFileName(name, 90, 1);
    out.Put(Line("  %s", name));
    out.Put("");
    // Every type other than dual is listed as single.
    const bool dual = tpl.type == kTemplateDual;
    if (!dual) {
        out.Put("  Single Carriageway");
        out.Put("  ==================");
        out.Put("");
        out.Put("  Carriageway Details :-");
        out.Put("     Left Carriageway");
        out.Put(Line("          CL to Shoulder      : %6.3lf", tpl.leftCentreWidth));
        out.Put(Line("          Crossfall [%%]       : %6.3lf", tpl.leftCrossfall));
        out.Put(Line("          Test Offset         : %6.3lf", tpl.leftTestOffset));
        out.Put("     Right Carriageway");
        out.Put(Line("          CL to Shoulder      : %6.3lf", tpl.rightCentreWidth));
        out.Put(Line("          Crossfall [%%]       : %6.3lf", tpl.rightCrossfall));
        out.Put(Line("          Test Offset         : %6.3lf", tpl.rightTestOffset));
        out.Put("");
    } else {
        out.Put("  Dual Carriageway");
        out.Put("  ================");
        out.Put("");
        out.Put("  Carriageway Details :-");
        out.Put("     Left Carriageway");
        // The same centre width field is labelled up to the shoulder in a single carriageway, but
        // up to the pivot point here.
        out.Put(Line("          CL to Pivot Point   : %6.3lf", tpl.leftCentreWidth));
        out.Put(Line("          Pivot to Shoulder   : %6.3lf", tpl.leftPivotToShoulder));
        out.Put(Line("          Pivot to Median     : %6.3lf", tpl.leftPivotToMedian));
        out.Put(Line("          Crossfall [%%]       : %6.3lf", tpl.leftCrossfall));
        out.Put(Line("          Test Offset         : %6.3lf", tpl.leftTestOffset));
        out.Put("     Right Carriageway");
        out.Put(Line("          CL to Pivot Point   : %6.3lf", tpl.rightCentreWidth));
        out.Put(Line("          Pivot to Shoulder   : %6.3lf", tpl.rightPivotToShoulder));
        out.Put(Line("          Pivot to Median     : %6.3lf", tpl.rightPivotToMedian));
        out.Put(Line("          Crossfall [%%]       : %6.3lf", tpl.rightCrossfall));
        out.Put(Line("          Test Offset         : %6.3lf", tpl.rightTestOffset));
        out.Put("");
        if (out.Stopped())
            return false;
        out.Put("  Median Details :-");
        out.Put("     Upper Median");
        if (!out.Points(kUpperMedianRange))
            return false;
        out.Put("     Lower Median");
        if (!out.Points(kLowerMedianRange))
            return false;
        out.Put("");
    }
    if (out.Stopped())
        return false;
    // The || chain ends at the first group that was stopped, so no later heading appears. Passing
    // dual for the layers leaves out the right side in a single carriageway, while the other
    // groups list both sides in either mode.
    if (!out.Sides("  Compulsory Details :-", kLeftCompulsoryRange, kRightCompulsoryRange, &Listing::Points) ||
        !out.Sides("  Cut Details :-", kLeftCutRange, kRightCutRange, &Listing::Additions) ||
        !out.Sides("  Fill Details :-", kLeftFillRange, kRightFillRange, &Listing::Additions) ||
        !out.Sides("  Layer Details :-", kLeftLayerworksRange, kRightLayerworksRange, &Listing::Layers, dual))
        return false;
    out.Put("");
    return true;
}
