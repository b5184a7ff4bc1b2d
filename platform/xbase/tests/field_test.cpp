#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>

#include "xbase_fixture.h"

namespace {

const FIELD4INFO kTypedFields[] = {{"NAME", 'C', 8, 0},  {"CODE", 'C', 4, 0}, {"COUNT", 'N', 6, 0},
                                   {"LEVEL", 'N', 9, 3}, {"RATE", 'F', 8, 2}, {"OK", 'L', 1, 0},
                                   {nullptr, 0, 0, 0}};

}  // namespace

class Fields : public XbaseTest {
protected:
    void SetUp() override {
        XbaseTest::SetUp();
        data = d4create(&code, File("fields.dbf").c_str(), kTypedFields, nullptr);
        ASSERT_NE(data, nullptr) << code.errorMessage;
        ASSERT_EQ(d4appendBlank(data), r4success);
    }
    FIELD4St* Field(const char* name) { return d4field(data, name); }
    std::string Str(const char* name) { return f4str(Field(name)); }

    DATA4St* data = nullptr;
};

TEST_F(Fields, EveryTypedAssignmentWritesTheFieldAsItsTypeHoldsIt) {
    struct Case {
        const char* field;
        std::function<void(FIELD4St*)> assign;
        const char* stored;
    } cases[] = {
        {"COUNT", [](FIELD4St* f) { f4assignInt(f, -42); }, "   -42"},
        {"LEVEL", [](FIELD4St* f) { f4assignInt(f, 7); }, "    7.000"},
        {"COUNT", [](FIELD4St* f) { f4assignLong(f, 1234567L); }, "******"},  // does not fit
        {"COUNT", [](FIELD4St* f) { f4assignLong(f, -99999L); }, "-99999"},
        {"LEVEL", [](FIELD4St* f) { f4assignDouble(f, -12.3456); }, "  -12.346"},
        {"RATE", [](FIELD4St* f) { f4assignDouble(f, 2.5); }, "    2.50"},
        {"RATE", [](FIELD4St* f) { f4assignDouble(f, 123456.0); }, "********"},
        {"NAME", [](FIELD4St* f) { f4assignDouble(f, 2.5); }, "     2.5"},
        {"NAME", [](FIELD4St* f) { f4assignInt(f, 12); }, "      12"},
        {"OK", [](FIELD4St* f) { f4assignInt(f, 0); }, "F"},
        {"OK", [](FIELD4St* f) { f4assignDouble(f, -3.0); }, "T"},
        {"NAME", [](FIELD4St* f) { f4assignChar(f, 'X'); }, "X       "},
        {"OK", [](FIELD4St* f) { f4assignChar(f, 'T'); }, "T"},
        {"COUNT", [](FIELD4St* f) { f4assign(f, "17"); }, "    17"},
        {"NAME", [](FIELD4St* f) { f4assign(f, "longer name"); }, "longer n"},
    };
    for (const Case& c : cases) {
        c.assign(Field(c.field));
        EXPECT_EQ(Str(c.field), c.stored) << c.field;
    }
}

TEST_F(Fields, EveryTypedReadTakesTheValueTheTextHolds) {
    struct Case {
        const char* field;
        const char* text;
        int asInt;
        long asLong;
        double asDouble;
        char first;
    } cases[] = {
        {"COUNT", "-42", -42, -42, -42.0, ' '},
        {"LEVEL", "-12.346", -12, -12, -12.346, ' '},
        {"RATE", "2.50", 2, 2, 2.5, ' '},
        {"NAME", "  12abc", 12, 12, 12.0, ' '},
        {"NAME", "abc", 0, 0, 0.0, 'a'},
        {"OK", "T", 1, 1, 1.0, 'T'},
        {"OK", "F", 0, 0, 0.0, 'F'},
        {"COUNT", "", 0, 0, 0.0, ' '},
    };
    for (const Case& c : cases) {
        FIELD4St* field = Field(c.field);
        f4assign(field, c.text);
        EXPECT_EQ(f4int(field), c.asInt) << c.field << " " << c.text;
        EXPECT_EQ(f4long(field), c.asLong) << c.field << " " << c.text;
        EXPECT_DOUBLE_EQ(f4double(field), c.asDouble) << c.field << " " << c.text;
        EXPECT_EQ(f4char(field), c.first) << c.field << " " << c.text;
    }
    EXPECT_EQ(f4type(Field("NAME")), 'C');
    EXPECT_EQ(f4type(Field("LEVEL")), 'N');
    EXPECT_EQ(f4type(Field("RATE")), 'F');
    EXPECT_EQ(f4type(Field("OK")), 'L');
}

