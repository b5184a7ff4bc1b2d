// What the layer writes, read back by two other readers: python3-dbfread and
// GDAL's ogrinfo. Records the readers see are the ones not deleted; dbfread
// also lists the deleted ones.
#include <cstdio>
#include <iterator>
#include <map>

#include "xbase_fixture.h"

namespace {

// The field order matters: dbfread's values come in it, so the expected lines joined with "|"
// follow it too.
const FIELD4INFO kReadFields[] = {{"NAME", 'C', 10, 0}, {"COUNT", 'N', 6, 0}, {"LEVEL", 'N', 10, 3},
                                  {"RATE", 'F', 9, 2},  {"OK", 'L', 1, 0},    {nullptr, 0, 0, 0}};
// A production index lies beside the table; the readers open the table alone.
const TAG4INFO kReadTags[] = {
    {"NAME", "NAME"}, {"LEVEL", "LEVEL", "OK", 0, r4descending}, {nullptr, nullptr}};

// The text must not be longer than the width: the subtraction is unsigned and would wrap to a huge
// count. "Ann" to width 10 gains seven blanks.
std::string PaddedTo(const std::string& text, std::size_t width) {
    return text + std::string(width - text.size(), ' ');
}

// Only text ended by a newline counts as a line, so "a\nb" gives just "a", and empty text gives no
// lines.
std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    return lines;
}

// Every record as dbfread reads it, a line each: "R" or "D" (deleted), then
// the values, None as "~".
std::vector<std::string> DbfreadRecords(const std::string& path) {
    // The script is passed to the shell inside double quotes, so its own strings use single
    // quotes. Floats go through repr, which keeps 100000.0 apart from the integer 100000.
    const std::string script =
        "import sys, dbfread\n"
        "t = dbfread.DBF(sys.argv[1])\n"
        "show = lambda v: '~' if v is None else repr(v) if isinstance(v, float) else str(v)\n"
        "for kind, records in (('R', t.records), ('D', t.deleted)):\n"
        "    for r in records:\n"
        "        print('|'.join([kind] + [show(v) for v in r.values()]))\n";
    // Error output is joined to the result, so a reader that fails shows its message in the failed
    // comparison.
    return Lines(CommandOutput("/usr/bin/python3 -c \"" + script + "\" '" + path + "' 2>&1"));
}

// Every feature as ogrinfo lists it: field name to value text (numbers with
// the field's decimals, blanks as "(null)").
std::vector<std::map<std::string, std::string>> OgrFeatures(const std::string& path) {
    std::vector<std::map<std::string, std::string>> features;
    for (const std::string& line : Lines(CommandOutput("ogrinfo -al -q '" + path + "' 2>&1"))) {
        // This heading starts a new record; the value lines after it go into the map added last.
        if (line.rfind("OGRFeature", 0) == 0) {
            features.emplace_back();
            continue;
        }
        // In a line such as "  LEVEL (Real) = -12.345" the first " (" is at 7, so the name is the
        // 5 characters from 2, and the value starts 4 past ") = ". Lines before the first heading
        // or without this shape are skipped.
        const std::size_t open = line.find(" ("), equals = line.find(") = ");
        if (features.empty() || line.rfind("  ", 0) != 0 || open == std::string::npos ||
            equals == std::string::npos)
            continue;
        features.back()[line.substr(2, open - 2)] = line.substr(equals + 4);
    }
    return features;
}

// A row of the table; null pointers leave the field blank.
struct Row {
    const char* name;
    // Pointers keep a real zero apart from a blank: the last row's count is 0, Bob's is null.
    const int* count;
    const double* level;
    const double* rate;
    const char* ok;
};
// Values are taken up only by rows that have one, so index and row number part ways: kCounts[1]
// belongs to the third row, as Bob has no count.
const int kCounts[] = {-42, 7, 99999, 0};
const double kLevels[] = {-12.345, 0.5, -99999.999, 100000.0};
const double kRates[] = {2.5, -0.25, 1234.5, -1234.56};
const Row kRows[] = {
    {"Ann", &kCounts[0], &kLevels[0], &kRates[0], "T"},
    {"Bob", nullptr, &kLevels[1], &kRates[1], "F"},
    {nullptr, &kCounts[1], nullptr, nullptr, nullptr},
    {"Cy Dee", &kCounts[2], &kLevels[2], &kRates[2], "T"},
    {"Last", &kCounts[3], &kLevels[3], &kRates[3], "F"},
};

