#include "cad/base/library_folders.h"

#include <utility>

#include "cad/base/all_paths.h"

namespace {

tLibraryFoldersQuery& Query() {
    static tLibraryFoldersQuery query;
    return query;
}

}  // namespace

void cadSetLibraryFoldersQuery(tLibraryFoldersQuery query) {
    Query() = std::move(query);
}

// The paths object is not made here: completing a name must not start the
// login and its boxes.
tLibraryFolders cadLibraryFolders() {
    if (Query())
        return Query()();
    const AllPaths* paths = cadFindAllPaths();
    if (paths == nullptr)
        return {};
    return tLibraryFolders{paths->userFolder, paths->programFolder, paths->Settings()};
}
