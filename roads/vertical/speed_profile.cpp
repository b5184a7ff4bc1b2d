/*
 * Moves a vehicle along a route from chainage to chainage, deriving each step's acceleration from
 * weight to power ratio, speed, grade and, if wanted, wind. CheckSpeedProfile and
 * SpeedProfileHasWind guard the divisions by power and frontal area, so they belong before
 * SimulateSpeedProfile. The points it returns are what SuggestSpeedLanes groups into slow
 * stretches.
 */
#include "vertical/speed_profile.h"

#include <algorithm>
#include <cmath>

#include "database/road/section_file.h"

namespace {

constexpr double kTiny = 1e-12;
constexpr double kFeetPerMetre = 3.2808427496;
constexpr double kPoundsPerKg = 2.20462262185;
constexpr double kSquareFeetPerSquareMetre = 10.7639291634;
constexpr double kHpPerKw = 1.341;
constexpr double kFtsPerKmh = kFeetPerMetre * 1000.0 / 3600.0;
constexpr double kGravity = 32.174;

bool NearZero(double x) {
    return std::fabs(x) <= kTiny;
}

// Tonnes to pounds: 44 t gives about 97003 lb, which over 160 kW (214.56 hp) is a ratio of about
// 452.
double Pounds(const SpeedProfileVehicle& v) {
    return v.weight * 1000.0 * kPoundsPerKg;
}

}  // namespace

SpeedProfileCheck CheckSpeedProfile(const SpeedProfileVehicle& vehicle, double startChg, double endChg) {
    const double w = Pounds(vehicle);
    const double p = vehicle.power * kHpPerKw;
    // Power is tested first because the ratio divides by it.
    if (NearZero(p) || NearZero(w / p))
        return SpeedProfileCheck::NoPowerRatio;
    if (endChg <= startChg + kTiny * std::max(1.0, std::fabs(startChg)))
        return SpeedProfileCheck::BadRange;
    return SpeedProfileCheck::Ok;
}

bool SpeedProfileHasWind(const SpeedProfileVehicle& vehicle) {
    const double a = vehicle.frontalArea * kSquareFeetPerSquareMetre;
    return !NearZero(a) && !NearZero(Pounds(vehicle) / a);
}

SpeedProfileRun SimulateSpeedProfile(const SpeedProfileVehicle& vehicle, bool wind, SpeedProfileRoute& route,
                                     double first, double startChg, double endChg) {
    SpeedProfileRun run;
    const double w = Pounds(vehicle);
    const double area = vehicle.frontalArea * kSquareFeetPerSquareMetre;
    const double p = vehicle.power * kHpPerKw;
    double v = vehicle.initialSpeed * kFtsPerKmh;
    const double vmax = vehicle.operatingSpeed * kFtsPerKmh;
    double grade = 0.0;
    // Ordering the ends lets the loop test serve a route that steps down the chainages as well.
    const double low = dbfRoundChg(std::min(startChg, endChg));
    const double high = dbfRoundChg(std::max(startChg, endChg));

    double c = first;
    while (dbfRoundChg(c) >= low && dbfRoundChg(c) <= high) {
        double level = 0.0;
        // A chainage without a level is passed over and leaves no point.
        if (!route.Level(c, level)) {
            if (!route.Step(c))
                break;
            continue;
        }
        // Recorded before the step is worked out, so the last chainage still gets its point. The
        // grade is that of the step just finished, 0 at the start.
        run.points.push_back({c, v / kFtsPerKmh, 100.0 * grade});

        double next = c;
        double nextLevel = 0.0;
        if (!route.Step(next) || !route.Level(next, nextLevel) || NearZero(next - c))
            break;
        const double distance = std::fabs(next - c);
        // A fraction, positive when climbing in the travel direction: 100 to 102 over 50 m is
        // 0.04, listed as 4 percent.
        grade = (nextLevel - level) / distance;
        const double rho = std::pow(1.0 - 6.887e-6 * nextLevel * kFeetPerMetre, 4.255);

        // The floor of 10 ft/s keeps the divisions by q finite when the vehicle is almost at rest.
        const double speed = std::max(v, 10.0);
        const double q = (w / p) * speed;
        if (NearZero(q * speed))
            break;
        const double resistance = wind ? 0.021 * rho * speed * speed / (w / area) : 0.0;
        const double x = -0.2445 - 0.0004 * v - resistance - 222.6 / q - kGravity * grade;
        const double a = (15368.0 / q + x) / (14080.0 / (q * speed) + 1.0);
        if (NearZero(a)) {
            run.failedAt = next;
            break;
        }
        const double s = a > 0.0 ? 1.0 : -1.0;
        const double dv = v >= 10.0 - 10.0 * kTiny ? 0.4 * speed * a / (1.5 * s * (a - x) + 0.4 * speed)
                                                   : 10.0 * a / (1.5 * s * (a - x) + 10.0);

        // Whole seconds first, then the part of the step they leave.
        const double feet = distance * kFeetPerMetre;
        double d = 0.0;
        // Each pass is one second at the mean of old and new speed. The last pass usually
        // overshoots, and the correction below takes the excess back: 164 ft from 60 ft/s with dv
        // 2 gives d = 189 and v = 66, then 66 - 2 * 25 / 66 = 65.24.
        if (v <= feet) {
            while (d < feet) {
                const double was = v;
                const double now = v + dv;
                d += (was + now) / 2.0;
                v = std::min(vmax, std::max(now, 0.0));
                if (v <= 0.0 || v >= vmax)
                    break;
            }
        }
        // Must come before the correction, which divides by v. The vehicle has stopped, so the run
        // ends with a point of speed 0.
        if (NearZero(v)) {
            run.points.push_back({next, 0.0, 100.0 * grade});
            break;
        }
        v += dv * (feet - d) / v;
        if (v < -kTiny)
            v = 0.0;
        if (v > vmax + kTiny * std::max(1.0, vmax))
            v = vmax;
        c = next;
    }
    return run;
}

std::vector<SpeedLane> SuggestSpeedLanes(const std::vector<SpeedProfilePoint>& points, double minimumSpeed) {
    std::vector<SpeedLane> lanes;
    const double limit = minimumSpeed + kTiny * std::fabs(minimumSpeed);
    bool inLane = false;
    for (const SpeedProfilePoint& point : points) {
        const bool slow = point.speed <= limit;
        if (slow && !inLane) {
            lanes.push_back({point.chainage, point.chainage});
            inLane = true;
        } else if (!slow && inLane) {
            // A lane ends at the first faster point, not the last slow one: speeds 70, 58, 55, 65
            // at 0, 50, 100, 150 with a minimum of 60 give 50 to 150.
            lanes.back().to = point.chainage;
            inLane = false;
        }
    }
    if (inLane)
        lanes.back().to = points.back().chainage;
    return lanes;
}

std::vector<SpeedLane> TickedSpeedLanes(const std::vector<SpeedLaneRow>& rows) {
    std::vector<SpeedLane> lanes;
    for (const SpeedLaneRow& row : rows) {
        // An empty row ends the reading even if ticked rows follow, while an unticked one is only
        // skipped.
        if (!row.from && !row.to)
            break;
        if (!row.add)
            continue;
        // A row with only To at 120 becomes 0 to 120.
        const double from = row.from.value_or(0.0), to = row.to.value_or(0.0);
        lanes.push_back({std::min(from, to), std::max(from, to)});
    }
    return lanes;
}
