// Opening, creating and closing: damaged and foreign files refused with the
// file's name, names that cannot be made, the walk over the ids, and a file
// written over replaced only when the new one is whole.
#include <cmath>
#include <filesystem>
#include <set>

#include "mitab_fixture.h"

namespace {

// Three features, two points and a line of two vertices, which get the ids 1, 2 and 3. The one
// character column takes its values from kTinyMid, a line for each feature.
const char* const kTinyMif =
    "Version 300\nCharset \"Neutral\"\nDelimiter \",\"\nColumns 1\n  name Char(8)\nData\n\n"
    "Point 1 2\nPoint 3 4\nPline 2\n0 0\n5 5\n";
const char* const kTinyMid = "\"a\"\n\"b\"\n\"c\"\n";

// Gives the message of a failed open, or "opened", which none of the expected messages contain, so
// a file wrongly accepted fails the comparison.
std::string OpenFailure(const std::string& path) {
    mitab_handle file = mitab_c_open(path.c_str());
    if (file == nullptr)
        return mitab_c_getlasterrormsg();
    mitab_c_close(file);
    return "opened";
}

// A feature that cannot be read fails its read, or ends the walk, with a
// message; every feature read is whole.
std::string WalkFailure(const std::string& path) {
    mitab_handle file = mitab_c_open(path.c_str());
    if (file == nullptr)
        return mitab_c_getlasterrormsg();
    std::string failure = "read";
    // The id of a feature that failed to read is still passed on to the next step, so one bad
    // feature does not end the loop.
    for (int id = mitab_c_next_feature_id(file, -1); id != -1; id = mitab_c_next_feature_id(file, id)) {
        mitab_feature feature = mitab_c_read_feature(file, id);
        if (feature == nullptr) {
            failure = mitab_c_getlasterrormsg();
            continue;
        }
        for (int part = 0; part < mitab_c_get_parts(feature); ++part)
            for (int vertex = 0; vertex < mitab_c_get_vertex_count(feature, part); ++vertex)
                EXPECT_TRUE(std::isfinite(mitab_c_get_vertex_x(feature, part, vertex)));
        mitab_c_destroy_feature(feature);
    }
    // Every step of the walk clears the message first, so one standing after the loop comes from
    // the step that returned -1 and tells a broken walk from a finished one.
    if (mitab_c_getlasterrormsg()[0] != '\0')
        failure = mitab_c_getlasterrormsg();
    mitab_c_close(file);
    return failure;
}

TEST_F(MitabTest, WalkGoesThroughEveryIdOnceAndStartsAgain) {
    WriteText("tiny.mif", kTinyMif);
    WriteText("tiny.mid", kTinyMid);
    mitab_handle file = mitab_c_open(Path("tiny.mif").c_str());
    ASSERT_NE(file, nullptr) << mitab_c_getlasterrormsg();
    EXPECT_EQ(mitab_c_next_feature_id(file, -1), 1);
    EXPECT_EQ(mitab_c_next_feature_id(file, 1), 2);
    EXPECT_EQ(mitab_c_next_feature_id(file, 2), 3);
    // The walk now stands on nothing, so the next call, with 1, has to start again and read past 1
    // to reach 2.
    EXPECT_EQ(mitab_c_next_feature_id(file, 3), -1);
    // From an id the walk does not stand on, and back to the start.
    EXPECT_EQ(mitab_c_next_feature_id(file, 1), 2);
    EXPECT_EQ(mitab_c_next_feature_id(file, -1), 1);
    // The walk stands on 1 here, so this read looks the feature up by its id instead of copying
    // the one at hand.
    mitab_feature third = mitab_c_read_feature(file, 3);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(mitab_c_get_type(third), TABFC_Polyline);
    EXPECT_STREQ(mitab_c_get_field_as_string(third, 0), "c");
    EXPECT_EQ(mitab_c_get_vertex_x(third, 0, 1), 5);
    // Past the feature's parts, vertices and fields.
    EXPECT_EQ(mitab_c_get_vertex_count(third, 1), 0);
    // The line has vertices 0 and 1 only, so 2 is the first index past its end.
    EXPECT_EQ(mitab_c_get_vertex_x(third, 0, 2), 0);
    EXPECT_STREQ(mitab_c_get_field_as_string(third, 1), "");
    mitab_c_destroy_feature(third);
    // An id that does not exist fails the read itself, and the message has to name it.
    EXPECT_EQ(mitab_c_read_feature(file, 9), nullptr);
    EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find("feature 9"), std::string::npos);
    mitab_c_close(file);
}

