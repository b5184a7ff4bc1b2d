// TERRAINREBUILD: the points of a damaged database file salvaged into an
// ASCII restore file; the open database is not touched.

#include <climits>
#include <filesystem>
#include <memory>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_utilities.h"
#include "lo_detail_dlg.h"
#include "platform/win/paths.h"
#include "rebuild_database.h"
#include "rescale_work_file.h"
#include "terrain/database_maintenance.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

// Closes the stream on whichever return leaves the rebuild; unique_ptr never calls it for a null
// pointer, so a failed open needs no special case.
struct FileCloser {
    void operator()(std::FILE* file) const { coreFileClose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Compares the files on disc, not the spelling of their names. With the error code passed in, a
// path that does not exist yet gives false instead of an exception, so a new restore file gets
// through.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ignored;
    return std::filesystem::equivalent(a, b, ignored);
}

void endProgress() {
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, nullptr);
}

}  // namespace

void terrainRebuildFile(const std::string& damaged, const RebuildQuestions& ask) {
    // For example, "site.dtm" gives "site.crd" in the same folder. The name has to be checked
    // before the open below, because "w+b" empties an existing file.
    const std::string workPath = std::filesystem::path(damaged).replace_extension("crd").string();
    // Its work file would be made over the very file it salvages.
    if (workPath == damaged) {
        ErrorMessage(("A file named " + damaged + " cannot be rebuilt").c_str(), terrainMainWindow());
        return;
    }
    RescaleWorkFile work;
    if (!work.Open(workPath.c_str(), "w+b"))
        return;
    OpenFile in(coreFileOpen(damaged.c_str(), "rb"));
    if (!in)
        return;
    const std::int64_t length = coreFileLength(in.get());
    RebuildHeader header;
    std::string refusal;
    if (!terrainReadRebuildHeader(in.get(), damaged, length, header, refusal)) {
        ErrorMessage(refusal.c_str(), terrainMainWindow());
        return;
    }
    LOLATCONST constants;
    if (!terrainRebuildConstants(header, ask, constants))
        return;
    Salvage salvage;
    // The salvage accepts bucket numbers up to and including header.buckets, so the table needs at
    // least one entry more than that: 10 buckets give 15 entries, of which 0 to 10 can be written.
    // Widening to size_t first keeps the sum from wrapping at 32 bits.
    salvage.table.assign(std::size_t{header.buckets} + 5, 0);
    // A file cut short also ends as kComplete, so its readable points still reach the restore
    // file; only Escape or a failed write to the work file gives another end.
    const SalvageEnd end = terrainSalvagePoints(in.get(), damaged, length, header, constants, work, salvage);
    endProgress();
    in.reset();
    terrainFamilies().rebuild.records = salvage.count;
    std::string restorePath;
    // The order matters: the flush comes before the restore writer reads the records back through
    // the work file's handle, and the user is asked for a name only once there is a complete
    // salvage to write.
    if (end != SalvageEnd::kComplete || !work.Flush() || !ask.restoreFile || !ask.restoreFile(restorePath))
        return;
    // The file the dialog found, whatever the case the name was typed in.
    const std::string restoreFile = winLocalPath(restorePath);
    // Written over the work file, the restore file would go with it.
    if (sameFile(restoreFile, workPath)) {
        ErrorMessage(("Restore data cannot be written to " + restorePath + ": the rebuild works in that file")
                         .c_str(),
                     terrainMainWindow());
        return;
    }
    terrainWriteRestoreFile(work.Handle(), salvage, restoreFile);
}

void terrainRebuildDatabase() {
    terrainCommandOpening(false, terrainInitRebuildCommand, &terrainFamilies().rebuild.escape);
    char damaged[PATH_MAX] = "";
    if (dbfSelectOpenFile(damaged, sizeof damaged, "Rebuild Terrain data file...", "Terrain", "dtm", 0) != 1)
        return;
    RebuildQuestions ask;
    // Reached only for version 600 files; versions 601 and 602 take the projection from their
    // header.
    ask.projection = [](LOLATCONST& constants) { return terrainLODetailDialog(&constants) == 1; };
    ask.restoreFile = [](std::string& path) {
        char chosen[PATH_MAX] = "";
        if (dbfSelectSaveFile(chosen, "Restore data to...", "ASCII", "dat", 0) != 1)
            return false;
        path = chosen;
        return true;
    };
    terrainRebuildFile(damaged, ask);
}
