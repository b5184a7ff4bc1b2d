// The strings and breakline imports as the menu runs them, headless, on
// files made here: the break lines each marker sequence makes against the
// lines worked out by hand from the marker rule, points of zeros and empty
// lines passing over, the destination surface, the ends when a dialog is
// cancelled; and a strings file of another project copied in and listed,
// or refused with the strings layer's messages.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "ascii_import_fixture.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/surfaces.h"
#include "database/points/terrain_string_names.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "escape_press_window.h"
#include "platform/ui/modal_answers.h"
#include "survey/exchange/breakline_file.h"
#include "survey/exchange/line_imports.h"
#include "survey/exchange/text_import_dlg.h"
#include "survey/exchange/text_import_pages.h"

namespace {

using W = CTextImportDlg;
using P3 = CTextImportPage3;

// A break line by the names of its ends, the smaller first.
using Join = std::pair<std::string, std::string>;

class BreaklineImport : public AsciiImportTest {
protected:
    void SetUp() override {
        AsciiImportTest::SetUp();
        coreSetDefault("BreakImport", "Switch", "1");
    }
    // SURVEYIMPORTBREAK on a comma file of name, y, x, height and marker,
    // onto surface.
    void Import(const std::string& text, int surface = 1) {
        uiQueueAnswer(IDOK, WriteFile("lines.bln", text));
        std::string script = "press " + std::to_string(W::kNext);
        for (int column = 0; column < 5; ++column)
            script += "; heading " + std::to_string(P3::kFieldList) + " " + std::to_string(column);
        uiQueueAnswer(IDOK, script);
        for (int column = 0; column < 5; ++column)
            uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + 1 + column));
        uiQueueAnswer(IDOK, "select 1005 " + std::string(dbfSurfaceName(surface)));
        surveyImportBreaklines();
    }
    // Points i = 1, 2 ... named Pi at distinct places, one a marker.
    static std::string Points(const std::vector<int>& markers) {
        std::string text;
        char line[128];
        for (std::size_t i = 0; i < markers.size(); ++i) {
            std::snprintf(line, sizeof line, "P%zu,%.3f,%.3f,%.3f,%d\n", i + 1, 1000.0 + 10 * i, -500.0 - 7 * i,
                          100.0 + i, markers[i]);
            text += line;
        }
        return text;
    }
    // Removing packs a point's bucket, moving the others' references: each
    // removal starts a walk of its own.
    static void EmptyDatabase() {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfStartCoord(rec, nullptr))
            dbfRemCoord(ref);
        ASSERT_TRUE(StoredPoints().empty());
    }
    // Every line of the database, each a break line (else marked "plain").
    static std::set<Join> Joins() {
        std::set<Join> joins;
        for (const auto& [name, lines] : OwnLines())
            for (const auto& [other, feature] : lines)
                joins.insert(std::minmax(name, feature ? other : other + " plain"));
        return joins;
    }
};

