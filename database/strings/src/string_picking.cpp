#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/file_functions.h"
#include "core/geometry_numeric.h"
#include "core/geometry_windows.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/multi_strings_dlg.h"
#include "database/strings/open_strings_file.h"
#include "database/strings/plot_settings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "platform/ui/mdi_frame_wnd.h"

namespace {

constexpr double kFar = 2147483647.0;
constexpr int kListedStrings = 64;
constexpr int kSectionVertices = 50;

bool SameDistance(double a, double b) {
    return std::fabs(a - b) <= coreTolerance(a);
}

// What one pick gathers: the picked point and the search window in the
// survey sense (x north, y east), and the strings nearest to the point.
struct Pick {
    PNT_2D_record at{};
    RECT_2D_record window{};
    STRING_CANDIDATE candidates[kMaxStringCandidates];
    int count = 0;

    void Clear(int from) {
        for (int i = from; i < kMaxStringCandidates; ++i) {
            candidates[i] = STRING_CANDIDATE{};
            candidates[i].distance = kFar;
        }
    }
};

// The nearest active vertex in plan: its list index and distance; ties keep
// the earlier vertex. -1 when the list has no active vertex.
int NearestVertex(const UI_LIST& vertices, const PNT_2D_record& at, double& distance) {
    int nearest = -1;
    distance = kFar;
    int index = 0;
    for (UI_ELEMENT* e = vertices.First(); e != nullptr; e = e->Next(), ++index) {
        const auto* v = static_cast<const CVertexEle*>(e);
        if (v->m_active == 0) {
            continue;
        }
        const double d = std::hypot(v->m_x - at.x, v->m_y - at.y);
        if (d < distance && !SameDistance(d, distance)) {
            distance = d;
            nearest = index;
        }
    }
    return nearest;
}

void Consider(Pick& pick, const char* name, int index, double distance, const char* path) {
    STRING_CANDIDATE* slot = nullptr;
    if (SameDistance(distance, pick.candidates[0].distance)) {
        slot = pick.count < kMaxStringCandidates ? &pick.candidates[pick.count] : nullptr;
        ++pick.count;
    } else if (distance < pick.candidates[0].distance) {
        pick.Clear(0);
        pick.count = 1;
        slot = &pick.candidates[0];
    }
    if (slot != nullptr) {
        std::strncpy(slot->name, name, sizeof slot->name - 1);
        slot->index = index;
        slot->distance = distance;
        std::strncpy(slot->path, path, sizeof slot->path - 1);
    }
}

// Replaces a block's name by its string's head block's name, following the
// previous-section names back to a block without one.
void ToHeadName(FILE* file, char (&name)[sizeof STR_HEADER::name]) {
    STR_HEADER header;
    // A chain of sections cannot be longer than the file has blocks.
    for (int guard = 0; guard < 1000000; ++guard) {
        if (dbfGetStringHeader(name, &header, file) == 0 || header.previous[0] == 0) {
            break;
        }
        std::memcpy(name, header.previous, sizeof name);
        name[sizeof name - 1] = 0;
    }
}

void ScanFile(Pick& pick, const char* path, const std::string& section) {
    if (coreFileExist(path) == 0) {
        return;
    }
    OpenStringsFile strings(path);
    if (!strings) {
        return;
    }
    unsigned char image[kStrHeaderSize];
    for (long position = kStrFileHeaderSize;; position += kStrBlockSize) {
        if (std::fseek(strings.File(), position, SEEK_SET) != 0 ||
            std::fread(image, 1, kStrHeaderSize, strings.File()) != kStrHeaderSize) {
            return;
        }
        STR_HEADER header;
        dbfDecodeStrHeader(image, header);
        const std::string name(header.name, strnlen(header.name, sizeof header.name));
        if (name == "M_STRING" || name == "_deleteme") {
            continue;
        }
        // A section block is shown or hidden with its string.
        char head[sizeof header.name] = {};
        std::memcpy(head, header.name, sizeof head - 1);
        if (header.previous[0] != 0) {
            ToHeadName(strings.File(), head);
        }
        if (!dbfStringLineShown(section, head)) {
            continue;
        }
        RECT_2D_record extents{{double(header.minX), double(header.minY)},
                               {double(header.maxX), double(header.maxY)}};
        RECT_2D_record overlap;
        if (tg_rect_intersect_2d(&extents, &pick.window, &overlap) == 0) {
            continue;
        }
        UI_LIST vertices;
        if (dbfGetStringData(static_cast<std::uint32_t>(position), &vertices, 1, 1, strings.File()) == 0) {
            return;
        }
        double distance = 0;
        const int index = NearestVertex(vertices, pick.at, distance);
        // A block without an active vertex has nothing to pick.
        if (index >= 0) {
            Consider(pick, name.c_str(), index, distance, path);
        }
    }
}

void ScanTerrainStrings(Pick& pick) {
    for (int i = 1; i <= kListedStrings; ++i) {
        char key[16];
        std::snprintf(key, sizeof key, "StrName%d", i);
        char name[64] = {};
        coreGetJobDefault("TerrainStrings", key, "", name, sizeof name);
        if (name[0] == 0) {
            continue;
        }
        const std::string section = dbfPlotSection(name);
        if (coreGetJobDefaultInt(section.c_str(), "Plot", 1) == 0) {
            continue;
        }
        // The file name is made from a copy: the listed name stays the family's key.
        char fileName[64] = {};
        std::memcpy(fileName, name, sizeof fileName);
        char path[MAX_PATH] = {};
        dbfTerrainStringsFileName(fileName, path);
        ScanFile(pick, path, section);
    }
}

void ScanRoadStrings(Pick& pick) {
    const int roads = dbfMaxRoads();
    int current = coreGetJobDefaultInt("Global", "RoadId", 1);
    if (current < 1 || current > roads) {
        current = 1;
        coreSetJobDefaultInt("Global", "RoadId", current);
    }
    for (int road = 1; road <= roads; ++road) {
        char section[32];
        std::snprintf(section, sizeof section, "StrLines_Road%d", road);
        if (coreGetJobDefaultInt(section, "Plot", 0) == 0) {
            continue;
        }
        char path[MAX_PATH] = {};
        if (road == current) {
            dbfFileName(path, "sbk", 32, 1);
        }
        if (road != current || coreFileExist(path) == 0) {
            char number[16];
            std::snprintf(number, sizeof number, "%d", road);
            dbfFileName(path, number, 768, 0);
        }
        ScanFile(pick, path, section);
    }
}

// A section block's name ends in '-' and its number: its vertices count on
// from 50 x that number.
int SectionNumber(const char* name) {
    const char* dash = std::strrchr(name, '-');
    if (dash == nullptr || dash[1] == 0 || std::strspn(dash + 1, "0123456789") != std::strlen(dash + 1)) {
        return 0;
    }
    return std::atoi(dash + 1);
}

// The candidate named by its head block; false when its file cannot be opened.
bool ToHeadString(STRING_CANDIDATE& candidate) {
    OpenStringsFile strings(candidate.path);
    if (!strings) {
        return false;
    }
    candidate.index += kSectionVertices * SectionNumber(candidate.name);
    ToHeadName(strings.File(), candidate.name);
    return true;
}

}  // namespace