// Bob is absent because WriteValues marks that record deleted. The same list therefore holds
// before packing, for live records, and after it.
const std::vector<std::string> kReadByDbfread = {
    "R|Ann|-42|-12.345|2.5|True",
    "R||7|~|~|~",
    "R|Cy Dee|99999|-99999.999|1234.5|True",
    "R|Last|0|100000.0|-1234.56|False",
};
// A blank NAME is "(null)" here but empty text in dbfread's list.
const std::vector<std::map<std::string, std::string>> kReadByOgr = {
    {{"NAME", "Ann"}, {"COUNT", "-42"}, {"LEVEL", "-12.345"}, {"RATE", "2.50"}, {"OK", "T"}},
    {{"NAME", "(null)"}, {"COUNT", "7"}, {"LEVEL", "(null)"}, {"RATE", "(null)"}, {"OK", "(null)"}},
    {{"NAME", "Cy Dee"}, {"COUNT", "99999"}, {"LEVEL", "-99999.999"}, {"RATE", "1234.50"}, {"OK", "T"}},
    {{"NAME", "Last"}, {"COUNT", "0"}, {"LEVEL", "100000.000"}, {"RATE", "-1234.56"}, {"OK", "F"}},
};

}  // namespace

// Gives its tests one table, values.dbf, holding five records with the second marked deleted.
// WriteValues leaves it closed, so each test opens it afresh.
class OtherReaders : public XbaseTest {
protected:
    // The rows written by the layer; then another program deletes the second
    // record and the layer changes it, keeping the mark.
    void WriteValues() {
        DATA4St* data = d4create(&code, File("values.dbf").c_str(), kReadFields, kReadTags);
        ASSERT_NE(data, nullptr) << code.errorMessage;
        // Each record is appended blank before its fields are set, so a field skipped for a null
        // pointer stays blank in the file.
        for (const Row& row : kRows) {
            ASSERT_EQ(d4appendBlank(data), r4success);
            if (row.name)
                f4assign(d4field(data, "NAME"), row.name);
            if (row.count)
                f4assignInt(d4field(data, "COUNT"), *row.count);
            if (row.level)
                f4assignDouble(d4field(data, "LEVEL"), *row.level);
            if (row.rate)
                f4assignDouble(d4field(data, "RATE"), *row.rate);
            if (row.ok)
                f4assign(d4field(data, "OK"), row.ok);
        }
        ASSERT_EQ(d4close(data), r4success);
        DBFHandle dbf = DBFOpen(File("values.dbf").c_str(), "rb+");
        ASSERT_NE(dbf, nullptr);
        // This call counts records from 0, d4go from 1: both 1 here and 2 below mean Bob's record.
        DBFMarkRecordDeleted(dbf, 1, 1);
        DBFClose(dbf);
        data = d4open(&code, File("values.dbf").c_str());
        ASSERT_NE(data, nullptr);
        ASSERT_EQ(d4go(data, 2), r4success);
        ASSERT_TRUE(d4deleted(data));
        // Writing the record again must leave its deletion mark alone; dbfread's "D" line for
        // Bobby checks that.
        f4assign(d4field(data, "NAME"), "Bobby");
        ASSERT_EQ(d4close(data), r4success);
    }
};

TEST_F(OtherReaders, ReadEveryValueTheLayerWritesAsItWasWritten) {
    // A failed ASSERT inside WriteValues returns only from that method, so the test has to stop
    // itself here.
    ASSERT_NO_FATAL_FAILURE(WriteValues());
    std::vector<std::string> withDeleted = kReadByDbfread;
    // The script lists live records first and deleted ones after, so record 2 comes last.
    withDeleted.push_back("D|Bobby|~|0.5|-0.25|False");
    EXPECT_EQ(DbfreadRecords(File("values.dbf")), withDeleted);
    EXPECT_EQ(OgrFeatures(File("values.dbf")), kReadByOgr);

    // And the layer reads back what it wrote.
    DATA4St* data = d4open(&code, File("values.dbf").c_str());
    ASSERT_NE(data, nullptr);
    for (std::size_t i = 0; i < std::size(kRows); ++i) {
        const Row& row = kRows[i];
        // Going by number reaches the deleted record 2 as well, so all five rows are compared.
        ASSERT_EQ(d4go(data, static_cast<long>(i) + 1), r4success);
        // f4str gives the field at its full width, hence the padding to 10. Record 2 was renamed
        // after the rows were written.
        EXPECT_EQ(std::string(f4str(d4field(data, "NAME"))), PaddedTo(i == 1     ? "Bobby"
                                                                      : row.name ? row.name
                                                                                 : "",
                                                                      10));
        // A blank number reads as 0 through the layer, so here null and zero look alike; the other
        // readers' lists tell them apart.
        EXPECT_EQ(f4int(d4field(data, "COUNT")), row.count ? *row.count : 0) << i;
        EXPECT_DOUBLE_EQ(f4double(d4field(data, "LEVEL")), row.level ? *row.level : 0.0) << i;
        EXPECT_DOUBLE_EQ(f4double(d4field(data, "RATE")), row.rate ? *row.rate : 0.0) << i;
        EXPECT_EQ(f4char(d4field(data, "OK")), row.ok ? row.ok[0] : ' ') << i;
    }
}

