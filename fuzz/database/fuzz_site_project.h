#pragma once
// A project Site.tvp in the process's private folder, opened, with the
// Database library started on a fresh CAD window: road n's design file is
// then its Site.n.des, the grid file its Site.grd. The work copies (the
// road's Site.n.sbk and Site.n.rbk ...) go to a swap folder inside it, as
// the temporary folder's are shared by every run on the machine. Callers
// run it once.

#include <filesystem>
#include <fstream>
#include <string>

#include "../cad/cad_fuzz_window.h"
#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/database_app.h"
#include "fuzz_support.h"

namespace tvfuzz {

inline void OpenSiteProject() {
    coreSetDefaultPath((Folder().string() + "/").c_str(), FALSE);
    const std::string swap = PathOf("swap");
    std::filesystem::create_directories(swap);
    coreSetVirtualPath((swap + "/").c_str());
    const std::string project = PathOf("Site.tvp");
    std::ofstream(project) << "[Global]\nQuorvale=" << project << "\n";
    coreSetDefault("Main", "JobPath", project.c_str());
    coreStartProject();
    initDbfAPI(nullptr, &FreshCadWindow(), nullptr);
}

}  // namespace tvfuzz