TEST_F(Fields, CopyingAFieldConvertsBetweenTypesAndKeepsBlanksBlank) {
    struct Case {
        const char* from;
        const char* value;
        const char* to;
        const char* stored;
    } cases[] = {
        {"COUNT", "-42", "NAME", "     -42"},
        {"LEVEL", "-12.346", "COUNT", "   -12"},
        {"NAME", "3.75", "RATE", "    3.75"},
        {"NAME", "yes", "OK", "T"},
        {"NAME", "no", "OK", "F"},
        {"OK", "T", "COUNT", "     1"},
        {"COUNT", "-42", "OK", "T"},
        {"COUNT", "", "LEVEL", "         "},
        {"LEVEL", "100", "RATE", "  100.00"},
        {"NAME", "ABCDEFGH", "CODE", "ABCD"},
        {"CODE", "AB", "NAME", "AB      "},
        {"COUNT", "123456", "CODE", "****"},
    };
    for (const Case& c : cases) {
        f4assign(Field(c.to), "9");  // something the copy must replace
        f4assign(Field(c.from), c.value);
        f4assignField(Field(c.to), Field(c.from));
        EXPECT_EQ(Str(c.to), c.stored) << c.from << " " << c.value << " to " << c.to;
    }
}

// A number copied between fields of one width and decimals stands as the
// number read and written again would: texts as the layer writes them are
// copied, any other goes through the conversion.
TEST_F(XbaseTest, ANumberCopiedBetweenLikeFieldsIsTheNumberReadAndWrittenAgain) {
    const FIELD4INFO fields[] = {{"FROM", 'N', 20, 3}, {"TO", 'N', 20, 3},  {"AGAIN", 'N', 20, 3},
                                 {"WHOLE", 'N', 5, 0}, {"WHOLE2", 'N', 5, 0}, {"WHOLE3", 'N', 5, 0},
                                 {nullptr, 0, 0, 0}};
    DATA4St* data = d4create(&code, File("copies.dbf").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    const char* texts[] = {"           10000.500", "              -0.000", "               0.125",
                           "10000.5",              "           10000.50",  "           010000.500",
                           "  123456789012.345",   "    1234567890123.456", "       12345678901234.567",
                           "              -.500",  "               1e3",   "               +1.000",
                           "                    ", "              12.3456", "        9.999999999e2",
                           "   -99999999999.999"};
    const char* wholes[] = {"   42", "  -42", "   -0", "  042", "  4.0", "     ", "99999", "  1e3"};
    const auto expectCopy = [&](const char* from, const char* to, const char* again, const char* text) {
        f4assign(d4field(data, from), text);
        f4assignField(d4field(data, to), d4field(data, from));
        const std::string copied = f4str(d4field(data, to));
        const std::string source = f4str(d4field(data, from));
        if (source.find_first_not_of(' ') == std::string::npos) {
            EXPECT_EQ(copied, source) << text;
            return;
        }
        f4assignDouble(d4field(data, again), f4double(d4field(data, from)));
        EXPECT_EQ(copied, std::string(f4str(d4field(data, again)))) << text;
    };
    for (const char* text : texts)
        expectCopy("FROM", "TO", "AGAIN", text);
    for (const char* text : wholes)
        expectCopy("WHOLE", "WHOLE2", "WHOLE3", text);
    d4close(data);
}

TEST_F(Fields, TheFieldListDescribesTheTableInFileOrder) {
    EXPECT_EQ(d4numFields(data), 6);
    FIELD4INFO* info = d4fieldInfo(data);
    ASSERT_NE(info, nullptr);
    for (int i = 0; i < 6; ++i) {
        EXPECT_STREQ(info[i].name, kTypedFields[i].name);
        EXPECT_EQ(info[i].type, kTypedFields[i].type) << kTypedFields[i].name;
        EXPECT_EQ(info[i].len, kTypedFields[i].len) << kTypedFields[i].name;
        EXPECT_EQ(info[i].dec, kTypedFields[i].dec) << kTypedFields[i].name;
    }
    EXPECT_EQ(info[6].name, nullptr);
    u4freeDefault(info);

    // A table made from the list read back has the same fields.
    FIELD4INFO* again = d4fieldInfo(data);
    DATA4St* copy = d4create(&code, File("copy.dbf").c_str(), again, nullptr);
    u4freeDefault(again);
    ASSERT_NE(copy, nullptr) << code.errorMessage;
    ASSERT_EQ(d4close(copy), r4success);
    const std::size_t fieldList = 6 * 32 + 1;
    EXPECT_EQ(Bytes("copy.dbf").substr(32, fieldList), Bytes("fields.dbf").substr(32, fieldList));
}

TEST_F(Fields, ARecordIsAppendedFromTheCurrentOnesValuesOrFromBlanks) {
    f4assign(Field("NAME"), "FIRST");
    f4assignInt(Field("COUNT"), 5);
    ASSERT_EQ(d4appendStart(data, 0), r4success);
    EXPECT_EQ(d4recNo(data), 0);
    f4assign(Field("NAME"), "SECOND");
    ASSERT_EQ(d4append(data), r4success);
    EXPECT_EQ(d4recNo(data), 2);
    EXPECT_EQ(Str("COUNT"), "     5");

    ASSERT_EQ(d4appendStart(data, 0), r4success);
    f4assign(Field("NAME"), "DROPPED");
    EXPECT_EQ(d4top(data), r4success);  // a move drops the record being appended
    EXPECT_EQ(dfile4recCount(data), 2);
    EXPECT_EQ(Str("NAME"), "FIRST   ");
    EXPECT_EQ(d4append(data), e4append);

    ASSERT_EQ(d4appendStart(data, 0), r4success);
    d4blank(data);
    ASSERT_EQ(d4append(data), r4success);
    EXPECT_EQ(Str("NAME"), "        ");
    EXPECT_EQ(Str("COUNT"), "      ");
    ASSERT_EQ(d4close(data), r4success);
    EXPECT_EQ(ShapelibColumn("fields.dbf", 0), (std::vector<std::string>{"FIRST", "SECOND", ""}));
    EXPECT_EQ(ShapelibColumn("fields.dbf", 2), (std::vector<std::string>{"5", "5", ""}));
}

TEST_F(XbaseTest, ANumberFieldWithAllButOnePlaceForDecimalsHoldsFractionsWithoutTheLeadingZero) {
    const FIELD4INFO fields[] = {{"ROUGH", 'N', 5, 4}, {"FALL", 'N', 6, 4}, {nullptr, 0, 0, 0}};
    DATA4St* data = d4create(&code, File("rough.dbf").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    FIELD4St* rough = d4field(data, "ROUGH");
    const struct {
        const char* field;
        double value;
        const char* stored;
    } cases[] = {{"ROUGH", 0.0125, ".0125"}, {"ROUGH", -0.01, "*****"},   {"ROUGH", 1.5, "*****"},
                 {"ROUGH", 0.0, ".0000"},    {"FALL", -0.0125, "-.0125"}, {"FALL", 0.0125, "0.0125"}};
    for (const auto& c : cases) {
        f4assignDouble(d4field(data, c.field), c.value);
        EXPECT_STREQ(f4str(d4field(data, c.field)), c.stored) << c.value;
    }
    f4assignDouble(rough, 0.0125);
    EXPECT_DOUBLE_EQ(f4double(rough), 0.0125);
    // No room left for the point.
    const FIELD4INFO tooMany[] = {{"ROUGH", 'N', 5, 5}, {nullptr, 0, 0, 0}};
    EXPECT_EQ(d4create(&code, File("tight.dbf").c_str(), tooMany, nullptr), nullptr);
}

TEST_F(Fields, FieldsByPositionGiveTheirNamesAndDecimalsAndNothingPastTheEnd) {
    for (int j = 1; kTypedFields[j - 1].name; ++j) {
        FIELD4St* field = d4fieldJ(data, j);
        ASSERT_NE(field, nullptr) << j;
        EXPECT_STREQ(f4name(field), kTypedFields[j - 1].name);
        EXPECT_EQ(f4decimals(field), kTypedFields[j - 1].dec);
    }
    EXPECT_EQ(d4fieldJ(data, 0), nullptr);
    EXPECT_EQ(d4fieldJ(data, d4numFields(data) + 1), nullptr);
    EXPECT_EQ(code.errorCode, 0);
}

TEST_F(XbaseTest, ADateFieldIsMadeAndKeepsItsDigitsSoATableHoldingOneCanBeMadeAgain) {
    const FIELD4INFO fields[] = {{"NODE", 'C', 6, 0}, {"SURVEYED", 'D', 8, 0}, {nullptr, 0, 0, 0}};
    DATA4St* data = d4create(&code, File("dated.dbf").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    f4assign(d4field(data, "SURVEYED"), "20261219");
    ASSERT_EQ(d4close(data), r4success);

    data = d4open(&code, File("dated.dbf").c_str());
    ASSERT_NE(data, nullptr);
    ASSERT_EQ(d4top(data), r4success);
    FIELD4St* date = d4field(data, "SURVEYED");
    EXPECT_EQ(f4type(date), 'D');
    EXPECT_STREQ(f4str(date), "20261219");
    FIELD4INFO* info = d4fieldInfo(data);
    DATA4St* copy = d4create(&code, File("dated_copy.dbf").c_str(), info, nullptr);
    u4freeDefault(info);
    EXPECT_NE(copy, nullptr) << code.errorMessage;
    if (copy != nullptr)
        d4close(copy);
    d4close(data);
    const FIELD4INFO tooWide[] = {{"WHEN", 'D', 10, 0}, {nullptr, 0, 0, 0}};
    EXPECT_EQ(d4create(&code, File("wide.dbf").c_str(), tooWide, nullptr), nullptr);
}

// Every text a field may hold read as the C library reads it, to the bit:
// field widths of digits, points and signs, and the texts that are not plain
// decimals (exponents, too many digits, a lone sign).
TEST_F(XbaseTest, ANumberReadFromAFieldIsTheNearestDoubleAsTheCLibraryReadsIt) {
    const FIELD4INFO fields[] = {{"TEXT", 'C', 24, 0}, {nullptr, 0, 0, 0}};
    DATA4St* data = d4create(&code, File("texts.dbf").c_str(), fields, nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    FIELD4St* text = d4field(data, "TEXT");
    std::vector<std::string> texts = {"0.1",
                                      "  -0.3",
                                      "-0",
                                      "5.",
                                      ".5",
                                      "-.5",
                                      "+7.25",
                                      "1e3",
                                      "1.5E-2",
                                      "-",
                                      ".",
                                      "",
                                      "1.2.3",
                                      "12 34",
                                      "0.000000000000001",
                                      "999999999999999",
                                      "9999999999999999",
                                      "-123456789.012345",
                                      "0000000000000000001.5",
                                      "1.7976931348623157e308"};
    std::mt19937_64 random(17);
    for (int i = 0; i < 2000; ++i) {
        const int digits = 1 + static_cast<int>(random() % 17);
        const int decimals = static_cast<int>(random() % (digits + 1));
        std::string number = random() % 2 ? "-" : "";
        for (int d = 0; d < digits; ++d) {
            if (d == digits - decimals)
                number += '.';
            number += static_cast<char>('0' + random() % 10);
        }
        texts.push_back(std::string(random() % 4, ' ') + number);
    }
    for (const std::string& t : texts) {
        f4assign(text, t.c_str());
        const double read = f4double(text);
        char* stop = nullptr;
        const double expected = std::strtod(t.c_str(), &stop);
        EXPECT_EQ(std::memcmp(&read, &expected, sizeof read), 0)
            << '"' << t << "\": " << read << " " << expected;
    }
}

// Numbers written into fields of many widths and decimals, against the C
// library's fixed notation: whole numbers (the usual case), minus zero,
// fractions, and numbers too wide for the field.
TEST_F(XbaseTest, ANumberWrittenToAFieldHasTheCLibrarysDigits) {
    std::vector<FIELD4INFO> fields;
    std::vector<std::string> names;
    for (int width = 1; width <= 20; ++width)
        for (int decimals = 0; decimals <= 15 && (decimals == 0 || decimals < width); ++decimals)
            names.push_back("N" + std::to_string(width) + "_" + std::to_string(decimals));
    for (const std::string& name : names) {
        const int width = std::stoi(name.substr(1)), decimals = std::stoi(name.substr(name.find('_') + 1));
        fields.push_back({name.c_str(), 'N', width, decimals});
    }
    fields.push_back({nullptr, 0, 0, 0});
    DATA4St* data = d4create(&code, File("numbers.dbf").c_str(), fields.data(), nullptr);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    std::vector<double> values = {0.0, -0.0, 7.0, -7.0,   300.0,   1e14,    -999999999999999.0, 1e15, 1e16,
                                  0.5, -0.5, 2.5, 0.0125, -0.0125, 123.456, 1.0 / 3.0};
    // Decimal fractions, which binary holds only nearly, and those halfway
    // between two of a field's steps, where a rounding goes either way.
    values.insert(values.end(), {2.675, 1.005, 0.125, 0.375, -0.0005, 1e-7, 0.1 + 0.2, 4503599627.3705, -70.00049999});
    std::mt19937_64 random(5);
    for (int i = 0; i < 300; ++i) {
        const double whole = static_cast<double>(random() % 2000000) - 1000000.0;
        values.push_back(i % 2 ? whole : whole / 64.0);
        const double tens[] = {1e1, 1e2, 1e3, 1e4, 1e5, 1e6};
        const double ten = tens[i % 6];
        values.push_back(whole / ten);
        values.push_back((whole + 0.5) / ten);
        // Coordinates of eight and more digits before the point.
        values.push_back(static_cast<double>(random() % 20000000000000) / ten - 1e12);
    }
    for (const FIELD4INFO* f = fields.data(); f->name; ++f) {
        FIELD4St* field = d4field(data, f->name);
        for (double value : values) {
            char printed[400];
            std::snprintf(printed, sizeof printed, "%.*f", f->dec, value);
            std::string expected = printed;
            const std::size_t zero = expected[0] == '-' ? 1 : 0;
            if (expected.size() == static_cast<std::size_t>(f->len) + 1 &&
                expected.compare(zero, 2, "0.") == 0)
                expected.erase(zero, 1);
            expected = expected.size() > static_cast<std::size_t>(f->len)
                           ? std::string(static_cast<std::size_t>(f->len), '*')
                           : std::string(static_cast<std::size_t>(f->len) - expected.size(), ' ') + expected;
            f4assignDouble(field, value);
            ASSERT_EQ(std::string(f4str(field)), expected) << f->name << " " << value;
        }
    }
}

TEST(TrimmedText, ATextIsEndedAfterItsLastCharacterOtherThanABlankWithinItsBuffer) {
    struct Case {
        std::string text;
        int size;
        const char* trimmed;
        int length;
    };
    const Case cases[] = {
        {"PIPE 1    ", 11, "PIPE 1", 6}, {"   ", 4, "", 0}, {"ABC  ", 3, "AB", 2},
        {"A B ", 5, "A B", 3},           {"AB", 1, "", 0},  {std::string("X\0 Y", 4), 5, "X", 1},
    };
    for (const Case& c : cases) {
        char buffer[16] = {};
        std::memcpy(buffer, c.text.data(), c.text.size());
        EXPECT_EQ(c4trimN(buffer, c.size), c.length) << c.text;
        EXPECT_STREQ(buffer, c.trimmed) << c.text;
    }
    EXPECT_EQ(c4trimN(nullptr, 5), 0);
}

TEST_F(Fields, AFlushPutsTheChangedRecordInTheFileAndLeavesAnAppendPending) {
    f4assign(Field("NAME"), "FLUSHED");
    ASSERT_EQ(d4flush(data), r4success);
    EXPECT_EQ(ShapelibColumn("fields.dbf", 0), (std::vector<std::string>{"FLUSHED"}));

    ASSERT_EQ(d4appendStart(data, 0), r4success);
    f4assign(Field("NAME"), "PENDING");
    ASSERT_EQ(d4flush(data), r4success);
    ASSERT_EQ(d4append(data), r4success);
    ASSERT_EQ(d4flush(data), r4success);
    EXPECT_EQ(ShapelibColumn("fields.dbf", 0), (std::vector<std::string>{"FLUSHED", "PENDING"}));
}
