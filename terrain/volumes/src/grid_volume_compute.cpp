// The grid computation: sheet by sheet, the node heights of the design pass
// (two surfaces) and the ground pass, the sheet's volumes, and its block in
// the grid file; then the single-surface totals and the report.

#include <algorithm>
#include <cstdio>

#include "cad/base/cad_library.h"
#include "core/data_folders.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "database/points/prepared_polygon.h"
#include "grid_volume_compute.h"
#include "grid_volume_left_out.h"
#include "grid_volume_perimeter_messages.h"
#include "grid_volume_totals.h"
#include "platform/win/paths.h"
#include "terrain_state.h"
#include "widened_box.h"

namespace {

// What one computation carries from sheet to sheet.
struct GridRun {
    GridRun(GRIDHEADER& h, GridVolumeFamily& f)
        : header(h), family(f), escape(f.escape), perimeter(f.perimeter), leftOut(f.perimeter, perimeter) {}

    GRIDHEADER& header;
    GridVolumeFamily& family;
    GridEscape escape;
    tPreparedPolygon perimeter;
    GridLeftOut leftOut;
    GridSheetLines lines;
    GridRowList crossings;
    GridRowList runs;
    GridBlock work = terrainGridEmptyBlock();
    GridBlock design = terrainGridEmptyBlock();
    GridRowEnds ends{};
    bool intervalReported = false;
};

// One pass over the sheet's rows into the work block; false when stopped.
bool SheetPass(GridRun& run, const RRect& sheet, bool groundPass, double& previousArea, double& sheetVolume) {
    GridVolumeFamily& f = run.family;
    const double interval = run.header.spacing;
    GridRowCut cut{f.currentSurface, f.currentHole, {}, run.header.baseLevel};
    cut.grown = terrainWidenedBox(sheet, cut.hole);
    if (!run.lines.Gather(cut, sheet, run.escape))
        return false;
    double low = 0, high = 0;
    const bool rows = run.lines.RowRange(sheet, low, high);
    const int pen = groundPass ? f.workPen : f.basePen;
    // The ground's rows inside its outline that no run covers, strip by
    // strip as the volume is summed; rows left uncut are wholly left out.
    if (groundPass)
        run.leftOut.StartSheet(sheet);
    GridRowCover previous;
    const GridRowList none;
    const auto account = [&](int k, double y, const GridRowList& crossings, const GridRowList& runs) {
        if (!groundPass)
            return GridRowCover{};
        const GridRowCover row = run.leftOut.Row(y, crossings, runs);
        if (k > 0) {
            f.insideArea += GridLeftOut::StripInside(previous, row, interval);
            f.leftOutArea += GridLeftOut::StripLeftOut(previous, row, interval);
        }
        previous = row;
        return row;
    };
    // The section of a row along sides of the outline with the inside on one
    // side only belongs to the strip on that side: the previous cut row's
    // part with the inside below it is none of the strip above.
    const auto along = [&](const std::vector<std::pair<double, double>>& spans) {
        double area = 0;
        for (const auto& [lo, hi] : spans)
            area += terrainGridSectionArea(run.runs, lo, hi);
        return area;
    };
    double previousBelowOnly = 0;
    for (int k = 0; k < kGridSide; ++k) {
        const double y = sheet.minY + k * interval;
        if (!rows || !terrainGridAtMost(low, y) || !terrainGridAtMost(y, high)) {
            account(k, y, none, none);
            continue;
        }
        run.lines.CutRow(y, run.crossings);
        if (run.crossings.size() <= 1) {
            account(k, y, none, none);
            continue;
        }
        if (terrainGridSortRow(run.crossings) && !run.intervalReported) {
            ErrorMessage("Grid interval too small", terrainMainWindow());
            run.intervalReported = true;
        }
        if (!groundPass && !terrainGridCheckDesignInside(run.crossings, y, sheet, run.perimeter, f.perimeter,
                                                         terrainConfirmDesignBeyondGround))
            return false;
        terrainGridBuildRuns(run.crossings, cut.hole, interval, groundPass, run.runs);
        terrainGridRowHeights(k, sheet, run.header, run.runs, run.work, pen);
        const GridRowCover cover = account(k, y, run.crossings, run.runs);
        if (f.singleSurface) {
            terrainGridRowArea(k, previousArea, sheetVolume, run.header, sheet, run.runs, run.ends);
            if (k > 0)
                sheetVolume -= (previousBelowOnly + along(cover.aboveOnly)) / 2 * interval;
            previousBelowOnly = along(cover.belowOnly);
        }
        if (run.escape.Poll())
            return false;
    }
    return true;
}

// The sheet's passes, its volumes and its row ends; false when stopped.
bool ComputeSheet(GridRun& run, int n, const RRect& sheet, double& sheetVolume) {
    GridVolumeFamily& f = run.family;
    std::fill(run.work.begin(), run.work.end(), 0);
    std::fill(run.design.begin(), run.design.end(), 0);
    f.currentSurface = f.singleSurface ? f.groundSurface : f.designSurface;
    const int rowIndex = n - static_cast<int>((n - 0.1) / run.header.blocksPerRow) * run.header.blocksPerRow;
    const std::string endsPath = terrainGridRowEndsPath(f.swapFolder, rowIndex);
    for (;;) {
        sheetVolume = 0;
        double previousArea = 0;
        if (f.singleSurface) {
            long damagedAt = 0;
            const GridRowEndsLoad load = terrainGridLoadRowEnds(run.ends, endsPath, damagedAt);
            if (load == GridRowEndsLoad::kDamaged) {
                terrainGridTellDamagedRowEnds(endsPath, damagedAt);
                return false;
            }
            if (load == GridRowEndsLoad::kUnread)
                run.ends = {};
        }
        const bool groundPass = f.currentSurface == f.groundSurface;
        f.currentHole = groundPass ? f.groundHole : f.designHole;
        char status[80];
        std::snprintf(status, sizeof status,
                      groundPass ? "Sheet %d [Ground] (Esc to cancel)" : "Sheet %d [Terrace] (Esc to cancel)",
                      n);
        dbfDispStatus(status, 4);
        if (run.escape.Poll() || !SheetPass(run, sheet, groundPass, previousArea, sheetVolume))
            return false;
        if (!f.singleSurface) {
            if (groundPass) {
                GridCutFill sheetTotals;
                if (!terrainGridCutFill(sheetTotals, run.header, run.work, run.design, run.escape))
                    return false;
                f.cutVolume += sheetTotals.cutVolume;
                f.fillVolume += sheetTotals.fillVolume;
                f.cutArea += sheetTotals.cutArea;
                f.fillArea += sheetTotals.fillArea;
                f.neutralArea += sheetTotals.neutralArea;
            } else {
                run.design = run.work;
                std::fill(run.work.begin(), run.work.end(), 0);
                f.currentSurface = f.groundSurface;
            }
        }
        // The text goes; the wait cursor stays until the last sheet is done.
        dbfDispStatus(nullptr, 3);
        if (f.singleSurface)
            terrainGridSaveRowEnds(run.ends, endsPath);
        if (groundPass)
            return true;
    }
}

// Every sheet into the file and the totals; false when stopped.
bool ComputeSheets(GridRun& run, const GridSheetTable& sheets, GridFileWriter& file) {
    GridVolumeFamily& f = run.family;
    for (int n = 1; n <= run.header.blocks && n <= kGridMaxSheets; ++n) {
        double sheetVolume = 0;
        if (!ComputeSheet(run, n, sheets[n - 1], sheetVolume))
            return false;
        if (f.singleSurface)
            f.sheetVolumes[n - 1] = sheetVolume;
        file.WriteSheet(run.work, sheets[n - 1]);
    }
    if (!f.singleSurface)
        return true;
    f.datumVolume = 0;
    for (double v : f.sheetVolumes)
        f.datumVolume += v;
    double base = 0;
    if (!terrainGridPerimeterBase(base, run.header, f.swapFolder, run.escape))
        return false;
    f.perimeterBaseVolume = f.datumVolume - base;
    return true;
}

}  // namespace

