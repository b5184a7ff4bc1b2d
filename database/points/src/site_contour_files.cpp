#include "database/points/site_contour_files.h"

#include <dirent.h>
#include <strings.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "platform/win/paths.h"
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

namespace {

// The surfaces' files all lie in the project's folder, which is listed once
// for them: a missing file looked up alone cost the folder's stat and a
// listing of it, and a repaint asks for every surface, most of which have
// none. A file is found as the path's own look-up finds it: its name as
// spelled, else the first in byte order that matches it ignoring case.
class tContourFolder {
public:
    explicit tContourFolder(const std::string& anyFile) {
        const std::size_t cut = anyFile.find_last_of("\\/");
        m_nameAt = cut == std::string::npos ? 0 : cut + 1;
        m_local = cut == std::string::npos ? "." : winLocalPath(anyFile.substr(0, std::max<std::size_t>(cut, 1)));
        if (DIR* dir = ::opendir(m_local.c_str())) {
            while (const dirent* entry = ::readdir(dir))
                m_names.emplace_back(entry->d_name);
            ::closedir(dir);
        }
        std::sort(m_names.begin(), m_names.end());
    }
    // Whether the file of path, in this folder, exists and is no folder.
    bool Holds(const std::string& path) const {
        const std::string name = path.substr(m_nameAt);
        auto found = std::lower_bound(m_names.begin(), m_names.end(), name);
        if (found == m_names.end() || *found != name)
            found = std::find_if(m_names.begin(), m_names.end(),
                                 [&](const std::string& entry) { return ::strcasecmp(entry.c_str(), name.c_str()) == 0; });
        struct stat info {};
        return found != m_names.end() && ::stat((m_local + "/" + *found).c_str(), &info) == 0 &&
               !S_ISDIR(info.st_mode);
    }

private:
    std::size_t m_nameAt = 0;
    std::string m_local;
    std::vector<std::string> m_names;  // in byte order
};

}  // namespace

tSiteContourFiles dbfSiteContourFiles() {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayContours", "0.0,1,2,2", line, sizeof line);
    const int display = coreGetFieldInt(line, 1, 2, ',');
    const int second = coreGetFieldInt(line, 2, 3, ',');
    tSiteContourFiles files;
    std::string path = dbfContourFilePath(display);
    const tContourFolder folder(path);
    if (folder.Holds(path))
        files.display = path;
    files.computed = files.display.empty() || dbfSiteSwitch(kShowGeneratedContours) == 0;
    // The second surface's computed contours stand for its file.
    const int computedSecond = files.computed && dbfSiteSwitch(kShowSecondContours) != 0 ? second : -1;
    for (int s = 1; s <= kHighestSurface; ++s) {
        // A hidden surface shows none of its points, so none of its contours.
        if (s == display || s == computedSecond || dbfGetSurfaceStatus(static_cast<unsigned short>(s), 0x03) == 0)
            continue;
        path = dbfContourFilePath(s);
        if (folder.Holds(path))
            files.others.push_back(path);
    }
    return files;
}
