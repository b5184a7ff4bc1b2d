// One point of the chainage walk given out: into the caller's point list, or
// stored in the road's chainage index and listed in the report window and
// the listing file in the form of the operation under way.

#include <cmath>
#include <cstdio>
#include <string>

#include "core/string_functions.h"
#include "core/survey_functions.h"
#include "database/road/chainage_names.h"
#include "database/road/section_file.h"
#include "horizontal/alignment_commands.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/walk_listing.h"
#include "horizontal/walk_state.h"
#include "shell/module_values.h"
#include "shell/walk_settings.h"

namespace {

// The chainage as the listing file prints it: whole metres without decimals.
std::string FileChainage(double chainage) {
    char text[48];
    // 120.0 prints as "120" and 120.5 as "120.500".
    const bool whole = roadIsZero(chainage - std::floor(chainage), chainage);
    std::snprintf(text, sizeof text, whole ? "%.0lf" : "%.3lf", chainage);
    return text;
}

struct Dms {
    int degrees = 0;
    int minutes = 0;
    int seconds = 0;
};

Dms BearingDms(double bearing) {
    bearing = std::fmod(bearing, 2.0 * M_PI);
    // The walkers add and subtract angles freely, and fmod keeps the sign: -M_PI / 2 stays
    // negative and becomes 3 * M_PI / 2 here, 270 degrees.
    if (bearing < 0.0)
        bearing += 2.0 * M_PI;
    Dms dms;
    coreSurvBreak(bearing, dms.degrees, dms.minutes, dms.seconds);
    return dms;
}

void ListJoin(const char* name, double y, double x) {
    HorWalkState& w = horWalk();
    const char separator = roadModules().horizontal.dmsSeparator;
    // The first point has nothing to join from and gets only its coordinate line. joinStarted
    // lasts between calls, so it must be zero when a listing begins.
    if (w.joinStarted) {
        double distance = 0.0;
        double bearing = 0.0;
        coreSurvJoin(w.joinY, w.joinX, y, x, distance, bearing);
        const Dms dms = BearingDms(bearing);
        WalkListLine("  %-11s to %-11s %3d%c%02d%c%02d %10.3lf", w.joinName.c_str(), name, dms.degrees,
                     separator, dms.minutes, separator, dms.seconds, distance);
    }
    WalkListLine("                                  %11s %11.3lf %12.3lf", name, y, x);
    // Stored only after the join is listed, which still needs the previous point.
    w.joinStarted = 1;
    w.joinY = y;
    w.joinX = x;
    w.joinName = name;
}

}  // namespace

bool CHorAlignment::OutputKeyPoint(const KeyPoint& key, WalkPointList* list) {
    // A refused key point leaves the walk's state untouched; the PI walkers move walkChainage to
    // the key point only on true.
    if (!KeyPointDue(key.chainage))
        return false;
    HorWalkState& w = horWalk();
    char name[32];
    std::snprintf(name, sizeof name, key.nameFormat, key.nameNumber);
    const double shown = dbfEquationChg(key.chainage);
    w.walkPointY = key.y;
    w.walkPointX = key.x;
    w.walkBearing = key.bearing;
    // walkChainage is left alone, as it still holds the walk's next interval; the key point's own
    // chainage goes here for the listing file.
    w.walkPointChainage = shown;
    if (list)
        list->push_back({key.x, key.y, shown});
    else if (w.offsetMode)
        OutputOffsetPoints(name, key.y, key.x, key.bearing, nullptr);
    else
        OutputPoint(name, key.y, key.x, key.chainage, key.kind, key.number);
    // Set after the output calls, because OutputOffsetPoints puts walkChainage into lastChainage,
    // and that is not the key point's chainage.
    w.lastChainage = shown;
    w.lastWasKey = 1;
    return true;
}

// The point is placed by bearing and distance from a base point. The tangent direction comes
// separately through walkBearing, since the bearing of a chord is not that of the tangent.
void CHorAlignment::OutputPolarPoint(double y, double x, double bearing, double distance,
                                     WalkPointList* list) {
    HorWalkState& w = horWalk();
    // An interval falling on the key point just given out: the key point
    // stands for it, and its chainage record keeps its kind.
    if (w.lastWasKey && dbfRoundChg(w.walkChainage) == dbfRoundChg(w.lastChainage))
        return;
    w.lastWasKey = 0;
    char name[48];
    std::snprintf(name, sizeof name, "%.3lf", w.walkChainage);
    w.walkPointChainage = w.walkChainage;
    coreSurvPolar(y, x, bearing, distance, w.walkPointY, w.walkPointX);
    if (w.offsetMode)
        OutputOffsetPoints(name, w.walkPointY, w.walkPointX, w.walkBearing, list);
    else if (list)
        list->push_back({w.walkPointX, w.walkPointY, w.walkChainage});
    else
        OutputPoint(name, w.walkPointY, w.walkPointX, w.walkChainage, 0, 0);
    // KeyPointDue compares against this, so a key point behind the last interval point is refused.
    w.lastChainage = w.walkChainage;
}

