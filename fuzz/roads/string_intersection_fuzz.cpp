// One input read as a side road's design file by the string intersections:
// each curve layout section read as the refit reads it takes nothing from
// beyond its own rows (the section alone in a list of its own reads the
// same) and holds finite numbers when accepted; then the refit of the
// file's joins, on a main road and a side road of fixed strings, ends, and
// leaves the side road's shoulders finite and in chainage order and the
// main road's gaps finite numbers.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "database/fuzz_site_project.h"
#include "database/points/database_utilities.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "fuzz_support.h"
#include "intersections/road_intersection.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

void OpenProject() {
    static const bool opened = [] {
        tvfuzz::OpenSiteProject();
        return true;
    }();
    (void)opened;
}

struct Line {
    const char* name;
    double y0, x0, bearing, length, z0, grade;
    const char* child;
};

// A road's strings: straight lines of vertices every 10.
void WriteStrings(const std::string& path, const std::vector<Line>& lines) {
    std::remove(path.c_str());
    if (dbfStringOpenFile(path.c_str()) != 1)
        std::abort();
    for (const Line& l : lines) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::snprintf(header.name, sizeof header.name, "%s", l.name);
        std::snprintf(header.child1, sizeof header.child1, "%s", l.child);
        const std::uint32_t position = dbfAddStringHeader(&header, nullptr, dbfRoadStringsPath());
        UI_LIST list(dbfStringCompareFunc);
        for (double s = 0; s <= l.length; s += 10) {
            auto* v = new CVertexEle;
            v->m_chainage = s;
            v->m_y = l.y0 + s * std::sin(l.bearing);
            v->m_x = l.x0 + s * std::cos(l.bearing);
            v->m_z = l.z0 + s * l.grade / 100.0;
            v->m_code = 's';
            list.Add(v);
        }
        if (position == 0 || dbfAddStringData(position, &list, 0, nullptr) != 1)
            std::abort();
    }
    dbfRoadStringsClose();
}

// Main road 2 along y with its shoulders at x = 5 and -5, side road 1
// leaving its left shoulder at y = 100 up x; the side road's end lies on
// the main road's right shoulder as well, so that an end join meets it.
void WriteRoads() {
    const double east = kPi / 2;
    WriteStrings(tvfuzz::PathOf("Site.2.str"), {{"L_SHOULDER", 0, 5, east, 300, 100, 1, "L_KERB"},
                                                {"R_SHOULDER", 0, -5, east, 300, 100, 0, "R_KERB"},
                                                {"L_KERB", 0, 6, east, 300, 100, 1, ""},
                                                {"R_KERB", 0, -6, east, 300, 100, 0, ""}});
    WriteStrings(tvfuzz::PathOf("Site.1.str"), {{"L_SHOULDER", 96, 5, 0, 200, 99, -2, ""},
                                                {"R_SHOULDER", 104, 5, 0, 200, 99, -2, ""},
                                                {"M_LPIVOT", 100, 5, 0, 200, 99.1, -2, ""}});
    std::FILE* design = std::fopen(tvfuzz::PathOf("Site.2.des").c_str(), "w");
    if (design == nullptr)
        std::abort();
    std::fputs("[Vazuv]\nRange=0,300\n", design);
    std::fclose(design);
}

bool Finite(const CURVELAYOUT& c) {
    for (double v : {c.leadInRadius, c.leadInTaper, c.leadInPiOffset, c.leadInGrade, c.leadOutRadius,
                     c.leadOutTaper, c.leadOutPiOffset, c.leadOutGrade, c.centralRadius})
        if (!std::isfinite(v))
            return false;
    return true;
}

bool Same(const CURVELAYOUT& a, const CURVELAYOUT& b) {
    return std::memcmp(&a, &b, sizeof a) == 0;
}

// The section's lines alone, from its header to the line before the next.
void ReadLayoutAlone(INI_LIST& design, const char* section) {
    CRoadIntersection ri{DetachedIntersection{}};
    CURVELAYOUT read;
    const int accepted = ri.ReadCurveLayoutSection(section, read, design);
    if (accepted == 1 && !Finite(read))
        std::abort();
    int first = 0, last = 0;
    if (!design.GetSectionLimits(section, &first, &last))
        return;
    const std::string alone = tvfuzz::PathOf("Alone.des");
    std::FILE* file = std::fopen(alone.c_str(), "w");
    if (file == nullptr)
        std::abort();
    // Each line whole, zero bytes and all, as the list holds it.
    for (int i = first; i <= last; ++i) {
        const std::string line = design.Get(i)->Text() + '\n';
        std::fwrite(line.data(), 1, line.size(), file);
    }
    std::fclose(file);
    INI_LIST list(alone.c_str());
    CURVELAYOUT again;
    if (ri.ReadCurveLayoutSection(section, again, list) != accepted || !Same(read, again))
        std::abort();
}

void CheckShoulders() {
    for (const char* name : {"L_SHOULDER", "R_SHOULDER"}) {
        if (dbfStringOpenFile(tvfuzz::PathOf("Site.1.str").c_str()) != 1)
            std::abort();
        STR_HEADER header;
        const std::uint32_t position = dbfGetStringHeader(name, &header, nullptr);
        UI_LIST list(dbfStringCompareFunc);
        if (position != 0)
            dbfGetStringData(position, &list, 0, 0, nullptr);
        dbfRoadStringsClose();
        const CVertexEle* before = nullptr;
        for (auto* v = static_cast<CVertexEle*>(list.First()); v; before = v, v = v->Next(true)) {
            if (!std::isfinite(v->m_y) || !std::isfinite(v->m_x) || !std::isfinite(v->m_z) ||
                !std::isfinite(v->m_chainage))
                std::abort();
            if (before && before->m_chainage > v->m_chainage)
                std::abort();
        }
    }
}

void CheckGaps() {
    INI_LIST main(tvfuzz::PathOf("Site.2.des").c_str());
    int first = 0, last = 0;
    if (!main.GetSectionLimits("InterGaps", &first, &last))
        return;
    for (int i = first + 1; i <= last; ++i) {
        const char* data = main.Get(i)->GetData();
        double from = 0, to = 0;
        int side = 0;
        if (data == nullptr || std::sscanf(data, "%lf,%lf,%d", &from, &to, &side) != 3 ||
            !std::isfinite(from) || !std::isfinite(to) || (side != 1 && side != -1))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    uiClearAnswers();
    OpenProject();
    coreSetJobDefaultInt("Global", "RoadId", 1);
    WriteRoads();
    tvfuzz::WriteInput("Site.1.des", data, size);
    dbfResetDesFile();
    INI_LIST& design = *dbfGetDesFile();
    for (const char* section : {"LeftLayoutStart", "RightLayoutStart", "LeftLayoutEnd", "RightLayoutEnd"})
        ReadLayoutAlone(design, section);
    {
        CRoadIntersection refit{DetachedIntersection{}};
        refit.RefitStringIntersections(design);
    }
    dbfSetApplyTemHook(nullptr);
    CheckShoulders();
    CheckGaps();
    uiClearAnswers();
    dbfResetDesFile();
    return 0;
}
