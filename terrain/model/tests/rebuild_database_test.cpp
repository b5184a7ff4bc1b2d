/*
 * Runs the rebuild command on sound, cut and altered copies of a small database file and reads
 * back the restore file it writes. SetUp makes five points and three lines, closes the database so
 * that its pages reach the disc, and keeps the bytes as the sound file. The tests change a copy of
 * them, write it as the damaged file, queue the answers in the order the dialogs ask for them, and
 * start the command. readRestoreFile and LinesByName then turn the text back into points and links
 * by name. Tests that close the open database to copy its bytes open it again before the command
 * starts.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

#include "cad/store/byte_io.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/point_database.h"
#include "platform/proj/projection.h"
#include "terrain/database_maintenance.h"
#include "terrain_command_fixture.h"

namespace {

// Bytes in a page: a head of 16 and room for 500 records of 146, 16 + 500 x 146 = 73016. Page 0 is
// the file's header, so page n starts at n * kPage and its first record 16 bytes later.
constexpr std::size_t kPage = 73016;

// One line of a restore file, as an import reads it back.
struct RestoreLine {
    std::string name;
    double y, x, z;
    int surface;
    // The points this one has lines to, given as line numbers of the restore file counted from 1;
    // 0 is an empty slot.
    unsigned lines[8];
    unsigned number;
};

std::vector<RestoreLine> readRestoreFile(const std::string& path) {
    std::vector<RestoreLine> lines;
    // A file that cannot be opened gives an empty vector and no failure, so callers have to check
    // the size or the names themselves.
    std::ifstream in(path);
    std::string text;
    while (std::getline(in, text)) {
        // Cleared for each line, so that fields a short line does not reach read as 0 and not as
        // the previous line's values.
        RestoreLine line{};
        char name[64] = "";
        // The name runs to the first comma and is held to 63 characters to fit the buffer with its
        // terminator. Fourteen conversions are due: the name, three coordinates, the surface,
        // eight lines and the number. A comma inside a name would shift the rest and lower the
        // count.
        const int fields = std::sscanf(text.c_str(), "%63[^,],%lf,%lf,%lf,%d,%u,%u,%u,%u,%u,%u,%u,%u,%u",
                                       name, &line.y, &line.x, &line.z, &line.surface, &line.lines[0],
                                       &line.lines[1], &line.lines[2], &line.lines[3], &line.lines[4],
                                       &line.lines[5], &line.lines[6], &line.lines[7], &line.number);
        EXPECT_EQ(fields, 14) << text;
        line.name = name;
        lines.push_back(line);
    }
    return lines;
}

std::string bytesOf(const std::string& path) {
    // Binary, because the results are compared byte for byte and measured against offsets in the
    // file.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void writeBytes(const std::string& path, const std::string& bytes) {
    // The stream is a temporary, so the file is closed when the statement ends and the command
    // finds it complete. Opening it also truncates, so a shorter cut keeps no tail of a longer
    // file written before.
    std::ofstream(path, std::ios::binary) << bytes;
}

template <class T>
void putField(std::string& bytes, std::size_t offset, T value) {
    // Overwrites sizeof(T) bytes in place. The string does not grow, so the field must lie within
    // it, and callers name T outright because a plain number would otherwise be written as an int
    // of the wrong width.
    cadPut(reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<std::int32_t>(offset), value);
}

// Gives the tests a database whose five points lie in separate blocks, so that cutting the file at
// a given page loses a known point.
class Rebuild : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // The projection details list the datums.
        std::filesystem::copy_file(TV_SOURCE_DIR "/data/Vellmora Software/Users/Guest/Datums.INI",
                                   m_user / "Datums.INI");
        // A block, so a bucket and a page, each: FAR, the last, on page 5.
        const unsigned a = Point("A", 1100, 2100, 10);
        const unsigned b = Point("B", 1200, 2150, 11);
        const unsigned c = Point("C", 1300, 2050, 12, 2);
        const unsigned d = Point("D", 1250, 2250, 13);
        const unsigned far = Point("FAR", 1900, 2900, 14);
        // A line is listed with the point named first: A gets B and FAR, B gets D, and D gets
        // none, which is what the restore file is checked against.
        Line(a, b, true);
        Line(b, d);
        Line(a, far);
        (void)c;
        char work[PATH_MAX] = "";
        dbfWorkFileName(work, kWorkPointDatabase);
        m_work = work;
        dbfCloseDbase();  // its pages on disc
        m_sound = bytesOf(m_work);
        // Opened again so that the command runs beside an open database, whose five points the
        // first test counts afterwards.
        ASSERT_EQ(dbfOpenDbase(m_work.c_str(), 0), 1);
        m_damaged = (m_jobs / "Damaged.dtm").string();
        m_restore = (m_jobs / "Restore.dat").string();
    }

    // Runs the command on the bytes given as the damaged file.
    void RebuildOf(const std::string& bytes, std::initializer_list<int> answersBetween = {}) {
        writeBytes(m_damaged, bytes);
        // Cleared first, so that ErrorTexts sees this run's boxes alone and no unused answer of an
        // earlier run is taken.
        uiClearAnswers();
        uiQueueAnswer(IDOK, m_damaged);
        // These come after the damaged file is chosen and before the restore file is named, which
        // is when the box about a cut file appears. Queued elsewhere, they would answer the wrong
        // dialog.
        for (int answer : answersBetween)
            uiQueueAnswer(answer);
        uiQueueAnswer(IDOK, m_restore);
        Start(terrainRebuildDatabase);
    }

    std::vector<std::string> ErrorTexts() {
        std::vector<std::string> texts;
        for (const ModalRecord& record : Boxes("Error"))
            texts.push_back(record.text);
        return texts;
    }

    // The restore file's lines by name, each line's lines by name.
    static std::map<std::string, std::set<std::string>> LinesByName(const std::vector<RestoreLine>& file) {
        std::map<std::string, std::set<std::string>> named;
        for (const RestoreLine& line : file) {
            // Making the entry before looking at the slots gives a point without lines an empty
            // set, so that at("D") finds it and does not throw.
            std::set<std::string>& ends = named[line.name];
            for (unsigned number : line.lines)
                if (number != 0)
                    ends.insert(file.at(number - 1).name);
        }
        return named;
    }

    // m_work is the path of the open database's work file and m_sound its bytes when whole;
    // m_damaged is the path the command is pointed at and m_restore the path it is told to write.
    std::string m_work, m_sound, m_damaged, m_restore;
};

TEST_F(Rebuild, ASoundFileGivesEveryPointWithItsLinesAsLineNumbers) {
    RebuildOf(m_sound);
    EXPECT_TRUE(ErrorTexts().empty());
    const std::vector<RestoreLine> file = readRestoreFile(m_restore);
    ASSERT_EQ(file.size(), 5u);
    // Lines refer to points by line number, so the last field has to count from 1 without a gap
    // for the references to be followed.
    for (std::size_t i = 0; i < file.size(); ++i)
        EXPECT_EQ(file[i].number, i + 1);
    std::map<std::string, RestoreLine> byName;
    for (const RestoreLine& line : file)
        byName[line.name] = line;
    EXPECT_DOUBLE_EQ(byName["C"].y, 1300);
    EXPECT_DOUBLE_EQ(byName["C"].x, 2050);
    EXPECT_DOUBLE_EQ(byName["C"].z, 12);
    EXPECT_EQ(byName["C"].surface, 2);
    EXPECT_EQ(byName["A"].surface & 0xFF, 1);
    const auto lines = LinesByName(file);
    EXPECT_EQ(lines.at("A"), (std::set<std::string>{"B", "FAR"}));
    EXPECT_EQ(lines.at("B"), (std::set<std::string>{"D"}));
    EXPECT_TRUE(lines.at("D").empty()) << "only own lines are listed";
    EXPECT_EQ(bytesOf(m_damaged), m_sound) << "the damaged file is only read";
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Damaged.crd"));
    EXPECT_EQ(Names().size(), 5u) << "the open database is left alone";
}

TEST_F(Rebuild, ANameThatWouldSplitItsLineIsWrittenWhole) {
    std::string bytes = m_sound;
    // The five bytes are A, a comma, a newline, 1 and the terminator. The comma and the newline
    // must each come out as an underscore, giving A__1; left as they are, they would split the
    // line into more fields and the file into more lines.
    bytes.replace(kPage + 16, 5, std::string("A,\n1\0", 5));  // the first record's name
    RebuildOf(bytes);
    const std::vector<RestoreLine> file = readRestoreFile(m_restore);
    ASSERT_EQ(file.size(), 5u);
    EXPECT_EQ(file[0].name, "A__1");
    EXPECT_EQ(file[0].number, 1u);
}

TEST_F(Rebuild, ACutPageGivesThePointsBeforeTheCutAndDropsLinesToTheRest) {
    // Inside FAR's record: the free page after it goes too.
    ASSERT_EQ(m_sound.size(), 7 * kPage);
    // FAR's record starts at 5 x 73016 + 16 = 365096, and 73 is half of its 146 bytes, so the file
    // ends at byte 365169 with the four points before it whole.
    const std::string cut = m_sound.substr(0, 5 * kPage + 16 + 73);
    RebuildOf(cut, {IDOK});
    ASSERT_EQ(ErrorTexts().size(), 1u);
    EXPECT_NE(ErrorTexts()[0].find(m_damaged), std::string::npos);
    // The message has to give the place where the file ends, which is the length of the cut copy.
    EXPECT_NE(ErrorTexts()[0].find("byte " + std::to_string(cut.size())), std::string::npos);
    const std::vector<RestoreLine> file = readRestoreFile(m_restore);
    std::set<std::string> names;
    for (const RestoreLine& line : file)
        names.insert(line.name);
    EXPECT_EQ(names, (std::set<std::string>{"A", "B", "C", "D"}));
    EXPECT_EQ(LinesByName(file).at("A"), (std::set<std::string>{"B"}))
        << "a line to a point not salvaged is 0";
}

TEST_F(Rebuild, AWrongHeaderIsReadAsFarAsTheFileGoes) {
    struct Case {
        const char* what;
        void (*damage)(std::string&);
        bool cut;
    };
    // The field at byte 56 counts the pages on disc. Set to 900 it promises more than the file
    // has, so the command reports a cut; set to 1 or 0 it must not keep the command from finding
    // all five points.
    const Case cases[] = {
        {"more pages on disc than the file holds",
         [](std::string& b) { putField<std::uint32_t>(b, 56, 900); }, true},
        {"fewer pages on disc than hold points", [](std::string& b) { putField<std::uint32_t>(b, 56, 1); },
         false},
        {"no pages on disc", [](std::string& b) { putField<std::uint32_t>(b, 56, 0); }, false},
        {"version 601 with a projection it did not know",
         [](std::string& b) {
             // Byte 4 holds the version and byte 98 the projection. Both are changed, and FAR must
             // still come back at 1900, 2900, unconverted.
             putField<std::int16_t>(b, 4, 601);
             putField<std::int16_t>(b, 98, 7);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = m_sound;
        c.damage(bytes);
        // Only the case with too many pages shows an error box, so only there is an extra OK
        // queued; in the others it would be taken by the dialog that asks for the restore file.
        RebuildOf(bytes, c.cut ? std::initializer_list<int>{IDOK} : std::initializer_list<int>{});
        EXPECT_EQ(ErrorTexts().size(), c.cut ? 1u : 0u);
        const std::vector<RestoreLine> file = readRestoreFile(m_restore);
        ASSERT_EQ(file.size(), 5u);
        for (const RestoreLine& line : file)
            if (line.name == "FAR") {
                EXPECT_DOUBLE_EQ(line.y, 1900) << "read on the local projection";
                EXPECT_DOUBLE_EQ(line.x, 2900);
            }
        // With the file gone, the next case meets no question about replacing it and cannot read
        // this case's result as its own.
        std::filesystem::remove(m_restore);
    }
}

TEST_F(Rebuild, WhatCannotBeReadIsRefusedWithTheFileAndTheOffset) {
    struct Case {
        const char* what;
        void (*damage)(std::string&);
        std::vector<std::string> said;
    };
    const Case cases[] = {
        {"not a version 6 file",
         [](std::string& b) { b.replace(0, 4, "XXXX"); },
         {"Data file is not a version 6 file"}},
        {"an unknown version",
         [](std::string& b) { putField<std::int16_t>(b, 4, 603); },
         {"Data file header is too corrupt to read"}},
        {"a bucket list no file of its length holds",
         [](std::string& b) { putField<std::uint32_t>(b, 52, 0x7fffffff); },
         {"Data file header is too corrupt to read", "at byte 52", "(2147483647)"}},
        {"a header cut short", [](std::string& b) { b.resize(100); }, {"cannot be read", "at byte 100"}},
        {"a bucket list past what point numbers can name",
         [](std::string& b) {
             // Grown to 500 pages, 36508000 bytes, so that the length of the file is not what
             // rules the list out and the limit on point numbers is put to the test.
             b.resize(500 * kPage);
             putField<std::uint32_t>(b, 52, 8589934);
         },
         {"Data file header is too corrupt to read", "at byte 52", "(8589934)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = m_sound;
        c.damage(bytes);
        writeBytes(m_damaged, bytes);
        uiClearAnswers();
        uiQueueAnswer(IDOK, m_damaged);
        // Closes the error box. No restore file is named, because the command has to stop before
        // it asks for one.
        uiQueueAnswer(IDOK);
        Start(terrainRebuildDatabase);
        ASSERT_EQ(ErrorTexts().size(), 1u);
        for (const std::string& part : c.said)
            EXPECT_NE(ErrorTexts()[0].find(part), std::string::npos) << ErrorTexts()[0];
        // The first two cases expect a single text and are not checked for the path; the others
        // give an offset, and their message must name the file it belongs to.
        if (c.said.size() > 1) {
            EXPECT_NE(ErrorTexts()[0].find(m_damaged), std::string::npos);
        }
        EXPECT_FALSE(std::filesystem::exists(m_restore));
        EXPECT_FALSE(std::filesystem::exists(m_jobs / "Damaged.crd"));
        EXPECT_EQ(bytesOf(m_damaged), bytes);
    }
}

TEST_F(Rebuild, AFileRecordingNoProjectionAsksForOneAndCancelWritesNothing) {
    std::string bytes = m_sound;
    // Version 600 is the one that makes the command ask, and the rest of the header stays as it
    // was.
    putField<std::int16_t>(bytes, 4, 600);
    writeBytes(m_damaged, bytes);
    uiClearAnswers();
    uiQueueAnswer(IDOK, m_damaged);
    uiQueueAnswer(IDCANCEL);  // the projection details
    Start(terrainRebuildDatabase);
    EXPECT_EQ(DialogsShown("Projection Details"), 1);
    EXPECT_FALSE(std::filesystem::exists(m_restore));

    uiClearAnswers();
    uiQueueAnswer(IDOK, m_damaged);
    // With Local chosen the coordinates come out as they were stored, so the last record, FAR,
    // reads 1900 again.
    uiQueueAnswer(IDOK, "select 1292 Local");
    uiQueueAnswer(IDOK, m_restore);
    Start(terrainRebuildDatabase);
    const std::vector<RestoreLine> file = readRestoreFile(m_restore);
    ASSERT_EQ(file.size(), 5u);
    EXPECT_DOUBLE_EQ(file.back().y, 1900) << "converted as the dialog said";
}

// What a rebuild of the sound file's first `length` bytes should give: the
// names of the records that lie whole in them, read from its pages as the
// file format lays them out, and whether a record of a page in use is cut.
struct SalvageOfCut {
    std::set<std::string> names;
    bool recordCut = false;
};

// Works out the expected result on its own from the uncut file: the page count comes from byte 56
// of the header, each page's record count from byte 12 of its head, and the names from the start
// of the records. Since the counts are read from the whole file, records behind the cut are still
// known and can be marked as lost.
SalvageOfCut salvageOfCut(const std::string& file, std::size_t length) {
    SalvageOfCut expected;
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(file.data());
    const std::uint32_t pages = cadGet<std::uint32_t>(bytes, 56);
    for (std::size_t n = 1; n <= pages; ++n) {
        const std::uint16_t records = cadGet<std::uint16_t>(bytes + n * kPage, 12);
        for (std::size_t s = 0; s < records; ++s) {
            // The first record of page 5 takes bytes 365096 up to 365242, so a cut at 365242 keeps
            // it and a cut at 365241 loses it.
            const std::size_t at = n * kPage + 16 + s * 146;
            if (at + 146 <= length)
                expected.names.insert(reinterpret_cast<const char*>(bytes + at));
            else
                expected.recordCut = true;
        }
    }
    return expected;
}

TEST_F(Rebuild, AFileCutAnywhereGivesEveryPointBeforeTheCut) {
    ASSERT_EQ(m_sound.size(), 7 * kPage);
    // Each page from 1 on is cut at four places: at its start, one byte short of its 16-byte head,
    // one byte short of its first record's end, and right at that end. The last two differ by one
    // byte and fall on either side of keeping the record.
    for (std::size_t page = 1; page < 7; ++page)
        for (std::size_t inside : {0, 15, 16 + 145, 16 + 146}) {
            const std::size_t cut = page * kPage + inside;
            SCOPED_TRACE("cut at byte " + std::to_string(cut));
            const SalvageOfCut expected = salvageOfCut(m_sound, cut);
            // The sixty-odd-kilobyte steps share one restore path, so the result of the cut before
            // is removed and cannot be mistaken for this one's.
            std::filesystem::remove(m_restore);
            RebuildOf(m_sound.substr(0, cut),
                      expected.recordCut ? std::initializer_list<int>{IDOK} : std::initializer_list<int>{});
            std::set<std::string> names;
            for (const RestoreLine& line : readRestoreFile(m_restore))
                names.insert(line.name);
            EXPECT_EQ(names, expected.names);
            EXPECT_EQ(ErrorTexts().size(), expected.recordCut ? 1u : 0u);
            EXPECT_FALSE(std::filesystem::exists(m_jobs / "Damaged.crd"));
        }
}

// The projection of the job, as the project's settings give it.
void rebuildJobProjection(int hemisphere, int projection, int datum, int meridian, double scale,
                          double easting) {
    coreSetJobDefaultInt("Global", "Hemisphere", hemisphere);
    coreSetJobDefaultInt("Global", "Projection", projection);
    coreSetJobDefaultInt("Global", "Datum", datum);
    coreSetJobDefaultInt("Global", "PrimeMeridian", meridian);
    coreSetJobDefaultDouble("Global", "MeridianScale", scale, 6);
    coreSetJobDefaultDouble("Global", "FalseEasting", easting, 3);
    // Comes last, after the settings above have been stored, so that the constants are set up for
    // the projection just given.
    projInitGlobalConstants();
}

TEST_F(Rebuild, AFileOfAnotherProjectionGivesItsPointsBackOnItsOwn) {
    struct Case {
        const char* what;
        int hemisphere, projection, datum, meridian;
        double scale, easting, y, x;
    };
    const Case cases[] = {
        {"southern transverse Mercator, a datum of its own", 0, 0, 1, 29, 1.0, 0, -50123.456, 3712345.678},
        {"northern UTM", 1, 1, 186, 9, 0.9996, 500000, 512345.678, 5412345.125},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Closed before the projection changes, so that the fixture's database is not open while
        // the job is on another one. The case's file is then made and filled under its own
        // projection, and the job goes back to the local one before the fixture's database is
        // opened again.
        dbfCloseDbase();
        rebuildJobProjection(c.hemisphere, c.projection, c.datum, c.meridian, c.scale, c.easting);
        const std::string made = (m_jobs / "Projected.dtm").string();
        std::filesystem::remove(made);
        ASSERT_EQ(dbfMakeDbase(made.c_str(), c.y, c.x, 1000), 1);
        ASSERT_EQ(dbfOpenDbase(made.c_str(), 0), 1);
        // C++ does not fix which of the two Point calls runs first, so P and Q may be stored in
        // either order; the checks below therefore look them up by name and not by position.
        Line(Point("P", c.y, c.x, 7), Point("Q", c.y + 250.5, c.x - 125.25, 8));
        dbfCloseDbase();
        // The project the rebuild runs in is on the local projection.
        rebuildJobProjection(0, -1, 186, 19, 1.0, 0);
        ASSERT_EQ(dbfOpenDbase(m_work.c_str(), 0), 1);
        std::filesystem::remove(m_restore);

        RebuildOf(bytesOf(made));

        EXPECT_TRUE(ErrorTexts().empty());
        const std::vector<RestoreLine> file = readRestoreFile(m_restore);
        ASSERT_EQ(file.size(), 2u);
        std::map<std::string, RestoreLine> byName;
        for (const RestoreLine& line : file)
            byName[line.name] = line;
        // Half a unit of the third decimal is allowed, for the rounding in storing the coordinates
        // and writing them as text.
        EXPECT_NEAR(byName["P"].y, c.y, 0.0005);
        EXPECT_NEAR(byName["P"].x, c.x, 0.0005);
        EXPECT_NEAR(byName["Q"].y, c.y + 250.5, 0.0005);
        EXPECT_NEAR(byName["Q"].x, c.x - 125.25, 0.0005);
        EXPECT_DOUBLE_EQ(byName["Q"].z, 8);
        EXPECT_EQ(LinesByName(file).at("P"), (std::set<std::string>{"Q"}));
    }
}

TEST_F(Rebuild, ARestoreFileNamedAsTheWorkFileIsRefusedNotWrittenAndRemoved) {
    // The work file is there while the name is asked for, so the user is asked
    // to replace it, also when the name is typed in another case.
    const std::string workFile = (m_jobs / "Damaged.crd").string();
    writeBytes(m_damaged, m_sound);
    for (const char* typed : {"Damaged.crd", "DAMAGED.crd"}) {
        SCOPED_TRACE(typed);
        uiClearAnswers();
        uiQueueAnswer(IDOK, m_damaged);
        uiQueueAnswer(IDOK, (m_jobs / typed).string());
        // Yes agrees to replace the existing work file, and the OK after it closes the error box
        // in which the command refuses the name.
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK);
        Start(terrainRebuildDatabase);
        ASSERT_EQ(ErrorTexts().size(), 1u);
        EXPECT_NE(ErrorTexts()[0].find((m_jobs / typed).string()), std::string::npos) << ErrorTexts()[0];
        EXPECT_FALSE(std::filesystem::exists(workFile)) << "nothing written, the work file gone";
        EXPECT_EQ(EntriesSpelled(m_jobs, typed), 0) << "nothing written";
    }
}

TEST_F(Rebuild, TheRestoreFileReplacedIsTheOneTheDialogFoundInAnotherCase) {
    const std::filesystem::path existing = m_jobs / "RESTORE.dat";
    std::ofstream(existing) << "old\n";
    writeBytes(m_damaged, m_sound);
    uiQueueAnswer(IDOK, m_damaged);
    uiQueueAnswer(IDOK, m_restore);
    uiQueueAnswer(IDYES);  // "Restore.dat already exists."
    Start(terrainRebuildDatabase);
    EXPECT_TRUE(ErrorTexts().empty());
    // Five lines under the old spelling show that the earlier text was replaced, not kept or added
    // to.
    EXPECT_EQ(readRestoreFile(existing.string()).size(), 5u);
    EXPECT_EQ(EntriesSpelled(m_jobs, "Restore.dat"), 0) << "a second file beside the one replaced";
}

TEST_F(Rebuild, LinesReachTheLastSlotOfABucketAndTheFirstOfTheNext) {
    // Points in A's block until one fills its bucket's last slot (a number
    // that is a multiple of 500), then one more, which starts the next bucket.
    std::vector<unsigned> refs;
    // A number that leaves 1 when divided by 500 is the first of a bucket, so the loop ends just
    // after crossing into a new one. A already holds the first slot, so M0 to M498 fill slots 2 to
    // 500 and M499 starts the next bucket.
    while (refs.empty() || refs.back() % 500 != 1) {
        const int i = static_cast<int>(refs.size());
        refs.push_back(Point("M" + std::to_string(i), 1105 + (i % 20) * 0.5, 2105 + (i / 20) * 0.5, i));
        // Stops the test if no bucket boundary turns up, where the loop would otherwise go on
        // adding points.
        ASSERT_LT(i, 600);
    }
    const std::size_t n = refs.size();
    const std::string first = "M0", last = "M" + std::to_string(n - 2), next = "M" + std::to_string(n - 1);
    // The three lines cover a link within the bucket to its last slot, a link from it into the
    // next bucket, and one from the last slot to the first slot after it, where a number off by
    // one would name another point.
    Line(refs[0], refs[n - 2]);
    Line(refs[0], refs[n - 1]);
    Line(refs[n - 2], refs[n - 1]);
    dbfCloseDbase();
    const std::string bytes = bytesOf(m_work);
    ASSERT_EQ(dbfOpenDbase(m_work.c_str(), 0), 1);

    RebuildOf(bytes);
    const auto lines = LinesByName(readRestoreFile(m_restore));
    EXPECT_EQ(lines.at(first), (std::set<std::string>{last, next}));
    EXPECT_EQ(lines.at(last), (std::set<std::string>{next}));
}

}  // namespace
