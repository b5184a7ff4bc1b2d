/*
 * Checks how a table turns the raw bytes of a field's buffer into text and into a double, and how
 * a number set on a field becomes such bytes. The helpers build a table of one field, copy a value
 * into its buffer and read position 0 back, so no database is opened. Type and size are set before
 * MakeBuffer, and the value is copied in only after it, because the buffer does not exist earlier.
 */
#include <cstdint>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "platform/odbc/odbc_api.h"

namespace {

// A table of one field of the type code, its buffer holding the value.
std::string AsString(int type, const void* value, std::size_t bytes, int size) {
    CVLTable table;
    // The raw pointer goes to the table's list with Add and is not deleted here.
    auto* field = new CVLField;
    field->m_type = type;
    field->m_size = size;
    field->MakeBuffer();
    std::memcpy(field->m_buffer.get(), value, bytes);
    table.m_fields->Add(field);
    return table.GetFieldAsString(0);
}

template <typename Value>
std::string AsString(int type, Value value) {
    // A fixed-width value passes size 0, so MakeBuffer has to find the room from the type code
    // alone.
    return AsString(type, &value, sizeof value, 0);
}

std::string TextAsString(int type, const std::string& text) {
    // One byte more than the text is copied, so its terminator lands in the buffer: "  a b  " has
    // size 7 and copies 8 bytes.
    return AsString(type, text.c_str(), text.size() + 1, static_cast<int>(text.size()));
}

TEST(FieldValuesTest, NumbersAreWrittenWithTheirTrailingZerosRemoved) {
    // The texts carry at most six decimals, then lose trailing zeros down to one digit after the
    // point: 12.500000 becomes 12.5 and 3.000000 becomes 3.0.
    EXPECT_EQ(AsString(SQL_DOUBLE, 3.0), "3.0");
    EXPECT_EQ(AsString(SQL_DOUBLE, 12.5), "12.5");
    EXPECT_EQ(AsString(SQL_DOUBLE, -12.0), "-12.0");
    EXPECT_EQ(AsString(SQL_DOUBLE, 0.000001), "0.000001");
    // The first digit that is not zero is the seventh decimal, so nothing of the value remains in
    // the text.
    EXPECT_EQ(AsString(SQL_DOUBLE, 0.0000001), "0.0");
    EXPECT_EQ(AsString(SQL_FLOAT, 1234567.125), "1234567.125");
    EXPECT_EQ(AsString(SQL_REAL, 0.25f), "0.25");
    EXPECT_EQ(AsString(SQL_INTEGER, -2147483647), "-2147483647");
    // The literal is an int, so only four of the eight bytes are copied. The text is right because
    // the rest of the new buffer is zero and the low bytes come first.
    EXPECT_EQ(AsString(SQL_BIGINT, 42), "42");
    EXPECT_EQ(AsString(SQL_BIGINT, std::int64_t{-9000000000}), "-9000000000");
    EXPECT_EQ(AsString(SQL_SMALLINT, static_cast<short>(-32768)), "-32768");
    EXPECT_EQ(AsString(SQL_BIT, static_cast<unsigned char>(1)), "1");
    // The byte is read as unsigned; as a signed one it would give -1.
    EXPECT_EQ(AsString(SQL_TINYINT, static_cast<unsigned char>(255)), "255");
}

TEST(FieldValuesTest, DatesAndTimesAreWrittenAsTheLibraryShowsThem) {
    // A time of exactly midnight is left out of the text. One second later the whole time appears,
    // as the next case shows.
    EXPECT_EQ(AsString(SQL_TIMESTAMP, SQL_TIMESTAMP_STRUCT{2024, 6, 30, 0, 0, 0, 0}), "2024/06/30");
    EXPECT_EQ(AsString(SQL_TIMESTAMP, SQL_TIMESTAMP_STRUCT{2024, 6, 30, 0, 0, 1, 0}), "2024/06/30 00:00:01");
    EXPECT_EQ(AsString(SQL_TIMESTAMP, SQL_TIMESTAMP_STRUCT{999, 1, 2, 13, 4, 5, 0}), "0999/01/02 13:04:05");
    EXPECT_EQ(AsString(SQL_DATE, SQL_DATE_STRUCT{2001, 9, 8}), "2001/09/08");
    EXPECT_EQ(AsString(SQL_TIME, SQL_TIME_STRUCT{7, 8, 9}), "07:08:09");
}

TEST(FieldValuesTest, TextLosesItsTrailingBlanksOnly) {
    EXPECT_EQ(TextAsString(SQL_CHAR, "  a b  "), "  a b");
    EXPECT_EQ(TextAsString(SQL_VARCHAR, "  a b  "), "  a b");
    EXPECT_EQ(TextAsString(SQL_NUMERIC, "   "), "");
    // Only spaces count as trailing blanks: the last one goes, then the newline stops the trimming
    // and keeps the space before it.
    EXPECT_EQ(TextAsString(SQL_LONGVARCHAR, "x\ty \n "), "x\ty \n");
}

// A table of one field of the type code, read as a number.
double AsNumber(int type, const void* value, std::size_t bytes) {
    CVLTable table;
    auto* field = new CVLField;
    field->m_type = type;
    // For text the byte count includes the terminator: "-12.75" is six characters and is passed as
    // 7.
    field->m_size = static_cast<int>(bytes);
    field->MakeBuffer();
    std::memcpy(field->m_buffer.get(), value, bytes);
    table.m_fields->Add(field);
    return table.GetFieldAsNumber(0);
}

template <typename Value>
double AsNumber(int type, Value value) {
    return AsNumber(type, &value, sizeof value);
}

TEST(FieldValuesTest, NumbersKeepTheirFullPrecision) {
    // The comparison is exact, so the number has to come from the stored bytes. Through the
    // six-decimal text it would be 151.209346.
    EXPECT_EQ(AsNumber(SQL_DOUBLE, 151.20934567890123), 151.20934567890123);
    EXPECT_EQ(AsNumber(SQL_FLOAT, -0.1), -0.1);
    EXPECT_EQ(AsNumber(SQL_REAL, 0.1f), static_cast<double>(0.1f));
    EXPECT_EQ(AsNumber(SQL_INTEGER, -2147483647), -2147483647.0);
    EXPECT_EQ(AsNumber(SQL_SMALLINT, static_cast<short>(-7)), -7.0);
    EXPECT_EQ(AsNumber(SQL_BIGINT, std::int64_t{4000000000}), 4000000000.0);
    EXPECT_EQ(AsNumber(SQL_BIT, static_cast<unsigned char>(1)), 1.0);
    EXPECT_EQ(AsNumber(SQL_NUMERIC, "-12.75", 7), -12.75);
    // Text that is no number, a timestamp and a position without a field all give 0.0, so a caller
    // cannot tell them from a stored zero.
    EXPECT_EQ(AsNumber(SQL_CHAR, "not a number", 13), 0.0);
    EXPECT_EQ(AsNumber(SQL_TIMESTAMP, SQL_TIMESTAMP_STRUCT{2024, 6, 30, 0, 0, 0, 0}), 0.0);
    EXPECT_EQ(CVLTable().GetFieldAsNumber(0), 0.0);
}

TEST(FieldValuesTest, ABigIntegerSetAsANumberKeepsItsValueBeyond32Bits) {
    CVLTable table;
    auto* field = new CVLField;
    field->m_type = SQL_BIGINT;
    field->MakeBuffer();
    table.m_fields->Add(field);
    // Values out of range stop at the ends of 64 bits. The upper one is 2^63 - 1024, the largest
    // double below 2^63; the lower one is -2^63, which a double holds exactly.
    const struct {
        double set;
        const char* read;
    } cases[] = {{5e9, "5000000000"}, {-5e9, "-5000000000"}, {1e30, "9223372036854774784"},
                 {-1e30, "-9223372036854775808"}};
    for (const auto& c : cases) {
        field->SetNumber(c.set);
        EXPECT_EQ(table.GetFieldAsString(0), c.read) << c.set;
    }
}

// One-byte fields are bound as numbers: a number set goes in as one.
TEST(FieldValuesTest, AOneByteFieldSetAsANumberHoldsIt) {
    // A tiny integer is held to 0 through 255, so 1e6 gives 255 and -3 gives 0. A bit takes
    // anything but zero as 1, so there -3 gives 1.
    const struct {
        int type;
        double set;
        const char* read;
    } cases[] = {{SQL_TINYINT, 12, "12"}, {SQL_TINYINT, 200, "200"}, {SQL_TINYINT, 1e6, "255"},
                 {SQL_TINYINT, -3, "0"},  {SQL_BIT, 1, "1"},         {SQL_BIT, 0, "0"},
                 {SQL_BIT, -3, "1"}};
    for (const auto& c : cases) {
        CVLTable table;
        auto* field = new CVLField;
        field->m_type = c.type;
        field->MakeBuffer();
        table.m_fields->Add(field);
        field->SetNumber(c.set);
        EXPECT_EQ(table.GetFieldAsString(0), c.read) << c.type << " " << c.set;
        EXPECT_EQ(table.GetFieldAsNumber(0), std::stod(c.read)) << c.type << " " << c.set;
    }
}

TEST(FieldValuesTest, APositionWithoutAFieldGivesAnEmptyText) {
    CVLTable table;
    EXPECT_EQ(table.GetFieldAsString(0), "");
    EXPECT_EQ(table.GetFieldAsString(-1), "");
}

}  // namespace