int dbfGetClosestString(const char* prompt, bool includeTerrain, bool includeRoads, char* name, char* path,
                        int& index, double& /*distance*/) {
    path[0] = 0;
    CCadWindow* window = dbfCadWindow();
    double cx = 0, cy = 0;
    if (window == nullptr || window->gsGetPointFromUser(prompt, &cx, &cy) != 0) {
        return 0;
    }
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    window->gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The CAD window's x runs east, the strings' x north.
    Pick pick;
    pick.at = {cy, cx};
    pick.window = {{std::min(y1, y2), std::min(x1, x2)}, {std::max(y1, y2), std::max(x1, x2)}};
    pick.Clear(0);
    if (includeTerrain) {
        ScanTerrainStrings(pick);
    }
    if (includeRoads) {
        ScanRoadStrings(pick);
    }
    for (STRING_CANDIDATE& candidate : pick.candidates) {
        if (candidate.name[0] != 0 && candidate.path[0] != 0 && !ToHeadString(candidate)) {
            return 0;
        }
    }
    STRING_CANDIDATE result = pick.candidates[0];
    if (pick.count >= 2) {
        CMultiStringsDlg dialog(pick.candidates, dbfMainFrame());
        if (dialog.DoModal() != IDOK || dialog.m_chosen < 0) {
            return 0;
        }
        result = pick.candidates[dialog.m_chosen];
    }
    std::memcpy(name, result.name, sizeof result.name);
    std::strcpy(path, result.path);
    index = result.index;
    return path[0] != 0 ? 1 : 0;
}