void terrainGridCompute(GRIDHEADER& header, GridSheetTable& sheets) {
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.yesToAll = false;
    std::fill(f.sheetVolumes.begin(), f.sheetVolumes.end(), 0.0);
    char swap[MAX_PATH] = {};
    coreGetVirtualPath(swap);
    f.swapFolder = winLocalPath(swap);
    if (!f.swapFolder.empty() && f.swapFolder.back() != '/')
        f.swapFolder += '/';
    if (header.blocks < 1 || header.blocksPerRow < 1 || terrainLocateBasePerimeter() == 0) {
        dbfDispStatus(nullptr, 5);
        return;
    }
    // The sheets' status texts wait for the Escape polls to run the messages.
    const tDeferredPumping deferred;
    GridRun run(header, f);
    GridFileWriter file;
    file.WriteHeader(header);
    if (f.singleSurface)
        for (int r = 1; r <= header.blocksPerRow; ++r)
            terrainGridSaveRowEnds(GridRowEnds{}, terrainGridRowEndsPath(f.swapFolder, r));
    f.cutVolume = f.fillVolume = f.cutArea = f.fillArea = f.neutralArea = 0;
    f.datumVolume = f.perimeterBaseVolume = 0;
    f.insideArea = f.leftOutArea = 0;
    if (ComputeSheets(run, sheets, file)) {
        file.Commit();
        f.outlineShown = false;
        terrainGridVolumeReport(header);
    }
    dbfDispStatus(nullptr, 5);
    f.perimeter.RemoveAll();
}
