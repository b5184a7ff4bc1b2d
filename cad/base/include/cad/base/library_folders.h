#pragma once
// The folders and settings file that file names and window placements are
// completed against: the user's folder (below the users folder, named by the
// login), the program's folder and the user's CAD.INI. They come from the
// paths object (all_paths.h) when there is one; a query set here answers
// instead (tests, or a host with folders of its own).

#include <functional>
#include <string>

#include "cad/base/cad_export.h"

class INI_LIST;

struct tLibraryFolders {
    std::string userFolder;
    std::string programFolder;
    INI_LIST* settings = nullptr;  // the user's CAD.INI, held by the paths object
};

using tLibraryFoldersQuery = std::function<tLibraryFolders()>;

// Sets the query that answers instead of the paths object (null: the paths object again).
CAD_EXPORT void cadSetLibraryFoldersQuery(tLibraryFoldersQuery query);
// The folders now; empty folders and no settings without a paths object or query.
CAD_EXPORT tLibraryFolders cadLibraryFolders();
