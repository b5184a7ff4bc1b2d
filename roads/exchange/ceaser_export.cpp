// ROADEXPORTCEASER: the current road's layer as Ceaser's ten tables. Every
// table is made, also when the export stops at an error; each is written
// whole beside the project's road files (`atomic_file.h`), and the closing
// note says whether the export is complete.

#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/site/road_tin_export.h"
#include "exchange/ceaser_tables.h"
#include "horizontal/line_format.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/win/paths.h"
#include "roads/road_ceaser.h"
#include "runners/exchange_runners.h"
#include "shell/design_section.h"
#include "shell/road_list.h"
#include "shell/road_state.h"

namespace {

// A starting value far from real slopes, widths, heights and offsets, so that the first chainage
// counts as moved on both sides and in vertical offset, and gets its rows.
constexpr double kUnset = -2147483647.0;
// The change that earns a new row must exceed 0.001, the last decimal the tables carry.
constexpr double kStep = 0.001;

// The ten tables, each made anew and replacing its file when the export ends.
class CeaserFiles {
public:
    // Opens all ten at once, whatever happens to any one of them. The order of CeaserTable ties
    // each path, file and stream to the same index.
    explicit CeaserFiles(const std::string& roadsPath) : m_paths(CeaserTablePaths(roadsPath)) {
        for (int i = 0; i < kCeaserTables; ++i) {
            m_files[i] = std::make_unique<AtomicFile>(winLocalPath(m_paths[i]));
            m_streams[i] = m_files[i]->Open();
        }
    }
    // Must be true before a row is written, because Line hands its stream to fprintf without
    // testing it for null.
    bool Opened() const {
        for (FILE* stream : m_streams)
            if (stream == nullptr)
                return false;
        return true;
    }
    // Lends the raw stream to a writer that does its own output, as WriteSurface does for the
    // surface table.
    FILE* operator[](CeaserTable table) const { return m_streams[table]; }
    // Adds the line break here, so the functions that build rows return them without one.
    void Line(CeaserTable table, const std::string& line) {
        std::fprintf(m_streams[table], "%s\n", line.c_str());
    }
    // Every table put in place; false (told, with the tables) when one could
    // not be.
    bool Commit() {
        // Goes on after a failure, so that one file that can't be replaced doesn't keep the others
        // from their place and the message names every table that failed.
        std::string failed;
        for (int i = 0; i < kCeaserTables; ++i)
            if (!m_files[i]->Commit())
                failed += "\n" + m_paths[i];
        if (!failed.empty())
            ErrorMessage(("Unable to write the Ceaser files:" + failed).c_str(), roadFrameWindow());
        return failed.empty();
    }

private:
    std::array<std::string, kCeaserTables> m_paths;
    std::unique_ptr<AtomicFile> m_files[kCeaserTables];
    // Obtained from the AtomicFile objects and never closed here; an entry is null when its file
    // didn't open.
    FILE* m_streams[kCeaserTables] = {};
};

// The slack on top of kStep keeps rounding from counting as a change: 3.500 to 3.501 differs by a
// hair more than 0.001 in binary and is still not moved, while 3.500 to 3.502 is.
bool Moved(double value, double previous) {
    return std::fabs(value - previous) > kStep + std::fabs(kStep) * 1e-12 + 1e-12;
}

// One changed value is enough, and the row then carries all three.
bool SideMoved(const CeaserSide& side, const CeaserSide& previous) {
    return Moved(side.slope, previous.slope) || Moved(side.width, previous.width) ||
           Moved(side.height, previous.height);
}

// The slope loses its sign here because the choice of table already tells it: a left slope of -2
// is written as 2.000 in kXX, and +2 as 2.000 in kXY.
std::string SideLine(double chainage, const CeaserSide& side) {
    return LineFormatOf("%.3f\t%.3f\t%.3f\t%.3f", chainage, std::fabs(side.slope), side.width, side.height);
}

// A slope within 1e-12 of zero counts as not negative, so rounding noise around zero can't switch
// a row to the other table.
bool Negative(double value) {
    return value < -1e-12;
}

// WriteSectionTables makes two of these and uses them again at each chainage, putting only the
// count back to 0.
std::unique_ptr<XSECTION> EmptySection() {
    auto section = std::make_unique<XSECTION>();
    section->count = 0;
    section->capacity = kSectionCapacity;
    return section;
}

// The cross-section tables from the first chainage to the last; false (told)
// when a section is missing.
bool WriteSectionTables(CeaserFiles& files, short layer) {
    // Both variables go in as the place to search from and are read afterwards as the chainages
    // found.
    double last = kNoChainage;
    double first = kFirstChainage;
    // A first chainage at or beyond kNoChainage means the road has none, even when the search
    // itself reports a record.
    if (dbfFindChainage(last, 0) == 0 || dbfFindChainage(first, 0) == 0 || first >= kNoChainage) {
        ErrorMessage("No Chainages found, Aborting Export", roadFrameWindow());
        return false;
    }
    CeaserSection previous{{kUnset, kUnset, kUnset}, {kUnset, kUnset, kUnset}, kUnset};
    auto section = EmptySection();
    auto levels = EmptySection();
    double chainage = first;
    // The walk ends when no record is left or when the chainage reaches kNoChainage, which is a
    // marker and not a real section.
    for (unsigned record = dbfFindChainage(chainage, 0); record != 0 && chainage < kNoChainage;
         record = dbfNextChainage(chainage, 0)) {
        section->count = levels->count = 0;
        // Two points are the least CeaserSectionValues can take, since it reads the second point
        // and the last but one. Rows written before a failure stay in their streams and are still
        // committed by ExportCeaser.
        if (dbfGrabSect(chainage, layer, section.get()) == 0 || section->count < 2) {
            ErrorMessage(LineFormatOf("No Data on Vazuv Layer %d, Aborting Export.", layer).c_str(),
                         roadFrameWindow());
            return false;
        }
        // The second read takes kRoadLayers in place of the chosen layer; the level of its first
        // point is the vertical alignment's level at this chainage.
        if (dbfGrabSect(chainage, kRoadLayers, levels.get()) == 0 || levels->count < 1) {
            ErrorMessage(
                "No Vertical Alignment levels found, Please Generate Vertical Levels\nAborting Export.",
                roadFrameWindow());
            return false;
        }
        const CeaserSection values = CeaserSectionValues(*section, levels->points[0].elevation);
        // The last chainage gets its rows even when nothing moved, so that the tables reach the
        // end of the road. The tolerance grows with the chainage: at 1000 it is about 1e-9.
        const bool atLast = std::fabs(chainage - last) <= std::fabs(last) * 1e-12 + 1e-12;
        // Each side has two tables, chosen by the sign of its slope. When a left slope goes from 2
        // to -2 between chainages, the earlier row is in kXY and the new one goes to kXX.
        if (atLast || SideMoved(values.left, previous.left))
            files.Line(Negative(values.left.slope) ? kXX : kXY, SideLine(chainage, values.left));
        if (atLast || SideMoved(values.right, previous.right))
            files.Line(Negative(values.right.slope) ? kYX : kYY, SideLine(chainage, values.right));
        if (atLast || Moved(values.verticalOffset, previous.verticalOffset))
            files.Line(kXI, LineFormatOf("%.3f\t%.3f", chainage, values.verticalOffset));
        previous = values;
    }
    return true;
}

double Field(const std::string& row, int field) {
    return coreGetFieldDouble(row.c_str(), 0, field, ',');
}

// One design-file section into its table, a line per row; false (told)
// when the section has no rows.
template <class Line>
bool WriteDesignTable(CeaserFiles& files, CeaserTable table, const char* section, const char* missing,
                      Line line) {
    const std::vector<std::string> rows = roadDesignSectionRowsFrom(dbfGetDesFile(), section, 0);
    if (rows.empty()) {
        ErrorMessage(missing, roadFrameWindow());
        return false;
    }
    // The row builder gets all the rows with an index, not one row alone, because AlignmentLine
    // needs the first row for each line.
    for (std::size_t i = 0; i < rows.size(); ++i)
        files.Line(table, line(rows, i));
    return true;
}

std::string ThreeFields(const std::vector<std::string>& rows, std::size_t i) {
    return LineFormatOf("%.3f\t%.3f\t%.3f", Field(rows[i], 1), Field(rows[i], 2), Field(rows[i], 3));
}

// The first column repeats field 2 of the first row on every line, and the fourth holds the row's
// own field 2, except on the first line, where it is 0. With 100 and 350 in field 2 of two rows,
// the lines start with 100.000 and have 0.000 and 350.000 in the fourth column.
std::string AlignmentLine(const std::vector<std::string>& rows, std::size_t i) {
    const std::string& row = rows[i];
    return LineFormatOf("%.3f\t%.3f\t%.3f\t%.3f\t%.3f\t%.3f", Field(rows[0], 2), Field(row, 5), Field(row, 6),
                        i == 0 ? 0.0 : Field(row, 2), Field(row, 3), Field(row, 4));
}

// Field 3 becomes two columns, the lengths that CeaserCurveLengths makes of it.
std::string VerticalLine(const std::vector<std::string>& rows, std::size_t i) {
    const std::array<double, 2> lengths = CeaserCurveLengths(Field(rows[i], 3));
    return LineFormatOf("%.3f\t%.3f\t%.3f\t%.3f", Field(rows[i], 1), Field(rows[i], 2), lengths[0],
                        lengths[1]);
}

// Stops at the first section without rows; the tables after it then get no lines, but are still
// put in place by the commit.
bool WriteDesignTables(CeaserFiles& files) {
    return WriteDesignTable(files, kXD, "SuperElevation_Grade",
                            "No Superelevation Alignment specified, Aborting Export.", ThreeFields) &&
           WriteDesignTable(files, kXE, "SuperElevation_Width",
                            "No Lane widths Alignment specified, Aborting Export.", ThreeFields) &&
           WriteDesignTable(files, kXA, "HorizontalAlignment",
                            "No Horizontal Alignment specified, Aborting Export.", AlignmentLine) &&
           WriteDesignTable(files, kXC, "LeftVertAlignment",
                            "No Vertical Alignment specified, Aborting Export.", VerticalLine);
}

// The surface of the layer's sections from the first chainage to the last.
bool WriteSurface(CeaserFiles& files, short layer) {
    double last = kNoChainage;
    double first = kFirstChainage;
    // The results can go untested because ExportCeaser gets here only after WriteSectionTables has
    // found both ends.
    dbfFindChainage(last, 0);
    dbfFindChainage(first, 0);
    return dbfExportTin(layer, 0, files[kCA], first, last, 32, nullptr) != 0;
}

std::string RoadsPath() {
    char path[MAX_PATH] = {};
    // Without a setting the name is "untitled", which gives tables such as untitledXD.asc with no
    // folder before them.
    coreGetJobDefault("Global", "Quorvale", "untitled", path, sizeof path);
    return path;
}

}  // namespace

