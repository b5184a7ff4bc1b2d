/*
 * Reads contour files one after another and passes their lines to the caller's callbacks, so that
 * screen and export share the choice of pen, range and smoothing. For each file, begin comes once
 * after the header, then line for a record to be shown, then progress. Escape, from a callback or
 * the keyboard, ends both the file and the list.
 */
#include "site_contours_file.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_contour_files.h"
#include "site_contours_rules.h"
#include "site_escape_poll.h"

namespace {

constexpr const char* kStatus = "Plotting contours (Esc to cancel)";
constexpr int kLineRecord = 2;

// Shows the status for as long as it lives. The destructor clears it on each way out of WalkFile,
// an unreadable header included.
struct ProgressDisplay {
    ProgressDisplay() {
        dbfDispStatus(kStatus, 1);
        dbfDispGraph(0, 0, kStatus);
    }
    ~ProgressDisplay() {
        dbfDispGraph(0, 0, nullptr);
        dbfDispStatus(nullptr, 2);
    }
};

// Closes the file on each return; file is null when the open failed.
struct ContourFile {
    FILE* file;
    explicit ContourFile(const std::string& path) : file(std::fopen(path.c_str(), "rb")) {}
    ~ContourFile() {
        if (file)
            std::fclose(file);
    }
};

// One file's pass; false when it cannot be opened or its header read.
bool WalkFile(const std::string& path, int& escape, const std::function<void(const SiteContourPass&)>& begin,
              const std::function<int(const SiteContourPass&, const SiteContourLine&)>& line,
              const std::function<void(const SiteContourPass&, const CONTLINE&)>& progress) {
    // A missing file is no fault here: the site shows what it has.
    ContourFile in(path);
    if (!in.file)
        return false;
    // Made after the file is known to be open, so a missing one shows no status.
    ProgressDisplay display;
    SiteContourPass pass;
    pass.settings = SiteReadContourSettings();
    if (dbfReadContourHeader(&pass.header, in.file) == 0)
        return false;
    begin(pass);
    CONTLINE record{};
    CArray<PNT_2D_record> points;
    // The record and the points array are reused for each contour, so a callback must be done with
    // them when it returns.
    while (dbfReadContour(&record, points, in.file) != 0) {
        const SiteContourPen pen = SiteContourPenOf(pass.settings, pass.header, record.height);
        // Pen 0 hides a level. Such records, and those of another kind, still count as progress
        // and still poll for Escape.
        if (pen.pen != 0 && record.kind == kLineRecord) {
            if (SiteContourOutOfRange(pass.settings, record.height))
                continue;
            const int count = static_cast<int>(points.GetSize());
            // Smoothing needs at least 4 points; a line of 3 is passed on as unsmoothed.
            const SiteContourLine contour{record, points, pen, pass.settings.smoothing == 1 && count > 3};
            if (line(pass, contour) != 0)
                escape = 1;
        }
        progress(pass, record);
        // A line that already set escape ends the loop without another poll. The file still counts
        // as walked.
        if (escape || dbfPollEscape(escape) != 0)
            break;
    }
    return true;
}

}  // namespace

std::string SiteContourFilePath() {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2", line, sizeof line);
    // The second field picks the file, 1 when it is absent: the default "0.0,1,2,2" gives 1 too.
    return dbfContourFilePath(coreGetFieldInt(line, 1, 2, ','));
}

bool SiteWalkContourFile(const std::vector<std::string>& paths, int& escape,
                         const std::function<void(const SiteContourPass&)>& begin,
                         const std::function<int(const SiteContourPass&, const SiteContourLine&)>& line,
                         const std::function<void(const SiteContourPass&, const CONTLINE&)>& progress) {
    escape = 0;
    bool walked = false;
    for (const std::string& path : paths) {
        // WalkFile stands first in the condition so that it runs for each path; after the || it
        // would be skipped once one file had been read.
        walked = WalkFile(path, escape, begin, line, progress) || walked;
        if (escape)
            break;
    }
    // True when at least one file opened and gave its header, even if Escape cut it short; false
    // for an empty list.
    return walked;
}