TEST_F(MitabTest, PointKindsToldApartByTheirSymbols) {
    WriteText("kinds.mif",
              "Version 300\nColumns 1\n  n Integer\nData\n"
              "Point 1 1\n    Symbol (35,0,12)\n"
              "Point 1 1\n    Symbol (35,0,12,\"MapInfo Symbols\",0,0)\n"
              "Point 1 1\n    Symbol (\"pin.bmp\",0,12,0)\n"
              "Text\n    \"label\"\n    1 1 2 2\n"
              "Multipoint 2\n1 1\n2 2\n"
              "none\n");
    WriteText("kinds.mid", "1\n2\n3\n4\n5\n6\n");
    // After the line of fields, each line gives the id, the kind, the field's value and the
    // vertices. The three points differ only in their symbol and come out as kinds 1, 2 and 3, the
    // text as 4, the multipoint as 10 with both points, and the feature without a geometry as 0
    // with none.
    EXPECT_EQ(
        MitabReads(Path("kinds.mif")),
        "fields n:2:0:0\n1 1 [1] 1,1\n2 2 [2] 1,1\n3 3 [3] 1,1\n4 4 [4] 1,1\n5 10 [5] 1,1 2,2\n6 0 [6] \n");
}

// The name becomes part of the test's name, so it has to be unique and made of letters, digits and
// underscores.
struct tDamagedCase {
    const char* name;
    const char* mif;
    const char* mid;
    const char* expected;  // in the failure's text
};

// The first three files fail in the header or before it and are refused on opening. The last two
// have a good header and counts far beyond their data, so they open and fail at the first feature,
// which the message calls the one after the start.
const tDamagedCase kDamagedCases[] = {
    {"empty", "", "", "Unable to open"},
    {"no_header", "Point 1 2\n", "", "Unable to open"},
    {"columns_past_the_list", "Version 300\nColumns 900000000\n  a Char(8)\nData\nPoint 1 2\n", "\"a\"\n",
     "Unable to open"},
    {"vertices_past_the_end", "Version 300\nColumns 1\n  a Char(8)\nData\nPline 2000000000\n1 2\n", "\"a\"\n",
     "Unable to read the feature after the start of"},
    {"ring_past_the_end", "Version 300\nColumns 1\n  a Char(8)\nData\nRegion 1\n  900000000\n1 2\n3 4\n",
     "\"a\"\n", "Unable to read the feature after the start of"},
};

class MitabDamagedTest : public MitabTest, public ::testing::WithParamInterface<tDamagedCase> {};

