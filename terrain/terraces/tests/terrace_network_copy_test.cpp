// The temporary copy of a terrace network: its points work file written and
// read back (and read by Python's csv module), and the copy on a real point
// database, its work files gone afterwards however it ends.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cad/store/byte_io.h"
#include "core/csv_records.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "escape_when.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_network_copy.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// A name with a comma, one with a quote and a full 16 characters, line
// numbers of both signs.
std::vector<TerraceCopyRecord> CopyRecords() {
    TerraceCopyRecord comma;
    comma.name = "A,B";
    comma.y = 200.98765;
    comma.x = 100.12345;
    comma.z = 50.00049;
    comma.lines[0] = 2;
    comma.lines[1] = -3;
    TerraceCopyRecord quote;
    quote.name = "6\" pipe,end 1234";
    quote.y = -0.0004;
    quote.x = 1234567.8916;
    quote.z = -12.3456;
    quote.lines[7] = 1;
    quote.corner = 1;
    TerraceCopyRecord plain;
    plain.name = "P3";
    plain.lines[3] = -2147483647;
    return {comma, quote, plain};
}

std::filesystem::path CopyTestFolder() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("terrace_copy_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    return folder;
}

// The file's rows as Python's csv module reads them, fields joined by '|'.
std::vector<std::string> PythonRows(const std::filesystem::path& file) {
    const std::filesystem::path out = file.string() + ".rows";
    const std::string command =
        "python3 -c \"import csv,sys\nfor r in csv.reader(open(sys.argv[1], newline='')): "
        "print('|'.join(r))\" '" +
        file.string() + "' > '" + out.string() + "'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::vector<std::string> rows;
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);)
        rows.push_back(line);
    return rows;
}

TEST(TerraceCopyFile, RecordsWriteAndReadBackFieldByField) {
    const std::filesystem::path folder = CopyTestFolder();
    const std::filesystem::path path = folder / "points.dmp";
    std::FILE* file = std::fopen(path.c_str(), "w+b");
    ASSERT_NE(file, nullptr);
    for (const TerraceCopyRecord& record : CopyRecords())
        ASSERT_TRUE(terrainWriteTerraceCopyRecord(file, record));
    std::fflush(file);

    // Read by another program's reader: the comma and the quote stay in
    // their names, and the coordinates keep three decimals.
    EXPECT_EQ(PythonRows(path),
              (std::vector<std::string>{"A,B|200.988|100.123|50.000|2|-3|0|0|0|0|0|0|0",
                                        "6\" pipe,end 1234|-0.000|1234567.892|-12.346|0|0|0|0|0|0|0|1|1",
                                        "P3|0.000|0.000|0.000|0|0|0|-2147483647|0|0|0|0|0"}));

    std::rewind(file);
    CsvRecordReader reader(file);
    const struct {
        double y, x, z;
    } rounded[] = {{200.988, 100.123, 50.0}, {-0.0, 1234567.892, -12.346}, {0, 0, 0}};
    const std::vector<TerraceCopyRecord> written = CopyRecords();
    for (std::size_t i = 0; i < written.size(); ++i) {
        SCOPED_TRACE(i);
        TerraceCopyRecord read;
        ASSERT_EQ(terrainReadTerraceCopyRecord(reader, read), TerraceCopyRead::kRecord);
        EXPECT_EQ(read.name, written[i].name);
        EXPECT_DOUBLE_EQ(read.y, rounded[i].y);
        EXPECT_DOUBLE_EQ(read.x, rounded[i].x);
        EXPECT_DOUBLE_EQ(read.z, rounded[i].z);
        for (int j = 0; j < kOwnLines; ++j)
            EXPECT_EQ(read.lines[j], written[i].lines[j]) << j;
        EXPECT_EQ(read.corner, written[i].corner);
    }
    TerraceCopyRecord after;
    EXPECT_EQ(terrainReadTerraceCopyRecord(reader, after), TerraceCopyRead::kEnd);
    std::fclose(file);
    std::filesystem::remove_all(folder);
}

