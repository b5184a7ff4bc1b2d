#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/string_functions.h"
#include "database/network/link_records.h"
#include "file_size_limit.h"
#include "pipe_db_fixture.h"
#include "script_output.h"

namespace {

// An older layout: NAME 20 wide, no inside sizes.
std::vector<PipeField> OldPipeFields() {
    std::vector<PipeField> fields;
    for (PipeField f : kPipeFields) {
        if (std::string(f.name).rfind("INSIZE", 0) == 0)
            continue;
        if (std::string(f.name) == "NAME")
            f.width = 20;
        fields.push_back(f);
    }
    return fields;
}

}  // namespace

// The disk fills while the old table is rebuilt: at the copy kept as .DBB
// (the limit below the old table's size) or while the rebuilt table grows
// past the old one's size. The table stays as it was, and a later open
// with room upgrades it.
TEST_F(PipeDatabase, AnUpgradeCutShortByAFullDiskLeavesTheTableAsItWas) {
    std::vector<Row> rows;
    for (int i = 0; i < 300; ++i)
        rows.push_back({{"NAME", "P" + std::to_string(i)}, {"Y1", std::to_string(i)}, {"NO", "1"}});
    struct Case {
        const char* file;
        double share;  // of the old table's size the limit allows
    };
    for (const Case c : {Case{"full1.dbf", 0.5}, Case{"full2.dbf", 1.05}}) {
        SCOPED_TRACE(c.file);
        const std::string path = WritePipes(OldPipeFields(), rows, c.file, {1});
        const std::string before = FileBytes(path);
        uiClearAnswers();
        {
            CPipeDbTable table(path.c_str(), "Full");
            FileSizeLimit full(static_cast<rlim_t>(before.size() * c.share));
            EXPECT_EQ(table.Open(1), 0);
        }
        ASSERT_EQ(ShownMessageBoxes().size(), 1u);
        EXPECT_NE(ShownMessageBoxes()[0].find(path), std::string::npos) << ShownMessageBoxes()[0];
        EXPECT_EQ(FileBytes(path), before);
        std::string rebuilt = path;
        rebuilt.replace(rebuilt.size() - 4, 4, "~new.dbf");
        EXPECT_FALSE(std::filesystem::exists(rebuilt));

        uiClearAnswers();
        CPipeDbTable table(path.c_str(), "Full");
        ASSERT_EQ(table.Open(1), 1);
        EXPECT_TRUE(ShownMessageBoxes().empty());
        d4tagSelect(table.Table(), nullptr);
        ASSERT_EQ(d4go(table.Table(), 2), r4success);
        EXPECT_TRUE(d4deleted(table.Table()));
        ASSERT_EQ(d4go(table.Table(), 300), r4success);
        PipeDbRecord pipe;
        table.Read(pipe);
        EXPECT_STREQ(pipe.name, "P299");
        EXPECT_DOUBLE_EQ(pipe.y1, 299);
        EXPECT_EQ(dfile4recCount(table.Table()), 300);
    }
}

// A table GDAL writes with the fields of this version is taken as it is:
// not rebuilt, its values read as GDAL was given them.
TEST_F(PipeDatabase, ATableWrittenByOgrOpensCheckedWithoutARebuild) {
    const std::filesystem::path csv = m_folder / "ogr.csv";
    std::ofstream(csv) << "NAME,Y1,X1,Y2,X2,INVERT1,INVERT2,TYPE,INSIZE1,INSIZE2,OUTSIZE1,OUTSIZE2,NO\n"
                          "W-1,-12.5,3000.125,-20,3010,101.2,-0.75,uPVC,280,0,315,0,2\n"
                          "W-2,1000000,-250000,0.001,-0.001,0,12.345,Cable,0,0,1200,600,0\n";
    std::ofstream(m_folder / "ogr.csvt")
        << "String(25),Real(20.3),Real(20.3),Real(20.3),Real(20.3),Real(10.3),"
           "Real(10.3),String(25),Real(10.3),Real(10.3),Real(10.3),Real(10.3),"
           "Integer(5)\n";
    const std::string path = PathOf("ogr.dbf");
    const std::string said =
        CommandOutput("ogr2ogr -f 'ESRI Shapefile' '" + path + "' '" + csv.string() + "'");
    ASSERT_TRUE(std::filesystem::exists(path)) << said;
    const std::string before = FileBytes(path);

    CPipeDbTable table(path.c_str(), "Ogr");
    ASSERT_EQ(table.Open(1), 1);
    EXPECT_TRUE(ShownMessageBoxes().empty());
    EXPECT_FALSE(std::filesystem::exists(PathOf("ogr.DBB")));
    d4tagSelect(table.Table(), nullptr);
    LinkRecord link;
    ASSERT_TRUE(table.NextLinkRecord(link, true));
    EXPECT_STREQ(link.node, "W-1");
    EXPECT_DOUBLE_EQ(link.startY, -12.5);
    EXPECT_DOUBLE_EQ(link.startX, 3000.125);
    EXPECT_DOUBLE_EQ(link.outletLevel, -0.75);
    EXPECT_EQ(link.size1, 315);
    EXPECT_EQ(link.number, 2);
    EXPECT_DOUBLE_EQ(table.GetDouble("INSIZE1"), 280);
    ASSERT_TRUE(table.NextLinkRecord(link, false));
    EXPECT_STREQ(link.linkType, "Cable");
    EXPECT_DOUBLE_EQ(link.endX, -0.001);
    EXPECT_EQ(link.size2, 600);
    EXPECT_EQ(link.number, 1);
    EXPECT_FALSE(table.NextLinkRecord(link, false));
    table.Close();
    EXPECT_EQ(FileBytes(path), before);
}

