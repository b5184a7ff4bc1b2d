#pragma once
// The heavy-vehicle run along the designed levels behind the speed profile
// wizard, and the climbing lanes it suggests. Speeds are km/h outside and
// ft/s inside, as the vehicle model is written in feet, pounds and
// horsepower.

#include <optional>
#include <vector>

struct SpeedProfileVehicle {
    double initialSpeed = 100.0;    // km/h
    double speedReduction = 20.0;   // km/h
    double operatingSpeed = 100.0;  // km/h
    double power = 160.0;           // kW
    double weight = 44.0;           // t
    double frontalArea = 8.0;       // m2
};

// The sections the vehicle meets, in its travel order.
class SpeedProfileRoute {
public:
    virtual ~SpeedProfileRoute() = default;
    // The design level at the chainage; false when it has no level section.
    virtual bool Level(double chainage, double& level) = 0;
    // The next chainage in the travel direction; false when there is none.
    virtual bool Step(double& chainage) = 0;
};

struct SpeedProfilePoint {
    double chainage = 0.0;
    double speed = 0.0;  // km/h
    double grade = 0.0;  // percent, of the step that led here
};

// False when a frontal area of 0 leaves no wind resistance to reckon with.
bool SpeedProfileHasWind(const SpeedProfileVehicle& vehicle);

enum class SpeedProfileCheck { Ok, NoPowerRatio, BadRange };

// A weight/power ratio of 0 or a range that does not run forward stops the run.
SpeedProfileCheck CheckSpeedProfile(const SpeedProfileVehicle& vehicle, double startChg, double endChg);

struct SpeedProfileRun {
    std::vector<SpeedProfilePoint> points;
    // Set when the acceleration came to 0: the chainage of the step it failed on.
    std::optional<double> failedAt;
};

// Runs from `first` (already a chainage of the route) while it lies within
// startChg..endChg, rounded to the millimetre.
SpeedProfileRun SimulateSpeedProfile(const SpeedProfileVehicle& vehicle, bool wind, SpeedProfileRoute& route,
                                     double first, double startChg, double endChg);

struct SpeedLane {
    double from = 0.0;
    double to = 0.0;
};

// Runs of points at or below the minimum speed, in travel order (From above
// To when the vehicle travels down the chainages); a run still open at the
// last point ends there.
std::vector<SpeedLane> SuggestSpeedLanes(const std::vector<SpeedProfilePoint>& points, double minimumSpeed);

// A lane row as the user left it: a chainage not entered has no value, as a
// lane may well begin or end at chainage 0.
struct SpeedLaneRow {
    bool add = false;
    std::optional<double> from;
    std::optional<double> to;
};

// The ticked rows up to the first with neither chainage, each as lower and
// higher chainage (one not entered read as 0).
std::vector<SpeedLane> TickedSpeedLanes(const std::vector<SpeedLaneRow>& rows);
