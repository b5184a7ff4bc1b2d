// ROADIMPORTRD on small Quorvale files written from the format's table: the
// chainages, names, layers and sections in the current road, the design file
// rewritten, the refusals naming the record, and what stays when the import
// stops.

#include <gtest/gtest.h>

#include <cmath>

#include "old_road_fixture.h"
#include "script_output.h"

namespace {

using oldroad::kLongName;

std::string SectionText(double chainage, short layer) {
    auto section = std::make_unique<XSECTION>();
    section->capacity = kSectionCapacity;
    section->count = 0;
    double at = chainage;
    if (dbfFindChainage(at, 1) == 0 || dbfGrabSect(chainage, layer, section.get()) == 0)
        return "none";
    std::string text;
    for (int i = 0; i < section->count; ++i)
        text += LineFormatOf("%g/%g/%g ", section->points[i].offset, section->points[i].elevation,
                             section->points[i].identifier);
    return text;
}

}  // namespace

// Python's struct reads the old file another way; the road then holds what it
// reads, chainage by chainage, with old layer 20 on layer 128.
TEST_F(OldRoadImportTest, TheRoadHoldsWhatAnotherReaderReadsInTheOldFile) {
    WriteOld(oldroad::SampleRoad());
    EXPECT_EQ(Import(),
              std::vector<std::string>{"Information: Please remember to edit and update your\ntemplate "
                                       "paths before processing this road"});
    const std::string reference = CommandOutput(
        "/usr/bin/python3 " TV_SOURCE_DIR "/roads/exchange/tests/old_road_reference.py '" + m_old + "'");
    ASSERT_NE(reference.find("chg 40.125"), std::string::npos) << reference;
    EXPECT_EQ(Listing(), reference);
}

// The constants move the coordinates and levels; every value lands in its
// field of the new records.
TEST_F(OldRoadImportTest, ChainagesLayersAndSectionsTakeTheirValuesAndTheConstants) {
    WriteOld(oldroad::SampleRoad());
    Import({1000, 2000, 10});
    const std::vector<CHGBASE> chainages = Chainages();
    ASSERT_EQ(chainages.size(), 3u);
    EXPECT_DOUBLE_EQ(chainages[2].chainage, 40.125);
    const CHGBASE& start = chainages[0];
    EXPECT_NEAR(start.x, 2000.25 + 2000, 1e-6);
    EXPECT_NEAR(start.y, -5000.5 + 1000, 1e-6);
    EXPECT_EQ(cadGet<float>(start.userBytes1, 0), 1.5f);
    EXPECT_EQ(start.labelKind, 2);
    EXPECT_EQ(start.keyPoint, 200);
    EXPECT_EQ(start.skew, -15);
    EXPECT_EQ(start.switchedOff, 1);
    ASSERT_EQ(dbfRoadOpen(), 1);
    double at = 0;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    CHGDATA extra{};
    ASSERT_EQ(dbfGrabExtra(0, &extra), 1);
    EXPECT_STREQ(reinterpret_cast<const char*>(extra.data + 4), "START");
    LAYBASE layer{};
    ASSERT_EQ(dbfGrabLayer(0, 1, &layer), 1);
    EXPECT_EQ(layer.areaIndicator, -2);
    EXPECT_EQ(layer.userCode, 3);
    EXPECT_EQ(layer.batterSlopes[0], 0.5f);
    EXPECT_EQ(layer.minBatterOffsets[3], 4.0f);
    EXPECT_EQ(layer.results[3], -5.0f);
    EXPECT_EQ(layer.resultByte, 9);
    // Two point records, the points in offset order, levels plus 10.
    EXPECT_EQ(SectionText(0, 1),
              "-8/110/10 -5.5/110.25/11 -3/110.5/12 -0.5/110.75/13 2/111/14 4.5/111.25/15 "
              "7/111.5/16 9.5/111.75/17 ");
    EXPECT_EQ(SectionText(20, 1),
              "-5/112/10 -2.5/112.25/11 0/112.5/12 2.5/112.75/13 5/113/14 7.5/113.25/15 ");
    EXPECT_EQ(SectionText(0, 128), "0/111.5/0 ");
    // A layer record without points stores its values and no section.
    at = 0;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    ASSERT_EQ(dbfGrabLayer(0, 2, &layer), 1);
    EXPECT_EQ(layer.templateNumber, 3);
    EXPECT_EQ(layer.firstSection, 0u);
    EXPECT_EQ(chainages[0].layers[19], 0u);
    // A name filling its record without a zero byte keeps all 67 bytes.
    at = 40.125;
    ASSERT_NE(dbfFindChainage(at, 1), 0u);
    ASSERT_EQ(dbfGrabExtra(40.125, &extra), 1);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(extra.data + 4)), kLongName);
    dbfRoadClose();
    const std::string design = Design();
    EXPECT_NE(design.find("[HorizontalAlignment]\nPI1,0.000,0.000,0.000,1100.500,2200.250,0,0.000\n"),
              std::string::npos)
        << design;
    EXPECT_NE(design.find("[LeftVertAlignment]\n0.000,110.000,0.000\n"), std::string::npos) << design;
    EXPECT_NE(design.find("[Carriageways]\nDual=0\n"), std::string::npos) << design;
}

// A dual road says so and tells that its superelevation needs editing.
TEST_F(OldRoadImportTest, ADualRoadGetsItsCarriagewaysAndTheSuperelevationNote) {
    WriteOld(oldroad::SampleRoad(), oldroad::DualDesign());
    const std::vector<std::string> told = Import();
    ASSERT_EQ(told.size(), 2u);
    EXPECT_EQ(told[1],
              "Information: You will need to edit your superelevation settings\nas dual carriageway roads "
              "no longer read their\nleft and right carriageway details from the\nspecified templates");
    const std::string design = Design();
    EXPECT_NE(
        design.find(
            "[RightVertAlignment]\n0.000,99.000,0.000\n40.000,100.500,0.000\n\n[Carriageways]\nDual=1\n"),
        std::string::npos)
        << design;
    EXPECT_NE(design.find("[SuperElevation_Width]\n0.000,0.000,0.000,0.000,0.000,0.000,0.000\n"),
              std::string::npos)
        << design;
}