// Leaving before CeaserFiles is built keeps the tables of an earlier export as they are. From then
// on each path runs through Commit, so an export that fails replaces them with what it had written
// so far.
void ExportCeaser() {
    if (!roadCommandMayStart())
        return;
    dbfRoadInit(1, 0);
    if (dbfRoadOpen() == 0)
        return;
    const int layer = DisplayCeserExportDlg();
    // 0 from the dialog means that no layer was chosen.
    if (layer == 0)
        return;
    const std::string roadsPath = RoadsPath();
    CeaserFiles files(roadsPath);
    bool complete = files.Opened();
    if (!complete)
        ErrorMessage("Unable to create the Ceaser files", roadFrameWindow());
    const auto layerNumber = static_cast<short>(layer);
    // The order matters: && keeps the writers away from streams that didn't open, and the surface
    // waits until the chainages are known to exist.
    complete = complete && WriteSectionTables(files, layerNumber) && WriteDesignTables(files) &&
               WriteSurface(files, layerNumber);
    // Stands on its own line, outside the && chain, so that it runs after a failure too.
    const bool written = files.Commit();
    if (complete && written)
        InfoMessage(LineFormatOf("Ceaser files written at %s", CeaserFolder(roadsPath).c_str()).c_str(),
                    roadFrameWindow());
    else
        InfoMessage("Ceaser Export is not complete.", roadFrameWindow());
}