// A value its field cannot hold would be stored as asterisks and read back
// as 0: such a pipe is refused, and the pipes before it stay.
TEST_F(PipeDatabase, APipeWhoseValueItsFieldCannotHoldIsNotAppended) {
    struct Case {
        const char* what;
        void (*set)(PipeDbRecord&);
    };
    const Case cases[] = {
        {"invert 1 of seven places", [](PipeDbRecord& p) { p.invert1 = 1234567.5; }},
        {"invert 2 below -99999.999", [](PipeDbRecord& p) { p.invert2 = -100000; }},
        {"an outside size of a km", [](PipeDbRecord& p) { p.outsideSize2 = 1e6; }},
        {"100,000 pipes side by side", [](PipeDbRecord& p) { p.count = 100000; }},
        {"a coordinate of 17 places", [](PipeDbRecord& p) { p.x2 = 1e16; }},
        {"an end not a number", [](PipeDbRecord& p) { p.y2 = std::nan(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(PathOf("wide.dbf"));
        std::filesystem::remove(PathOf("wide.mdx"));
        CPipeDbTable table(PathOf("wide.dbf").c_str(), "Wide", 0);
        ASSERT_EQ(table.Open(1), 1);
        PipeDbRecord pipe;
        coreStrncpy(pipe.name, "FITS", sizeof pipe.name);
        pipe.invert1 = 999999.999, pipe.invert2 = -99999.999, pipe.count = 99999;
        pipe.x1 = 999999999999.999, pipe.outsideSize1 = 999999.999;
        ASSERT_EQ(table.Append(pipe), 1);
        coreStrncpy(pipe.name, "WIDE", sizeof pipe.name);
        c.set(pipe);
        EXPECT_EQ(table.Append(pipe), 0);
        EXPECT_EQ(dfile4recCount(table.Table()), 1);
        ASSERT_EQ(d4top(table.Table()), r4success);
        PipeDbRecord read;
        table.Read(read);
        EXPECT_STREQ(read.name, "FITS");
        EXPECT_DOUBLE_EQ(read.invert1, 999999.999);
        EXPECT_DOUBLE_EQ(read.invert2, -99999.999);
        EXPECT_EQ(read.count, 99999);
    }
}

// A header telling more records than the file holds, or a header length
// that runs into the records: refused when checked, naming the table, and
// left as it was; the plain open of the display and crossing search says
// nothing and reads nothing.
TEST_F(PipeDatabase, ATableWithADamagedHeaderIsRefusedAndLeftAsItWas) {
    struct Case {
        const char* file;
        std::size_t at;  // the header byte patched
        unsigned char value;
    };
    const Case cases[] = {
        {"count.dbf", 6, 0x7f},    // about 2,000 million records
        {"count1.dbf", 4, 3},      // one record more than is there
        {"header.dbf", 8, 0x41},   // header length odd, into the fields
        {"header1.dbf", 9, 0x7f},  // header length past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = WritePipes(kPipeFields, {{{"NAME", "P1"}}, {{"NAME", "P2"}}}, c.file);
        std::string bytes = FileBytes(path);
        bytes[c.at] = static_cast<char>(c.value);
        std::ofstream(path, std::ios::binary) << bytes;
        for (int checked : {0, 1}) {
            CPipeDbTable table(path.c_str(), "Damaged");
            EXPECT_EQ(table.Open(checked), 0);
            EXPECT_NE(table.LastError().find(path), std::string::npos) << table.LastError();
        }
        EXPECT_EQ(FileBytes(path), bytes);
        std::string backup = path;
        EXPECT_FALSE(std::filesystem::exists(backup.replace(backup.size() - 4, 4, ".DBB")));
    }
}

// A table file named without an extension is the engine's "<name>.dbf":
// the table is made, opened and given again under that name, its index
// kept, and its path told as that file.
TEST_F(PipeDatabase, ATableNamedWithoutAnExtensionIsItsDbfFile) {
    const std::string bare = PathOf("bare");
    const std::string file = bare + ".dbf";
    {
        CPipeDbTable made(bare.c_str(), "Bare", 0);
        EXPECT_EQ(std::string(made.Path()), file);
        ASSERT_EQ(made.Open(1), 1);
        PipeDbRecord pipe;
        coreStrncpy(pipe.name, "KEPT", sizeof pipe.name);
        ASSERT_EQ(made.Append(pipe), 1);
    }
    const std::string index = FileBytes(PathOf("bare.mdx"));
    for (const std::string& value : {"Bare," + bare, "Bare," + file}) {
        SCOPED_TRACE(value);
        CPipeDbTable again(value.c_str(), 0);
        EXPECT_EQ(std::string(again.Path()), file);
        EXPECT_EQ(FileBytes(PathOf("bare.mdx")), index);
        ASSERT_EQ(again.Open(0), 1);
        LinkRecord link;
        ASSERT_TRUE(again.NextLinkRecord(link, true));
        EXPECT_STREQ(link.node, "KEPT");
        EXPECT_FALSE(again.NextLinkRecord(link, false));
    }
    EXPECT_FALSE(std::filesystem::exists(bare));
}