TEST_F(OtherReaders, ReadAPackedAndAZappedTableAsTheLayerLeftIt) {
    ASSERT_NO_FATAL_FAILURE(WriteValues());
    DATA4St* data = d4open(&code, File("values.dbf").c_str());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4pack(data), r4success);
    ASSERT_EQ(d4close(data), r4success);
    // With no "D" line expected, this shows the deleted record is gone from the file, not just
    // hidden.
    EXPECT_EQ(DbfreadRecords(File("values.dbf")), kReadByDbfread);
    EXPECT_EQ(OgrFeatures(File("values.dbf")), kReadByOgr);

    data = d4open(&code, File("values.dbf").c_str());
    ASSERT_NE(data, nullptr);
    // First and last record are both 1, so one record goes, Ann's, and the expected lists start
    // from their second entry.
    ASSERT_EQ(d4zap(data, 1, 1), r4success);
    ASSERT_EQ(d4close(data), r4success);
    EXPECT_EQ(DbfreadRecords(File("values.dbf")),
              std::vector<std::string>(kReadByDbfread.begin() + 1, kReadByDbfread.end()));
    const std::vector<std::map<std::string, std::string>> zapped(kReadByOgr.begin() + 1, kReadByOgr.end());
    EXPECT_EQ(OgrFeatures(File("values.dbf")), zapped);
}

// Numbers rounded to the field's decimals, or asterisks when they do not fit
// (never their first digits, which another reader would take for the value).
TEST_F(OtherReaders, NumbersThatDoNotFitTheirWidthReadAsNoValue) {
    const FIELD4INFO fields[] = {{"WHOLE", 'N', 5, 0}, {"PART", 'N', 6, 2}, {nullptr, 0, 0, 0}};
    // Fit is judged after rounding. 999.994 becomes 999.99 and fills the width of 6, while 999.996
    // becomes 1000.00, which needs 7. Likewise 99999.6 rounds to 100000, too wide for 5, though
    // its whole part alone would fit. A minus sign takes a place too: -9999.4 just fits as -9999.
    const struct {
        double whole;
        double part;
        const char* dbfread;
    } rows[] = {
        {123456, 999.994, "R|~|999.99"},  {-12345, 999.996, "R|~|~"},      {99999.6, -99.994, "R|~|-99.99"},
        {2.6, -99.996, "R|3|~"},          {-2.6, 0.004, "R|-3|0.0"},      {-9999.4, 1e300, "R|-9999|~"},
    };
    DATA4St* data = d4create(&code, File("fit.dbf").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    std::vector<std::string> expected;
    for (const auto& row : rows) {
        ASSERT_EQ(d4appendBlank(data), r4success);
        f4assignDouble(d4field(data, "WHOLE"), row.whole);
        f4assignDouble(d4field(data, "PART"), row.part);
        expected.push_back(row.dbfread);
    }
    ASSERT_EQ(d4close(data), r4success);
    EXPECT_EQ(DbfreadRecords(File("fit.dbf")), expected);
    const auto features = OgrFeatures(File("fit.dbf"));
    // The size is asserted first because the indexing below would otherwise run past the vector.
    ASSERT_EQ(features.size(), std::size(rows));
    EXPECT_EQ(features[0].at("WHOLE"), "(null)");
    EXPECT_EQ(features[1].at("PART"), "(null)");
    // PART overflows in this same record, so a field that does not fit leaves its neighbour's
    // value intact.
    EXPECT_EQ(features[5].at("WHOLE"), "-9999");
}
