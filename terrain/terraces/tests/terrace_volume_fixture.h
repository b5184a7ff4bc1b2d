#pragma once
// Terrace volumes on a small site: a ground lattice on surface 1 whose cells
// are split along a chosen diagonal (so that a faceted ground is held
// exactly), a terrace ring of marked points on surface 2, its perimeter file
// and limits as the perimeter trace hands them over, and the volume settings
// the dialog reads.

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "platform/win/mem_file.h"
#include "terrace_volume.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

class TerraceVolumeTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.mode = kTerraceVolume;
        terrainTerraceVolumeState().fenceNames.clear();
        terrainTerraceVolumeState().fences.reset();
        Settings(3.0);
    }
    void TearDown() override {
        dbfSetErrorRedrawHook(nullptr);
        terrainTerraceVolumeState().fenceNames.clear();
        terrainTerraceVolumeState().fences.reset();
        TerrainCommandTest::TearDown();
    }

    // The keys the volume dialog loads.
    static void Settings(double interval, int bands = 1, double compaction = 100, double topsoil = 0.1,
                         const char* name = "Pad A") {
        coreSetJobDefaultDouble("DTM", "GridInt", interval, 6);
        coreSetJobDefaultInt("DTM", "BandVol", bands);
        coreSetJobDefaultDouble("DTM", "Compact", compaction, 3);
        coreSetJobDefaultDouble("DTM", "Topsoil", topsoil, 3);
        coreSetJobDefault("DTM", "Name", name);
        coreSetJobDefault("Terrain", "Intervals", "1,2,3,4,5,6,7,8,9,10");
        coreSetJobDefaultInt("TerraceVolume", "Exclusions", 0);
    }

    // Ground points at (cy + a, cx + b) for a and b from -half to half by
    // step, height z(a, b); each cell split from its corner (a, b) to
    // (a + step, b + step) where rising(a, b) of its lower corner, else
    // across the other way.
    void Ground(double cy, double cx, double half, double step,
                const std::function<double(double, double)>& z,
                const std::function<bool(double, double)>& rising) {
        const int n = static_cast<int>(std::lround(2 * half / step)) + 1;
        std::vector<std::vector<unsigned>> refs(static_cast<std::size_t>(n), std::vector<unsigned>(n));
        auto at = [&](int i) { return -half + i * step; };
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j)
                refs[i][j] = Point("g" + std::to_string(i) + "_" + std::to_string(j), cy + at(i), cx + at(j),
                                   z(at(i), at(j)), 1);
        for (int i = 0; i < n; ++i)
            for (int j = 0; j < n; ++j) {
                if (i + 1 < n)
                    Line(refs[i][j], refs[i + 1][j]);
                if (j + 1 < n)
                    Line(refs[i][j], refs[i][j + 1]);
                if (i + 1 < n && j + 1 < n) {
                    if (rising(at(i), at(j)))
                        Line(refs[i][j], refs[i + 1][j + 1]);
                    else
                        Line(refs[i + 1][j], refs[i][j + 1]);
                }
            }
    }
    static bool Rising(double, double) { return true; }

    // A terrace ring through the corners (y, x, z), marked as the perimeter
    // trace marks it; its perimeter file and limits.
    void Terrace(const std::vector<std::array<double, 3>>& corners, const std::string& prefix = "t") {
        std::vector<unsigned> refs;
        for (std::size_t i = 0; i < corners.size(); ++i) {
            const unsigned ref =
                Point(prefix + std::to_string(i), corners[i][0], corners[i][1], corners[i][2], 2);
            SURVCOORD rec{};
            dbfGrabCoord(rec, ref);
            rec.work[0] = 2;
            dbfStoreCoordFlags(rec, ref);
            refs.push_back(ref);
        }
        for (std::size_t i = 0; i < refs.size(); ++i)
            Line(refs[i], refs[(i + 1) % refs.size()]);
        refs.push_back(refs.front());
        m_perimeter = CMemFile();
        for (unsigned ref : refs)
            m_perimeter.Write(&ref, sizeof ref);
        terrainFamilies().terraceState.perimeterCount = static_cast<unsigned>(refs.size());
        m_limits = RRect{-1e300, 1e300, 1e300, -1e300};
        for (const auto& c : corners) {
            m_limits.maxY = std::max(m_limits.maxY, c[0] + 10);
            m_limits.minY = std::min(m_limits.minY, c[0] - 10);
            m_limits.maxX = std::max(m_limits.maxX, c[1] + 10);
            m_limits.minX = std::min(m_limits.minX, c[1] - 10);
        }
    }
    // A flat rectangle at level: y from y1 to y2, x from x1 to x2.
    void FlatTerrace(double y1, double y2, double x1, double x2, double level) {
        Terrace({{y1, x1, level}, {y1, x2, level}, {y2, x2, level}, {y2, x1, level}});
    }

    // The computation as the volume command runs it, its dialog answered OK.
    int Compute() {
        uiClearAnswers();
        m_report.Clear();
        uiQueueAnswer(IDOK);  // the volume dialog
        uiQueueAnswer(IDOK);  // the report's destination
        return terrainCalcTerraceVolume(m_limits, m_perimeter);
    }
    static const TerraceVolumeState& Volume() { return terrainTerraceVolumeState(); }
    static int MessagesStartingWith(const std::string& text) {
        int n = 0;
        for (const ModalRecord& record : uiModalRecords())
            n += record.kind == "MessageBox" && record.text.rfind(text, 0) == 0 ? 1 : 0;
        return n;
    }

    CMemFile m_perimeter;
    RRect m_limits;
};
