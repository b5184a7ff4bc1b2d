/*
 * Runs the terrain rescale command and its exported form on a work copy on disc, and compares what
 * the database, the job settings, the string files and the drawing hold before and after. A
 * typical test fills the database, takes a snapshot with database(), queues the dialog's answers,
 * starts the command and compares a second snapshot by point name. The open database and the job
 * settings are global, so the order counts: answers are queued before Start, and the work copy is
 * closed before its bytes are read. The failure and Escape tests demand that the old points and
 * layout survive, while the others check the moved points, lines, strings and grid.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <optional>

#include "core/defaults.h"
#include "core/geometry_records.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/strings_file.h"
#include "escape_when.h"
#include "new_strings_file.h"
#include "platform/proj/projection.h"
#include "rescale_database.h"
#include "site_frame_fixture.h"
#include "terrain_command_fixture.h"
#include "vertex_lists.h"

namespace {

// A point as a user sees it: its fields, and its lines by the far end's name.
struct PointSeen {
    // Here y comes before x, as in the arguments of Point(); VertexAt takes its x before its y.
    double y, x, z;
    unsigned short surface;
    unsigned features;
    std::string lines[kOwnLines];
    // Names of the points whose lines run to this one, the reverse of lines. Being a set, it shows
    // a source once however many lines it has here, and it does not depend on slot order.
    std::set<std::string> shadows;
};

// Gives an empty name both for reference 0, which marks an unused slot, and for a reference that
// cannot be read. It reads into a record of its own.
std::string nameOf(unsigned ref) {
    SURVCOORD rec{};
    return ref != 0 && dbfGrabCoord(rec, ref) ? rec.name : "";
}

// Walks all the points and keys them by name, so two snapshots can be compared even if a rescale
// hands out other references. Names must be unique, since a second point of the same name would
// replace the first in the map.
std::map<std::string, PointSeen> database() {
    std::map<std::string, PointSeen> points;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // A copy is kept because the name lookups below disturb the walk; the lines and shadows
        // are read from the copy, and the record is fetched again before dbfNextCoord.
        const SURVCOORD point = rec;
        PointSeen seen{point.y, point.x, point.z, point.surface, point.features, {}, {}};
        for (int i = 0; i < kOwnLines; ++i)
            seen.lines[i] = nameOf(point.lines[i]);
        for (unsigned shadow : point.shadows)
            if (shadow != 0)
                seen.shadows.insert(nameOf(shadow));
        points[point.name] = seen;
        dbfGrabCoord(rec, ref);  // the lookups above moved the walk's record
    }
    return points;
}

// The database file as its bytes, but for the records' work bytes (140 to
// 145), which numbering the points writes before anything can fail.
std::string databaseBytesButWork(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // A page is 16 bytes followed by 500 records of 146 bytes: 16 + 73000 = 73016.
    constexpr std::size_t kPage = 73016, kRecords = 16, kRecord = 146, kWork = 140;
    // Starts at the second page, so the first 73016 bytes are compared in full. Record 1 of the
    // next page has its work bytes at 73016 + 16 + 146 + 140 = 73318 to 73323. The loop's
    // condition passes over an incomplete last page, which keeps the fill inside the string.
    for (std::size_t page = kPage; page + kPage <= bytes.size(); page += kPage)
        for (std::size_t r = 0; r < 500; ++r)
            std::fill_n(bytes.begin() + static_cast<long>(page + kRecords + r * kRecord + kWork), 6, '\0');
    return bytes;
}

std::string workCopy() {
    char work[PATH_MAX] = "";
    dbfWorkFileName(work, kWorkPointDatabase);
    return work;
}

std::string projectFile(const char* ext, int inSwap) {
    char name[PATH_MAX] = "";
    dbfFileName(name, ext, 2, inSwap);
    return name;
}

// The name goes through a local array of 64 bytes, so it may have at most 63 characters; the names
// used here, such as S64, are far shorter.
std::string stringFile(const std::string& name) {
    char safe[64];
    std::strcpy(safe, name.c_str());
    char file[PATH_MAX] = "";
    dbfTerrainStringsFileName(safe, file);
    return file;
}

// A terrain string of one vertex in a file of its own, listed in the job.
void writeString(int n, const VertexAt& at) {
    const std::string name = "S" + std::to_string(n);
    coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(n)).c_str(), name.c_str());
    const std::string path = stringFile(name);
    FILE* file = NewStringsFile(path);
    // A failed ASSERT in a helper returns from the helper only, and the calling test goes on.
    ASSERT_NE(file, nullptr);
    dbfStringsNew(file, path.c_str());
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, name.c_str());
    UI_LIST vertices(dbfStringCompareFunc);
    addVertex(vertices, at);
    const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
    // Position 0 means that no header was stored, so there is nothing to attach the vertex to.
    ASSERT_NE(position, 0u);
    ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    // The strings layer was given this FILE by dbfStringsNew, so it is closed before the FILE
    // itself.
    dbfStringsClose();
    std::fclose(file);
}

// Reads back the one vertex that writeString stored under the same number. Uses EXPECT and returns
// a zero vertex on failure, since ASSERT cannot be used in a function that returns a value.
VertexAt readString(int n) {
    const std::string name = "S" + std::to_string(n);
    const std::string path = stringFile(name);
    FILE* file = std::fopen(path.c_str(), "r+b");
    EXPECT_NE(file, nullptr) << path;
    if (file == nullptr)
        return {};
    dbfStringsNew(file, path.c_str());
    STR_HEADER header;
    UI_LIST vertices(dbfStringCompareFunc);
    const std::uint32_t position = dbfGetStringHeader(name.c_str(), &header, file);
    // If the name is not found the list stays empty, and the count check below reports it.
    if (position != 0)
        dbfGetStringData(position, &vertices, 1, 0, file);
    dbfStringsClose();
    std::fclose(file);
    EXPECT_EQ(vertices.Count(), 1) << name;
    const CVertexEle* v = vertices.Count() > 0 ? vertexAt(vertices, 0) : nullptr;
    return v != nullptr ? VertexAt{v->m_chainage, v->m_x, v->m_y, v->m_z} : VertexAt{};
}

struct Grid {
    double centreY, centreX, side;
};

// Works out the centre and side from the extents of the open database. The side is taken from the
// y span alone: a grid from 3750 to 6250 has its centre at 5000 and a side of 2500.
Grid grid() {
    RRect r{};
    double block = 0;
    dbfGetExtents(&r, block);
    return {(r.minY + r.maxY) / 2, (r.minX + r.maxX) / 2, r.maxY - r.minY};
}

// Answers for the dimensions dialog: with 1604 checked, the three typed values are added to y, x
// and z in that order. Without 1604, as in the tests that only press 1, nothing is moved.
constexpr const char* kAddConstants = "check 1604; type 1605 1000; type 1606 2000; type 1607 5; press 1";

class Rescale : public TerrainCommandTest {
protected:
    // Four points with lines (one a feature line), a point never placed with
    // a line to it, a line to itself and a line given twice.
    void Site() {
        // Leaving out O, the points span y 1100 to 1300 and x 2050 to 2250. The centre offered is
        // therefore 1200, 2150, the figures that later tests expect.
        const unsigned a = Point("A", 1100, 2100, 10);
        const unsigned b = Point("B", 1200, 2150, 11);
        const unsigned c = Point("C", 1300, 2050, 12);
        const unsigned d = Point("D", 1250, 2250, 13);
        // A point at y 0 and x 0 counts as never placed, whatever its height: a rescale drops it
        // together with the line from D.
        const unsigned origin = Point("O", 0, 0, 14);
        Point("E", 1150, 2200, 15, 2);  // on a surface of its own
        Line(a, b, true);
        Line(b, c);
        Line(c, a);
        Line(a, d);
        Line(d, origin);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, c));
        // Slots 5 and 6 are set in the record itself and stored, so the first test can look for
        // these two lines by slot number.
        rec.lines[5] = c;
        rec.lines[6] = a;  // C already has a line to A
        dbfStoreCoord(rec, c, 0);
    }

    // 700 points in one block, so over two buckets of its chain, and 600
    // spread over the grid and beyond it; names of 16 characters, every
    // surface flag, feature lines, a point with eight lines of its own and
    // one with sixteen lines to it.
    void ManyPoints() {
        // Combined with surfaces 1 to 5, these give 0x0001, 0x2002, 0x4003, 0x8004 and 0xE005, so
        // a rescale that lost either the number or a flag bit would show.
        const std::uint16_t flags[] = {0, 0x2000, 0x4000, 0x8000, 0xE000};
        std::vector<unsigned> refs;
        for (int i = 0; i < 1300; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "SURVEYPOINT%05d", i);
            const bool packed = i < 700;
            // The packed points lie within y 1105 to 1122.5 and x 2105 to 2123.2. The spread ones
            // run from y -900 to 3472.7, and 37 shares no factor with 600, so their x values all
            // differ. None falls on y 0, which would risk its being taken for a point never
            // placed.
            const double y = packed ? 1105 + (i % 26) * 0.7 : -900 + (i - 700) * 7.3;
            const double x = packed ? 2105 + (i / 26) * 0.7 : 600 + (i * 37 % 600) * 5.1;
            // Heights step by an eighth, which a double holds exactly, so they can be compared
            // without a tolerance after 5 is added.
            refs.push_back(Point(name, y, x, 100 + i * 0.125, static_cast<unsigned short>((1 + i % 5) | flags[i % 5])));
        }
        // Links each point to the one five further on. This gives point 0 its first line and point
        // 1000 its first incoming line, from 995, which the next two loops build on.
        for (int i = 0; i + 5 < 1300; ++i)
            Line(refs[i], refs[i + 5], i % 3 == 0);
        // Seven more lines, to points 15, 20 and so on up to 45, fill the eight slots of point 0.
        // Point 5 is already linked.
        for (int k = 3; k <= 9; ++k)
            Line(refs[0], refs[5 * k], k % 2 == 0);
        // Points 990 down to 920 in steps of five add fifteen lines to the one from 995, sixteen
        // in all.
        for (int k = 2; k <= 16; ++k)
            Line(refs[1000 - 5 * k], refs[1000]);
    }
};

TEST_F(Rescale, AddingConstantsMovesEveryPointLineAndStringAndLaysTheSiteOutAgain) {
    Site();
    // Number 10 is left out here and listed below under a name with no file, so that the run meets
    // a dead entry between live ones.
    for (int n = 1; n <= 64; ++n)
        if (n != 10)
            writeString(n, {0, 2100.0 + n, 1100.0 + n, static_cast<double>(n)});
    coreSetJobDefault("TerrainStrings", "StrName10", "GONE");
    coreSetJobDefault("StrLines_GONE", "Line1", "1");
    coreFlushJobDefault();
    const std::map<std::string, PointSeen> before = database();

    // Must be queued before Start, because the dialog opens and takes its answer while the command
    // runs.
    uiQueueAnswer(IDOK, kAddConstants);
    Start(terrainRescaleDatabase);

    EXPECT_TRUE(uiModalRecords().size() == 1) << "only the dimensions dialog";
    const std::map<std::string, PointSeen> after = database();
    ASSERT_EQ(after.size(), 5u) << "the point never placed is dropped";
    for (const auto& [name, old] : before) {
        if (name == "O")
            continue;
        SCOPED_TRACE(name);
        ASSERT_EQ(after.count(name), 1u);
        const PointSeen& now = after.at(name);
        EXPECT_DOUBLE_EQ(now.y, old.y + 1000);
        EXPECT_DOUBLE_EQ(now.x, old.x + 2000);
        EXPECT_DOUBLE_EQ(now.z, old.z + 5);
        EXPECT_EQ(now.surface, old.surface);
        EXPECT_EQ(now.features, old.features);
        for (int i = 0; i < kOwnLines; ++i) {
            // Lines to O, C's line to itself and C's second line to A are lost. The other lines
            // keep their slot numbers: emptied slots are not closed up.
            const bool dropped = old.lines[i] == "O" || (name == "C" && (i == 5 || i == 6));
            EXPECT_EQ(now.lines[i], dropped ? "" : old.lines[i]) << "slot " << i;
        }
        // C's one surviving line goes to A, so C is taken out as a source everywhere and put back
        // for A alone.
        std::set<std::string> shadows = old.shadows;
        shadows.erase("C");
        shadows.erase("O");
        if (name == "A")
            shadows.insert("C");  // its one line from C survives
        EXPECT_EQ(now.shadows, shadows);
    }
    EXPECT_EQ(LinedWith("D"), (std::set<std::string>{"A"}));

    // The job keeps the centre as the user confirmed it; the grid is moved.
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidH", 0), 1200);
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidV", 0), 2150);
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "Scale", 0), 500);
    // The centre of 1200, 2150 with the constants added: 1200 + 1000 and 2150 + 2000.
    EXPECT_NEAR(grid().centreY, 2200, 1e-6);
    EXPECT_NEAR(grid().centreX, 4150, 1e-6);

    for (int n = 1; n <= 64; ++n) {
        if (n == 10)
            continue;
        SCOPED_TRACE(n);
        // String 3, for example, was written at x 2103, y 1103, z 3 and must come back at 4103,
        // 2103, 8.
        const VertexAt v = readString(n);
        EXPECT_DOUBLE_EQ(v.x, 4100.0 + n);
        EXPECT_DOUBLE_EQ(v.y, 2100.0 + n);
        EXPECT_DOUBLE_EQ(v.z, n + 5.0);
    }
    char listed[64] = "";
    coreGetJobDefault("TerrainStrings", "StrName10", "", listed, sizeof listed);
    EXPECT_STREQ(listed, "") << "a string without its file is dropped from the job";
    coreGetJobDefault("StrLines_GONE", "Line1", "", listed, sizeof listed);
    EXPECT_STREQ(listed, "");
    // Neither the working files nor the new layout may remain beside the project after a
    // successful run.
    EXPECT_FALSE(std::filesystem::exists(projectFile("crd", 0)));
    EXPECT_FALSE(std::filesystem::exists(projectFile("lin", 1)));
    EXPECT_FALSE(std::filesystem::exists(workCopy() + ".new"));
}

TEST_F(Rescale, TheSiteOfferedIsThePointsExtentAndTheScaleFollowsItsDiameter) {
    struct Case {
        std::vector<std::pair<double, double>> points;
        double midH, midV, diameter, scale;
    };
    // The diameter is the larger of the two spans, not the diagonal: 800 in y against 300 in x
    // gives 800. Diameters of 100 and 200 both end at the scale of 500, while 800 gives 1200.
    const Case cases[] = {
        {{}, 0, 0, 100, 500},  // an empty database
        {{{1000, 2000}, {1800, 2300}}, 1400, 2150, 800, 1200},
        {{{1000, 2000}, {1200, 2050}}, 1100, 2025, 200, 500},
    };
    int serial = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.diameter);
        // The serial number runs on over the cases, so no name is used twice.
        for (const auto& [y, x] : c.points)
            Point("P" + std::to_string(++serial), y, x, 0);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "press 1");
        Start(terrainRescaleDatabase);
        EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidH", -1), c.midH);
        EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidV", -1), c.midV);
        EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "Scale", -1), c.scale);
        EXPECT_NEAR(grid().centreY, c.midH, 1e-6);
        // The side has a floor of 2500, and all three cases end on it: even 800 * 1.2247 is only
        // 979.76.
        EXPECT_NEAR(grid().side, std::max(c.diameter * 1.2247, 2500.0), 1e-6);
        EXPECT_EQ(Names().size(), c.points.size());
        // The next case starts from an empty database again.
        for (const std::string& name : Names()) {
            SURVCOORD rec{};
            unsigned ref = 0;
            Named(name, rec, &ref);
            dbfRemCoord(ref);
        }
    }
}

TEST_F(Rescale, AFailureAfterTheOldDatabaseClosedLeavesItAsItWas) {
    // block puts an obstacle in the way before the run, and box is the start of the message
    // expected, or null where no message is checked. The lambdas capture nothing, as they must to
    // become plain function pointers.
    struct Case {
        const char* what;
        void (*block)(const std::string& newLayout, const std::string& lineMap);
        const char* box;
        bool escapeWhileReverseReferences = false;
    };
    const Case cases[] = {
        {"the disc fills while the cross-reference file is written",
         [](const std::string&, const std::string&) {
             // Opening /dev/full succeeds and writing to it fails as on a full disc, so the error
             // comes during the writing and not at the opening.
             std::filesystem::create_symlink("/dev/full", projectFile("crd", 0));
         },
         "Error writing to file"},
        {"Escape while the reverse references are made", [](const std::string&, const std::string&) {}, nullptr,
         true},
        {"the new layout cannot be made",
         [](const std::string& newLayout, const std::string&) {
             // A directory of the same name stops the file from being created.
             std::filesystem::create_directory(newLayout);
         },
         nullptr},
        {"the line map cannot be opened",
         [](const std::string&, const std::string& lineMap) { std::filesystem::create_directory(lineMap); },
         "Error opening :- "},
        {"the disc fills after the first point is carried",
         [](const std::string&, const std::string& lineMap) {
             std::filesystem::create_symlink("/dev/full", lineMap);
         },
         "Error writing to file"},
    };
    Site();
    const std::string work = workCopy();
    // Opening a database notes its limits, which its next close writes.
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(work.c_str(), 0), 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The old database as its file holds it.
        dbfCloseDbase();
        // Read while the database is closed, so that the file holds everything and nothing waits
        // in memory.
        const std::string bytes = databaseBytesButWork(work);
        ASSERT_EQ(dbfOpenDbase(work.c_str(), 0), 1);
        const std::map<std::string, PointSeen> before = database();
        // The project's site and the drawing as they were.
        const double site[] = {coreGetJobDefaultDouble("Global", "MidH", -1),
                               coreGetJobDefaultDouble("Global", "MidV", -1),
                               coreGetJobDefaultDouble("Global", "Scale", -1)};
        // Where A's coordinates fall on the drawing; the same text afterwards shows that the view
        // was not set up for the new grid.
        const std::string pixelOfA = Pixel(1100, 2100);
        c.block(work + ".new", projectFile("lin", 1));

        uiClearAnswers();
        uiQueueAnswer(IDOK, kAddConstants);
        {
            // The new layout is there once the points are carried.
            std::optional<EscapeWhen> escape;
            if (c.escapeWhileReverseReferences)
                escape.emplace(*m_cad, [this, &work] {
                    return std::filesystem::exists(work + ".new") && HelpLine() == "Cross-referencing lines";
                });
            Start(terrainRescaleDatabase);
            // Where Escape is part of the case it must really have been pressed; otherwise the run
            // would prove nothing.
            EXPECT_TRUE(!escape || escape->Pressed());
        }

        if (c.box != nullptr) {
            bool shown = false;
            for (const ModalRecord& record : uiModalRecords())
                shown = shown || record.text.rfind(c.box, 0) == 0;
            EXPECT_TRUE(shown) << c.box;
        }
        EXPECT_EQ(dbfTerrainIsOpen(), 1);
        const std::map<std::string, PointSeen> after = database();
        EXPECT_EQ(after.size(), before.size());
        for (const auto& [name, old] : before) {
            ASSERT_EQ(after.count(name), 1u) << name;
            EXPECT_DOUBLE_EQ(after.at(name).y, old.y) << name;
            EXPECT_EQ(after.at(name).lines[0], old.lines[0]) << name;
        }
        EXPECT_EQ(coreGetJobDefaultDouble("Global", "MidH", -1), site[0]);
        EXPECT_EQ(coreGetJobDefaultDouble("Global", "MidV", -1), site[1]);
        EXPECT_EQ(coreGetJobDefaultDouble("Global", "Scale", -1), site[2]);
        EXPECT_EQ(Pixel(1100, 2100), pixelOfA) << "the drawing set up for a layout never made";
        dbfCloseDbase();
        const std::string now = databaseBytesButWork(work);
        EXPECT_EQ(now.size(), bytes.size());
        // Runs to the shorter length, as the sizes were compared above without stopping the test,
        // and reports only the first byte that differs.
        for (std::size_t i = 0; i < std::min(now.size(), bytes.size()); ++i)
            if (now[i] != bytes[i]) {
                ADD_FAILURE() << "the work copy changed at byte " << i;
                break;
            }
        ASSERT_EQ(dbfOpenDbase(work.c_str(), 0), 1);
        // Clears the obstacles for the next case. Removing a link leaves /dev/full alone, and
        // removing a name that does not exist is no error.
        std::filesystem::remove(work + ".new");
        std::filesystem::remove(projectFile("lin", 1));
        std::filesystem::remove(projectFile("crd", 0));
        EXPECT_FALSE(std::filesystem::exists(projectFile("crd", 0)));
    }
}

TEST_F(Rescale, EscapeWhileNumberingEndsBeforeTheLayoutAndTheNextRescaleRunsAsUsual) {
    Site();
    const Grid before = grid();
    const std::map<std::string, PointSeen> points = database();
    ScriptedQueue queue;
    ASSERT_TRUE(queue.Create(nullptr, "Queue", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0));
    queue.Post([this] { m_cad->SetAbortFlag(true); });  // Escape pressed as the numbering starts
    // The first run ends before its dialog, so this answer stays queued for the second run below.
    // That is why the grid then ends at 1200 + 1000 = 2200.
    uiQueueAnswer(IDOK, kAddConstants);
    Start(terrainRescaleDatabase);
    EXPECT_EQ(DialogsShown("Database Dimensions"), 0);
    EXPECT_NEAR(grid().centreY, before.centreY, 1e-9);
    const std::map<std::string, PointSeen> after = database();
    ASSERT_EQ(after.size(), points.size());
    for (const auto& [name, old] : points) {
        EXPECT_DOUBLE_EQ(after.at(name).y, old.y) << name;
        EXPECT_EQ(after.at(name).lines[0], old.lines[0]) << name;
    }
    EXPECT_FALSE(std::filesystem::exists(projectFile("crd", 0)));

    // This run also shows that the earlier Escape does not linger and end the next command.
    Start(terrainRescaleDatabase);
    EXPECT_EQ(DialogsShown("Database Dimensions"), 1);
    EXPECT_NEAR(grid().centreY, 2200, 1e-6);
    queue.DestroyWindow();
}

TEST_F(Rescale, TheExportedRescaleLaysOutAboutWhatItIsGivenWithoutAsking) {
    Site();
    // With a last argument of 0 the centre and diameter given are used. The diameter of 1000 leads
    // to a scale of 1500, and as 1224.7 is below the floor the side is 2500.
    terrainRescaleExisting(5000, 7000, 1000, 0);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_NEAR(grid().centreY, 5000, 1e-6);
    EXPECT_NEAR(grid().centreX, 7000, 1e-6);
    EXPECT_NEAR(grid().side, 2500, 1e-6);
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidH", 0), 5000);
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "Scale", 0), 1500);
    // LinedWith counts lines from either end: A has lines to B and D, and C has one to A.
    EXPECT_EQ(LinedWith("A"), (std::set<std::string>{"B", "C", "D"}));
    SURVCOORD rec{};
    ASSERT_TRUE(Named("B", rec));
    EXPECT_DOUBLE_EQ(rec.y, 1200) << "no constants";

    // The extent's centre and larger span, whatever the arguments say.
    terrainRescaleExisting(5000, 7000, 1000, 1);
    EXPECT_NEAR(grid().centreY, 1200, 1e-6);
    EXPECT_NEAR(grid().centreX, 2150, 1e-6);
    EXPECT_EQ(Names().size(), 5u);
}

TEST_F(Rescale, TheExportedRescaleLeavesTheRedrawAsItsCallerHadItAndTheViewToBeDrawn) {
    Site();
    for (const bool canRedraw : {true, false}) {
        m_cad->gsSetCanRedraw(canRedraw);
        // Cleared first, so that a dirty view afterwards can only come from the rescale.
        m_cad->gsSetViewDirty(false);
        // The bool adds 1 or 0, giving centres 5001 and 5000. The second pass therefore has to lay
        // out a new grid to satisfy the check.
        terrainRescaleExisting(5000 + canRedraw, 7000, 1000, 0);
        EXPECT_NEAR(grid().centreY, 5000 + canRedraw, 1e-6);
        EXPECT_EQ(m_cad->gsGetCanRedraw(), canRedraw);
        EXPECT_TRUE(m_cad->gsGetViewDirty()) << canRedraw;
    }
    m_cad->gsSetCanRedraw(true);
}

// Every point of after is the point of before of its name, moved by (dy,
// dx, dz), with the same fields and lines; the first few differences told.
void expectCarried(const std::map<std::string, PointSeen>& before, const std::map<std::string, PointSeen>& after,
                   double dy, double dx, double dz) {
    EXPECT_EQ(after.size(), before.size());
    int told = 0;
    for (const auto& [name, old] : before) {
        // Stops after six differences, so that a general failure does not print a message for all
        // 1300 points.
        if (told > 5)
            return;
        const auto now = after.find(name);
        if (now == after.end()) {
            ADD_FAILURE() << name << " was not carried";
            ++told;
            continue;
        }
        const PointSeen& p = now->second;
        // Coordinates are compared exactly, so the carried value must equal the same sum made in
        // double, with no rounding on the way.
        bool same = p.y == old.y + dy && p.x == old.x + dx && p.z == old.z + dz && p.surface == old.surface &&
                    p.features == old.features && p.shadows == old.shadows;
        for (int i = 0; i < kOwnLines; ++i)
            same = same && p.lines[i] == old.lines[i];
        if (!same) {
            ADD_FAILURE() << name << " changed: surface " << old.surface << " -> " << p.surface << ", features "
                          << old.features << " -> " << p.features << ", shadows " << old.shadows.size() << " -> "
                          << p.shadows.size() << ", y " << old.y << " -> " << p.y;
            ++told;
        }
    }
}

TEST_F(Rescale, EveryFieldOfEveryPointAndLineIsCarriedThroughFullBucketsAndManyBlocks) {
    ManyPoints();
    const std::map<std::string, PointSeen> before = database();
    // Checks the setup itself: the last slot of point 0 is in use and point 1000 has its sixteen
    // incoming lines. Otherwise the full records would go untested.
    ASSERT_EQ(before.at("SURVEYPOINT00000").lines[kOwnLines - 1], "SURVEYPOINT00045");
    ASSERT_EQ(before.at("SURVEYPOINT01000").shadows.size(), 16u);

    terrainRescaleExisting(0, 0, 0, 1);
    expectCarried(before, database(), 0, 0, 0);

    // The first rescale moved nothing, so the same snapshot still serves for this second one.
    uiQueueAnswer(IDOK, kAddConstants);
    Start(terrainRescaleDatabase);
    expectCarried(before, database(), 1000, 2000, 5);
}

TEST_F(Rescale, ClosingAfterARescaleAsksToSaveWhatItChangedAndWhatWasUnsaved) {
    // editedFirst leaves the new points unsaved, failing blocks the new layout, and asked is
    // whether closing must offer to save. A failed run may neither mark a saved database as
    // changed nor clear the mark of an earlier change.
    struct Case {
        const char* what;
        bool editedFirst;
        bool failing;
        bool asked;
    };
    const Case cases[] = {
        {"a rescale of a saved database", false, false, true},
        {"a failed rescale after an unsaved change", true, true, true},
        {"a failed rescale of a saved database", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        uiClearAnswers();
        // Answers no to any offer to save what was open before, so each case starts on a new file.
        uiQueueAnswer(IDNO);
        dbfTerrainInit(0);
        uiClearAnswers();
        uiQueueAnswer(IDOK, "type 1601 1000; type 1602 2000; type 1603 800; press 1");
        ASSERT_EQ(terrainNewFile((m_jobs / "Site.dtm").c_str(), 1), 1);
        Point("A", 1100, 2100, 10);
        Point("B", 1900, 2900, 11);
        if (!c.editedFirst)
            dbfSaved();  // as after a save
        if (c.failing)
            std::filesystem::create_directory(workCopy() + ".new");

        uiClearAnswers();
        uiQueueAnswer(IDOK, "press 1");
        Start(terrainRescaleDatabase);
        std::filesystem::remove(workCopy() + ".new");
        // After a failure the grid keeps the centre of 1000 it was made with. After success it is
        // the middle of the points, (1100 + 1900) / 2 = 1500.
        EXPECT_NEAR(grid().centreY, c.failing ? 1000 : 1500, 1e-6);

        uiClearAnswers();
        uiQueueAnswer(IDYES);
        dbfTerrainInit(0);
        EXPECT_EQ(Boxes("Save").size(), c.asked ? 1u : 0u);
    }
}

TEST_F(Rescale, RepaintsWhileTheCommandLooksForEscapeLoseNothing) {
    ManyPoints();
    const std::map<std::string, PointSeen> before = database();
    // Every time the waiting messages run, the site is drawn anew on a view
    // over part of the full block.
    View(1100, 2100, 1112, 2112);
    int looks = 0;
    // Used as a hook and not to press Escape: the condition redraws the site and returns false
    // each time, so the command runs to its end.
    EscapeWhen repaint(*m_cad, [&] {
        ++looks;
        m_cad->gsRedraw();
        return false;
    });
    uiQueueAnswer(IDOK, kAddConstants);
    Start(terrainRescaleDatabase);
    // Guards the test itself: the repaints must have come in between the work many times over.
    EXPECT_GT(looks, 10);
    expectCarried(before, database(), 1000, 2000, 5);
}

TEST_F(Rescale, PointsOfATransverseMercatorProjectKeepTheirPlace) {
    // The work copy made again on a southern Lo system, far from the origin.
    std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                               m_user / "Datums.INI");
    const std::string work = workCopy();
    // The old work copy is closed before the projection settings change and before dbfMakeDbase
    // writes to the same path.
    dbfCloseDbase();
    coreSetJobDefaultInt("Global", "Hemisphere", 0);
    coreSetJobDefaultInt("Global", "Projection", 0);
    coreSetJobDefaultInt("Global", "PrimeMeridian", 29);
    projInitGlobalConstants();
    ASSERT_EQ(dbfMakeDbase(work.c_str(), -50000, 3712000, 1000), 1);
    ASSERT_EQ(dbfOpenDbase(work.c_str(), 0), 1);
    // The two points lie evenly about y -50000, x 3712000, the centre the database was made with,
    // so laying out by extent must give the same centre again.
    const unsigned a = Point("A", -50123.456, 3712345.678, 10);
    const unsigned b = Point("B", -49876.544, 3711654.322, 11);
    Line(a, b);
    const std::map<std::string, PointSeen> before = database();
    ASSERT_EQ(before.size(), 2u);

    terrainRescaleExisting(0, 0, 0, 1);

    const std::map<std::string, PointSeen> after = database();
    ASSERT_EQ(after.size(), 2u);
    for (const auto& [name, old] : before) {
        // A tolerance of a millionth is allowed here, unlike the exact comparison in
        // expectCarried.
        EXPECT_NEAR(after.at(name).y, old.y, 1e-6) << name;
        EXPECT_NEAR(after.at(name).x, old.x, 1e-6) << name;
        EXPECT_EQ(after.at(name).lines[0], old.lines[0]) << name;
    }
    EXPECT_NEAR(grid().centreY, -50000, 1e-6);
    EXPECT_NEAR(grid().centreX, 3712000, 1e-6);
}

TEST_F(Rescale, EscapeInTheScanEndsBeforeTheLayout) {
    Site();
    const Grid before = grid();
    const std::map<std::string, PointSeen> points = database();
    // Waits for the help text alone, so it fires the first time the text appears, which is before
    // the dialog and the new layout.
    EscapeWhen escape(*m_cad, [this] { return HelpLine() == "Cross-referencing lines"; });
    uiQueueAnswer(IDOK, kAddConstants);
    Start(terrainRescaleDatabase);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_EQ(DialogsShown("Database Dimensions"), 0);
    EXPECT_NEAR(grid().centreY, before.centreY, 1e-9);
    // An abandoned run drops nothing either: O, C's line to itself and its repeated line must all
    // still be there.
    expectCarried(points, database(), 0, 0, 0);
    EXPECT_FALSE(std::filesystem::exists(projectFile("crd", 0)));
}

TEST_F(Rescale, MultiplyingConstantsScaleEveryPointTheCentreAndTheStrings) {
    Site();
    writeString(1, {0, 2100, 1100, 10});
    coreFlushJobDefault();
    const std::map<std::string, PointSeen> before = database();

    // With 1609 checked as well, the typed values multiply instead of being added: A at 1100,
    // 2100, 10 goes to 2200, 1050, 30.
    uiQueueAnswer(IDOK, "check 1604; check 1609; type 1605 2; type 1606 0.5; type 1607 3; press 1");
    Start(terrainRescaleDatabase);

    const std::map<std::string, PointSeen> after = database();
    ASSERT_EQ(after.size(), 5u);
    // Goes through the points after the run, because O is in the earlier snapshot only.
    for (const auto& [name, now] : after) {
        EXPECT_DOUBLE_EQ(now.y, before.at(name).y * 2) << name;
        EXPECT_DOUBLE_EQ(now.x, before.at(name).x * 0.5) << name;
        EXPECT_DOUBLE_EQ(now.z, before.at(name).z * 3) << name;
    }
    // The job keeps the centre before the constants, while the grid's centre is scaled: 1200 * 2 =
    // 2400 and 2150 * 0.5 = 1075.
    EXPECT_DOUBLE_EQ(coreGetJobDefaultDouble("Global", "MidH", 0), 1200);
    EXPECT_NEAR(grid().centreY, 2400, 1e-6);
    EXPECT_NEAR(grid().centreX, 1075, 1e-6);
    const VertexAt v = readString(1);
    EXPECT_DOUBLE_EQ(v.x, 1050);
    EXPECT_DOUBLE_EQ(v.y, 2200);
    EXPECT_DOUBLE_EQ(v.z, 30);
}

}  // namespace
