// TERRAINCONTOURLINE: the settings, the exclusion polyfences, the surface's
// perimeter inside the view (after one zoom all if need be), then every
// level traced into the surface's contour file.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>

#include "cad/window/cad_window.h"
#include "contour_file_output.h"
#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_display.h"
#include "terrain/tin_contours.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "tin_contour_fences.h"
#include "tin_contour_track_display.h"

namespace {

void Refuse(const char* text) {
    ErrorMessage(text, terrainMainWindow());
}

// Only Outside earns a second pass; Inside goes on to contour and Failed ends the run.
enum class Fit { Inside, Outside, Failed };

// What one run holds; the work file and the contour file are closed however
// the run ends.
class ContourRun {
public:
    // The family holds a borrowed copy of the contour file's pointer, so it is cleared here along
    // with the close and nothing later can write through it.
    ~ContourRun() {
        if (m_contourFile != nullptr)
            std::fclose(m_contourFile);
        terrainFamilies().contour.contourFile = nullptr;
        terrainCloseContourWork(m_work);
    }

    void Execute() {
        // The first pass tries the view as it stands, the second the view after zooming all. A
        // perimeter still outside then ends the run with a message.
        for (int pass = 0; pass < 2; ++pass) {
            m_work = terrainOpenContourWork();
            if (m_work == nullptr) {
                Refuse("Unable to create temporary contour file");
                return;
            }
            const Fit fit = Prepare();
            if (fit == Fit::Failed)
                return;
            if (fit == Fit::Inside) {
                Contour();
                return;
            }
            if (pass == 1) {
                Refuse(
                    "No contours are possible as perimeter is not contained within view.\nYou should "
                    "demagnify or zoom all before retrying this function.");
                return;
            }
            if (CCadWindow* cad = terrainState().cad)
                cad->gsZoomAll();
            // The next pass prepares a new work file for the changed view, so neither the old file
            // nor the perimeter traced with it may carry over.
            terrainCloseContourWork(m_work);
            m_perimeter.RemoveAll();
        }
    }

private:
    // Works out the view, the levels and the perimeter in that order. The perimeter is traced
    // last, so a height range without a level is refused before that work is done.
    Fit Prepare() {
        ContourFamily& family = terrainFamilies().contour;
        dbfGetViewRect(m_view);
        double low = 2147483647, high = -2147483647;
        if (terrainInitContourWork(low, high, m_work, &m_view) == 0)
            return Fit::Failed;
        // The first level lies strictly above the lowest height and the last at or below the
        // highest. With heights 101 to 123 and interval 5 they are 105 and 120; a lowest height of
        // exactly 100 also starts at 105. Heights 101 to 104 give 105 and 100, a negative span,
        // which is refused below.
        m_first = (std::floor(low / family.interval) + 1) * family.interval;
        m_last = std::floor(high / family.interval) * family.interval;
        // A range that holds one level is contoured as well.
        if (family.useInterval != 0 && m_last - m_first < -coreTolerance(family.interval)) {
            Refuse("No contours are possible as height range is\nless than specified contour interval");
            return Fit::Failed;
        }
        return LocatePerimeter() ? Fits() : Fit::Failed;
    }

    bool LocatePerimeter() {
        dbfDispStatus("Locating perimeter", 4);
        // The view's points, read with the work file's numbering, serve the
        // perimeter and every level.
        const unsigned status = terrainContourView(m_view, m_work).Perimeter(m_perimeter);
        // Cleared before the result is looked at, so a failed trace leaves no status text behind
        // its message.
        dbfDispStatus(nullptr, 5);
        if (status == kPolyClosed)
            return true;
        std::string text = "No perimeter could be found\n";
        if (status == kPolyDeadEnd)
            text += "Connecting line not found";
        else if (status == kPolyRevisit)
            text += "Polygon closes on itself";
        Refuse(text.c_str());
        return false;
    }

    // Tests the perimeter's bounding rectangle, not its shape, against the view. As both are
    // upright rectangles, two opposite corners are enough.
    Fit Fits() {
        ContourPoints& points = terrainContourView(m_view, m_work).Points();
        CArray<PNT_2D_record> corners;
        for (INT_PTR i = 0; i < m_perimeter.GetSize(); ++i)
            if (const ContourPoints::Point* p = points.At(m_perimeter[i]))
                corners.Add(PNT_2D_record{p->x, p->y});
        RRect bounds;
        dbfPolyToRect(corners, &bounds);
        // The corners are drawn in by 10 on each side, so a perimeter may overhang the view
        // slightly. Bounds of x 100 to 500 and y 200 to 600 are tested at (110, 590) and (490,
        // 210).
        const PNT_2D_record topLeft{bounds.minX + 10, bounds.maxY - 10};
        const PNT_2D_record bottomRight{bounds.maxX - 10, bounds.minY + 10};
        return coreCheckInRect(topLeft, m_view) && coreCheckInRect(bottomRight, m_view) ? Fit::Inside
                                                                                        : Fit::Outside;
    }

