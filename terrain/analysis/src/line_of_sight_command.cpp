// TERRAINLINEOFSIGHT: the eye hook, and the rays cast from the eye over the
// track surface's lines.

#include <cmath>
#include <cstdio>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "core/survey_functions.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/ground_sections.h"
#include "database/road/long_section.h"
#include "output/output_wnd.h"
#include "point_edit_frame.h"
#include "section_dialog_runners.h"
#include "section_frame.h"
#include "terrain/line_of_sight.h"
#include "terrain/terrain_toggles.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr double kEyeHeight = 1.5;
constexpr double kSearchBeyond = 50;
constexpr double kDefaultSweep = 3;
constexpr double kFinestSweep = 0.1;

bool AtLeast(double a, double b) {
    return a >= b - std::fabs(b) * 1e-12 - 1e-12;
}

void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

short& SavedSnap() {
    static short saved = 0;
    return saved;
}

const LSECTION* Following(const LSECTION* point) {
    return static_cast<const LSECTION*>(point->Next());
}

// The chainage and elevation where the ground along the profile first
// reaches the track elevation, else at the profile's last point.
void SightEndOf(const LongSection& profile, double track, double& chainage, double& elevation) {
    const LSECTION* last = profile.Last();
    chainage = last->chainage;
    elevation = last->elevation;
    const LSECTION* before = profile.First();
    for (const LSECTION* at = Following(before); at != nullptr; before = at, at = Following(at)) {
        if (!AtLeast(at->elevation, track))
            continue;
        // Ground already at the track elevation at the first crossing blocks
        // the sight there: reaching back past it would put the point behind
        // the eye.
        if (AtLeast(before->elevation, track)) {
            chainage = before->chainage;
            elevation = before->elevation;
            return;
        }
        chainage = before->chainage +
                   coreDoubleDivide((track - before->elevation) * (at->chainage - before->chainage),
                                    at->elevation - before->elevation);
        elevation = track;
        return;
    }
}

// The ray's frame: chainage along it from the eye, offset to its left.
void RayFrame(double eyeY, double eyeX, double endY, double endX, double length, tSectionFrame frame) {
    for (int i = 0; i < 5; ++i)
        for (int j = 0; j < 5; ++j)
            frame[i][j] = 0;
    frame[0][2] = eyeY;
    frame[0][3] = eyeX;
    frame[1][1] = length;
    frame[1][2] = eyeY + (eyeX - endX);
    frame[1][3] = eyeX - (eyeY - endY);
    terrainTwoPointTransform(frame);
}

// Where the sight ends along a ray from the eye.
struct SightEnd {
    double bearing, chainage, elevation;
};

// Every ray's ground first, the points after: a change of the point
// database makes the next profile read the model's lines afresh. False when
// Escape stopped the rays.
bool CastRays(double eyeY, double eyeX, double sweep, int rays, std::vector<SightEnd>& ends) {
    TerrainFamilies& all = terrainFamilies();
    const LineOfSightSettings& s = all.lineOfSightSettings;
    const double length = s.trackDistance;
    // Each profile polls Escape at every point that meets its ray.
    const CPacedMessagePolls paced;
    LongSection profile;
    ends.reserve(static_cast<std::size_t>(rays));
    for (int i = 0; i < rays; ++i) {
        if (dbfCheckEscape(all.lineOfSight.escape, 1) != 0)
            return false;
        const double bearing = i * sweep * M_PI / 180.0;
        double endY = 0, endX = 0;
        coreSurvPolar(eyeY, eyeX, bearing, length, endY, endX);
        tSectionFrame frame;
        RayFrame(eyeY, eyeX, endY, endX, length, frame);
        profile.Destroy();
        const int collected = dbfLongSectionFromLines(eyeY, eyeX, length + kSearchBeyond, 0, length, 0,
                                                      s.trackSurface, 0, frame, &profile);
        if (collected == 0 || profile.Count() <= 2)
            continue;
        SightEnd end{bearing, 0, 0};
        SightEndOf(profile, s.trackElevation, end.chainage, end.elevation);
        ends.push_back(end);
    }
    return true;
}

}  // namespace

double terrainLineOfSightSweep(double setting) {
    // A step that is no number (a hand-edited settings file) would never
    // finish counting the rays.
    if (!(setting > 1e-12))
        return kDefaultSweep;
    return setting < kFinestSweep ? kFinestSweep : setting;
}

