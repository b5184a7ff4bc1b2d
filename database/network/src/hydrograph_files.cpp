#include "database/network/hydrograph_files.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/file_functions.h"
#include "core/file_names.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "engine_settings.h"
#include "hydrograph_table.h"
#include "platform/win/paths.h"
#include "platform/win/windefs.h"
#include "platform/xbase/xbase.h"

namespace {

// A file holds at most this many records: the entry that last flows and one
// after it, the last entry never looked at.
constexpr int kSavedEntries = kHydrographEntries - 1;
constexpr double kLeastInflow = 0.00001;

// True when the path's folder is there; else says so.
bool FolderExists(const char* path) {
    char folder[MAX_PATH] = {};
    coreExtractFilePath(path, folder);
    if (!*folder || corePathExist(folder))
        return true;
    const std::string text =
        std::string("Path: ") + path + "\nspecified for the inflow hydrograph does not exist";
    ErrorMessage(text.c_str());
    return false;
}

// The table's file here, named as the engine names it (".dbf" when the name
// has none).
std::string TableFile(const char* path) {
    std::string local = winLocalPath(path);
    if (std::filesystem::path(local).extension().empty())
        local += ".dbf";
    return local;
}

int CannotCreate() {
    ErrorMessage("Unable to create inflow hydrograph file");
    return 1;
}

int CannotOpen(const char* path) {
    const std::string text =
        std::string("Unable to open inflow hydrograph file ") + path + "\n" + dbfCodeBase()->errorMessage;
    ErrorMessage(text.c_str());
    return 1;
}

// The number of entries to save: up to one past the last that flows.
int SavedLength(const int* times, const double* inflows) {
    for (int e = kSavedEntries - 2; e >= 0; --e)
        if (times[e] > 0 && inflows[e] >= kLeastInflow)
            return e + 2;
    return kSavedEntries;
}

}  // namespace

int dbfOpenInflowHydrograph(const char* path, int times[kHydrographEntries],
                            double inflows[kHydrographEntries]) {
    if (!FolderExists(path))
        return 1;
    std::fill_n(times, kHydrographEntries, 0);
    std::fill_n(inflows, kHydrographEntries, 0.0);
    const std::string file = TableFile(path);
    CODE4* code = dbfCodeBase();
    NetworkEngineSettings settings(code);
    DATA4St* table = d4open(code, file.c_str());
    if (!table) {
        // A table that is there but cannot be read is the user's: never made anew.
        if (std::filesystem::exists(file))
            return CannotOpen(path);
        if (!FolderExists(path))
            return 1;
        if (!WriteHydrographTable(file, times, inflows, kHydrographEntries,
                                  "Creating hydrograph file...please wait"))
            return CannotCreate();
        table = d4open(code, file.c_str());
        if (!table)
            return CannotOpen(path);
    }
    const std::string problem = ReadHydrographTable(table, times, inflows);
    d4close(table);
    if (!problem.empty()) {
        // A table without times or flows read as zeros would pass for a dry node.
        std::fill_n(times, kHydrographEntries, 0);
        std::fill_n(inflows, kHydrographEntries, 0.0);
        ErrorMessage((std::string("Inflow hydrograph file ") + path + "\n" + problem).c_str());
        return 1;
    }
    return 0;
}

int dbfSaveInflowHydrograph(const char* path, const int times[kHydrographEntries],
                            const double inflows[kHydrographEntries]) {
    if (!FolderExists(path))
        return 1;
    if (!WriteHydrographTable(TableFile(path), times, inflows, SavedLength(times, inflows), nullptr))
        return CannotCreate();
    return 0;
}