TEST_F(BreaklineImport, EachMarkerSequenceMakesTheLinesTheMarkerRuleGives) {
    struct Case {
        std::vector<int> markers;
        std::set<Join> joins;
    } const cases[] = {
        // A repeat, then a change of marker starts a line.
        {{1, 1, 1, 2, 2}, {{"P1", "P2"}, {"P2", "P3"}, {"P4", "P5"}}},
        // No repeat before the fourth point: one chain up to it.
        {{1, 2, 3, 3, 4}, {{"P1", "P2"}, {"P2", "P3"}, {"P3", "P4"}}},
        // A marker after 0 starts a line.
        {{0, 0, 5, 5}, {{"P1", "P2"}, {"P3", "P4"}}},
        // Running numbers: one line.
        {{7, 8, 9, 10}, {{"P1", "P2"}, {"P2", "P3"}, {"P3", "P4"}}},
        // Negative markers are markers too; 0 after a repeat is a change.
        {{-3, -3, 0, 0, -3}, {{"P1", "P2"}, {"P3", "P4"}}},
        // No marker at all: one line.
        {{0, 0, 0}, {{"P1", "P2"}, {"P2", "P3"}}},
        // Changes on the first and the last point: before the repeat the
        // first joins the second; after it the last stands alone.
        {{5, 1, 1, 1, 9}, {{"P1", "P2"}, {"P2", "P3"}, {"P3", "P4"}}},
        // A line of one point between two lines.
        {{1, 1, 2, 3, 3}, {{"P1", "P2"}, {"P4", "P5"}}},
        // The ends of the marker's range are markers like any other.
        {{2147483647, 2147483647, -2147483647 - 1, -2147483647 - 1}, {{"P1", "P2"}, {"P3", "P4"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.markers));
        Import(Points(c.markers), 2);
        EXPECT_EQ(Joins(), c.joins);
        const auto points = StoredPoints();
        ASSERT_EQ(points.size(), c.markers.size());
        EXPECT_EQ(points.at("P2").y, 1010);
        EXPECT_EQ(points.at("P2").x, -507);
        EXPECT_EQ(points.at("P2").z, 101);
        for (const auto& [name, rec] : points)
            EXPECT_EQ(rec.surface, 2) << name;
        EXPECT_TRUE(LinesCrossReferenced());
        EmptyDatabase();
        uiClearAnswers();
    }
}

TEST_F(BreaklineImport, APointOfZerosOrAnEmptyLineInsideALineAddsNothingAndDoesNotBreakIt) {
    Import("P1,10,20,1,4\n"
           "P2,11,21,2,4\n"
           "ZERO,0,0,0,9\n"
           "\n"
           "P3,12,22,3,4\n"
           "P4,13,23,4,5\n"
           "P5,14,24,5,5\n");
    EXPECT_EQ(Joins(), (std::set<Join>{{"P1", "P2"}, {"P2", "P3"}, {"P4", "P5"}}));
    EXPECT_EQ(StoredPoints().count("ZERO"), 0u);
    EXPECT_EQ(StoredPoints().size(), 5u);
}

TEST_F(BreaklineImport, AFileOfCarriageReturnLineFeedsReadsAsItsLinesDo) {
    // Blank lines and points of zeros at both ends, the marker last on its line.
    Import("Z0,0,0,0,1\r\n\r\nP1,10,20,1,4\r\nP2,11,21,2,4\r\n\r\nP3,12,22,3,5\r\n"
           "P4,13,23,4,5\r\nZ1,0,0,0,6\r\n\r\n");
    EXPECT_EQ(Joins(), (std::set<Join>{{"P1", "P2"}, {"P3", "P4"}}));
    EXPECT_EQ(StoredPoints().size(), 4u);
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
}

TEST_F(BreaklineImport, ACancelledWizardOrSurfaceAddsNothing) {
    uiQueueAnswer(IDOK, WriteFile("lines.bln", Points({1, 1})));
    uiQueueAnswer(IDCANCEL);
    surveyImportBreaklines();
    EXPECT_TRUE(StoredPoints().empty());

    uiClearAnswers();
    uiQueueAnswer(IDOK, WriteFile("lines.bln", Points({1, 1})));
    std::string script = "press " + std::to_string(W::kNext);
    for (int column = 0; column < 5; ++column)
        script += "; heading " + std::to_string(P3::kFieldList) + " " + std::to_string(column);
    uiQueueAnswer(IDOK, script);
    for (int column = 0; column < 5; ++column)
        uiQueueAnswer(IDOK, std::to_string(P3::kFirstFieldCommand + 1 + column));
    uiQueueAnswer(IDCANCEL);  // "Destination Surface"
    surveyImportBreaklines();
    EXPECT_TRUE(StoredPoints().empty());
    std::vector<std::string> captions;
    for (const ModalRecord& record : uiModalRecords())
        if (!record.caption.empty())
            captions.push_back(record.caption);
    EXPECT_EQ(captions, (std::vector<std::string>{"Breakline file to import", "Import Breakline File",
                                                  "Destination Surface"}));
}

// The breakline layout of a comma file of name, y, x, height and marker.
ASCII_LAYOUT CommaLayout() {
    ASCII_LAYOUT layout;
    for (int item = 0; item < kLayoutItems; ++item)
        layout.items[static_cast<std::size_t>(item)].field = static_cast<std::int16_t>(item < 5 ? item + 1 : 0);
    return layout;
}

TEST_F(BreaklineImport, EscapeAnsweredYesKeepsThePointsAndLinesAddedSoFar) {
    std::vector<int> markers(40, 1);
    const std::string path = WriteFile("lines.bln", Points(markers));
    importCommandSettings().destinationSurface = 1;
    const EscapePressWindow escape(Cad(), [] { return StoredPoints().size() >= 3; });
    uiQueueAnswer(IDYES);
    EXPECT_TRUE(AddBreaklineFile(CommaLayout(), path.c_str(), 40));
    const auto points = StoredPoints();
    ASSERT_GE(points.size(), 3u);
    ASSERT_LT(points.size(), 40u);
    // One chain through the points read, in their order.
    std::set<Join> chain;
    for (std::size_t i = 1; i < points.size(); ++i)
        chain.insert(std::minmax("P" + std::to_string(i), "P" + std::to_string(i + 1)));
    EXPECT_EQ(Joins(), chain);
    EXPECT_TRUE(LinesCrossReferenced());
    EXPECT_EQ(uiModalRecords().back().text, "Are you sure you want to cancel this import");
}

TEST_F(BreaklineImport, APointTheDatabaseRefusesStopsTheReadingWithItsMessage) {
    OpenProjectedDatabase();
    importCommandSettings().destinationSurface = 1;
    // Past the far pole: the projected database refuses it.
    const std::string path = WriteFile("lines.bln",
                                       "J1,0,19950000,0,1\nJ2,100,19950000,0,1\nFAR,0,20100000,0,1\n"
                                       "AFTER,200,19950000,0,1\n");
    EXPECT_TRUE(AddBreaklineFile(CommaLayout(), path.c_str(), 4));
    EXPECT_EQ(Messages().back(), "Error adding point to database");
    EXPECT_EQ(StoredPoints().size(), 2u);
    EXPECT_EQ(Joins(), (std::set<Join>{{"J1", "J2"}}));
    EXPECT_FALSE(AddBreaklineFile(CommaLayout(), (m_folder / "absent.bln").string().c_str(), 0));
}

TEST(BreaklineMarkerRule, ItStartsALineAfterAMarkerZeroAndOnEveryChangeOnceAMarkerRepeated) {
    // Each marker sequence and the points starting a line, worked out by hand.
    struct Case {
        std::vector<int> markers;
        std::vector<bool> starts;
    } const cases[] = {
        {{1, 1, 1, 2, 2}, {true, false, false, true, false}},
        {{1, 2, 3, 3, 4}, {true, false, false, false, true}},
        {{0, 0, 5, 5}, {false, false, true, false}},
        // A first marker 0 follows the marker 0 of the start: a repeat.
        {{0, 3, 0, 3}, {false, true, true, true}},
        {{2, 0, 2, 2, 0}, {true, false, true, false, true}},
    };
    for (const Case& c : cases) {
        BreaklineMarkers markers;
        std::vector<bool> starts;
        for (const int marker : c.markers)
            starts.push_back(markers.StartsLine(marker));
        EXPECT_EQ(starts, c.starts) << testing::PrintToString(c.markers);
    }
}

class StringsImport : public AsciiImportTest {
protected:
    // A strings file of another project holding the string name, written
    // through the block engine.
    std::string OtherProjectsFile(const std::filesystem::path& path, const char* name) const {
        std::filesystem::create_directories(path.parent_path());
        {
            STR_FILEHEADER fileHeader{};
            fileHeader.version = 64;
            unsigned char image[kStrFileHeaderSize];
            dbfEncodeFileHeader(fileHeader, image);
            std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(image), sizeof image);
        }
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.string().c_str(), fileHeader);
        EXPECT_NE(file, nullptr);
        STR_HEADER header;
        dbfInitHeader(header);
        std::strncpy(header.name, name, sizeof header.name - 1);
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.string().c_str());
        UI_LIST list;
        for (int i = 0; i < 3; ++i) {
            auto* vertex = new CVertexEle;
            vertex->m_chainage = i;
            vertex->m_vertexRef = i;
            vertex->m_x = 100 + i;
            vertex->m_y = -50 - 2 * i;
            vertex->m_z = 10 + i;
            list.Add(vertex);
        }
        EXPECT_EQ(dbfAddStringData(position, &list, 1, file), 1);
        viewRoadClose(file);
        return path.string();
    }
    static std::string ProjectFile(const char* name) {
        std::string safe = std::string(name) + '\0';
        char path[4096] = "";
        dbfTerrainStringsFileName(safe.data(), path);
        return path;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    static std::string Listed(int slot) {
        char text[64];
        coreGetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(), "", text, sizeof text);
        return text;
    }
    static void Import(const std::string& path) {
        uiQueueAnswer(IDOK, path);
        surveyImportStrings();
    }
};

