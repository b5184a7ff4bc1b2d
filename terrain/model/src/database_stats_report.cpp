// The statistics report's lines in the report window.

#include "database_stats_report.h"

#include <climits>
#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "output/output_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Keeps an average of nothing at 0 rather than dividing by it.
constexpr double kNoDivisionByZero = 1e-21;

// Formats one line and adds it to the report. The arguments must match the format in number and
// type, as printf requires.
template <typename... Args>
void addLine(COutputWnd& output, const char* format, Args... args) {
    // Leaves room for a full path and its label; snprintf cuts off anything longer.
    char line[PATH_MAX + 64];
    std::snprintf(line, sizeof line, format, args...);
    output.Add(line);
}

// Writes the whole report in a fixed order, reading the file name, the job title and the axis
// letters when it is called, while the counts come from stats.
void report(COutputWnd& output, const DBASESTATS& stats) {
    const PointFamily& family = terrainFamilies().point;
    char file[PATH_MAX] = "";
    dbfFileName(file, "dtm", 2, 0);
    char title[256] = "";
    // A job without a title is reported as "None".
    coreGetJobDefault("Global", "JobTitle", "None", title, sizeof title);
    const double points = stats.totalPoints;

    output.Add("  Survey Data Structure Review");
    output.Add("  ============================");
    output.NewLine();
    addLine(output, "  File  : %s", file);
    addLine(output, "  Title : %s", title);
    output.NewLine();
    addLine(output, "  Block size                           = %.2lf", stats.blockSize);
    // The blocks form a square grid, so 20 to a side gives 400.
    addLine(output, "  Total number of blocks possible      = %u", stats.blocksPerSide * stats.blocksPerSide);
    addLine(output, "  Total number of blocks used          = %u",
            static_cast<unsigned>(stats.blocksWithPoints));
    addLine(output, "  Total number of buckets on disc      = %u", stats.bucketsInUse);
    // The cast makes the argument the type that %lu reads.
    addLine(output, "  Total number of points stored        = %lu",
            static_cast<unsigned long>(stats.totalPoints));
    addLine(output, "  Maximum number of buckets in a block = %u", stats.longestChain);
    addLine(output, "  Minimum number of points in a block  = %u", stats.fewestPoints);
    addLine(output, "  Maximum number of points in a block  = %u", stats.mostPoints);
    // With no blocks this is 0 / 1e-21, which prints 0.000. From one block upwards the tiny term
    // is lost in rounding: 10 points in 4 blocks give 2.500.
    addLine(output, "  Average number of points in a block  = %.3lf",
            points / (stats.blocksWithPoints + kNoDivisionByZero));
    addLine(output, "  Average number of points in a bucket = %.3lf",
            points / (stats.bucketsInUse + kNoDivisionByZero));
    // The letters come from the point family, so the Y extents are printed under the horizontal
    // axis's letter and the X extents under the vertical one's.
    addLine(output, "  Minimum %c extent of blocks           = %.3lf", family.horizontalAxis, stats.minY);
    addLine(output, "  Maximum %c extent of blocks           = %.3lf", family.horizontalAxis, stats.maxY);
    addLine(output, "  Minimum %c extent of blocks           = %.3lf", family.verticalAxis, stats.minX);
    addLine(output, "  Maximum %c extent of blocks           = %.3lf", family.verticalAxis, stats.maxX);
    output.NewLine();
}

}  // namespace

// Without a report window nothing is written and no message is shown.
void terrainDbaseStatsReport(const DBASESTATS& stats) {
    COutputWnd* output = terrainState().output;
    if (output == nullptr)
        return;
    // Cancelling the Print Manager keeps the destinations already chosen,
    // which the report then goes to.
    output->Setup(TRUE);
    // Runs after Setup so that the lines go to the destinations chosen there.
    report(*output, stats);
}
