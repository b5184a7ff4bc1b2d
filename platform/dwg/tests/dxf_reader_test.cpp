// The DXF reader against an independent reader on real files, ASCII and
// binary, and its refusal of damaged input with the file and the line.
#include <gtest/gtest.h>

#include <fstream>

#include "dwg_test_support.h"
#include "platform/dwg/dxf_reader.h"
#include "platform/dwg/od_db_curves.h"
#include "platform/dwg/od_db_references.h"
#include "platform/dwg/od_progress_meter.h"

namespace {

using dwgtest::Samples;

class DxfReader : public ::testing::Test {
protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() / ("tv_dxf_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }
    std::string Write(const std::string& name, const std::string& text) {
        const auto path = m_dir / name;
        std::ofstream(path, std::ios::binary) << text;
        return path.string();
    }
    std::filesystem::path m_dir;
};

// A small but complete drawing: a layer, a line type, a block with a
// circle, and in model space a line, a polyline and an insert of the block.
std::string SmallDrawing() {
    return "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1015\n9\n$EXTMIN\n10\n0\n20\n0\n30\n0\n9\n$"
           "EXTMAX\n10\n100\n20\n"
           "50\n30\n0\n0\nENDSEC\n"
           "0\nSECTION\n2\nTABLES\n0\nTABLE\n2\nLTYPE\n70\n1\n0\nLTYPE\n2\nDASHED\n70\n0\n3\n__ "
           "__\n0\nENDTAB\n"
           "0\nTABLE\n2\nLAYER\n70\n1\n0\nLAYER\n2\nWALLS\n70\n4\n62\n-3\n6\nDASHED\n0\nENDTAB\n0\nENDSEC\n"
           "0\nSECTION\n2\nBLOCKS\n0\nBLOCK\n2\nDOT\n70\n0\n10\n1\n20\n2\n30\n0\n0\nCIRCLE\n8\n0\n10\n0\n20\n"
           "0\n30\n0\n40\n"
           "0.5\n0\nENDBLK\n0\nENDSEC\n"
           "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\nWALLS\n10\n0\n20\n0\n30\n0\n11\n10\n21\n5\n31\n0\n"
           "0\nLWPOLYLINE\n8\n0\n90\n3\n70\n1\n10\n0\n20\n0\n42\n0.5\n10\n10\n20\n0\n10\n10\n20\n10\n"
           "0\nINSERT\n8\n0\n2\nDOT\n10\n5\n20\n5\n30\n0\n0\nENDSEC\n0\nEOF\n";
}

TEST_F(DxfReader, ReadsTablesBlocksAndEntitiesOfASmallDrawing) {
    OdError error;
    auto db = odReadDxfFile(Write("small.dxf", SmallDrawing()), tDxfReadMode::kStrict, error);
    ASSERT_TRUE(db) << error.description;
    // Layer "0" is always there.
    ASSERT_EQ(db->getLayerTable().size(), 2u);
    EXPECT_EQ(db->getLayerTable()[0].getName(), "0");
    const auto& layer = db->getLayerTable()[1];
    EXPECT_EQ(layer.getName(), "WALLS");
    EXPECT_TRUE(layer.isOff());
    EXPECT_TRUE(layer.isLocked());
    EXPECT_EQ(layer.colorIndex(), 3);
    EXPECT_EQ(layer.linetypeName(), "DASHED");
    const OdDbBlockTableRecord* dot = db->findBlock("dot");
    ASSERT_NE(dot, nullptr);
    EXPECT_DOUBLE_EQ(dot->origin().y, 2);
    ASSERT_EQ(dot->newIterator().size(), 1u);
    const auto& model = db->getModelSpace().newIterator();
    ASSERT_EQ(model.size(), 3u);
    const auto& line = dynamic_cast<const OdDbLine&>(*model[0]);
    EXPECT_DOUBLE_EQ(line.endPoint().y, 5);
    EXPECT_EQ(line.layer(), "WALLS");
    const auto& poly = dynamic_cast<const OdDbPolyline&>(*model[1]);
    EXPECT_EQ(poly.numVerts(), 3u);
    EXPECT_TRUE(poly.isClosed());
    EXPECT_TRUE(poly.hasBulges());
    EXPECT_DOUBLE_EQ(poly.getBulgeAt(0), 0.5);
    EXPECT_EQ(model[2]->kind(), OdDbKind::kBlockReference);
    EXPECT_DOUBLE_EQ(db->getEXTMAX().x, 100);
}

// Cut files, wrong codes and huge counts: each refused with the file and the
// line of the fault, and nothing handed back.
TEST_F(DxfReader, RefusesDamagedInputWithFileAndLine) {
    const std::string good = SmallDrawing();
    auto replace = [&](const std::string& from, const std::string& to) {
        std::string s = good;
        const auto at = s.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return s.replace(at, from.size(), to);
    };
    struct Case {
        const char* name;
        std::string text;
        const char* says;
    };
    const Case cases[] = {
        {"cut in the entities", good.substr(0, good.find("0\nINSERT") + 4), "file ends"},
        {"cut inside a value pair", good.substr(0, good.find("11\n10\n21") + 3),
         "file ends after group code 11"},
        {"cut in the header", good.substr(0, 40), "file ends"},
        {"unknown group code", replace("11\n10\n21", "85\n10\n21"), "unknown group code 85"},
        {"text for a number", replace("40\n0.5", "40\nhalf"), "group 40 needs a number"},
        {"code that is not a number", replace("0\nLINE\n8", "0\nLINE\nX8"), "not a group code"},
        {"integer out of range", replace("70\n4\n62", "70\n99999999\n62"), "group 70 out of range"},
        {"huge vertex count", replace("90\n3\n", "90\n2000000000\n"), "count 2000000000"},
        {"vertex count that does not match", replace("90\n3\n", "90\n7\n"), "declares 7 vertices"},
        {"vertex value before a vertex", replace("90\n3\n70\n1\n10", "90\n3\n70\n1\n42\n1\n10"),
         "before the first vertex"},
        {"missing section name", replace("2\nENTITIES", "8\nENTITIES"), "section name expected"},
        {"stray group before an entity", replace("ENTITIES\n0\nLINE", "ENTITIES\n8\nX\n0\nLINE"),
         "entity expected"},
        {"block without ENDBLK", replace("0\nENDBLK\n", ""), "ENDBLK expected"},
        {"sequence end without its owner", replace("0\nINSERT", "0\nSEQEND\n0\nINSERT"), "SEQEND without"},
    };
    for (const Case& c : cases) {
        const std::string path = Write("damaged.dxf", c.text);
        OdError error;
        auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
        EXPECT_FALSE(db) << c.name;
        EXPECT_EQ(error.code, OdError::kDamagedFile) << c.name;
        EXPECT_NE(error.description.find(path + ": line "), std::string::npos)
            << c.name << ": " << error.description;
        EXPECT_NE(error.description.find(c.says), std::string::npos) << c.name << ": " << error.description;
    }
}

TEST_F(DxfReader, ReportsTheLineOfTheFault) {
    std::string text = SmallDrawing();
    text.replace(text.find("40\n0.5"), 6, "40\nhalf");
    const auto before = text.substr(0, text.find("half"));
    const long line = std::count(before.begin(), before.end(), '\n') + 1;
    OdError error;
    const std::string path = Write("line.dxf", text);
    EXPECT_FALSE(odReadDxfFile(path, tDxfReadMode::kStrict, error));
    EXPECT_NE(error.description.find(path + ": line " + std::to_string(line) + ":"), std::string::npos)
        << error.description;
}

TEST_F(DxfReader, RecoveryKeepsWhatCameBeforeTheFault) {
    const std::string good = SmallDrawing();
    const std::string cut = good.substr(0, good.find("0\nINSERT") + 8);
    OdError error;
    auto db = odReadDxfFile(Write("cut.dxf", cut), tDxfReadMode::kRecover, error);
    ASSERT_TRUE(db);
    EXPECT_EQ(error.code, OdError::kDamagedFile);
    EXPECT_EQ(db->getModelSpace().newIterator().size(), 2u);
}

TEST_F(DxfReader, AMissingFileIsNamed) {
    OdError error;
    EXPECT_FALSE(odReadDxfFile((m_dir / "none.dxf").string(), tDxfReadMode::kStrict, error));
    EXPECT_EQ(error.code, OdError::kCantOpenFile);
    EXPECT_NE(error.description.find("none.dxf"), std::string::npos);
}

// Every sample DXF, and ezdxf's binary copy of it, gives the layers, line
// types, blocks and model-space entity counts that ezdxf finds.
TEST_F(DxfReader, SampleFilesMatchTheIndependentReader) {
    if (!std::filesystem::exists(Samples()))
        GTEST_SKIP() << "no samples at " << Samples();
    ASSERT_TRUE(dwgtest::HaveEzdxf()) << "python3-ezdxf is needed (scripts/packages.txt)";
    const auto files = dwgtest::SampleFiles(".dxf");
    for (const auto& file : files) {
        const std::string binary = (m_dir / "copy.dxf").string();
        std::filesystem::remove(binary);
        std::vector<std::string> paths{file.string()};
        const auto expected = dwgtest::EzdxfSummary(file, binary);
        if (std::filesystem::exists(binary))
            paths.push_back(binary);
        for (const std::string& path : paths) {
            OdError error;
            auto db = odReadDxfFile(path, tDxfReadMode::kStrict, error);
            ASSERT_TRUE(db) << error.description;
            EXPECT_EQ(dwgtest::KitSummary(*db), path == binary ? dwgtest::EzdxfSummary(path) : expected)
                << path << " of " << file.filename();
        }
    }
    EXPECT_FALSE(files.empty());
}

}  // namespace

namespace {

struct CountingMeter : OdDbHostAppProgressMeter {
    int limits = 0, limit = 0, steps = 0, stops = 0;
    void setLimit(int n) override {
        ++limits;
        limit = n;
    }
    void meterProgress() override { ++steps; }
    void stop() override { ++stops; }
};

// The host's meter follows a read from its limit to its stop, one step per
// hundredth of the file, whatever the file's size; a failed read stops it too.
TEST_F(DxfReader, TheHostsMeterStepsThroughTheFileAndStopsAtTheEnd) {
    std::string lines = "0\nSECTION\n2\nENTITIES\n";
    for (int i = 0; i < 60000; ++i)
        lines += "0\nLINE\n8\n0\n10\n" + std::to_string(i) + "\n20\n0\n30\n0\n11\n1\n21\n1\n31\n0\n";
    const std::string big = Write("big.dxf", lines + "0\nENDSEC\n0\nEOF\n");
    const std::string small = Write("small.dxf", SmallDrawing());
    const std::string cut = Write("cut.dxf", lines.substr(0, lines.size() / 2));
    struct Case {
        std::string path;
        bool read;
    } cases[] = {{big, true}, {small, true}, {cut, false}};
    for (const Case& c : cases) {
        CountingMeter meter;
        odSetHostProgressMeter(&meter);
        OdError error;
        const bool read = odReadDxfFile(c.path, tDxfReadMode::kStrict, error) != nullptr;
        odSetHostProgressMeter(nullptr);
        EXPECT_EQ(read, c.read) << c.path << ": " << error.description;
        EXPECT_EQ(meter.limits, 1) << c.path;
        EXPECT_EQ(meter.limit, 100) << c.path;
        EXPECT_EQ(meter.steps, 100) << c.path;
        EXPECT_EQ(meter.stops, 1) << c.path;
    }
}

}  // namespace
