#pragma once
// A valley of a flat floor in a rectangle with plane sides rising to a
// rectangular rim, its triangles given as lines, so that the water at a level
// covers a rectangle worked out by hand; the dam command run on it with its
// settings in the job and the report and reservoir file read back.

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "core/defaults.h"
#include "polygon_command_fixture.h"
#include "terrain/dam_volumes.h"

struct tReservoirFile {
    bool read = false;
    std::size_t size = 0;
    std::uint32_t head = 1;  // the leading word, zero in a good file
    std::array<float, 32> depths{};
    std::array<std::int32_t, 32> volumes{};
    bool restZero = false;
};

class DamVolumeTest : public PolygonCommandTest {
protected:
    // The valley's middle, survey sense, in the fixture's view.
    static constexpr double kMidY = 1200, kMidX = 2150;
    static constexpr double kFloor = 10, kRim = 20;
    // Half sides of the floor and the rim: across (y) and up (x).
    static constexpr double kFloorY = 20, kFloorX = 10, kRimY = 40, kRimX = 30;

    // The water's half sides at level on the plane sides.
    static double WaterY(double level) { return kFloorY + (kRimY - kFloorY) * (level - kFloor) / (kRim - kFloor); }
    static double WaterX(double level) { return kFloorX + (kRimX - kFloorX) * (level - kFloor) / (kRim - kFloor); }
    static double WaterArea(double level) { return 4 * WaterY(level) * WaterX(level); }

    // Floor corners F0..F3 and rim corners R0..R3, anticlockwise from the
    // low y and x corner; rim holds the rim corners' heights.
    // A peak above zero stands in the floor's middle, its lines to the
    // floor's corners in place of the floor's diagonal; floor holds the
    // floor corners' heights.
    void Valley(std::array<double, 4> rim = {kRim, kRim, kRim, kRim}, double peak = 0,
                std::array<double, 4> floor = {kFloor, kFloor, kFloor, kFloor}) {
        const double sy[4] = {-1, 1, 1, -1}, sx[4] = {-1, -1, 1, 1};
        for (int i = 0; i < 4; ++i) {
            m_floor[i] = Point("F" + std::to_string(i), kMidY + sy[i] * kFloorY, kMidX + sx[i] * kFloorX, floor[i]);
            m_rim[i] = Point("R" + std::to_string(i), kMidY + sy[i] * kRimY, kMidX + sx[i] * kRimX, rim[i]);
        }
        for (int i = 0; i < 4; ++i) {
            const int next = (i + 1) % 4;
            Line(m_floor[i], m_floor[next]);
            Line(m_rim[i], m_rim[next]);
            Line(m_floor[i], m_rim[i]);
            Line(m_floor[i], m_rim[next]);
        }
        if (peak <= 0) {
            Line(m_floor[0], m_floor[2]);
            return;
        }
        const unsigned top = Point("PEAK", kMidY, kMidX, peak);
        for (unsigned corner : m_floor)
            Line(top, corner);
    }

