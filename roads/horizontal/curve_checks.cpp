// The geometric checks of the computed curves: overlapping curves,
// transitions that do not fit on their arc, a last curve past the end.

#include <cstdarg>
#include <cstdio>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/road/section_file.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "shell/ang_subtract.h"

namespace {

struct CurveEnd {
    double chainage;
    double y, x;
};

// Where the curve hands over to the straight after it.
CurveEnd EndOf(const HorCurveRec& pi) {
    if (!roadIsZero(pi.trOut))
        return {dbfRoundChg(pi.etcChainage), pi.etcY, pi.etcX};
    return {dbfRoundChg(pi.ecChainage), pi.ecY, pi.ecX};
}

double StartOf(const HorCurveRec& pi) {
    return dbfRoundChg(roadIsZero(pi.trIn) ? pi.bcChainage : pi.btcChainage);
}

// The message is made only when it is to be shown: the checks run silently
// at every computation.
void Report(int showMessages, const char* format, ...) __attribute__((format(printf, 2, 3)));
void Report(int showMessages, const char* format, ...) {
    if (showMessages == 0)
        return;
    char text[256];
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(text, sizeof text, format, arguments);
    va_end(arguments);
    ErrorMessage(text);
}

}  // namespace

int CHorAlignment::CheckCurveOverlaps(int lastPI, int showMessages) {
    // Only the messages show the numbers, and without a sheet the start index
    // is a look-up in the design file.
    const int shown = showMessages != 0 ? StartIndex() : 0;
    int result = 1;
    CurveEnd previousEnd{};
    for (int p = 1; p <= lastPI; ++p) {
        const HorCurveRec& previous = m_rows[p - 1];
        previousEnd = EndOf(previous);
        const double start = StartOf(m_rows[p]);
        if (roadExceeds(previousEnd.chainage, start)) {
            Report(showMessages, "Curves %d and %d overlap by %.3lf", previous.number + shown,
                   m_rows[p].number + shown, previousEnd.chainage - start);
            result = 0;
        }
        const double meanTransition = (previous.trIn + previous.trOut) / 2.0;
        const double arc = previous.deflection * previous.radius;
        if (roadExceeds(meanTransition, arc)) {
            Report(showMessages,
                   "Curve %d Impossible\nTransition length = %.3f cannot be greater than the original arc "
                   "length = %.3f",
                   previous.number + shown, meanTransition, arc);
            result = 0;
        }
    }

    if (lastPI < 2 || roadIsZero(m_rows[lastPI - 1].radius))
        return result;
    const HorCurveRec& lastCurve = m_rows[lastPI - 1];
    const HorCurveRec& end = m_rows[lastPI];
    double toEnd = 0.0, curveBearing = 0.0, pastEnd = 0.0, endBearing = 0.0;
    coreSurvJoin(lastCurve.y, lastCurve.x, previousEnd.y, previousEnd.x, toEnd, curveBearing);
    coreSurvJoin(previousEnd.y, previousEnd.x, end.y, end.x, pastEnd, endBearing);
    if (roadIsZero(toEnd) || roadIsZero(pastEnd))
        return result;
    // Past the last PI the straight to it turns back on itself.
    if (roadExceeds(AngSubtract(curveBearing, endBearing), 1e-5)) {
        Report(showMessages, "The EC of curve %d overlaps the last PI", lastCurve.number + shown);
        result = 0;
    }
    return result;
}