TEST_P(MitabDamagedTest, RefusedWithTheFileOrFeature) {
    const tDamagedCase& row = GetParam();
    WriteText("damaged.mif", row.mif);
    WriteText("damaged.mid", row.mid);
    // WalkFailure covers both stages, opening and walking, so one test body serves every row.
    const std::string failure = WalkFailure(Path("damaged.mif"));
    EXPECT_NE(failure.find(row.expected), std::string::npos) << failure;
    // A refused open also has to name the file by its full path, which cannot be written in the
    // table because the folder is known only at run time.
    if (std::string(row.expected) == "Unable to open") {
        EXPECT_NE(failure.find(Path("damaged.mif")), std::string::npos) << failure;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, MitabDamagedTest, ::testing::ValuesIn(kDamagedCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A table's parts: one missing, one cut short, one of another file.
TEST_F(MitabTest, DamagedTablesRefused) {
    WriteText("tiny.mif", kTinyMif);
    WriteText("tiny.mid", kTinyMid);
    // ogr2ogr makes a whole table from the text files to damage afterwards; empty output means it
    // had nothing to complain of.
    ASSERT_EQ(
        CommandOutput("ogr2ogr -f 'MapInfo File' '" + Path("tiny.tab") + "' '" + Path("tiny.mif") + "'"), "");
    const auto size = std::filesystem::file_size(Path("tiny.map"));
    // The copy is taken before the file is cut and serves at the end as a part without its table.
    std::filesystem::copy_file(Path("tiny.map"), Path("whole.map"));
    std::filesystem::resize_file(Path("tiny.map"), size / 3);
    // Whether the cut shows on opening or only in the walk is left open; it must not pass as a
    // full read.
    EXPECT_NE(WalkFailure(Path("tiny.tab")), "read");
    std::filesystem::remove(Path("tiny.map"));
    std::filesystem::remove(Path("tiny.dat"));
    EXPECT_NE(OpenFailure(Path("tiny.tab")).find("Unable to open " + Path("tiny.tab")), std::string::npos);
    WriteText("text.tab", "not a table\n");
    EXPECT_NE(OpenFailure(Path("text.tab")).find("Unable to open"), std::string::npos);
    EXPECT_NE(OpenFailure(Path("missing.tab")).find("Unable to open " + Path("missing.tab")),
              std::string::npos);
    // A real part of a table, but not a file that can be opened by itself, so it gets a message of
    // its own.
    EXPECT_NE(OpenFailure(Path("whole.map")).find("Not a MapInfo file"), std::string::npos);
}

struct tCreateCase {
    const char* name;
    const char* kind;
    const char* projection;
    const char* expected;
};

// Each row breaks one thing: an unknown kind, an ending that does not match the kind, no ending, a
// folder that does not exist, and a coordinate system that cannot be read.
const tCreateCase kCreateCases[] = {
    {"out.tab", "shp", "", "no file kind \"shp\""},
    {"out.tab", "mif", "", "must end in .mif"},
    {"out", "tab", "", "must end in .tab"},
    {"no/such/folder/out.tab", "tab", "", "Unable to create"},
    {"out.mif", "mif", "CoordSys Nowhere", "unknown coordinate system"},
};

TEST_F(MitabTest, CreateRefusesWhatItCannotMake) {
    for (const tCreateCase& row : kCreateCases) {
        EXPECT_EQ(mitab_c_create(Path(row.name).c_str(), row.kind, row.projection, 1, 0, 1, 0), nullptr)
            << row.name;
        EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find(row.expected), std::string::npos)
            << row.name << ": " << mitab_c_getlasterrormsg();
    }
    // Counts hidden entries too, so a refused creation may not leave a temporary folder behind
    // either.
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

TEST_F(MitabTest, FeaturesRefusedWithTheirReason) {
    mitab_handle file = mitab_c_create(Path("out.tab").c_str(), "tab", "", 10, 0, 10, 0);
    ASSERT_NE(file, nullptr) << mitab_c_getlasterrormsg();
    // 99 is no known field type. The refused field must not take up an index, which is why the
    // next one added gets 0.
    EXPECT_EQ(mitab_c_add_field(file, "odd", 99, 1, 0, 0, 0), -1);
    EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find("Unable to add field odd"), std::string::npos);
    ASSERT_EQ(mitab_c_add_field(file, "name", TABFT_Char, 8, 0, 0, 0), 0);
    EXPECT_EQ(mitab_c_create_feature(file, TABFC_Ellipse), nullptr);
    EXPECT_EQ(mitab_c_create_feature(file, TABFC_MultiPoint), nullptr);
    // No vertices; and one outside the bounds, which a table cannot hold.
    double x[] = {1, 20}, y[] = {1, 5};
    mitab_feature point = mitab_c_create_feature(file, TABFC_Point);
    // With no parts there is no vertex to fail the bounds check, so the refusal comes from making
    // the geometry.
    EXPECT_EQ(mitab_c_write_feature(file, point), 0);
    EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find("no vertices"), std::string::npos);
    // Starting one element in, this passes the single vertex (20, 5), and 20 lies beyond the
    // bounds of 0 to 10.
    mitab_c_set_points(point, 0, 1, x + 1, y + 1);
    EXPECT_EQ(mitab_c_write_feature(file, point), 0);
    EXPECT_NE(std::string(mitab_c_getlasterrormsg()).find("outside the file's bounds"), std::string::npos)
        << mitab_c_getlasterrormsg();
    // Setting part 0 again replaces the bad vertex, so the same feature can be written after two
    // refusals.
    mitab_c_set_points(point, 0, 1, x, y);
    mitab_c_set_field(point, 0, "kept");
    EXPECT_EQ(mitab_c_write_feature(file, point), 1) << mitab_c_getlasterrormsg();
    mitab_c_destroy_feature(point);
    mitab_c_close(file);
    // The feature has id 1 and is the only one, so the refused writes left nothing in the file.
    EXPECT_EQ(MitabReads(Path("out.tab")), "fields name:1:8:0\n1 1 [kept] 1,1\n");
}

// Until the new file is closed the old one stands whole; then the new one
// replaces it, and no part of the old one is left beside it.
TEST_F(MitabTest, FileWrittenOverReplacedWhenClosed) {
    WriteText("tiny.mif", kTinyMif);
    WriteText("tiny.mid", kTinyMid);
    ASSERT_EQ(CommandOutput("ogr2ogr -f 'MapInfo File' '" + Path("old.tab") + "' '" + Path("tiny.mif") + "'"),
              "");
    // The new table writes no .ind file, so nothing would overwrite this one; it has to be removed
    // when the new table takes its place.
    WriteText("old.ind", "an index of the old table");
    const std::string before = MitabReads(Path("old.tab"));
    mitab_handle file = mitab_c_create(Path("old.tab").c_str(), "tab", "", 10, 0, 10, 0);
    ASSERT_NE(file, nullptr) << mitab_c_getlasterrormsg();
    ASSERT_EQ(mitab_c_add_field(file, "level", TABFT_Decimal, 6, 2, 0, 0), 0);
    mitab_feature point = mitab_c_create_feature(file, TABFC_Point);
    double x = 2, y = 3;
    mitab_c_set_points(point, 0, 1, &x, &y);
    mitab_c_set_field(point, 0, "1.5");
    ASSERT_EQ(mitab_c_write_feature(file, point), 1);
    mitab_c_destroy_feature(point);
    // The new feature is already written at this point, yet a reader of the path still gets the
    // old table.
    EXPECT_EQ(MitabReads(Path("old.tab")), before);
    mitab_c_close(file);
    // The files are moved into place by the close, so a failure there would show only in the
    // message.
    EXPECT_STREQ(mitab_c_getlasterrormsg(), "");
    // The value 1.5 comes back as 1.50 because the field has two decimals.
    EXPECT_EQ(MitabReads(Path("old.tab")), "fields level:4:6:2\n1 1 [1.50] 2,3\n");
    EXPECT_FALSE(std::filesystem::exists(Path("old.ind")));
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        names.insert(entry.path().filename().string());
    // The exact list shows that no temporary folder is left over and that the other files in the
    // folder were not touched.
    EXPECT_EQ(names,
              (std::set<std::string>{"old.dat", "old.id", "old.map", "old.tab", "tiny.mid", "tiny.mif"}));
}

// A program that links the calls loads GDAL with its first file, not at its
// start (a fresh run of this test alone).
TEST(MitabLoading, GdalLoadedWithTheFirstFile) {
    // In this style the child process runs the test program afresh, so a GDAL loaded by earlier
    // tests in this process is not inherited.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Linux lists the libraries mapped into a process in this file, so the check sees whether GDAL
    // is really loaded.
    const auto gdalLoaded = [] {
        std::ifstream maps("/proc/self/maps");
        const std::string text((std::istreambuf_iterator<char>(maps)), {});
        return text.find("libgdal.so") != std::string::npos;
    };
    // The file does not exist, but trying to open it is enough to load GDAL. The exit code is 0
    // only if the library was absent before the call and present after it.
    EXPECT_EXIT(
        {
            const bool atStart = gdalLoaded();
            mitab_c_close(mitab_c_open("/nonexistent/file.tab"));
            std::exit(!atStart && gdalLoaded() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
