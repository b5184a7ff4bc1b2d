#pragma once
// A project Site.tvp in the process's private folder, opened, with the
// Database library started on a fresh CAD window: road n's design file is
// then its Site.n.des, the grid file its Site.grd. Callers run it once.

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
    const std::string project = PathOf("Site.tvp");
    std::ofstream(project) << "[Global]\nQuorvale=" << project << "\n";
    coreSetDefault("Main", "JobPath", project.c_str());
    coreStartProject();
    initDbfAPI(nullptr, &FreshCadWindow(), nullptr);
}

}  // namespace tvfuzz