void CHorAlignment::OutputOffsetPoints(const char* name, double y, double x, double bearing,
                                       WalkPointList* list) {
    HorWalkState& w = horWalk();
    const WalkSettings& s = roadWalkSettings();
    double leftY = 0.0;
    double leftX = 0.0;
    double rightY = 0.0;
    double rightX = 0.0;
    // Three quarter turns give the left side and one quarter turn the right: for a bearing of 10
    // degrees, 280 and 100.
    coreSurvPolar(y, x, bearing + 3.0 * M_PI / 2.0, s.leftOffset, leftY, leftX);
    coreSurvPolar(y, x, bearing + M_PI / 2.0, s.rightOffset, rightY, rightX);
    if (list) {
        // Callers read the third place as the chainage of the point.
        list->push_back({leftX, leftY, w.walkChainage});
    } else {
        char trimmed[48];
        coreStrncpy(trimmed, name, sizeof trimmed);
        coreTrimStr(trimmed);
        std::string line = "  " + WalkFormat("%11s", trimmed) + "  ";
        // An offset of zero means that side is not listed, neither in the window nor in the file.
        if (s.leftOffset != 0.0)
            line += WalkFormat("%11.3lf  %12.3lf    ", leftY, leftX);
        if (s.rightOffset != 0.0)
            line += WalkFormat("%11.3lf  %12.3lf    ", rightY, rightX);
        // The line is already formatted, so it goes out as plain text and not as a format string.
        WalkListText(line.c_str());
        const char delimiter = roadModules().horizontal.delimiter;
        // Taken from walkPointChainage because at a key point walkChainage may already stand
        // further on. At 120 the file's lines begin with "120l" and "120r".
        const std::string t = FileChainage(w.walkPointChainage);
        if (s.leftOffset != 0.0)
            WalkFileLine("%sl%c%.3lf%c%.3lf", t.c_str(), delimiter, leftY, delimiter, leftX);
        if (s.rightOffset != 0.0)
            WalkFileLine("%sr%c%.3lf%c%.3lf", t.c_str(), delimiter, rightY, delimiter, rightX);
    }
    w.lastChainage = w.walkChainage;
}

// chainage is running when kind is non-zero and as shown when kind is 0, for interval points.
// Mixing these up would apply the chainage equations twice or not at all.
void CHorAlignment::OutputPoint(const char* rawName, double y, double x, double chainage, int kind,
                                int number) {
    char name[48];
    coreStrncpy(name, rawName, sizeof name);
    coreTrimStr(name);
    // StoreWalkChainage converts key chainages itself, so it must get the value as passed in, not
    // the shown one.
    if (!horWalk().offsetMode)
        StoreWalkChainage(chainage, y, x, kind, number);
    // Key points come as running chainages; every chainage is printed as
    // the road shows it.
    const double shown = kind != 0 ? dbfEquationChg(chainage) : chainage;
    const HorizontalValues& values = roadModules().horizontal;
    const char delimiter = values.delimiter;
    const char separator = values.dmsSeparator;
    switch (horState().operation) {
        case kHorCoordinate:
            if (kind != 0)
                WalkListLine("  %11.3lf  %11.3lf  %12.3lf  %s", shown, y, x, name);
            else
                WalkListLine("  %11s  %11.3lf  %12.3lf", name, y, x);
            WalkFileLine("%s%c%.3lf%c%.3lf", FileChainage(shown).c_str(), delimiter, y, delimiter, x);
            break;
        case kHorJoinData:
            ListJoin(name, y, x);
            break;
        case kHorPlacingData:
            OutputPlacingPoint(name, y, x);
            break;
        case kHorTangentData: {
            // walkBearing must already belong to this point; the walkers and OutputKeyPoint set it
            // before they come here.
            const Dms dms = BearingDms(horWalk().walkBearing);
            if (kind != 0)
                WalkListLine("  %11.3lf  %11.3lf  %12.3lf   %3d%c%02d%c%02d  %s", shown, y, x, dms.degrees,
                             separator, dms.minutes, separator, dms.seconds, name);
            else
                WalkListLine("  %11s  %11.3lf  %12.3lf   %3d%c%02d%c%02d", name, y, x, dms.degrees, separator,
                             dms.minutes, separator, dms.seconds);
            // The bearing is written as one number with minutes and seconds as decimals: 12
            // degrees 5 minutes 9 seconds prints as 12.0509.
            WalkFileLine("%s%c%.3lf%c%.3lf%c%d.%02d%02d", FileChainage(shown).c_str(), delimiter, y,
                         delimiter, x, delimiter, dms.degrees, dms.minutes, dms.seconds);
            break;
        }
        // Other operations list nothing here; outside offset mode the chainage has still gone to
        // StoreWalkChainage.
        default:
            break;
    }
}