int terrainLineOfSightRays(double sweep) {
    // Counted from the index rather than by adding steps, so that rounding
    // never casts one ray too many or too few.
    int rays = static_cast<int>(std::floor(360.0 / sweep));
    while (rays > 0 && AtLeast((rays - 1) * sweep, 360.0))
        --rays;
    while (!AtLeast(rays * sweep, 360.0))
        ++rays;
    return rays;
}

void terrainLineOfSight() {
    if (!terrainCommandOpening(true))
        return;
    terrainInitLineOfSightCommand();
    terrainFamilies().lineOfSight.escape = 0;
    terrainState().cad->FunctionHook(terrainLineOfSightHook);
}

void terrainLineOfSightHook(CCadWindow* cad, short code, double x, double y) {
    switch (code) {
        case kCodeStart:
        case kCodeResume:
            SavedSnap() = cad->gsSetSnapMode(0);
            if (terrainIsSnapMode() != 0)
                cad->gsCursorSnapPoint();
            else
                cad->gsSetSnapMode(SavedSnap());
            cad->gsSetPrompt("Indicate eye location");
            break;
        case kCodePoint: {
            double eyeY = x, eyeX = y, track = 0;
            SURVCOORD nearest{};
            const unsigned ref = dbfFindClosest(PNT_3D_record{eyeX, eyeY, 0}, nullptr, 0, 0);
            if (ref != 0 && dbfGrabCoord(nearest, ref)) {
                track = nearest.z + kEyeHeight;
                if (terrainIsSnapMode() != 0) {
                    eyeY = nearest.y;
                    eyeX = nearest.x;
                    cad->gsSetCurrCoord(eyeY, eyeX);
                }
            }
            terrainTrackLineOfSight(eyeY, eyeX, track);
            break;
        }
        case kCodeEnd:
        case kCodeSuspend:
            pointHookFinish(*cad, PointHookSnap{SavedSnap()});
            break;
        default:
            break;
    }
}

void terrainTrackLineOfSight(double eyeY, double eyeX, double trackElevation) {
    CCadWindow* cad = terrainState().cad;
    if (cad != nullptr) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    TerrainFamilies& all = terrainFamilies();
    LineOfSightSettings& s = all.lineOfSightSettings;
    s.trackElevation = trackElevation;
    if (terrainLOSDetailDialog() == 0)
        return;
    const double sweep = terrainLineOfSightSweep(s.sweep);
    const int rays = terrainLineOfSightRays(sweep);
    const int pen = dbfTerrainPen(s.resultSurface);
    dbfDispStatus("Tracking line of sight (Esc to cancel)", 4);
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    char line[160];
    std::snprintf(line, sizeof line, "  Line of Sight - %s", dbfSurfaceName(s.resultSurface));
    Report(line);
    Report("  ============");
    Report("");

    std::vector<SightEnd> ends;
    bool complete = CastRays(eyeY, eyeX, sweep, rays, ends);

    unsigned first = 0, previous = 0;
    SURVCOORD firstPoint{}, previousPoint{};
    // The ring's points go round the eye, bucket after bucket.
    const CBulkBucketWrites bulk;
    for (const SightEnd& end : ends) {
        double y = 0, x = 0;
        coreSurvPolar(eyeY, eyeX, end.bearing, end.chainage, y, x);
        SURVCOORD point{};
        dbfPackStruct(s.resultName, y, x, end.elevation, s.resultSurface, point);
        unsigned ref = 0;
        if (dbfAddCoord(point, ref) == 0) {
            ErrorMessage("Error adding point to database", terrainMainWindow());
            complete = false;
            break;
        }
        if (ref != 0) {
            if (previous != 0) {
                dbfAddLine(previous, ref, 0, 0);
                if (cad != nullptr)
                    cad->gsDisplayLine(previousPoint.y, previousPoint.x, y, x, pen, 1, 0.0f, nullptr);
            }
            previous = ref;
            previousPoint = point;
            if (first == 0) {
                first = ref;
                firstPoint = point;
            }
        }
        std::snprintf(line, sizeof line, "  %9.3lf  %-16s  %9.3lf  %11.3lf", end.elevation, s.resultName, y,
                      x);
        Report(line);
    }
    // A ring of one point has nothing to close.
    if (complete && first != 0 && previous != 0 && first != previous) {
        dbfAddLine(previous, first, 0, 0);
        if (cad != nullptr)
            cad->gsDisplayLine(previousPoint.y, previousPoint.x, firstPoint.y, firstPoint.x, pen, 1, 0.0f,
                               nullptr);
    }
    Report("");
    dbfDispStatus(nullptr, 5);
}
