// Any bytes imported into an empty point database as a layout file of fixed
// columns, as one of blank-delimited fields in another order and as a
// ModelMaker exchange file, each through both passes (the scan, then
// AddPointFile with its line pass): every name at most 16 characters, no
// more points than the file has lines, every line joining two points of
// the import listed back at its other end, and no reference map left in
// the swap folder.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>

#include "database/points/point_records.h"
#include "fuzz_survey_database.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_point_file.h"
#include "survey/exchange/point_limits_scan.h"

namespace {

constexpr char kTarget[] = "ascii point import";

[[noreturn]] void Fail(const char* why) {
    tvfuzz::SurveyFail(kTarget, why);
}

bool Holds(const std::uint32_t* slots, int count, unsigned ref) {
    return std::find(slots, slots + count, ref) != slots + count;
}

void CheckPoints(std::size_t lines) {
    const std::map<unsigned, SURVCOORD> points = tvfuzz::SurveyPoints();
    if (points.size() > lines)
        Fail("more points than lines");
    for (const auto& [ref, rec] : points) {
        if (std::memchr(rec.name, '\0', 17) == nullptr || std::strlen(rec.name) > 16)
            Fail("a name of over 16 characters");
        for (const std::uint32_t other : rec.lines) {
            if (other == 0)
                continue;
            const auto partner = points.find(other);
            if (partner == points.end())
                Fail("a line to no point of the import");
            if (!Holds(partner->second.shadows, kShadowLines, ref))
                Fail("a line not listed back at its other end");
        }
        for (const std::uint32_t other : rec.shadows) {
            const auto partner = points.find(other);
            if (other != 0 && (partner == points.end() || !Holds(partner->second.lines, kOwnLines, ref)))
                Fail("a back reference of no line");
        }
    }
    for (const auto& entry : std::filesystem::directory_iterator(tvfuzz::SurveySwap()))
        if (entry.path().extension() == ".tmp")
            Fail("a reference map left in the swap folder");
}

// Fields in another order than the exchange file's.
ASCII_LAYOUT Reordered() {
    ASCII_LAYOUT layout;
    for (int i = 0; i < kLayoutItems; ++i)
        layout.items[static_cast<std::size_t>(i)].field =
            static_cast<std::int16_t>((i + 3) % kLayoutItems + 1);
    return layout;
}

void Import(const std::string& path, const ASCII_LAYOUT& layout, int mode, bool delimited, char delimiter,
            std::size_t lines) {
    tvfuzz::EmptySurveyDatabase(kTarget);
    surveyResetImportState();
    ASCII_OPTIONS& options = surveyImportState().options;
    options.mode = mode;
    options.delimited = delimited;
    options.delimiter = static_cast<unsigned char>(delimiter);
    importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    PointScan scan;
    uiClearAnswers();
    if (ScanPointLimits(layout, path.c_str(), scan))
        AddPointFile(layout, path.c_str(), scan.count);
    CheckPoints(lines);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::StartSurvey(kTarget);
    const std::string path = tvfuzz::WriteInput("points.txt", data, size);
    const std::size_t lines = static_cast<std::size_t>(std::count(data, data + size, '\n')) + 1;
    Import(path, surveyDefaultLayoutColumns(), kImportAscii, false, 0, lines);
    Import(path, Reordered(), kImportAscii, true, ' ', lines);
    Import(path, surveyExchangeLayout(), kImportExchange, true, ',', lines);
    return 0;
}
