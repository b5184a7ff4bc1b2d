#include "pipes/pipe_trench_segment.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/road/section_file.h"
#include "database/strings/section_points.h"
#include "pipes/pipe_longsection_walk.h"
#include "pipes/pipe_trench_report.h"

namespace {

using RoadLevels = TrenchRoadLevels;

std::unique_ptr<XSECTION> ReadSection(double chainage, short layer) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    if (dbfGrabSect(chainage, layer, section.get()) == 0)
        section->count = 0;
    section->chainage = chainage;
    return section;
}

std::optional<double> CentreLevel(double chainage, short layer) {
    double level = 0.0;
    if (dbfSectElevation(0.0, ReadSection(chainage, layer).get(), level) == 0)
        return std::nullopt;
    return level;
}

bool Same(double a, double b) {
    return coreNear(dbfRoundChg(a), dbfRoundChg(b));
}
bool Before(double a, double b) {
    const double r = dbfRoundChg(b);
    return dbfRoundChg(a) < r - coreTolerance(r);
}

// The levels of the road chainage under the cursor.
RoadLevels LevelsHere(double chainage, const PipeValues& settings) {
    RoadLevels levels{chainage, CentreLevel(chainage, settings.groundLayer), std::nullopt, std::nullopt};
    if (settings.hardInUse != 0)
        levels.hard = CentreLevel(chainage, settings.hardLayer);
    if (settings.rockInUse != 0)
        levels.rock = CentreLevel(chainage, settings.rockLayer);
    return levels;
}

// The road chainages from the one before the first at or after from to the
// first beyond to. The last pipe's chainages are one unbroken run of the
// road: when from lies past the first of them, the walk starts from them and
// goes on from their end, reading only the chainages they do not hold.
std::vector<RoadLevels> RoadAround(double from, double to, const PipeValues& settings, TrenchRoadRead& read) {
    std::vector<RoadLevels> road;
    std::size_t first = 0;
    while (first < read.size() && Before(read[first].chainage, from))
        ++first;
    if (first == 0 || first == read.size()) {
        pipeWalkChainages(from, to, [&](double chainage) {
            road.push_back(LevelsHere(chainage, settings));
            return true;
        });
        read = road;
        return road;
    }
    for (std::size_t i = first - 1; i < read.size(); ++i) {
        road.push_back(read[i]);
        if (Before(to, read[i].chainage)) {
            read = road;
            return road;
        }
    }
    double at = road.back().chainage;
    if (dbfFindChainage(at, 1) != 0) {
        for (double was = at; dbfNextChainage(at, 1) != 0 && at != kNoChainage && was < at; was = at) {
            road.push_back(LevelsHere(at, settings));
            if (Before(to, at))
                break;
        }
    }
    read = road;
    return road;
}

std::optional<double> Between(const std::optional<double>& a, const std::optional<double>& b, double t) {
    if (!a || !b)
        return std::nullopt;
    return *a + (*b - *a) * t;
}

struct Station {
    TrenchStation levels;
    // The road chainage the station lies on, if any.
    std::optional<double> roadChainage;
};

Station AtRoad(const RoadLevels& r, double chainage) {
    TrenchStation s;
    s.chainage = chainage;
    s.ground = *r.ground;
    s.hardFound = r.hard.has_value();
    s.hard = r.hard.value_or(0.0);
    s.rockFound = r.rock.has_value();
    s.rock = r.rock.value_or(0.0);
    return {s, r.chainage};
}

// The station at an end of the pipe; none where the road holds no ground
// level there (before the road's first chainage or past its last). Between
// two road chainages the ground is interpolated, and the hard and rock
// levels too at the start, while the end takes those of the chainage
// before it.
std::optional<Station> EndStation(const std::vector<RoadLevels>& road, double chainage, bool start) {
    std::size_t after = 0;
    while (after < road.size() && Before(road[after].chainage, chainage))
        ++after;
    if (after < road.size() && Same(road[after].chainage, chainage)) {
        if (!road[after].ground)
            return std::nullopt;
        return AtRoad(road[after], chainage);
    }
    if (after == 0 || after == road.size())
        return std::nullopt;
    const RoadLevels& b = road[after - 1];
    const RoadLevels& n = road[after];
    const double t = (chainage - b.chainage) / (n.chainage - b.chainage + 1e-21);
    const std::optional<double> ground = Between(b.ground, n.ground, t);
    if (!ground)
        return std::nullopt;
    RoadLevels here{chainage, ground, b.hard, b.rock};
    if (start) {
        here.hard = Between(b.hard, n.hard, t);
        here.rock = Between(b.rock, n.rock, t);
    }
    Station s = AtRoad(here, chainage);
    s.roadChainage.reset();
    return s;
}

std::vector<Station> Stations(const TrenchPipe& pipe, const PipeValues& settings, TrenchRoadRead& read) {
    const std::vector<RoadLevels> road = RoadAround(pipe.startChainage, pipe.endChainage, settings, read);
    std::vector<Station> stations;
    if (auto s = EndStation(road, pipe.startChainage, true))
        stations.push_back(*s);
    for (const RoadLevels& r : road)
        if (r.ground && Before(pipe.startChainage, r.chainage) && Before(r.chainage, pipe.endChainage))
            stations.push_back(AtRoad(r, r.chainage));
    if (auto s = EndStation(road, pipe.endChainage, false))
        stations.push_back(*s);
    const double a = pipe.startChainage, c = pipe.endChainage;
    for (Station& s : stations) {
        const double x = s.levels.chainage;
        s.levels.pipe = x == a   ? pipe.startLevel
                        : x == c ? pipe.endLevel
                                 : pipe.startLevel + (x - a) * (pipe.endLevel - pipe.startLevel) / (c - a + 1e-21);
    }
    return stations;
}

// The trench's section at a road chainage: its walls at the trench's
// half width from the centre line, down from the ground to the pipe.
void StoreTrenchSection(const Station& s, const PipeValues& settings) {
    double x = *s.roadChainage;
    dbfFindChainage(x, 1);
    const double half = settings.trenchWidth / 2;
    const auto ground = ReadSection(x, settings.groundLayer);
    double left = s.levels.ground, right = s.levels.ground;
    if (dbfSectElevation(-half, ground.get(), left) == 0)
        left = s.levels.ground;
    if (dbfSectElevation(half, ground.get(), right) == 0)
        right = s.levels.ground;
    auto trench = std::make_unique<XSECTION>();
    trench->capacity = kSectionCapacity;
    trench->count = 0;
    trench->chainage = x;
    const double z = s.levels.pipe;
    for (auto [offset, level] : {std::pair{-(half + 0.0005), left}, {-half, z}, {0.0, z}, {half, z},
                                 {half + 0.0005, right}})
        dbfAddOffsetElevation(offset, level, 0, 0, trench.get());
    dbfStoreSect(x, settings.trenchLayer, trench.get());
}

}  // namespace

void TrenchSegment(const TrenchPipe& pipe, const PipeValues& settings, bool writeSections,
                   TrenchAccumulators& sums, TrenchReport& report, TrenchRoadRead& read) {
    if (pipe.startsLeg) {
        sums.legLength = {};
        sums.previous = {};
        sums.current = {};
    }
    sums.firstStation = true;
    double previous = pipe.startChainage;
    for (const Station& s : Stations(pipe, settings, read)) {
        TrenchAreas(s.levels, settings, sums, report);
        AccumulateTrench(previous, s.levels.chainage, settings, sums);
        previous = s.levels.chainage;
        if (writeSections && s.roadChainage)
            StoreTrenchSection(s, settings);
    }
}
