// Delimited files made here with asymmetric values (signs, blanks inside
// numbers, empty and missing fields, tabs, long lines) read by the point
// reader and by GDAL's CSV driver: each line gives the same name, values,
// surface and line references from the fields OGR found (OGR telling the
// separator from the first line). The layout has no quoting, so no field
// holds a quote.

#include <gtest/gtest.h>

#include <gdal.h>
#include <ogr_api.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "database/points/survey_coord.h"
#include "survey/exchange/ascii_layout.h"
#include "survey/exchange/import_state.h"
#include "survey/exchange/layout_line_readers.h"

namespace {

std::string Pick(std::mt19937& random, const std::vector<std::string>& choices) {
    return choices[std::uniform_int_distribution<std::size_t>(0, choices.size() - 1)(random)];
}

// A name of letters, digits, blanks, tabs, dots and dashes, and commas where
// they are not the delimiter; never "bz", whose surface flags move.
std::string Name(std::mt19937& random, char delimiter) {
    std::string chars = "ABCDEFGHKLMNPQRSTUVWXY abcdefghkmnpqrstuvwxy 0123456789.-";
    chars += delimiter != '\t' ? "\t" : "";
    chars += delimiter != ',' ? "," : "";
    const int length = std::uniform_int_distribution<int>(0, 24)(random);
    std::string name;
    for (int i = 0; i < length; ++i)
        name += chars[std::uniform_int_distribution<std::size_t>(0, chars.size() - 1)(random)];
    return name;
}

std::string Number(std::mt19937& random) {
    std::uniform_real_distribution<double> value(-2e6, 2e6);
    char text[64];
    std::snprintf(text, sizeof text, "%.4f", value(random));
    return Pick(random, {text, text, " " + std::string(text) + " ", "", "-0.0005", "1 234.5", "-1 000 000.25",
                         "+7", "3e2", "  -12  ", "12abc", ".5", "-.75", std::string(300, ' ') + "42"});
}

std::string Reference(std::mt19937& random) {
    return Pick(random, {"", "0", "1", "-12", "  7", "250000", "-3", "x"});
}

std::string Line(std::mt19937& random, char delimiter, int fields) {
    std::string line = Name(random, delimiter);
    for (int i = 2; i <= fields; ++i) {
        line += delimiter;
        line += i <= 4 ? Number(random) : Reference(random);
    }
    return line;
}

// The point database's name copy, worked apart: blanks before the name
// skipped, 16 characters, blanks after it trimmed, commas blanks.
std::string ExpectedName(std::string text) {
    text.erase(0,
               text.find_first_not_of(' ') == std::string::npos ? text.size() : text.find_first_not_of(' '));
    text = text.substr(0, 16);
    while (text.size() > 1 && text.back() == ' ')
        text.pop_back();
    for (char& c : text)
        c = c == ',' ? ' ' : c;
    return text;
}

double ExpectedNumber(std::string text) {
    std::erase(text, ' ');
    const double value = std::strtod(text.c_str(), nullptr);
    return std::isfinite(value) ? value : 0;
}

long ExpectedInteger(const std::string& text) {
    return std::strtol(text.c_str(), nullptr, 10);
}

struct OgrCsv {
    const char* separator;
    char delimiter;
};

class LayoutReaderAgainstOgr : public testing::TestWithParam<OgrCsv> {
protected:
    void SetUp() override {
        GDALAllRegister();
        m_path =
            std::filesystem::temp_directory_path() / ("layout_reader_" + std::to_string(::getpid()) + ".csv");
    }
    void TearDown() override { std::filesystem::remove(m_path); }
    std::filesystem::path m_path;
};

TEST_P(LayoutReaderAgainstOgr, EveryLineGivesWhatOgrFindsInItsFields) {
    const OgrCsv csv = GetParam();
    std::mt19937 random(20240518u + static_cast<unsigned>(csv.delimiter));
    std::vector<std::string> lines;
    // OGR takes its columns and its separator from the first line: it holds
    // all 13 fields and no other character OGR might separate by.
    std::string first = "FIRST";
    for (int i = 2; i <= kLayoutItems; ++i)
        first += csv.delimiter + std::to_string(i % 3 == 0 ? -i : i);
    lines.push_back(first);
    for (int i = 0; i < 400; ++i)
        lines.push_back(
            Line(random, csv.delimiter, std::uniform_int_distribution<int>(1, kLayoutItems)(random)));
    // A non-empty name keeps OGR from passing a line over as empty.
    for (std::string& line : lines)
        line = "N" + line;
    {
        std::ofstream out(m_path, std::ios::binary);
        for (const std::string& line : lines)
            out << line << "\n";
    }
    const char* options[] = {"HEADERS=NO", "AUTODETECT_TYPE=NO", "EMPTY_STRING_AS_NULL=NO", nullptr};
    const char* drivers[] = {"CSV", nullptr};
    GDALDatasetH dataset = GDALOpenEx(m_path.c_str(), GDAL_OF_VECTOR, drivers, options, nullptr);
    ASSERT_NE(dataset, nullptr);
    OGRLayerH layer = GDALDatasetGetLayer(dataset, 0);
    ASSERT_NE(layer, nullptr);

    surveyResetImportState();
    surveyImportState().options.delimited = true;
    surveyImportState().options.delimiter = static_cast<unsigned char>(csv.delimiter);
    const ASCII_LAYOUT layout = surveyExchangeLayout();
    std::size_t n = 0;
    for (OGRFeatureH feature; (feature = OGR_L_GetNextFeature(layer)) != nullptr; ++n) {
        ASSERT_LT(n, lines.size());
        SCOPED_TRACE(lines[n].substr(0, 80));
        // The separator OGR told from the first line splits it into 13 fields.
        ASSERT_EQ(OGR_F_GetFieldCount(feature), kLayoutItems);
        std::vector<std::string> fields(kLayoutItems);
        for (int k = 0; k < kLayoutItems; ++k)
            if (OGR_F_IsFieldSetAndNotNull(feature, k))
                fields[static_cast<std::size_t>(k)] = OGR_F_GetFieldAsString(feature, k);
        OGR_F_Destroy(feature);
        SURVCOORD rec{};
        surveyReadLayoutPoint(layout, lines[n], rec);
        EXPECT_EQ(std::string(rec.name), ExpectedName(fields[0]));
        EXPECT_EQ(rec.y, ExpectedNumber(fields[1]));
        EXPECT_EQ(rec.x, ExpectedNumber(fields[2]));
        EXPECT_EQ(rec.z, ExpectedNumber(fields[3]));
        EXPECT_EQ(rec.surface, static_cast<std::uint16_t>(ExpectedInteger(fields[4])));
        for (int i = 0; i < kLayoutLines; ++i) {
            const long reference = ExpectedInteger(fields[static_cast<std::size_t>(5 + i)]);
            EXPECT_EQ(rec.lines[i], static_cast<std::uint32_t>(std::labs(reference))) << "line " << i + 1;
            EXPECT_EQ((rec.features >> i) & 1, reference < 0 ? 1 : 0) << "line " << i + 1;
        }
    }
    EXPECT_EQ(n, lines.size());
    GDALClose(dataset);
}

INSTANTIATE_TEST_SUITE_P(Delimiters, LayoutReaderAgainstOgr,
                         testing::Values(OgrCsv{"COMMA", ','}, OgrCsv{"TAB", '\t'}, OgrCsv{"SEMICOLON", ';'},
                                         OgrCsv{"SPACE", ' '}),
                         [](const testing::TestParamInfo<OgrCsv>& info) {
                             return std::string(info.param.separator);
                         });

}  // namespace
