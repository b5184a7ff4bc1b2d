#pragma once
// Long sections run as the user runs them on a triangulated site: a grid of
// points on a known ground (a tilted plane or a ridge) triangulated by the
// triangulation command, bend points added beside it on a surface of their
// own, the dialogs answered in order, and what the run stored in the current
// road read back record by record.

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/road_records.h"
#include "database/road/section_file.h"
#include "terrain/long_sections.h"
#include "terrain_command_fixture.h"

// One chainage of the road as the long section left it.
struct StoredLongPoint {
    double chainage = 0;
    int kind = 0;  // 5 a named point, 6 a profile point
    double y = 0, x = 0;
    double elevation = 0;
    int code = 0;  // of the section's point
    std::string name;
};

class LongSectionTest : public TerrainCommandTest {
protected:
    using tGround = std::function<double(double y, double x)>;

    // The site's corner and extent (survey y across, x up); inside the view.
    static constexpr double kSiteY = 1000, kSiteX = 2000, kSiteSide = 200;
    static constexpr unsigned short kGroundSurface = 1;  // the one the fixture triangulates
    static constexpr unsigned short kBendSurface = 2;

    static double Plane(double y, double x) { return 100 + 0.02 * (y - kSiteY) - 0.03 * (x - kSiteX); }
    // A ridge along y = 1100 that falls 1 in 10 either side.
    static double Ridge(double y, double /*x*/) { return 120 - 0.1 * std::fabs(y - (kSiteY + 100)); }

    void TearDown() override {
        uiClearAnswers();
        uiQueueAnswer(IDNO);  // the road's changes are not saved
        dbfRoadInit(0, 1);
        TerrainCommandTest::TearDown();
    }

    // Points every spacing over the site on the ground, triangulated. A
    // ridge's crest falls on a grid line, so that the model is the ground.
    void Site(const tGround& ground, double spacing = 20) {
        const int steps = static_cast<int>(kSiteSide / spacing);
        for (int i = 0; i <= steps; ++i)
            for (int j = 0; j <= steps; ++j) {
                const double y = kSiteY + i * spacing, x = kSiteX + j * spacing;
                Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, ground(y, x), kGroundSurface);
            }
        Triangulate();
    }

    // The report's Print Manager, then "Long Section Extraction" answered
    // with the script (the stored settings otherwise), then "Bend Point
    // Names" listing the names.
    static void AnswerByName(const std::string& dialogScript, const std::vector<std::string>& names,
                             double start = 0) {
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDOK, dialogScript);
        std::string listing = "type 1001 " + std::to_string(start);
        for (const std::string& name : names)
            listing += "; type 1002 " + name + "; press 1003";
        uiQueueAnswer(IDOK, listing);
    }

    // Every chainage of the current road with its section on the layer and
    // its extra data's name, the road opened for the reading and closed.
    static std::vector<StoredLongPoint> Stored(short layer = 1) {
        std::vector<StoredLongPoint> points;
        dbfRoadInit(1, 1);
        if (dbfRoadOpen() == 0)
            return points;
        double chainage = kFirstChainage;
        for (unsigned record = dbfFindChainage(chainage, 1); record != 0 && chainage != kNoChainage;
             record = dbfNextChainage(chainage, 1)) {
            CHGBASE c{};
            dbfGrabChg(record, &c);
            StoredLongPoint p;
            p.chainage = c.chainage;
            p.kind = c.labelKind;
            p.y = c.y;
            p.x = c.x;
            XSECTION section{};
            section.capacity = kSectionCapacity;
            if (dbfGrabSect(c.chainage, layer, &section) != 0 && section.count > 0) {
                p.elevation = section.points[0].elevation;
                p.code = section.points[0].code;
            }
            CHGDATA extra{};
            if (c.extra != 0 && dbfGrabExtra(c.chainage, &extra) != 0)
                p.name = reinterpret_cast<const char*>(extra.data + 4);
            points.push_back(p);
            // The next call moves on from the cursor this record's reads left.
            dbfFindChainage(chainage, 1);
        }
        dbfRoadClose();
        return points;
    }

    // The plan point at a chainage along bend points listed with their
    // chainages (y, x, chainage).
    struct Bend {
        double y, x, chainage;
    };
    static std::pair<double, double> AlongBends(const std::vector<Bend>& bends, double chainage) {
        for (std::size_t k = 0; k + 1 < bends.size(); ++k) {
            const Bend& a = bends[k];
            const Bend& b = bends[k + 1];
            if (chainage <= b.chainage + 1e-9 || k + 2 == bends.size()) {
                const double t = (chainage - a.chainage) / (b.chainage - a.chainage);
                return {a.y + t * (b.y - a.y), a.x + t * (b.x - a.x)};
            }
        }
        return {bends.front().y, bends.front().x};
    }
};
