// Any bytes imported as a MOSS GENIO file into an empty point database,
// both passes (the scan, then the import as points joined by break lines),
// and again into strings files under a string name: every point named by a
// label of at most 11 characters without a comma, its y and x absolute,
// finite and not both zero, its height finite; no more points than the file
// has bytes; every line a feature line between two points of one label,
// listed back at its other end; every terrain string made listed, its
// vertices finite, non-negative in plan, their chainages the running plan
// length from 0.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/file_functions.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "fuzz_survey_database.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/moss_import.h"

namespace {

constexpr char kTarget[] = "genio import";
constexpr char kStringName[] = "F";

[[noreturn]] void Fail(const char* why) {
    tvfuzz::SurveyFail(kTarget, why);
}

bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    return std::find(slots, slots + count, ref) != slots + count;
}

void CheckPoints(std::size_t bytes) {
    const std::map<unsigned, SURVCOORD> points = tvfuzz::SurveyPoints();
    if (points.size() > bytes)
        Fail("more points than bytes");
    for (const auto& [ref, rec] : points) {
        if (std::memchr(rec.name, '\0', 12) == nullptr || std::strchr(rec.name, ',') != nullptr)
            Fail("a label of over 11 characters or with a comma");
        if (!std::isfinite(rec.y) || !std::isfinite(rec.x) || !std::isfinite(rec.z) || rec.y < 0 || rec.x < 0)
            Fail("a coordinate not finite or not absolute");
        if (rec.y <= 1e-12 && rec.x <= 1e-12)
            Fail("the zero point added");
        for (int i = 0; i < kOwnLines; ++i) {
            if (rec.lines[i] == 0)
                continue;
            const auto partner = points.find(rec.lines[i]);
            if (partner == points.end())
                Fail("a line to no point of the import");
            if ((rec.features & (1 << i)) == 0)
                Fail("a plain line");
            if (std::strcmp(partner->second.name, rec.name) != 0)
                Fail("a line between two labels");
            if (!Holds(partner->second.shadows, kShadowLines, ref))
                Fail("a line not listed back at its other end");
        }
    }
}

std::string Slot(int slot) {
    return "StrName" + std::to_string(slot);
}

// The strings this import made: the families listed under the string name.
std::vector<std::string> ImportedFamilies() {
    std::vector<std::string> names;
    for (int slot = 1; slot <= 64; ++slot) {
        char name[80] = "";
        coreGetJobDefault("TerrainStrings", Slot(slot).c_str(), "", name, sizeof name);
        if (std::strncmp(name, "F_", 2) == 0)
            names.push_back(name);
    }
    return names;
}

// The last run's families forgotten, so that every run has the list's room.
void ForgetFamilies() {
    for (const std::string& name : ImportedFamilies()) {
        char safe[sizeof STR_HEADER::name] = {};
        std::snprintf(safe, sizeof safe, "%s", name.c_str());
        char path[4096] = "";
        dbfTerrainStringsFileName(safe, path);
        std::remove(path);
    }
    for (int slot = 1; slot <= 64; ++slot) {
        char name[80] = "";
        coreGetJobDefault("TerrainStrings", Slot(slot).c_str(), "", name, sizeof name);
        if (name[0] != 0)
            coreSetJobDefault("TerrainStrings", Slot(slot).c_str(), "");
    }
}

void CheckStrings() {
    for (const std::string& name : ImportedFamilies()) {
        char safe[sizeof STR_HEADER::name] = {};
        std::snprintf(safe, sizeof safe, "%s", name.c_str());
        char path[4096] = "";
        dbfTerrainStringsFileName(safe, path);
        FILE* file = std::fopen(path, "rb");
        if (file == nullptr)
            Fail("a listed string without its file");
        STR_HEADER header{};
        std::vector<VertexValues> vertices;
        const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
        if (position == 0 || dbfGetStringVertices(position, vertices, file) != 1)
            Fail("a listed string not in its file");
        std::fclose(file);
        double chainage = 0;
        for (std::size_t i = 0; i < vertices.size(); ++i) {
            const VertexValues& v = vertices[i];
            if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || v.x < 0 || v.y < 0)
                Fail("a vertex not finite or not absolute");
            if (i > 0)
                chainage += std::hypot(v.y - vertices[i - 1].y, v.x - vertices[i - 1].x);
            if (std::fabs(v.chainage - chainage) > 1e-6 * (1 + chainage))
                Fail("a chainage that is not the running plan length");
        }
    }
}

void Import(const std::string& path, const std::string& stringName) {
    surveyResetImportState();
    importCommandSettings().destinationSurface = 1;
    uiClearAnswers();
    if (surveyReadMossFile(path.c_str(), kMossScan, stringName) == 1)
        surveyReadMossFile(path.c_str(), kMossImport, stringName);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartSurvey(kTarget);
    const std::string path = tvfuzz::WriteInput("strings.dtl", data, size);
    tvfuzz::EmptySurveyDatabase(kTarget);
    Import(path, "");
    CheckPoints(size);
    tvfuzz::EmptySurveyDatabase(kTarget);
    ForgetFamilies();
    Import(path, kStringName);
    if (!tvfuzz::SurveyPoints().empty())
        Fail("points added by an import into strings files");
    CheckStrings();
    return 0;
}
