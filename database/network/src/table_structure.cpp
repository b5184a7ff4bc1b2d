#include "database/network/table_structure.h"

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "engine_settings.h"
#include "network_paths.h"
#include "platform/xbase/xbase.h"
#include "table_upgrade.h"

namespace {

using namespace tableUpgrade;

struct KindFiles {
    const char* index;
    const char* backup;
    bool linkOrder;
};

KindFiles FilesOf(NetworkTableKind kind) {
    switch (kind) {
        case NetworkTableKind::Sewer:
            return {".SEX", ".SEB", true};
        case NetworkTableKind::Storm:
            return {".STX", ".STB", true};
        case NetworkTableKind::ErfConnections:
            break;
    }
    return {".EIT", ".EIB", false};
}

struct TableFiles {
    std::string data;
    std::string index;
    std::string backup;
    bool linkOrder;
};

// A failure shown with the engine's account of it, which names the file.
void Report(const std::string& text) {
    const std::string& reason = dbfCodeBase()->errorMessage;
    ErrorMessage(reason.empty() ? text.c_str() : (text + "\n" + reason).c_str());
}

// A rebuild that fails part way puts the work data file back as it was.
DATA4St* Abandon(const TableFiles& files, DATA4St* backup, DATA4St* table) {
    Report("Unable to recover data from backup file");
    if (table)
        d4close(table);
    if (backup)
        d4close(backup);
    if (table && !coreFileCopyWhole(files.backup.c_str(), files.data.c_str()))
        ErrorMessage(("The data is kept in " + files.backup).c_str());
    Done();
    return nullptr;
}

DATA4St* Rebuild(DATA4St* table, const TableFiles& files, const FIELD4INFO* expected, const TAG4INFO* tags) {
    const FieldList file = FileFields(table);
    const std::vector<FIELD4INFO> merged = MergedFields(file, expected);
    Busy("Appending additional fields to data file");
    d4close(table);
    Busy("Creating a backup data file");
    // Without a fresh copy an older backup would be read in its place.
    if (!coreFileCopy(files.data.c_str(), files.backup.c_str()))
        return Abandon(files, nullptr, nullptr);
    DATA4St* backup = d4open(dbfCodeBase(), files.backup.c_str());
    if (!backup)
        return Abandon(files, nullptr, nullptr);
    DATA4St* rebuilt = d4create(dbfCodeBase(), files.data.c_str(), merged.data(), nullptr);
    if (!rebuilt) {
        d4close(backup);
        Done();
        return nullptr;
    }
    Busy("Retrieving data from backup");
    if (!i4create(rebuilt, files.index.c_str(), tags) || !CopyRecords(backup, rebuilt))
        return Abandon(files, backup, rebuilt);
    d4close(backup);
    Done();
    if (files.linkOrder)
        dbfCheckLinkOrderPadding(rebuilt);
    return rebuilt;
}

DATA4St* CheckIndex(DATA4St* table, const TableFiles& files, const TAG4INFO* tags) {
    Busy("Checking the index file..please wait");
    INDEX4St* index = coreFileExist(files.index.c_str()) ? i4open(table, files.index.c_str()) : nullptr;
    bool ready = index && AddMissingTags(index, tags);
    if (!index) {
        Busy("Creating index file...please wait");
        ready = i4create(table, files.index.c_str(), tags) != nullptr;
    }
    if (!ready) {
        Report("Unable to create index file");
        d4close(table);
        Done();
        return nullptr;
    }
    Done();
    return table;
}

DATA4St* CreateTable(const TableFiles& files, const FIELD4INFO* fields, const TAG4INFO* tags) {
    Busy("Creating a new data file");
    DATA4St* table = d4create(dbfCodeBase(), files.data.c_str(), fields, nullptr);
    if (table && !i4create(table, files.index.c_str(), tags)) {
        d4close(table);
        table = nullptr;
    }
    Done();
    return table;
}

}  // namespace

DATA4St* dbfOpenNetworkTable(const char* workDataFile, const FIELD4INFO* fields, const TAG4INFO* tags,
                             NetworkTableKind kind) {
    if (!workDataFile || !fields || !tags)
        return nullptr;
    const KindFiles kindFiles = FilesOf(kind);
    const TableFiles files{workDataFile, dbfWithExtension(workDataFile, kindFiles.index),
                           dbfWithExtension(workDataFile, kindFiles.backup), kindFiles.linkOrder};
    NetworkEngineSettings settings(dbfCodeBase());
    dbfCodeBase()->errorMessage.clear();
    if (!coreFileExist(workDataFile))
        return CreateTable(files, fields, tags);
    // A file that is there but unreadable is refused: an empty table in its
    // place would be saved over the project's data.
    DATA4St* table = d4open(dbfCodeBase(), workDataFile);
    if (!table) {
        Report("Unable to read the data file " + files.data + "; it is left as it is.");
        return nullptr;
    }
    Busy("Checking the file data structure...please wait");
    if (Differs(FileFields(table), fields))
        return Rebuild(table, files, fields, tags);
    if (files.linkOrder)
        dbfCheckLinkOrderPadding(table);
    return CheckIndex(table, files, tags);
}