// An empty line ends the file; a line the copy did not write is damage.
TEST(TerraceCopyFile, AnEmptyLineEndsAndADamagedLineIsRefused) {
    const char* good = "P,1.000,2.000,3.000,0,0,0,0,0,0,0,0,0";
    const struct {
        std::string line;
        TerraceCopyRead expected;
    } cases[] = {
        {good, TerraceCopyRead::kRecord},
        {"", TerraceCopyRead::kEnd},
        {"P,1.000,2.000,3.000,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},        // 12 fields
        {"P,1.000,2.000,3.000,0,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},    // 14
        {"ABCDEFGHIJKLMNOPQ,1,2,3,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},  // 17 characters
        {"P,1.0x,2,3,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,nan,2,3,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,1,inf,3,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,1,2,,0,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,1,2,3,2147483648,0,0,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,1,2,3,0,0,0,0,0,0,0,-2147483649,0", TerraceCopyRead::kDamaged},
        {"P,1,2,3,0,0,1.5,0,0,0,0,0,0", TerraceCopyRead::kDamaged},
        {"P,1,2,3,0,0,0,0,0,0,0,0,yes", TerraceCopyRead::kDamaged},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        const std::string text = c.line + "\r\n" + good + "\r\n";
        CsvRecordReader reader(text);
        TerraceCopyRecord record;
        record.name = "before";
        EXPECT_EQ(terrainReadTerraceCopyRecord(reader, record), c.expected);
        if (c.expected != TerraceCopyRead::kRecord) {
            EXPECT_EQ(record.name, "before");
        }
    }
    CsvRecordReader empty(std::string_view{});
    TerraceCopyRecord record;
    EXPECT_EQ(terrainReadTerraceCopyRecord(empty, record), TerraceCopyRead::kEnd);
}

std::vector<unsigned> FileReferences(CMemFile& file) {
    std::vector<unsigned> refs(file.GetLength() / 4);
    file.SeekToBegin();
    for (unsigned& ref : refs)
        file.Read(&ref, 4);
    return refs;
}

class TerraceNetworkCopyTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        terrainFamilies().terrace.escape = 0;
        // A terrace of four points with an inner line and a feature line, a
        // comma and a quote in names, a corner-flagged vertex, names with
        // blanks kept as stored.
        m_t1 = Point("A,B", 1100, 2100, 10, 2);
        m_t2 = Point("Q\"2", 1200.98765, 2100.12345, 50.00049, 2);
        m_t3 = Point("T3", 1200, 2180, 12, 2);
        m_t4 = Point("T4", 1100, 2180, -3.5, 2);
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, m_t2));
        rec.surface |= kTerraceCornerFlag;
        dbfStoreCoord(rec, m_t2, 0);
        ASSERT_TRUE(dbfGrabCoord(rec, m_t4));
        std::snprintf(rec.name, sizeof rec.name, " T 4");
        dbfStoreCoord(rec, m_t4, 0);
        Line(m_t1, m_t2, true);
        Line(m_t2, m_t3);
        Line(m_t3, m_t4);
        Line(m_t4, m_t1);
        Line(m_t1, m_t3);
        // Left by a merge that did not end, and one that stays for its flag.
        const unsigned stale = Point("stale", 1150, 2300, 1, 0);
        Line(stale, Point("stale2", 1160, 2300, 1, 0));
        const unsigned corner = Point("kept corner", 1300, 2300, 1, 0);
        ASSERT_TRUE(dbfGrabCoord(rec, corner));
        rec.surface = kTerraceCornerFlag;
        dbfStoreCoord(rec, corner, 0);
        Point("ground", 1150, 2140, 5, 1);

        unsigned ref = m_t1;
        m_n = dbfFindLeftMost(ref, 0, &m_network);
        ASSERT_EQ(m_n, 4u);
        unsigned count = 1048576;
        ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &m_perimeter), 0);
        ASSERT_EQ(count, 5u);
        ASSERT_EQ(TemporaryNames(), (std::multiset<std::string>{"stale", "stale2", "kept corner"}));
        m_oldNetwork = References(m_network);
        m_oldPerimeter = References(m_perimeter);
        for (const char* extension : {"dmp", "tmp"}) {
            char path[1024] = "";
            dbfFileName(path, extension, 4, 1);
            m_workFiles.emplace_back(path);
        }
    }
    static std::vector<unsigned> References(CMemFile& file) {
        std::vector<unsigned> refs(file.GetLength() / 4);
        file.SeekToBegin();
        for (unsigned& ref : refs)
            file.Read(&ref, 4);
        return refs;
    }
    bool WorkFilesGone() const {
        for (const auto& path : m_workFiles)
            if (std::filesystem::exists(path))
                return false;
        return true;
    }
    // The lines among the points, by the names of their owner and other end
    // and whether each is a feature line; every other end one of them.
    static std::set<std::tuple<std::string, std::string, bool>> LinesAmong(
        const std::vector<unsigned>& refs) {
        std::set<std::tuple<std::string, std::string, bool>> lines;
        const std::set<unsigned> among(refs.begin(), refs.end());
        SURVCOORD rec{}, other{};
        for (unsigned ref : among) {
            EXPECT_TRUE(dbfGrabCoord(rec, ref));
            for (int slot = 0; slot < kOwnLines; ++slot) {
                if (rec.lines[slot] == 0)
                    continue;
                EXPECT_EQ(among.count(rec.lines[slot]), 1u) << rec.name;
                EXPECT_TRUE(dbfGrabCoord(other, rec.lines[slot]));
                lines.insert({rec.name, other.name, (rec.features >> slot & 1) != 0});
                // Its other end knows it.
                int back = 0;
                for (std::uint32_t shadow : other.shadows)
                    back += shadow == ref ? 1 : 0;
                EXPECT_EQ(back, 1) << rec.name << " - " << other.name;
            }
        }
        return lines;
    }

    // The names of the temporary surface's points, which only a raw walk
    // meets.
    static std::multiset<std::string> TemporaryNames() {
        std::multiset<std::string> names;
        dbfSetRawWalk(true);
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == 0)
                names.insert(rec.name);
        dbfSetRawWalk(false);
        return names;
    }

    unsigned m_t1 = 0, m_t2 = 0, m_t3 = 0, m_t4 = 0;
    unsigned m_n = 0;
    CMemFile m_network, m_perimeter;
    std::vector<unsigned> m_oldNetwork, m_oldPerimeter;
    std::vector<std::filesystem::path> m_workFiles;
};