    void Contour() {
        ContourFamily& family = terrainFamilies().contour;
        char name[32], path[1024] = "";
        std::snprintf(name, sizeof name, "%d.cnt", family.surface);
        dbfFileName(path, name, 2, 0);
        m_contourFile = std::fopen(path, "wb");
        if (m_contourFile == nullptr)
            return;
        // The buffer has to be set before the first write. It is a member, so it still exists when
        // the destructor closes the file and flushes what it holds.
        std::setvbuf(m_contourFile, m_contourBuffer.get(), _IOFBF, kContourFileBuffer);
        CONTHEADER header{};
        header.surface = static_cast<std::int16_t>(family.surface);
        header.method = family.useInterval != 0 ? 0 : 4;
        // A single height is stored as both the lowest and the highest level.
        header.lowLevel = family.useInterval != 0 ? m_first : family.singleHeight;
        header.highLevel = family.useInterval != 0 ? m_last : family.singleHeight;
        header.extents = m_view;
        if (dbfStoreContourHeader(&header, m_contourFile) == 0)
            return;
        // Shared only once the header is stored, so whatever is written through the family follows
        // the header.
        family.contourFile = m_contourFile;
        family.levelStamp = 0;
        if (family.useInterval == 0) {
            Level("Tracking contour %.3lf", family.singleHeight);
            return;
        }
        // Levels counted from the first, so that many levels gather no drift.
        for (long n = 0;; ++n) {
            // From 105 to 120 by 5, n runs from 0 to 3; n = 4 gives 125, which ends the loop. The
            // tolerance below keeps a last level that rounding has put just above m_last.
            const double level = m_first + static_cast<double>(n) * family.interval;
            if (level > m_last + coreTolerance(m_last))
                break;
            // Esc is looked at after each level, so cancelling stops before the next one and the
            // levels already traced stay in the file.
            if (!Level("Tracking contour %.3lf (Esc to cancel)", level) ||
                dbfCheckEscape(family.escape, 1) != 0)
                break;
        }
    }

    // Traces one level over the whole view. The stamp is advanced and the points emptied first, so
    // that a level starts apart from the one before; false tells the interval loop to stop.
    bool Level(const char* format, double level) {
        char status[80];
        std::snprintf(status, sizeof status, format, level);
        dbfDispStatus(status, 4);
        terrainNextContourStamp();
        m_points.RemoveAll();
        const int done = terrainTrackContourLevel(level, m_view, m_perimeter, m_points, m_line, m_work,
                                                  terrainDrawContourSegments);
        dbfDispStatus(nullptr, 5);
        return done != 0;
    }

    std::FILE* m_work = nullptr;
    std::FILE* m_contourFile = nullptr;
    const std::unique_ptr<char[]> m_contourBuffer =
        std::make_unique_for_overwrite<char[]>(kContourFileBuffer);
    RRect m_view;
    double m_first = 0, m_last = 0;
    CArray<unsigned> m_perimeter;
    CArray<PNT_2D_record> m_points;
    CONTLINE m_line{};
};

}  // namespace

void terrainContourLines() {
    // A second start while a run is under way returns at once. The object below marks the run
    // until this function returns, whichever way it does.
    if (ContourRunning::Now())
        return;
    const ContourRunning running;
    ContourFamily& family = terrainFamilies().contour;
    if (!terrainCommandOpening(true, terrainInitContourCommand, &family.escape))
        return;
    // Cleared so that an Esc left from before does not stop this run after its first level.
    family.escape = 0;
    if (terrainLineContourDialog() != 1)
        return;
    if (family.exclusions != 0) {
        if (terrainContourFenceDialog(family.fenceNames) != 1)
            return;
        terrainPreloadContourFences();
    }
    {
        // The block ends the run, and so closes its files, before the fences are forgotten.
        // Declared first, the paced polls last until the run has been destroyed.
        const CPacedMessagePolls paced;
        ContourRun run;
        run.Execute();
    }
    if (family.exclusions != 0)
        terrainForgetContourFences();
}
