/*
 * Checks both directions of the CSV code: csvFormatRecord and csvWriteRecord turn fields into
 * lines, and CsvRecordReader splits a text or an open file back into fields. ReadAll and Parse
 * gather the records so that a whole input is compared at once. A record without fields is an
 * empty line while a single empty field is a pair of quotes, which lets the round trip tell the
 * two apart.
 */
#include "core/csv_records.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "test_folder.h"

namespace {

using Records = std::vector<std::vector<std::string>>;

Records ReadAll(CsvRecordReader& reader) {
    Records records;
    std::vector<std::string> fields;
    while (reader.Next(fields))
        records.push_back(fields);
    return records;
}

Records Parse(std::string_view text) {
    CsvRecordReader reader(text);
    return ReadAll(reader);
}

// A comma, a quote, a CR or an LF forces quotes, and inner quotes are doubled; spaces at the ends
// do not.
TEST(CsvRecords, FieldsAreQuotedOnlyWhenTheyMustBe) {
    const struct {
        std::vector<std::string> fields;
        std::string line;
    } cases[] = {
        {{"a", "12.5", "Yes"}, "a,12.5,Yes"},
        {{"Smith, J."}, "\"Smith, J.\""},
        {{"6\" pipe"}, "\"6\"\" pipe\""},
        {{"two\r\nlines", "x"}, "\"two\r\nlines\",x"},
        {{"cr\ronly"}, "\"cr\ronly\""},
        {{"", "", "c"}, ",,c"},
        {{" spaced "}, " spaced "},
        {{}, ""},
        {{""}, "\"\""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(csvFormatRecord(c.fields), c.line) << c.line;
}

TEST(CsvRecords, WhatIsWrittenReadsBackExactly) {
    const Records written = {
        {"Pipe, main", "6\" dia", "line one\r\nline two", "a\nb", ""},
        {},
        {""},
        {"", "", ""},
        {"\"\"", ",", "\"", std::string(5000, 'x')},
        {"end"},
    };
    TestFolder folder;
    const std::string path = folder.Path("t.csv");
    // Binary mode on both sides keeps the different line breaks inside the fields as they are on
    // platforms that translate them.
    std::FILE* out = std::fopen(path.c_str(), "wb");
    ASSERT_NE(out, nullptr);
    for (const auto& record : written)
        ASSERT_TRUE(csvWriteRecord(out, record));
    std::fclose(out);

    std::FILE* in = std::fopen(path.c_str(), "rb");
    ASSERT_NE(in, nullptr);
    CsvRecordReader reader(in);
    const Records read = ReadAll(reader);
    EXPECT_FALSE(reader.Failed());
    std::fclose(in);
    EXPECT_EQ(read, written);
    EXPECT_EQ(folder.Read("t.csv").substr(0, 30), "\"Pipe, main\",\"6\"\" dia\",\"line o");
}

// LF, CRLF and a lone CR each end a record, and a break at the end of the text starts no further
// one. A comma at the end does start another, empty field. A quote that is never closed takes in
// everything to the end, commas and line breaks included.
TEST(CsvRecords, FilesFromElsewhereAreReadLeniently) {
    const struct {
        const char* text;
        Records records;
    } cases[] = {
        {"", {}},
        {"a,b\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\n\r\nc\r\n", {{"a", "b"}, {}, {"c"}}},
        {"a\rb\r", {{"a"}, {"b"}}},
        {"a,\n,\n", {{"a", ""}, {"", ""}}},
        {"a,", {{"a", ""}}},
        {"ab\"c,d", {{"ab\"c", "d"}}},
        {"\"quoted\"tail,x", {{"quotedtail", "x"}}},
        {"\"never closed,\nstill\n", {{"never closed,\nstill\n"}}},
        {"\"\"", {{""}}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Parse(c.text), c.records) << c.text;
    // The explicit length of 5 carries the zero byte into the view, where a plain literal would
    // stop at it; it is read as a space.
    EXPECT_EQ(Parse(std::string_view("n\0l,z", 5)), (Records{{"n l", "z"}}));
}

TEST(CsvRecords, ReadingLongInputCrossesTheStreamBuffer) {
    // Records that straddle the reader's buffer boundary come out whole.
    TestFolder folder;
    std::string text;
    Records expected;
    for (int i = 0; i < 20000; ++i) {
        expected.push_back({std::to_string(i), "x,\"" + std::to_string(i * 7)});
        // For i = 3 the line is 3,"x,""21" and reads back as the fields 3 and x,"21.
        text += std::to_string(i) + ",\"x,\"\"" + std::to_string(i * 7) + "\"\r\n";
    }
    folder.Write("long.csv", text);
    std::FILE* in = std::fopen(folder.Path("long.csv").c_str(), "rb");
    CsvRecordReader reader(in);
    EXPECT_EQ(ReadAll(reader), expected);
    std::fclose(in);
}

}  // namespace
