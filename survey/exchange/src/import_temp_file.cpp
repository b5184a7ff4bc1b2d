/*
 * Creates a uniquely named temporary file and hands its open stream and path to the caller, who
 * has to close the one and remove the other.
 */
#include "survey/exchange/import_temp_file.h"

#include <stdlib.h>
#include <unistd.h>

#include <climits>

#include "database/points/database_utilities.h"
#include "platform/win/paths.h"

namespace {

constexpr char kExtension[] = ".tmp";

std::string UniquePattern() {
    char name[PATH_MAX] = "";
    dbfFileName(name, "tmp", 4, 1);
    std::string path = winLocalPath(name);
    // Drops the last four characters, so a.tmp becomes a.XXXXXX.tmp; mkstemps needs the X's right
    // before the suffix.
    path.resize(path.size() - (sizeof kExtension - 1));
    return path + ".XXXXXX" + kExtension;
}

}  // namespace

FILE* surveyCreateImportTempFile(std::string& path) {
    path.clear();
    std::string pattern = UniquePattern();
    const int descriptor = ::mkstemps(pattern.data(), sizeof kExtension - 1);
    if (descriptor < 0)
        return nullptr;
    FILE* file = ::fdopen(descriptor, "w+b");
    if (file == nullptr) {
        ::close(descriptor);
        ::unlink(pattern.c_str());
        return nullptr;
    }
    // Set only on success; after a failure path is empty.
    path = pattern;
    return file;
}
