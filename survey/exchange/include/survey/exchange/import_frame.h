#pragma once
// The frame every import command runs: the import state reset, the file
// and the command's dialogs, a scan pass for the site limits, the rescale
// that makes room for them, the import pass, and the close that refreshes
// the database's limits and the drawing. Passes poll Escape between lines
// through surveyImportCancelled and drive the progress bar with
// ImportProgress.

#include <functional>
#include <optional>

#include "survey/exchange/import_rescale.h"

// How the drawing is brought up to date once the import pass has run.
enum class ImportEnd {
    // The site limits refreshed and the view zoomed to all of the drawing,
    // the site among it: the points imported are seen, wherever the view
    // stood (fitting the paper left them outside it).
    kShowAll,
    kRefresh,
    // Refreshed, without refreshing the database's site limits first.
    kRefreshOnly,
};

struct SurveyImportCommand {
    // The file (into the import state's file name) and the command's own
    // dialogs, the destination surface among them; false ends the command.
    std::function<bool()> choose;
    // The status text of the scan pass; none for a scan that shows its own.
    const char* scanStatus = "Scanning file for site limits";
    // The scan pass: the square the file's points need, none when it found
    // no point; false ends the command.
    std::function<bool(std::optional<ImportSquare>& square)> scan;
    // The rescale's least size (surveyRescaleForImport).
    double leastRescaleSize = 0;
    const char* importStatus = "";
    std::function<void()> importPass;
    ImportEnd end = ImportEnd::kShowAll;
};

// The command's opening: the CAD function ended and its abort cleared,
// nothing more without an open point database (false); then the import
// state reset (surveyResetImportState).
bool surveyBeginImport();

// Runs the command's steps in the frame's order. Once the import pass has
// started the close runs whatever the pass did; a command that ends before
// it leaves the database (but for a rescale) and the drawing as they were.
void surveyRunImport(const SurveyImportCommand& command);

// The point database's open-file dialog; the chosen path becomes the import
// state's file name. fixExt replaces another typed extension by ext.
bool surveyChooseImportFile(const char* title, const char* typeName, const char* ext, bool fixExt = false);

// Polled between lines: Escape seen now or earlier (the cancel flag stays
// set) asks "Are you sure you want to cancel this import"; true on Yes, the
// flag cleared and false on No.
bool surveyImportCancelled();

// The message of the imports that stop when the database refuses a point.
inline constexpr char kImportAddError[] = "Error adding point to database";

// The progress bar of a pass: count done against total, shown every step
// (at least every point) and cleared when the pass ends.
class ImportProgress {
public:
    ImportProgress(long total, long step, const char* caption);
    ~ImportProgress();
    ImportProgress(const ImportProgress&) = delete;
    ImportProgress& operator=(const ImportProgress&) = delete;

    // One more done.
    void Step();
    // The step of a bar updated every hundredth of total, at least 1.
    static long Hundredth(long total);

private:
    long m_total;
    long m_step;
    long m_done = 0;
    const char* m_caption;
};

// The point database's safe bucket-change mode off while it lives, then back
// as it was: the passes that add many points.
class ImportBucketWrites {
public:
    ImportBucketWrites();
    ~ImportBucketWrites();
    ImportBucketWrites(const ImportBucketWrites&) = delete;
    ImportBucketWrites& operator=(const ImportBucketWrites&) = delete;

private:
    int m_before;
};