// Each damaged file is refused with its name and the record at fault; the
// chainages before the fault stay, the design file is not touched.
TEST_F(OldRoadImportTest, DamagedFilesAreRefusedWithTheRecordAndLeaveTheDesignFile) {
    const std::string mine = "[Global]\nVersion=6\n[Vazuv]\nRange=0,500\n; the road's own\n";
    for (const oldroad::Damaged& d : oldroad::DamagedRoads()) {
        SCOPED_TRACE(d.name);
        WriteDesign(1, mine);
        WriteOld(d.bytes);
        const std::vector<std::string> told = Import();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind("Error: Error reading old road file\n" + m_old + ", record " +
                                    std::to_string(d.record) + ": ",
                                0),
                  0u)
            << told[0];
        EXPECT_EQ(Design(), mine);
        EXPECT_EQ(Chainages().size(), d.stored);
    }
}

// The design file is replaced only by a whole new one: an old design file
// that is missing, cannot be read or holds a value that is no number leaves
// the road's own.
TEST_F(OldRoadImportTest, AnUnreadableOldDesignFileLeavesTheCurrentOne) {
    const std::string mine = "[Global]\nVersion=6\n[Vazuv]\nRange=0,500\n; the road's own\n";
    const struct {
        const char* name;
        const char* file;
        bool folder;
        const char* design;
        std::string told;
    } cases[] = {
        {"no old design file", "Old.r01", false, nullptr, "Error: Unable to open old design file"},
        {"a folder in its place", "Old.r01", true, nullptr, "Error: Unable to open old design file"},
        {"a level that is no number", "Old.r01", false, "[LeftVertAlignment]\n0,100,0\n20,nan,0\n",
         "Error: Unable to process old design file\n" + (m_jobs / "Old.D01").string() +
             ": row 2 of [LeftVertAlignment] holds a value that is no number or too large"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(m_jobs / "Old.D01");
        if (c.folder)
            std::filesystem::create_directory(m_jobs / "Old.D01");
        if (c.design != nullptr)
            Write(m_jobs / "Old.D01", c.design);
        m_old = (m_jobs / c.file).string();
        WriteDesign(1, mine);
        WriteOld(oldroad::SampleRoad(), std::nullopt);
        EXPECT_EQ(Import(), std::vector<std::string>{c.told});
        EXPECT_EQ(Design(), mine);
        EXPECT_EQ(Chainages().size(), 3u);
    }
}

// Cancelling the constants or refusing the overwrite changes nothing; a file
// without chainages converts nothing and leaves the design file.
TEST_F(OldRoadImportTest, NothingChangesWithoutChainagesOrWhenTheUserDeclines) {
    const std::string mine = "[Global]\nVersion=6\n[Vazuv]\nRange=0,500\n; the road's own\n";
    WriteDesign(1, mine);
    // The road open with a chainage in its work file, as a session leaves it.
    dbfRoadInit(1, 1);
    tStoreChainage(75, 1, 2);
    dbfRoadClose();
    WriteOld(oldroad::SampleRoad());
    tImportAnswers cancelled;
    cancelled.constantsAccepted = false;
    tImportAnswers refused;
    refused.overwrite = false;
    for (const tImportAnswers& answers : {cancelled, refused}) {
        EXPECT_TRUE(Import(answers).empty());
        ASSERT_EQ(Chainages().size(), 1u);
        EXPECT_EQ(Design(), mine);
    }
    oldroad::Writer empty;
    WriteOld(empty.Bytes());
    EXPECT_TRUE(Import().empty());
    EXPECT_TRUE(Chainages().empty());
    EXPECT_EQ(Design(), mine);
}

// A new design file that cannot be put in place is told, and the road's own
// stays whole.
TEST_F(OldRoadImportTest, ADesignFileThatCannotBeWrittenLeavesTheCurrentOne) {
    const std::string mine = "[Global]\nVersion=6\n[Vazuv]\nRange=0,500\n; the road's own\n";
    WriteDesign(1, mine);
    dbfRoadInit(1, 1);
    WriteOld(oldroad::SampleRoad());
    SetAtomicFileFault([](AtomicFileStep step) { return step == AtomicFileStep::Replace ? EIO : 0; });
    EXPECT_EQ(Import(), std::vector<std::string>{"Error: Unable to create new design file"});
    SetAtomicFileFault(nullptr);
    EXPECT_EQ(Design(), mine);
    EXPECT_EQ(Chainages().size(), 3u);
}

// A file written from the format's table by another writer, laid out to
// catch a field read at the wrong offset, in the wrong byte order or with
// the wrong sign, converts to the listing that writer works out.
TEST_F(OldRoadImportTest, AFileWrittenFromTheTableByAnotherWriterConverts) {
    const std::string expected =
        CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/roads/exchange/tests/old_road_table_writer.py '" +
                      m_old + "' 1000 -2000 0.5");
    ASSERT_NE(expected.find("chg 100.000"), std::string::npos) << expected;
    Write(m_jobs / "Old.D01", oldroad::kSingleDesign);
    EXPECT_EQ(Import({1000, -2000, 0.5}),
              std::vector<std::string>{"Information: Please remember to edit and update your\ntemplate "
                                       "paths before processing this road"});
    EXPECT_EQ(Listing(), expected);
}
