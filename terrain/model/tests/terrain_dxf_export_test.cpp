/*
 * Exports small sites to DXF through the real command, with its dialogs answered from a queue, and
 * judges the file that results. A good file is read back as raw text, by ezdxf, by OGR and by the
 * program's own reader. The other tests break the export off by Cancel, Escape, a full disk or an
 * unreadable database, and check that a file already under that name keeps its bytes and that
 * nothing else is left in the folder. The path in m_dxf is shared with the fixture's helpers, so
 * changing it redirects them all.
 */
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/atomic_file.h"
#include "escape_when.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_database.h"
#include "terrain_dxf_fixture.h"
#include "unreadable_point_file.h"

namespace {

// Adds nothing to the fixture; it gives these tests a suite name of their own.
class TerrainDxfExport : public TerrainDxfTest {};

TEST_F(TerrainDxfExport, ASmallSiteReadsBackWithItsLayersAndLineTypes) {
    SmallSite();
    StoreLayers({"Survey"});
    // "Kerb lines!" is listed as "Kerb_lines_"; the lines go there.
    Export("type 1751 Kerb lines!; press 1752", "select 1765 Kerb_lines_");
    ASSERT_TRUE(DxfExists());
    EXPECT_EQ(JobKey("Lines"), "Kerb_lines_");
    EXPECT_EQ(JobKey("Points"), "Survey");

    // The raw text is checked first, since a reader may accept a file whose layout or line ends
    // differ. The 70 group counts two layers, Survey and the one typed into the dialog.
    const std::string text = DxfText();
    EXPECT_NE(
        text.find(
            "  0\r\nTABLE\r\n  2\r\nLAYER\r\n 70\r\n     2\r\n  0\r\nLAYER\r\n  2\r\nSurvey\r\n 70\r\n     "
            "0\r\n 62\r\n     1\r\n  6\r\nCONTINUOUS\r\n"),
        std::string::npos);
    // The tail is 23 characters long, 5 + 8 + 5 + 5 with each CR LF counted as two, so its last
    // occurrence must begin 23 before the end and nothing may follow EOF.
    EXPECT_EQ(text.rfind("  0\r\nENDSEC\r\n  0\r\nEOF\r\n"), text.size() - 23);
    // Every line ends in CR LF, and no entity has an empty layer.
    std::size_t bare = 0;
    // Counts a line feed without a carriage return before it and a carriage return without a line
    // feed after it, including one at either end of the text.
    for (std::size_t i = 0; i < text.size(); ++i)
        if ((text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) ||
            (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n')))
            ++bare;
    EXPECT_EQ(bare, 0u);
    // Group code 8 carries the layer name, so an empty line straight after it would be an empty
    // layer.
    EXPECT_EQ(text.find("  8\r\n\r\n"), std::string::npos);

    // Each point a POINT with its name and height; the three lines.
    const std::vector<std::string> expected = {
        "errors 0",
        "version AC1009",
        "layers 0 Defpoints Kerb_lines_ Survey",  // ezdxf adds the first two
        "linetypes BYBLOCK BYLAYER CENTER CENTERDD CONTINUOUS DASHED DASHEDMID DASHEDSMAL DOTTED",
        "continuous 0",
        "centerdd 0.95 0.4 -0.15 0.05 -0.15 0.05 -0.15",
        "entities Kerb_lines_ LINE 3",
        "entities Survey POINT 4",
        "entities Survey TEXT 8",
    };
    // Four points give four POINT and eight TEXT entities, a name and a height each, which are the
    // 12 that OGR counts on Survey. The CENTERDD figures are the pattern's total and then its
    // parts, with gaps negative: 0.4 + 0.15 + 0.05 + 0.15 + 0.05 + 0.15 = 0.95.
    EXPECT_EQ(EzdxfReading(), expected);
    EXPECT_EQ(OgrLayerCounts(), (std::map<std::string, int>{{"Kerb_lines_", 3}, {"Survey", 12}}));
    EXPECT_EQ(FolderBeside(), std::vector<std::string>{"site.dxf"});
}

// "x,y,z" of a point as written, its X and Y turned when s is -1.
std::string DxfWrittenPoint(double x, double y, double z, double s) {
    char text[96];
    // Adding 0.0 turns a negative zero into a plain one, so that a zero ordinate with s at -1
    // prints as "0.000" and not "-0.000". The height is not multiplied: 1100, 2100, 10.25 with s
    // at -1 gives "-1100.000,-2100.000,10.250".
    std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f", s * x + 0.0, s * y + 0.0, z);
    return text;
}

TEST_F(TerrainDxfExport, TheProgramsOwnReaderTakesTheFileBackWithTheSignAsChosen) {
    SmallSite();
    StoreLayers({"Survey", "Kerbs"});
    // The test site lies in the southern hemisphere: the box turns X and Y.
    for (const double s : {-1.0, 1.0}) {
        SCOPED_TRACE(s);
        // Both rounds set the box outright, because OK stores it and the second dialog would
        // otherwise open with the first round's choice.
        Export("", s < 0 ? "select 1765 Kerbs; check 1771" : "select 1765 Kerbs; uncheck 1771");
        OdError error;
        const auto db = odReadDxfFile(m_dxf, tDxfReadMode::kStrict, error);
        ASSERT_TRUE(db) << error.description;
        std::vector<std::string> layers;
        for (const auto& layer : db->getLayerTable())
            layers.push_back(layer.getName());
        EXPECT_EQ(layers, (std::vector<std::string>{"0", "Survey", "Kerbs"}));
        std::map<std::pair<std::string, int>, int> kinds;
        std::set<std::string> lines, points;
        for (const auto& entity : db->getModelSpace().newIterator()) {
            ++kinds[{entity->layer(), static_cast<int>(entity->kind())}];
            if (const auto* line = dynamic_cast<const OdDbLine*>(entity.get())) {
                const OdGePoint3d &a = line->startPoint(), &b = line->endPoint();
                // The sign passed is 1 because these ordinates come from the file, already turned
                // or not. Only the expected values below take s.
                lines.insert(DxfWrittenPoint(a.x, a.y, a.z, 1) + " " + DxfWrittenPoint(b.x, b.y, b.z, 1));
            } else if (const auto* point = dynamic_cast<const OdDbPoint*>(entity.get())) {
                points.insert(
                    DxfWrittenPoint(point->position().x, point->position().y, point->position().z, 1));
            }
        }
        EXPECT_EQ(kinds, (std::map<std::pair<std::string, int>, int>{
                             {{"Kerbs", static_cast<int>(OdDbKind::kLine)}, 3},
                             {{"Survey", static_cast<int>(OdDbKind::kPoint)}, 4},
                             {{"Survey", static_cast<int>(OdDbKind::kText)}, 8}}));
        // DXF X is the survey's y (across), Y its x (up); heights never turn.
        EXPECT_EQ(points, (std::set<std::string>{
                              DxfWrittenPoint(1100, 2100, 10.25, s), DxfWrittenPoint(1200, 2120, 11.5, s),
                              DxfWrittenPoint(1180, 2210, 12.75, s), DxfWrittenPoint(1300, 2250, 9.0, s)}));
        const std::string p1 = DxfWrittenPoint(1100, 2100, 10.25, s),
                          p2 = DxfWrittenPoint(1200, 2120, 11.5, s);
        // Together with the count of three LINE entities above, three different strings mean that
        // no line was written twice.
        EXPECT_EQ(lines.size(), 3u);
        // Either end may have been written first, so both directions are looked up and exactly one
        // must be there.
        EXPECT_EQ(lines.count(p1 + " " + p2) + lines.count(p2 + " " + p1), 1u);
    }
}

TEST_F(TerrainDxfExport, CancellingAnyQuestionWritesNothingAndLeavesAnOldFileAsItWas) {
    SmallSite();
    StoreLayers({"Survey"});
    // Each row cancels one question further on. In the rows of three the two OKs change nothing,
    // and the path goes with the third question, which is cancelled all the same.
    const struct {
        std::vector<int> answers;
        bool oldFile;
        int dialogs;  // questions asked
    } cases[] = {
        {{IDCANCEL}, false, 1},
        {{IDOK, IDCANCEL}, true, 2},
        {{IDOK, IDOK, IDCANCEL}, false, 3},
        {{IDOK, IDOK, IDCANCEL}, true, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answers.size());
        // A row with an old file leaves it in place, and the next row may need the name free.
        std::filesystem::remove(m_dxf);
        if (c.oldFile)
            std::ofstream(m_dxf, std::ios::binary) << "old\r\n";
        // Cleared for each row, so that the number of dialogs counted below belongs to this row
        // alone.
        uiClearAnswers();
        for (int answer : c.answers)
            uiQueueAnswer(answer, answer == IDOK && c.answers.size() == 3 ? "" : m_dxf);
        Start(terrainExportDXF);
        EXPECT_EQ(uiModalRecords().size(), static_cast<std::size_t>(c.dialogs));
        EXPECT_EQ(DxfExists(), c.oldFile);
        if (c.oldFile) {
            EXPECT_EQ(DxfText(), "old\r\n");
        }
        EXPECT_EQ(FolderBeside(),
                  c.oldFile ? std::vector<std::string>{"site.dxf"} : std::vector<std::string>{});
    }
}

TEST_F(TerrainDxfExport, EscapeWhileTheSiteIsWrittenLeavesNoFile) {
    // A grid of 60 by 50 points, from 1001 to 1384.5 one way and from 2001 to 2270.5 the other,
    // gives the writing stage enough work for Escape to arrive during it.
    for (int i = 0; i < 3000; ++i)
        Point("E" + std::to_string(i), 1001 + i % 60 * 6.5, 2001 + i / 60 * 5.5, 50 + i % 7);
    StoreLayers({"Survey"});
    std::ofstream(m_dxf, std::ios::binary) << "old\r\n";
    // Has to exist before the export starts, as it waits for this progress text to press Escape.
    EscapeWhen escape(*this, *m_cad, "Writing DXF data");
    Export("");
    // Without this check an export that stopped before the writing stage would pass too, since it
    // would also leave the old file alone.
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(DxfText(), "old\r\n");
    EXPECT_EQ(FolderBeside(), std::vector<std::string>{"site.dxf"});
}

// Returns the error number for a step to fail with, or 0 to let it go on. Only the sync fails, so
// the export has already written its data when it learns that the disk is full.
int DxfFullDisk(AtomicFileStep step) {
    return step == AtomicFileStep::Sync ? ENOSPC : 0;
}

TEST_F(TerrainDxfExport, AFullDiskIsReportedOnceAndLeavesTheOldFileWithNoPartBeside) {
    SmallSite();
    StoreLayers({"Survey"});
    std::ofstream(m_dxf, std::ios::binary) << "old\r\n";
    SetAtomicFileFault(DxfFullDisk);
    Export("");
    // Removed before the first ASSERT, which would leave the test at once and keep the fault set
    // for whatever runs next.
    SetAtomicFileFault(nullptr);
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_EQ(Boxes("Error")[0].text, "Error writing to file");
    EXPECT_EQ(DxfText(), "old\r\n");
    EXPECT_EQ(FolderBeside(), std::vector<std::string>{"site.dxf"});
}

// A point cache of the fewest buckets.
class TerrainDxfExportSmallCache : public TerrainDxfTest {
protected:
    // Given as a program default, because the database is already open when the test body begins
    // to add its points.
    void WriteProgramDefaults() override { coreSetDefault("Global", "DTMRamCap", "1"); }
};

TEST_F(TerrainDxfExportSmallCache, APointTheDatabaseCannotReadLeavesTheOldFileWithNoPartBeside) {
    // A point in each of more blocks than the cache holds buckets, in view.
    for (int i = 0; i < 256; ++i)
        Point("U" + std::to_string(i), 25 + i % 16 * 100, 825 + i / 16 * 100, 10);
    // The points run from 25 to 1525 one way and from 825 to 2325 the other, so this view takes in
    // all 256.
    View(0, 800, 1600, 2400);
    // Reopened once the points are in and before the file is made unreadable, so that the export
    // has to fetch them from the file.
    ASSERT_TRUE(tUnreadablePointFile::ReopenWorkCopy());
    StoreLayers({"Survey"});
    std::ofstream(m_dxf, std::ios::binary) << "old\r\n";
    {
        // The inner block ends the unreadable state before the results are examined. Held is
        // asserted because with a readable file the export would simply succeed.
        const tUnreadablePointFile unreadable;
        ASSERT_TRUE(unreadable.Held());
        Export("");
    }
    // The database says why; the export adds nothing of its own.
    const auto errors = Boxes("Error");
    ASSERT_FALSE(errors.empty());
    // The number of messages is left open, as more than one read may fail. Searching backwards
    // from position 0 can match only at the start, so this tests a prefix.
    for (const ModalRecord& error : errors)
        EXPECT_EQ(error.text.rfind("Unable to read or write terrain database", 0), 0u) << error.text;
    EXPECT_EQ(DxfText(), "old\r\n");
    EXPECT_EQ(FolderBeside(), std::vector<std::string>{"site.dxf"});
}

TEST_F(TerrainDxfExport, ANameTypedWithoutExtensionIsSavedAsDxf) {
    SmallSite();
    StoreLayers({"Survey"});
    // Export answers the file question with m_dxf, here a name without an extension. Once ".dxf"
    // is appended below, the same helpers look at the file that was really written.
    m_dxf = (m_jobs / "plan").string();
    Export("");
    EXPECT_FALSE(DxfExists());
    m_dxf += ".dxf";
    ASSERT_TRUE(DxfExists());
    EXPECT_EQ(EzdxfReading().front(), "errors 0");
}

TEST_F(TerrainDxfExport, WithoutADatabaseTheWordAsksAndWritesNothing) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    // Makes sure that the database is closed; otherwise the command would open its first dialog
    // with no answer queued.
    ASSERT_EQ(dbfTerrainIsOpen(), 0);
    uiClearAnswers();
    Start(terrainExportDXF);
    EXPECT_TRUE(uiModalRecords().empty());
}

}  // namespace