TEST_F(TerraceNetworkCopyTest, TheNetworkIsCopiedOntoTheTemporarySurfaceAndBothFilesTurnToTheCopies) {
    const auto before = LinesAmong(m_oldNetwork);
    ASSERT_EQ(before.size(), 5u);
    uiClearAnswers();
    ASSERT_EQ(terrainDuplicateTerraceNetwork(m_n, m_network, m_perimeter), 1);
    EXPECT_TRUE(uiModalRecords().empty());
    EXPECT_TRUE(WorkFilesGone());

    const std::vector<unsigned> network = References(m_network);
    ASSERT_EQ(network.size(), m_oldNetwork.size());
    std::map<unsigned, unsigned> copyOf;
    SURVCOORD terrace{}, copy{};
    for (std::size_t k = 0; k < network.size(); ++k) {
        ASSERT_TRUE(dbfGrabCoord(terrace, m_oldNetwork[k]));
        ASSERT_TRUE(dbfGrabCoord(copy, network[k]));
        SCOPED_TRACE(terrace.name);
        copyOf[m_oldNetwork[k]] = network[k];
        EXPECT_STREQ(copy.name, terrace.name);
        EXPECT_NEAR(copy.y, std::round(terrace.y * 1000) / 1000, 1e-6);
        EXPECT_NEAR(copy.x, std::round(terrace.x * 1000) / 1000, 1e-6);
        EXPECT_NEAR(copy.z, std::round(terrace.z * 1000) / 1000, 1e-9);
        EXPECT_EQ(copy.surface, m_oldNetwork[k] == m_t2 ? kTerraceCornerFlag : 0);
        // The terrace point keeps its place in the network.
        EXPECT_EQ(cadGet<std::uint32_t>(terrace.work, 0), k + 1);
        EXPECT_EQ(terrace.surface & 0xFF, 2);
    }
    // The point of odd decimals, copied at three.
    ASSERT_TRUE(dbfGrabCoord(copy, copyOf[m_t2]));
    EXPECT_NEAR(copy.y, 1200.988, 1e-6);
    EXPECT_NEAR(copy.x, 2100.123, 1e-6);
    EXPECT_NEAR(copy.z, 50.0, 1e-9);

    const std::vector<unsigned> perimeter = References(m_perimeter);
    ASSERT_EQ(perimeter.size(), m_oldPerimeter.size());
    for (std::size_t i = 0; i < perimeter.size(); ++i)
        EXPECT_EQ(perimeter[i], copyOf[m_oldPerimeter[i]]) << i;

    // The same lines among the copies, the feature line one still, and the
    // terrace's own lines as they were.
    EXPECT_EQ(LinesAmong(network), before);
    EXPECT_EQ(LinesAmong(m_oldNetwork), before);

    // The database reads a name's commas as underscores, the copy's as the
    // terrace point's.
    EXPECT_EQ(TemporaryNames(), (std::multiset<std::string>{"kept corner", "A_B", "Q\"2", "T3", " T 4"}));
    SURVCOORD rec{};
    EXPECT_TRUE(Named("ground", rec));
}

