// A computed grid file exported as "g,y,x,z" beside what Python reads of the
// file's bytes: the writer's layout and the export agree on every node, sign
// and sheet.

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "grid_volume_site.h"
#include "script_output.h"
#include "terrain/grid_contours.h"

namespace {

class GridVolumeExport : public GridVolumeSiteTest {};

TEST_F(GridVolumeExport, EachKindOfComputedGridExportsTheNodesPythonReadsFromIt) {
    for (const int mode : {kGridSingleSurface, kGridGroundDesign, kGridDifference}) {
        SCOPED_TRACE(mode);
        // Two sheets a side at 4 m, in the south-west quadrant; the design
        // covers half the ground and stands above and below it.
        NewSite(-320, -400);
        Lattice("G", -480, -480, Steps(0, 160, 16), Steps(0, 320, 16), 1,
                [](double x, double y) { return 10.0 + x / 64 + y / 256; });
        Lattice("D", -480, -480, Steps(0, 80, 16), Steps(0, 320, 16), 2, [](double, double) { return 11.3; });
        View(-520, -520, -120, -280);
        Wizard(mode);
        Lay(4);
        EXPECT_EQ(m_header.blocks, 4);
        uiQueueAnswer(IDOK);  // the Print Manager
        if (mode != kGridSingleSurface)
            uiQueueAnswer(IDCANCEL);  // "Finish"
        terrainGridCompute(m_header, m_sheets);
        uiClearAnswers();
        const std::filesystem::path out = m_folder / "nodes.dat";
        std::filesystem::remove(out);
        uiQueueAnswer(IDOK, out.string());
        terrainDtmAscii();
        std::ifstream in(out, std::ios::binary);
        const std::string exported{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const std::string read =
            CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/terrain/volumes/tests/data/grid_file_nodes.py '" + GridPath() + "'");
        EXPECT_GT(exported.size(), 1000u);
        EXPECT_EQ(exported, read);
        // Both signs reach the file of a ground and design grid.
        if (mode == kGridGroundDesign) {
            std::ifstream grid(GridPath(), std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(grid), std::istreambuf_iterator<char>()};
            bool negative = false, positive = false;
            for (std::size_t at = kGridHeaderSize + 32; at + 4 <= kGridHeaderSize + kGridBlockSize; at += 4) {
                std::int32_t v = 0;
                std::memcpy(&v, bytes.data() + at, 4);
                negative = negative || v < 0;
                positive = positive || v > 0;
            }
            EXPECT_TRUE(negative && positive);
        }
    }
}

}  // namespace
