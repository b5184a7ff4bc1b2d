/*
 * Ties the speed calculation to the open road: it keeps the settings in the design file, reads the
 * levels and makes a complete run. RunRoadSpeedProfile stores and checks the settings, finds the
 * starting chainage and builds a RoadLevelRoute, which the simulation is given as its source of
 * levels and next chainages. Direction 0 goes up the chainages and 1 goes down, and the start and
 * the route must be given the same one. Loading and saving share their keys, so a key has to
 * change in both.
 */
#include "vertical/speed_profile_road.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>

#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "database/strings/xsection.h"
#include "platform/ui/message_box.h"

namespace {

// The second page spells this name out for its own reads, so the two must stay the same.
constexpr const char* kSection = "SpeedProfile";

// A stored value within its edit's limits; one that is no number is the default.
double Stored(const char* key, double low, double high, double def) {
    const double value = dbfGetRoadDefaultDouble(kSection, key, def);
    // Tested before the clamp, because NaN compares false with both limits and would pass through
    // it. A stored power of 900 comes back as 500.
    if (std::isnan(value))
        return def;
    return std::clamp(value, low, high);
}

}  // namespace

SpeedProfileSettings LoadSpeedProfileSettings(double firstChg, double lastChg) {
    SpeedProfileSettings s;
    s.startChg = Stored("StartChg", -10000000.0, 10000000.0, firstChg);
    s.endChg = Stored("EndChg", -10000000.0, 10000000.0, lastChg);
    SpeedProfileVehicle& v = s.vehicle;
    v.initialSpeed = Stored("InitialSpeed", 0.0, 120.0, 100.0);
    v.speedReduction = Stored("SpeedReduction", 0.0, 120.0, 20.0);
    v.operatingSpeed = Stored("OperatingSpeed", 20.0, 120.0, 100.0);
    v.power = Stored("Power", 50.0, 500.0, 160.0);
    v.weight = Stored("Weight", 1.0, 100.0, 44.0);
    v.frontalArea = Stored("FrontalArea", 0.0, 100.0, 8.0);
    // Anything other than 1 reads as 0, so Direction compares only those two values.
    s.carriageway = dbfGetRoadDefaultInt(kSection, "Carriageway", 0) == 1 ? 1 : 0;
    s.drive = dbfGetRoadDefaultInt(kSection, "Drive", 0) == 1 ? 1 : 0;
    return s;
}

void SaveSpeedProfileSettings(const SpeedProfileSettings& s) {
    dbfSetRoadDefaultDouble(kSection, "StartChg", s.startChg);
    dbfSetRoadDefaultDouble(kSection, "EndChg", s.endChg);
    dbfSetRoadDefaultDouble(kSection, "InitialSpeed", s.vehicle.initialSpeed);
    dbfSetRoadDefaultDouble(kSection, "SpeedReduction", s.vehicle.speedReduction);
    dbfSetRoadDefaultDouble(kSection, "OperatingSpeed", s.vehicle.operatingSpeed);
    dbfSetRoadDefaultDouble(kSection, "Power", s.vehicle.power);
    dbfSetRoadDefaultDouble(kSection, "Weight", s.vehicle.weight);
    dbfSetRoadDefaultDouble(kSection, "FrontalArea", s.vehicle.frontalArea);
    dbfSetRoadDefaultInt(kSection, "Carriageway", s.carriageway);
    dbfSetRoadDefaultInt(kSection, "Drive", s.drive);
    // Written for other readers of the file only in effect: loading here works the direction out
    // again from the carriageway and the side.
    dbfSetRoadDefaultInt(kSection, "Direction", s.Direction());
}

// Gives the level of one section, or false with level left untouched when there is none for this
// side.
bool RoadLevelRoute::Level(double chainage, double& level) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    if (dbfGrabSect(chainage, 128, section.get()) <= 0 || section->count <= 0)
        return false;
    // A single road takes the first point whatever its offset.
    if (!m_dual) {
        level = section->points[0].elevation;
        return true;
    }
    // Level generation stores a dual road's left at offset -1 and its right
    // at +1, and only the side whose alignment reaches the section.
    for (int i = 0; i < section->count && i < kSectionCapacity; ++i) {
        // The sign of the offset picks the side, and a point at offset 0 belongs to neither.
        const SECTMEM& p = section->points[i];
        if ((m_right && p.offset > 0.0) || (!m_right && p.offset < 0.0)) {
            level = p.elevation;
            return true;
        }
    }
    return false;
}

// Works on a copy, so chainage changes only when a step succeeds. The copy is first looked up on
// the road and then moved one section on.
bool RoadLevelRoute::Step(double& chainage) {
    double at = chainage;
    if (dbfFindChainage(at, 1) == 0 || at == kNoChainage)
        return false;
    const unsigned found = m_direction == 0 ? dbfNextChainage(at, 1) : dbfPrevChainage(at, 1);
    if (found == 0 || at == kNoChainage || at == kFirstChainage)
        return false;
    // A damaged chain that turns back would run the vehicle round for ever.
    if (m_direction == 0 ? at <= chainage : at >= chainage)
        return false;
    chainage = at;
    return true;
}

bool RunRoadSpeedProfile(const SpeedProfileSettings& chosen, bool dual, std::vector<SpeedProfilePoint>& points) {
    points.clear();
    if (!dbfRoadIsOpen())
        return false;
    // A single road has one lane to travel: the left, as its page shows.
    SpeedProfileSettings settings = chosen;
    if (!dual)
        settings.carriageway = 0;
    // Stored before the checks, so even refused values are there when the page is opened again.
    SaveSpeedProfileSettings(settings);
    const bool wind = SpeedProfileHasWind(settings.vehicle);
    // Only a warning; the run goes on without wind.
    if (!wind)
        MessageBox(nullptr, "You specified a Frontal Area equal to Zero. Wind resistance will therefore be ignored",
                   "Ignoring Wind resistance", MB_OK | MB_ICONWARNING);
    switch (CheckSpeedProfile(settings.vehicle, settings.startChg, settings.endChg)) {
    case SpeedProfileCheck::NoPowerRatio:
        ErrorMessage("The Weight/Power ratio may not be Zero");
        return false;
    case SpeedProfileCheck::BadRange:
        ErrorMessage("Invalid chainage range specified");
        return false;
    case SpeedProfileCheck::Ok:
        break;
    }

    const int direction = settings.Direction();
    RoadLevelRoute route(dual, dual && settings.carriageway == 1, direction);
    double first = direction == 0 ? settings.startChg : settings.endChg;
    // The given chainage need not have a section, so the run starts from the one found. If the
    // lookup gives 510 for an end of 500, one step back may give 490; when no step is possible,
    // 500 itself is used.
    double found = first;
    if (dbfFindChainage(found, 1) == 0 || found == kNoChainage)
        found = first;
    // Travelling down the chainages starts at the last one not beyond the end.
    if (direction == 1 && dbfRoundChg(found) > dbfRoundChg(settings.endChg) && !route.Step(found))
        found = first;
    first = found;

    SpeedProfileRun run = SimulateSpeedProfile(settings.vehicle, wind, route, first, settings.startChg,
                                               settings.endChg);
    // A failure does not end things here: the points already reached are kept, and two are enough
    // for a profile.
    if (run.failedAt) {
        char text[96];
        std::snprintf(text, sizeof text, "Unable to calculate acceleration at chg: %.3f", *run.failedAt);
        ErrorMessage(text);
    }
    points = std::move(run.points);
    if (points.size() < 2) {
        ErrorMessage("No speed profile possible. Specify the correct chainage range");
        return false;
    }
    return true;
}
