#pragma once
// The ASCII point imports' world: the import frame's, with a swap folder of
// the test's own for the imports' reference maps, the import state set for
// a layout and mode, and the stored points' lines told by the names at
// their ends.

#include <filesystem>
#include <iterator>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/data_folders.h"
#include "core/defaults.h"
#include "database/points/point_records.h"
#include "import_frame_fixture.h"
#include "platform/ui/modal_answers.h"
#include "survey/entry/survey_settings_exchange.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/ascii_layout_settings.h"
#include "survey/exchange/import_state.h"
#include "swap_folder.h"

class AsciiImportTest : public ImportTest {
protected:
    void SetUp() override {
        ImportTest::SetUp();
        m_swap.emplace(m_folder / "swap");
        Options(kImportAscii, ',');
    }
    // The import state as the driver leaves it for a delimited layout
    // (delimiter 0: fixed columns) and the surface map as installed.
    static void Options(int mode, char delimiter) {
        surveyResetImportState();
        ASCII_OPTIONS& o = surveyImportState().options;
        o.mode = mode;
        o.delimited = delimiter != 0;
        o.delimiter = static_cast<unsigned char>(delimiter);
        importCommandSettings().surfaceMap = surveyReadSurfaceMap();
    }
    static ASCII_OPTIONS& Options() { return surveyImportState().options; }

    void TearDown() override {
        m_swap.reset();
        ImportTest::TearDown();
    }

    // The temporary files in the swap folder, where the database keeps its
    // work copies too.
    std::set<std::filesystem::path> SwapFiles() const { return m_swap->TempFiles(); }

    // A line: the other end's name, and whether it is a feature line.
    using Line = std::pair<std::string, bool>;
    // The lines each point owns, by name.
    static std::map<std::string, std::set<Line>> OwnLines() {
        std::map<std::string, std::set<Line>> lines;
        const auto points = StoredPoints();
        std::map<unsigned, std::string> names;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            names[ref] = rec.name;
        for (const auto& [name, point] : points)
            for (int i = 0; i < kOwnLines; ++i)
                if (point.lines[i] != 0)
                    lines[name].insert({names.count(point.lines[i]) ? names[point.lines[i]] : "?",
                                        ((point.features >> i) & 1) != 0});
        return lines;
    }
    // Every own line listed back at its other end, and every back reference
    // naming a point that owns a line to it.
    static bool LinesCrossReferenced() {
        std::map<unsigned, SURVCOORD> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points[ref] = rec;
        const auto holds = [](const std::uint32_t* slots, int count, unsigned ref) {
            return std::find(slots, slots + count, ref) != slots + count;
        };
        for (const auto& [ref, point] : points) {
            for (const std::uint32_t other : point.lines)
                if (other != 0 && (!points.count(other) || !holds(points[other].shadows, kShadowLines, ref)))
                    return false;
            for (const std::uint32_t other : point.shadows)
                if (other != 0 && (!points.count(other) || !holds(points[other].lines, kOwnLines, ref)))
                    return false;
        }
        return true;
    }

    std::optional<SwapFolder> m_swap;
};