// A second copy clears the first copies away before it makes its own, all
// but the corner-flagged one, which stays as the flag says.
TEST_F(TerraceNetworkCopyTest, ASecondCopyRemovesTheFirstCopies) {
    CMemFile network = m_network, perimeter = m_perimeter;
    ASSERT_EQ(terrainDuplicateTerraceNetwork(m_n, network, perimeter), 1);
    ASSERT_EQ(terrainDuplicateTerraceNetwork(m_n, m_network, m_perimeter), 1);
    EXPECT_EQ(TemporaryNames(),
              (std::multiset<std::string>{"kept corner", "A_B", "Q\"2", "Q\"2", "T3", " T 4"}));
    SURVCOORD rec{};
    for (unsigned ref : References(m_network)) {
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        EXPECT_EQ(rec.surface & 0xFF, 0);
    }
}

// Escape while the points are written: nothing copied, the files as they
// were, the work file gone.
TEST_F(TerraceNetworkCopyTest, EscapeWhileThePointsAreWrittenCopiesNothing) {
    EscapeWhen escape(*this, *m_cad, "Cross referencing points");
    EXPECT_EQ(terrainDuplicateTerraceNetwork(m_n, m_network, m_perimeter), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(WorkFilesGone());
    EXPECT_EQ(References(m_network), m_oldNetwork);
    EXPECT_EQ(References(m_perimeter), m_oldPerimeter);
    // The stale pair was taken away before.
    EXPECT_EQ(TemporaryNames(), std::multiset<std::string>{"kept corner"});
}

// Escape while the network is numbered: nothing copied and no work file.
TEST_F(TerraceNetworkCopyTest, EscapeWhileTheNetworkIsNumberedCopiesNothing) {
    EscapeWhen escape(*this, *m_cad, "Cross referencing lines");
    EXPECT_EQ(terrainDuplicateTerraceNetwork(m_n, m_network, m_perimeter), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(WorkFilesGone());
    EXPECT_EQ(References(m_network), m_oldNetwork);
    EXPECT_EQ(References(m_perimeter), m_oldPerimeter);
    EXPECT_EQ(TemporaryNames(), std::multiset<std::string>{"kept corner"});
}

TEST_F(TerraceNetworkCopyTest, EscapeWhileTheTemporarySurfaceIsCheckedEndsAtOnce) {
    EscapeWhen escape(*this, *m_cad, "Checking temporary surface");
    EXPECT_EQ(terrainDuplicateTerraceNetwork(m_n, m_network, m_perimeter), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_TRUE(WorkFilesGone());
    EXPECT_EQ(References(m_network), m_oldNetwork);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, m_t1));
    EXPECT_EQ(cadGet<std::uint32_t>(rec.work, 0), 0u);
}

// Copies left by a merge that did not end, added before the terrace in its
// block: clearing them packs the block's later points, the terrace's among
// them, into the freed places, and the network and perimeter files must
// follow them there.
class TerraceNetworkCopyPacking : public TerrainCommandTest {};

TEST_F(TerraceNetworkCopyPacking, ClearingEarlierCopiesKeepsTheFilesOnTheTerrace) {
    terrainFamilies().terrace.escape = 0;
    for (int i = 0; i < 3; ++i)
        Point("left" + std::to_string(i), 1150 + i, 2140, 1, 0);
    const char* names[] = {"N1", "N2", "N3", "N4"};
    const double corners[4][2] = {{1100, 2100}, {1100, 2180}, {1200, 2180}, {1200, 2100}};
    unsigned refs[4] = {};
    for (int i = 0; i < 4; ++i)
        refs[i] = Point(names[i], corners[i][0], corners[i][1], 10 + i, 2);
    for (int i = 0; i < 4; ++i)
        Line(refs[i], refs[(i + 1) % 4]);
    CMemFile network, perimeter;
    unsigned ref = refs[0];
    const unsigned n = dbfFindLeftMost(ref, 0, &network);
    ASSERT_EQ(n, 4u);
    unsigned count = 1048576;
    ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
    std::vector<std::string> networkNames, perimeterNames;
    SURVCOORD rec{};
    for (unsigned r : FileReferences(network)) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        networkNames.push_back(rec.name);
    }
    for (unsigned r : FileReferences(perimeter)) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        perimeterNames.push_back(rec.name);
    }
    uiClearAnswers();
    ASSERT_EQ(terrainDuplicateTerraceNetwork(n, network, perimeter), 1);
    std::size_t k = 0;
    for (unsigned r : FileReferences(network)) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        EXPECT_EQ(rec.surface & 0xFF, 0);
        EXPECT_EQ(std::string(rec.name), networkNames[k++]);
    }
    k = 0;
    for (unsigned r : FileReferences(perimeter)) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        EXPECT_EQ(rec.surface & 0xFF, 0);
        EXPECT_EQ(std::string(rec.name), perimeterNames[k++]);
    }
    // The terrace itself untouched on its surface, its points numbered.
    for (int i = 0; i < 4; ++i) {
        unsigned at = 0;
        ASSERT_TRUE(Named(names[i], rec, &at));
        EXPECT_EQ(rec.surface & 0xFF, 2);
        EXPECT_NE(cadGet<std::uint32_t>(rec.work, 0), 0u);
    }
}

