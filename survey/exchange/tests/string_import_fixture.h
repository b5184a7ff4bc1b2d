#pragma once
// The string imports' world: the import frame's, with the stored points
// told by their positions (a string's points share one name) and the
// lines between them as pairs of positions.

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_records.h"
#include "database/points/survey_coord.h"
#include "import_frame_fixture.h"
#include "platform/ui/modal_answers.h"

class StringImportTest : public ImportTest {
protected:
    using Position = std::pair<double, double>;
    struct Point {
        std::string name;
        double z;
        unsigned surface;
        bool operator==(const Point&) const = default;
    };
    // A line between two positions, the lesser first, and its feature flag.
    struct Line {
        Position from, to;
        bool feature;
        auto operator<=>(const Line&) const = default;
    };
    static Line Joining(Position a, Position b, bool feature = true) {
        return a < b ? Line{a, b, feature} : Line{b, a, feature};
    }

    // Micrometres: a projected database gives back its positions as
    // near as its projection goes.
    static Position At(const SURVCOORD& rec) {
        return {std::round(rec.y * 1e6) / 1e6, std::round(rec.x * 1e6) / 1e6};
    }
    static std::map<Position, Point> Points() {
        std::map<Position, Point> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points[At(rec)] = {rec.name, rec.z, rec.surface};
        return points;
    }
    static std::set<Line> Lines() {
        std::map<unsigned, Position> at;
        std::vector<SURVCOORD> records;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            at[ref] = At(rec);
            records.push_back(rec);
        }
        std::set<Line> lines;
        for (const SURVCOORD& point : records)
            for (int i = 0; i < kOwnLines; ++i)
                if (point.lines[i] != 0)
                    lines.insert(Joining(At(point), at.at(point.lines[i]), ((point.features >> i) & 1) != 0));
        return lines;
    }
    // The chain of break lines through the positions in turn.
    static std::set<Line> Chain(const std::vector<Position>& positions) {
        std::set<Line> lines;
        for (std::size_t i = 1; i < positions.size(); ++i)
            lines.insert(Joining(positions[i - 1], positions[i]));
        return lines;
    }
    static std::vector<std::string> Captions() {
        std::vector<std::string> captions;
        for (const ModalRecord& record : uiModalRecords())
            captions.push_back(record.caption);
        return captions;
    }
};
