// Map publishing's text work: template lines filled with the publishing
// values, and the symbol definitions of the symbol set.

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "map/themes/map_publish.h"
#include "platform/ui/modal_answers.h"
#include "test_folder.h"

namespace {

MapPublishValues Values() {
    MapPublishValues v;
    v[kPublishName] = "Parcels";
    v[kPublishExtents] = "10.000 20.000 30.500 40.250";
    v[kPublishOutputFolder] = "/srv/maps/out";
    v[kPublishDataFolder] = "/srv/maps/data";
    v[kPublishTemplateFile] = "parcels.html";
    v[kPublishImageType] = "PNG";
    v[kPublishImageSize] = "600 400";
    v[kPublishRefImageSize] = "150 100";
    v[kPublishMinScale] = "1000";
    v[kPublishMaxScale] = "50000";
    return v;
}

std::string Filled(std::string line, const MapPublishValues& values = Values()) {
    mapPublishFillTemplate(line, values);
    return line;
}

TEST(MapPublishTemplate, EachPlaceholderTakesItsValue) {
    const struct {
        const char* line;
        const char* filled;
    } cases[] = {
        {"NAME [NAME]", "NAME Parcels"},
        {"SIZE [IMAGESIZE] REFSIZE [REFIMAGESIZE]", "SIZE 600 400 REFSIZE 150 100"},
        {"[REFIMAGESIZE][IMAGESIZE]", "150 100600 400"},
        {"EXTENT [EXTENTS]", "EXTENT 10.000 20.000 30.500 40.250"},
        {"IMAGETYPE [IMAGETYPE]", "IMAGETYPE PNG"},
        {"MINSCALE [MINSCALE] MAXSCALE [MAXSCALE]", "MINSCALE 1000 MAXSCALE 50000"},
        {"[NAME]/[NAME]/[NAME]", "Parcels/Parcels/Parcels"},
        // Neither the folders nor the template file have a placeholder.
        {"[OUTPUTFOLDER] [TEMPLATE]", "[OUTPUTFOLDER] [TEMPLATE]"},
        {"[name] [NAME", "[name] [NAME"},
        {"[[NAME]]", "[Parcels]"},
        {"[", "["},
        {"]", "]"},
        {"", ""},
        {"ab", "ab"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Filled(c.line), c.filled) << c.line;
}

TEST(MapPublishTemplate, ValuesAreFilledInTheTablesOrder) {
    MapPublishValues v = Values();
    // A value holding a later placeholder has it filled; one holding its own
    // or an earlier one keeps it, and the filling ends.
    v[kPublishName] = "[IMAGETYPE]-[NAME]-[EXTENTS]";
    v[kPublishMaxScale] = "[MINSCALE]";
    EXPECT_EQ(Filled("[NAME] [MAXSCALE]", v), "PNG-[NAME]-10.000 20.000 30.500 40.250 [MINSCALE]");
    // An empty value joins what stood around it into a placeholder filled later.
    v[kPublishName] = "";
    EXPECT_EQ(Filled("[IMAGE[NAME]TYPE]", v), "PNG");
    EXPECT_EQ(Filled("[IMAGE[MINSCALE]TYPE]", v), "[IMAGE1000TYPE]");
}

TEST(MapPublishTemplate, ALongLineGrowsAndNothingIsCut) {
    MapPublishValues v = Values();
    v[kPublishExtents] = "1234567.125 7654321.500 1234999.875 7654999.250";
    std::string line, expected;
    for (int i = 0; i < 3000; ++i) {
        line += "EXTENT [EXTENTS] " + std::to_string(i) + " ";
        expected += "EXTENT " + v[kPublishExtents] + " " + std::to_string(i) + " ";
    }
    line += "[NAME]";
    expected += "Parcels";
    EXPECT_EQ(Filled(line, v), expected);
}

std::string Written(const std::string& font, int character, int* result = nullptr) {
    TestFolder folder;
    const std::string path = folder.File("symbols.sym");
    FILE* file = std::fopen(path.c_str(), "w");
    EXPECT_NE(file, nullptr);
    const int r = mapPublishWriteSymbol(file, font, character);
    std::fclose(file);
    if (result)
        *result = r;
    return folder.Read("symbols.sym");
}

TEST(MapPublishSymbol, TheSymbolIsWrittenWithItsOwnFont) {
    int result = -2;
    EXPECT_EQ(Written("WingDings", 108, &result),
              "SYMBOL\n"
              "    NAME \"WingDings_108\"\n"
              "    TYPE truetype\n"
              "    FONT \"WingDings\"\n"
              "    FILLED true\n"
              "    ANTIALIAS true\n"
              "    CHARACTER \"&#61548;\"\n"
              "END\n"
              "\n");
    EXPECT_EQ(result, 0);
    // Another font keeps its name in the symbol's name and takes its font
    // set key, one word, as its font; its first and last characters reach
    // both ends of the private-use range.
    const std::string marker = Written("Marker Symbols", 32);
    EXPECT_NE(marker.find("    NAME \"Marker Symbols_32\"\n"), std::string::npos) << marker;
    EXPECT_NE(marker.find("    FONT \"Marker_Symbols\"\n"), std::string::npos) << marker;
    EXPECT_NE(marker.find("    CHARACTER \"&#61472;\"\n"), std::string::npos) << marker;
    EXPECT_NE(Written("Marker Symbols", 255).find("    CHARACTER \"&#61695;\"\n"), std::string::npos);
}

TEST(MapPublishSymbol, AFontKeyIsOneWord) {
    const struct {
        const char* font;
        const char* key;
    } cases[] = {{"WingDings", "WingDings"}, {"Wingdings 2", "Wingdings_2"}, {" a\tb ", "_a_b_"}, {"", ""}};
    for (const auto& c : cases)
        EXPECT_EQ(mapPublishFontKey(c.font), c.key) << c.font;
}

TEST(MapPublishSymbol, AFailedWriteIsToldAndReturned) {
    // The device takes buffered bytes and refuses them when they go out, as a
    // full disk does.
    FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    uiClearAnswers();
    EXPECT_EQ(mapPublishWriteSymbol(full, "WingDings", 108), -1);
    std::fclose(full);
    ASSERT_EQ(uiModalRecords().size(), 1u) << "told once, the writing stopped";
    EXPECT_EQ(uiModalRecords()[0].text, "Error writing to file");
    uiClearAnswers();
}

}  // namespace
