// A pipe table opened in line with the fields and tag this version expects.
// A rebuild is made beside the table and renamed over it only when whole,
// so a failure at any step leaves the user's table as it was.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_functions.h"
#include "core/messages.h"
#include "database/network/pipe_db.h"
#include "database/network/table_beside.h"
#include "platform/win/paths.h"
#include "table_upgrade.h"

namespace {

using namespace tableUpgrade;
namespace fs = std::filesystem;

// The failure names the user's table, then gives the engine's account of
// it (which may name a file made beside it).
DATA4St* Refuse(CODE4* code, const std::string& text, const std::string& path) {
    std::string message = text + "\n" + path;
    if (!code->errorMessage.empty() && code->errorMessage.find(path) != 0)
        message += "\n" + code->errorMessage;
    ErrorMessage(message.c_str());
    Done();
    return nullptr;
}

std::string WithExtension(const std::string& path, const char* extension) {
    return fs::path(path).replace_extension(extension).string();
}

// The production index as the engine finds it, whatever its case.
std::string IndexOf(const std::string& path) {
    return winLocalPath(WithExtension(path, ".mdx"));
}

// Copies every record, deleted ones with their mark, into a table of the
// merged fields made beside the old one, and puts it in place.
bool Upgrade(CODE4* code, DATA4St* table, const std::string& path) {
    // The merged list points at the file's field names: they must outlive it.
    const FieldList file = FileFields(table);
    const std::vector<FIELD4INFO> merged = MergedFields(file, kPipeDbFields);
    Busy("Appending additional fields to data file");
    d4close(table);
    Busy("Creating a backup data file");
    const std::string backupPath = WithExtension(path, ".DBB");
    DATA4St* backup =
        coreFileCopyWhole(path.c_str(), backupPath.c_str()) ? d4open(code, backupPath.c_str()) : nullptr;
    if (backup == nullptr) {
        Refuse(code, "Unable to recover data from backup file", path);
        return false;
    }
    const CTableBeside rebuilt(path, "~new");
    DATA4St* fresh = d4create(code, rebuilt.Table().c_str(), merged.data(), kPipeDbTags);
    Busy("Retrieving data from backup");
    bool whole = fresh != nullptr && CopyRecords(backup, fresh);
    // Closed last, so that its tags are the ones the context keeps for the
    // reopening under the table's name.
    d4close(backup);
    if (fresh != nullptr && d4close(fresh) != r4success)
        whole = false;
    if (!whole || !rebuilt.PutInPlace()) {
        Refuse(code, "Unable to upgrade the pipe database; it is left as it is.", path);
        return false;
    }
    return true;
}

// Opening an index builds its tags from the records, which is the rebuild
// the index needs; only a missing index or tag is made.
DATA4St* CheckIndex(CODE4* code, DATA4St* table, const std::string& path) {
    Busy("Checking the index file..please wait");
    const std::string index = IndexOf(path);
    INDEX4St* opened = coreFileExist(index.c_str()) ? i4open(table, index.c_str()) : nullptr;
    bool ready = opened != nullptr && AddMissingTags(opened, kPipeDbTags);
    if (opened == nullptr) {
        Busy("Creating index file...please wait");
        ready = i4create(table, index.c_str(), kPipeDbTags) != nullptr;
    }
    if (!ready) {
        d4close(table);
        return Refuse(code, "Unable to create index file", path);
    }
    Done();
    return table;
}

}  // namespace

DATA4St* pipeDbOpenChecked(CODE4* code, const char* path) {
    if (code == nullptr || path == nullptr)
        return nullptr;
    const int autoOpen = code->autoOpen;
    code->autoOpen = 0;  // the index is opened here, after the check
    code->errorMessage.clear();
    DATA4St* table = d4open(code, path);
    if (table != nullptr) {
        Busy("Checking the file data structure...please wait");
        if (Differs(FileFields(table), kPipeDbFields))
            table = Upgrade(code, table, path) ? d4open(code, path) : nullptr;
        if (table != nullptr)
            table = CheckIndex(code, table, path);
        else
            Done();
    }
    code->autoOpen = autoOpen;
    return table;
}
