#include "database/points/site_contour_files.h"

#include <cstdio>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "site_display_state.h"

std::string dbfContourFilePath(int s) {
    char name[32], path[1024];
    std::snprintf(name, sizeof name, "%d.cnt", s);
    dbfFileName(path, name, 2, 0);
    return path;
}

std::vector<std::string> tSiteContourFiles::Drawn() const {
    std::vector<std::string> paths;
    if (!computed && !display.empty())
        paths.push_back(display);
    paths.insert(paths.end(), others.begin(), others.end());
    return paths;
}

std::vector<std::string> tSiteContourFiles::All() const {
    std::vector<std::string> paths;
    if (!display.empty())
        paths.push_back(display);
    paths.insert(paths.end(), others.begin(), others.end());
    return paths;
}

tSiteContourFiles dbfSiteContourFiles() {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2", line, sizeof line);
    const int display = coreGetFieldInt(line, 1, 2, ',');
    const int second = coreGetFieldInt(line, 2, 3, ',');
    tSiteContourFiles files;
    std::string path = dbfContourFilePath(display);
    if (coreFileExist(path.c_str()))
        files.display = path;
    files.computed = files.display.empty() || dbfSiteSwitch(kShowGeneratedContours) == 0;
    // The second surface's computed contours stand for its file.
    const int computedSecond = files.computed && dbfSiteSwitch(kShowSecondContours) != 0 ? second : -1;
    for (int s = 1; s <= kHighestSurface; ++s) {
        // A hidden surface shows none of its points, so none of its contours.
        if (s == display || s == computedSecond || dbfGetSurfaceStatus(static_cast<unsigned short>(s), 0x03) == 0)
            continue;
        path = dbfContourFilePath(s);
        if (coreFileExist(path.c_str()))
            files.others.push_back(path);
    }
    return files;
}