    // A plan position, survey sense, and the area a ring of them encloses
    // (its last corner joined back to its first).
    struct tPlan {
        double y, x;
    };
    static double RingArea(const std::vector<tPlan>& ring) {
        double twice = 0;
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const tPlan& a = ring[i];
            const tPlan& b = ring[(i + 1) % ring.size()];
            twice += a.y * b.x - b.y * a.x;
        }
        return std::fabs(twice) / 2;
    }

    // [Terrain] DamVol as the dialog writes it.
    static void Settings(double level, double increment, int cadOutput = 0, const std::string& name = "LOW_POINT",
                         const std::string& reservoir = "") {
        char list[512];
        std::snprintf(list, sizeof list, "%.3f,%.3f,%d,1,%s,1,%d,%s", level, increment, cadOutput, name.c_str(),
                      reservoir.empty() ? 0 : 1, reservoir.c_str());
        coreSetJobDefault("Terrain", "DamVol", list);
    }
    // The command with its dialog answered OK, then a click at (h, v); the
    // answers follow for the boxes the run shows.
    void RunAt(double h, double v, const std::vector<int>& answers = {}) {
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        for (int answer : answers)
            uiQueueAnswer(answer);
        Start(terrainDamVolume);
        Click(h, v);
    }
    void Run(const std::vector<int>& answers = {}) { RunAt(kMidY, kMidX, answers); }

    // The report's table rows after its heading: level, area, slice and
    // cumulative volume.
    struct tRow {
        double level, area, slice, cumulative;
    };
    std::vector<tRow> Rows() const {
        std::vector<tRow> rows;
        bool table = false;
        for (const std::string& line : ReportLines()) {
            if (line.find("Level") != std::string::npos) {
                table = true;
                continue;
            }
            tRow row{};
            if (table && std::sscanf(line.c_str(), "%lf %lf %lf %lf", &row.level, &row.area, &row.slice,
                                     &row.cumulative) == 4)
                rows.push_back(row);
        }
        return rows;
    }

    // The polylines of a layer in stored order: their elevation, pen and
    // vertices (survey y, x).
    struct tPolyline {
        double elevation = 0;
        long pen = 0;
        std::vector<PNT_2D_record> vertices;
    };
    std::vector<tPolyline> Polylines(const std::string& layer) {
        std::vector<tPolyline> found;
        const int index = m_cad->gsGetLayerIndexFromName(layer.c_str());
        if (index < 0)
            return found;
        const long handle = m_cad->gsGetListHandle(36, static_cast<short>(index), 0, 0, 0, 0, 0, 0, 0);
        for (int type; (type = m_cad->gsGetNextPrim(handle)) > 0;) {
            if (type != 36)
                continue;
            tPolyline line;
            short kind = 0, mark = 0, layerOf = 0, lineType = 0, symbol = 0, spline = 0, closed = 0, count = 0;
            long identifier = 0, fill = 0, first = 0, second = 0;
            float width = 0, start = 0, end = 0, third = 0;
            m_cad->gsGetPrimHeader(kind, identifier, mark, layerOf, line.pen, lineType, width, fill, symbol);
            double carried = 0;  // the window reports none: read from the record
            m_cad->gsGetPolylineheader(spline, closed, first, second, width, carried, count);
            line.elevation = cadGet<double>(m_cad->PrimBuffer(), PolylineLayout::kCarried);
            for (short i = 0; i < count; ++i) {
                PNT_2D_record p{};
                m_cad->gsGetPolyvertex(i, p.y, p.x, start, end, third, kind);
                line.vertices.push_back(p);
            }
            found.push_back(line);
        }
        m_cad->gsFreeListHandle(handle);
        return found;
    }

    std::string ReservoirPath() const { return (m_jobs / "Basin.rsr").string(); }
    static tReservoirFile ReadReservoir(const std::string& path) {
        tReservoirFile file;
        std::ifstream in(path, std::ios::binary);
        const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
        file.read = in.good() || in.eof();
        file.size = bytes.size();
        if (bytes.size() < 260)
            return file;
        const auto word = [&](std::size_t at) {
            return static_cast<std::uint32_t>(bytes[at]) | static_cast<std::uint32_t>(bytes[at + 1]) << 8 |
                   static_cast<std::uint32_t>(bytes[at + 2]) << 16 | static_cast<std::uint32_t>(bytes[at + 3]) << 24;
        };
        file.head = word(0);
        for (int i = 0; i < 32; ++i) {
            const std::uint32_t depth = word(4 + 4 * i);
            std::memcpy(&file.depths[i], &depth, 4);
            file.volumes[i] = static_cast<std::int32_t>(word(132 + 4 * i));
        }
        file.restZero = true;
        for (std::size_t at = 260; at < bytes.size(); ++at)
            file.restZero = file.restZero && bytes[at] == 0;
        return file;
    }

    unsigned m_floor[4] = {}, m_rim[4] = {};
};