// The lines among the points by their owners' and other ends' names.
std::set<std::pair<std::string, std::string>> NamedLines(const std::vector<unsigned>& refs) {
    std::set<std::pair<std::string, std::string>> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref : refs) {
        EXPECT_TRUE(dbfGrabCoord(rec, ref));
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to))
                lines.insert({rec.name, other.name});
    }
    return lines;
}

// A first terrace's copies left on the temporary surface, several buckets
// of them, and a second terrace over the same place added after: clearing
// the copies moves the second terrace's points again and again, and its copy
// still turns every reference to the copy of the right point.
TEST_F(TerraceNetworkCopyPacking, ManyBucketsOfEarlierCopiesCleared) {
    terrainFamilies().terrace.escape = 0;
    constexpr int kSide = 30;
    const auto grid = [&](const char* prefix) {
        std::vector<std::vector<unsigned>> refs(kSide, std::vector<unsigned>(kSide));
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j)
                refs[i][j] = Point(prefix + std::to_string(i) + "_" + std::to_string(j), 1100 + 2.0 * j,
                                   2100 + 2.0 * i, 10 + 0.01 * (i + j), 2);
        JoinGrid(refs, kSide, kSide);
        return refs[0][0];
    };
    const auto trace = [](unsigned ref, CMemFile& network, CMemFile& perimeter) {
        const unsigned n = dbfFindLeftMost(ref, 0, &network);
        unsigned count = 1048576;
        EXPECT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
        return n;
    };
    {
        CMemFile network, perimeter;
        const unsigned n = trace(grid("A"), network, perimeter);
        ASSERT_EQ(n, static_cast<unsigned>(kSide * kSide));
        ASSERT_EQ(terrainDuplicateTerraceNetwork(n, network, perimeter), 1);
    }
    CMemFile network, perimeter;
    const unsigned n = trace(grid("B"), network, perimeter);
    ASSERT_EQ(n, static_cast<unsigned>(kSide * kSide));
    const std::vector<unsigned> oldNetwork = FileReferences(network);
    const std::vector<unsigned> oldPerimeter = FileReferences(perimeter);
    std::vector<std::string> perimeterNames;
    SURVCOORD rec{};
    for (unsigned r : oldPerimeter) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        perimeterNames.push_back(rec.name);
    }
    const auto lines = NamedLines(oldNetwork);
    uiClearAnswers();
    ASSERT_EQ(terrainDuplicateTerraceNetwork(n, network, perimeter), 1);
    const std::vector<unsigned> copies = FileReferences(network);
    std::set<std::string> names;
    for (unsigned r : copies) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        EXPECT_EQ(rec.surface & 0xFF, 0);
        EXPECT_EQ(rec.name[0], 'B');
        names.insert(rec.name);
    }
    EXPECT_EQ(names.size(), static_cast<std::size_t>(kSide * kSide));
    EXPECT_EQ(NamedLines(copies), lines);
    std::size_t k = 0;
    for (unsigned r : FileReferences(perimeter)) {
        ASSERT_TRUE(dbfGrabCoord(rec, r));
        EXPECT_EQ(rec.surface & 0xFF, 0);
        EXPECT_EQ(std::string(rec.name), perimeterNames[k++]);
    }
    // Only the second terrace's copies on the temporary surface.
    dbfSetRawWalk(true);
    long temporary = 0;
    for (unsigned r = dbfStartCoord(rec, nullptr); r != 0; r = dbfNextCoord(rec, r))
        temporary += (rec.surface & 0xFF) == 0 ? 1 : 0;
    dbfSetRawWalk(false);
    EXPECT_EQ(temporary, kSide * kSide);
}

