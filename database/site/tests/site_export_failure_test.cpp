// The site DXF export says when its entities are not all there, so that no
// caller keeps a file that lacks some: Escape, a failed write, or a read of
// the point database that failed, which ends a walk as the database's end
// would.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/defaults.h"
#include "core/geometry_records.h"
#include "database/points/point_database.h"
#include "database/points/site_display.h"
#include "database/site/site_export.h"
#include "site_export_fixture.h"
#include "unreadable_point_file.h"

namespace {

constexpr int kPoints = 251;

// A point cache of the fewest buckets.
class SiteExportFailure : public SiteExportTest {
protected:
    void WriteProgramDefaults() override { coreSetDefault("Global", "DTMRamCap", "1"); }

    // A point in the middle of each of more blocks than the cache holds
    // buckets, the view on the whole grid, and only the points shown.
    void SetUp() override {
        SiteExportTest::SetUp();
        RRect grid;
        double block = 0;
        dbfGetExtents(&grid, block);
        for (int i = 0; i < kPoints; ++i)
            Add("U", grid.minY + (i % 25 + 0.5) * block, grid.minX + (i / 25 + 0.5) * block, 1);
        Cad().gsZoomRect(grid.minY, grid.minX, grid.maxY, grid.maxX);
        coreSetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0,0");
        dbfGetDisplaySettings();
        ASSERT_TRUE(tUnreadablePointFile::ReopenWorkCopy());
        uiClearAnswers();
    }

    // What the export gives, with the count of points it wrote.
    bool Exported(const char* mode, int& points) {
        FILE* file = std::fopen(m_dxf.c_str(), mode);
        EXPECT_NE(file, nullptr);
        const bool whole = dbfSiteExport(0, file);
        std::fclose(file);
        points = 0;
        const std::string text = DxfText();
        for (auto at = text.find("\r\nPOINT\r\n"); at != std::string::npos; at = text.find("\r\nPOINT\r\n", at + 1))
            ++points;
        return whole;
    }
};

int ErrorsShown(const std::string& start) {
    int shown = 0;
    for (const ModalRecord& record : uiModalRecords())
        shown += record.text.rfind(start, 0) == 0;
    return shown;
}

TEST_F(SiteExportFailure, AWholeExportSaysSoAndEachShortOneSaysItIsShort) {
    int points = 0;
    EXPECT_TRUE(Exported("wb", points));
    EXPECT_EQ(points, kPoints);

    // Every page the cache lacks fails to read: the walk ends at once.
    {
        const tUnreadablePointFile unreadable;
        ASSERT_TRUE(unreadable.Held());
        EXPECT_FALSE(Exported("wb", points));
    }
    EXPECT_LT(points, kPoints);
    EXPECT_GE(ErrorsShown("Unable to read or write terrain database"), 1);
    // Read again, the file gives every point.
    EXPECT_TRUE(Exported("wb", points));
    EXPECT_EQ(points, kPoints);

    // A file that takes no writes.
    std::fclose(std::fopen(m_dxf.c_str(), "wb"));
    uiClearAnswers();
    EXPECT_FALSE(Exported("rb", points));
    EXPECT_EQ(ErrorsShown("Error writing to file"), 1);

    Cad().SetAbortFlag(true);
    EXPECT_FALSE(Exported("wb", points));
    Cad().SetAbortFlag(false);
    EXPECT_LT(points, kPoints);
}

}  // namespace