TEST_F(StringsImport, AStringsFileOfAnotherProjectIsCopiedInAndItsStringListed) {
    coreSetJobDefault("TerrainStrings", "StrName1", "Wall");
    // A full stop in a folder's name is none of the file's.
    const std::string source = OtherProjectsFile(m_folder / "copies.v2" / "Site.Kerb.str", "Kerb");
    const std::string target = ProjectFile("Kerb");
    ASSERT_FALSE(std::filesystem::exists(target));
    Import(source);
    EXPECT_TRUE(Messages().empty()) << testing::PrintToString(Messages());
    ASSERT_TRUE(std::filesystem::exists(target));
    EXPECT_EQ(Bytes(target), Bytes(source));
    EXPECT_EQ(Listed(1), "Wall");
    EXPECT_EQ(Listed(2), "Kerb");
    char plot[16];
    coreGetJobDefault("StrLines_Kerb", "Plot", "", plot, sizeof plot);
    EXPECT_STREQ(plot, "1");
    // The copy is a strings file the engine reads the string from.
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(target.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    STR_HEADER header{};
    EXPECT_NE(dbfGetStringHeader("Kerb", &header, file), 0u);
    std::vector<VertexValues> vertices;
    EXPECT_EQ(dbfGetStringVertices(dbfGetStringHeader("Kerb", &header, file), vertices, file), 1);
    EXPECT_EQ(vertices.size(), 3u);
    viewRoadClose(file);

    // Again: the project has the string now.
    uiClearAnswers();
    Import(source);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Kerb is already defined as a string."});
    EXPECT_EQ(Listed(3), "");
}

TEST_F(StringsImport, AFileOfTheProjectsNameIsUsedAsItIsAndANameUnsafeForAFileListedAsItsFileHasIt) {
    // The project's file of Fence there already, not listed.
    const std::string existing = OtherProjectsFile(ProjectFile("Fence"), "Fence");
    const std::string before = Bytes(existing);
    Import(OtherProjectsFile(m_folder / "Other.Fence.str", "Other fence"));
    EXPECT_EQ(Bytes(existing), before);
    EXPECT_EQ(Listed(1), "Fence");

    // "Kerb-1" makes the file name "Kerb_1", the name listed.
    uiClearAnswers();
    Import(OtherProjectsFile(m_folder / "Other.Kerb-1.str", "Kerb-1"));
    EXPECT_TRUE(std::filesystem::exists(ProjectFile("Kerb_1")));
    EXPECT_EQ(Listed(2), "Kerb_1");
    // "Kerb+1" would make the same: listed already, nothing changes.
    uiClearAnswers();
    Import(OtherProjectsFile(m_folder / "Other.Kerb+1.str", "Kerb+1"));
    EXPECT_EQ(Messages(), std::vector<std::string>{"Kerb_1 is already defined as a string."});
    EXPECT_EQ(Listed(3), "");
}

TEST_F(StringsImport, AFileOfAnotherNameFormOrAProjectListingAllItHoldsChangesNothing) {
    const std::string source = OtherProjectsFile(m_folder / "Kerb.str", "Kerb");
    Import(source);
    EXPECT_EQ(Messages(), std::vector<std::string>{"Improper file Name format. Should have format: Project.StringName.str"});
    // Between the full stops, nothing.
    uiClearAnswers();
    std::filesystem::copy_file(source, m_folder / "Site..str");
    Import((m_folder / "Site..str").string());
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Listed(1), "");

    for (int slot = 1; slot <= 64; ++slot)
        coreSetJobDefault("TerrainStrings", ("StrName" + std::to_string(slot)).c_str(),
                          ("S" + std::to_string(slot)).c_str());
    uiClearAnswers();
    std::filesystem::copy_file(source, m_folder / "Site.Kerb.str");
    Import((m_folder / "Site.Kerb.str").string());
    EXPECT_EQ(Messages(), std::vector<std::string>{
                              "The project lists 64 string families, as many as it holds: Kerb cannot be made."});
    EXPECT_FALSE(std::filesystem::exists(ProjectFile("Kerb")));
    // Cancelled: nothing asked after the file.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    surveyImportStrings();
    EXPECT_EQ(uiModalRecords().size(), 1u);
}

}  // namespace