// Escape once the clearing has moved a terrace point: the copy stops, and
// the files it was given still name the terrace's points.
TEST_F(TerraceNetworkCopyPacking, EscapeAfterAMoveLeavesTheFilesOnTheTerrace) {
    terrainFamilies().terrace.escape = 0;
    for (int i = 0; i < 3; ++i)
        Point("left" + std::to_string(i), 1150 + i, 2140, 1, 0);
    unsigned refs[4] = {};
    const double corners[4][2] = {{1100, 2100}, {1100, 2180}, {1200, 2180}, {1200, 2100}};
    for (int i = 0; i < 4; ++i)
        refs[i] = Point("N" + std::to_string(i), corners[i][0], corners[i][1], 10, 2);
    for (int i = 0; i < 4; ++i)
        Line(refs[i], refs[(i + 1) % 4]);
    CMemFile network, perimeter;
    unsigned ref = refs[0];
    const unsigned n = dbfFindLeftMost(ref, 0, &network);
    unsigned count = 1048576;
    ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
    const auto names = [](CMemFile& file) {
        std::vector<std::string> found;
        SURVCOORD rec{};
        for (unsigned r : FileReferences(file))
            found.push_back(dbfGrabCoord(rec, r) ? rec.name : "?");
        return found;
    };
    const std::vector<std::string> networkNames = names(network), perimeterNames = names(perimeter);
    const long before = dbfApproxPointCount();
    EscapeWhen escape(*m_cad, [&] { return dbfApproxPointCount() < before; });
    EXPECT_EQ(terrainDuplicateTerraceNetwork(n, network, perimeter), 0);
    EXPECT_TRUE(escape.Pressed());
    EXPECT_LT(dbfApproxPointCount(), before);
    EXPECT_EQ(names(network), networkNames);
    EXPECT_EQ(names(perimeter), perimeterNames);
}

}  // namespace
