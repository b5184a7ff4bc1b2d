#include <gtest/gtest.h>
#include <unistd.h>

#include <clocale>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "cad/base/dialog_numbers.h"
#include "cad/base/double_null_list.h"
#include "cad/base/profile_int.h"
#include "platform/ui/dialog.h"
#include "platform/ui/modal_answers.h"
#include "platform/win/profile.h"
#include "../../../testing/missing_tools.h"

namespace {

constexpr int kField = 101;

const DlgTemplate kNumberDialog{
    900, "Numbers", {{kField, DlgKind::Edit, ""}, {IDOK, DlgKind::DefPushButton, "OK"}}, 0, 0};

// Reads the field when OK is pressed.
class NumberDialog : public CDialog {
public:
    NumberDialog() : CDialog(kNumberDialog) {}
    double read = -1;
    void OnOK() override {
        read = cadGetDlgItemDouble(*this, kField);
        CDialog::OnOK();
    }
};

class DialogNumbers : public ::testing::Test {
public:
    void SetUp() override {
        uiClearAnswers();
        ASSERT_TRUE(dialog.Create());
    }
    void TearDown() override { dialog.DestroyWindow(); }
    std::string Text() {
        std::string text;
        dialog.GetDlgItemText(kField, text);
        return text;
    }
    double Read(const std::string& text) {
        dialog.SetDlgItemText(kField, text.c_str());
        return cadGetDlgItemDouble(dialog, kField);
    }
    NumberDialog dialog;
};

TEST_F(DialogNumbers, TheUsersTypedNumberIsRead) {
    NumberDialog modal;
    uiQueueAnswer(IDOK, "type 101 12.5e2;press 1");
    EXPECT_EQ(modal.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(modal.read, 1250);
}

TEST_F(DialogNumbers, FieldsAreReadAsDecimalNumbers) {
    const std::pair<const char*, double> cases[] = {
        {"3.25", 3.25}, {"  -0.5", -0.5}, {"+7", 7},    {"12m", 12},          {"1e3", 1000},
        {"", 0},        {"abc", 0},       {"inf", 0},   {"nan", 0},           {"1e999", 0},
        {",5", 0},      {"+-5", 0},       {"0.1", 0.1}, {"-1.5e-3", -1.5e-3},
    };
    for (const auto& [text, value] : cases)
        EXPECT_DOUBLE_EQ(Read(text), value) << '"' << text << '"';
}

TEST_F(DialogNumbers, OnlyTheFirst100CharactersAreRead) {
    EXPECT_DOUBLE_EQ(Read(std::string(99, '0') + "12"), 1);
}

TEST_F(DialogNumbers, ValuesAreWrittenInTheShortestGeneralForm) {
    const std::pair<double, const char*> doubles[] = {
        {2.5, "2.5"},    {100, "100"},       {1234567, "1.23457e+06"}, {0.0001, "0.0001"},
        {1e-5, "1e-05"}, {-0.125, "-0.125"}, {1.0 / 3, "0.333333"},    {0, "0"},
    };
    for (const auto& [value, text] : doubles) {
        cadSetDlgItemDouble(dialog, kField, value);
        EXPECT_EQ(Text(), text) << value;
    }
    const std::pair<double, const char*> floats[] = {
        {0.1, "0.1"}, {16777217, "1.67772e+07"}, {1e300, "inf"}, {-1e300, "-inf"}, {1e-50, "0"},
    };
    for (const auto& [value, text] : floats) {
        cadSetDlgItemFloat(dialog, kField, value);
        EXPECT_EQ(Text(), text) << value;
    }
}

// The desktop's locale may write decimals with a comma; fields never do.
TEST_F(DialogNumbers, ADecimalCommaLocaleChangesNothing) {
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    cadSetDlgItemDouble(dialog, kField, 2.5);
    const std::string written = Text();
    const double read = Read("2.5");
    std::setlocale(LC_NUMERIC, before.c_str());
    EXPECT_EQ(written, "2.5");
    EXPECT_DOUBLE_EQ(read, 2.5);
}

TEST(WriteProfileInt, WritesADecimalInteger) {
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("cad_base_profile_" + std::to_string(::getpid()) + ".ini");
    EXPECT_TRUE(cadWriteProfileInt("Logon", "AskLogon", 0, file.c_str()));
    EXPECT_TRUE(cadWriteProfileInt("Logon", "Count", -42, file.c_str()));
    char text[32] = {};
    GetPrivateProfileString("Logon", "AskLogon", "", text, sizeof text, file.c_str());
    EXPECT_STREQ(text, "0");
    GetPrivateProfileString("Logon", "Count", "", text, sizeof text, file.c_str());
    EXPECT_STREQ(text, "-42");
    EXPECT_FALSE(cadWriteProfileInt("Logon", "x", 1, (file / "not" / "here.ini").c_str()));
    std::filesystem::remove(file);
}

TEST(CopyDoubleNull, ACommaListBecomesZeroSeparatedEntriesEndedTwice) {
    char out[40];
    std::memset(out, 'x', sizeof out);
    const char list[] = "Drawings (*.drg),*.drg,";
    ASSERT_EQ(cadCopyDoubleNull(out, sizeof out, list), 0);
    const std::string expected("Drawings (*.drg)\0*.drg\0\0\0", 25);
    EXPECT_EQ(std::string(out, expected.size()), expected);
    EXPECT_EQ(out[expected.size()], 'x');  // nothing written beyond
}

TEST(CopyDoubleNull, AListThatDoesNotFitIsRefusedNotCut) {
    const char list[] = "All,*.*";  // 7 characters and two zeros
    char exact[9];
    ASSERT_EQ(cadCopyDoubleNull(exact, sizeof exact, list), 0);
    EXPECT_EQ(std::string(exact, 9), std::string("All\0*.*\0\0", 9));

    for (int size : {8, 7, 3, 2}) {
        char out[8];
        std::memset(out, 'x', sizeof out);
        EXPECT_EQ(cadCopyDoubleNull(out, size, list), -1) << size;
        EXPECT_EQ(std::string(out, 2), std::string("\0\0", 2)) << size;
        EXPECT_EQ(out[2], 'x') << size;
    }
    char one = 'x';
    EXPECT_EQ(cadCopyDoubleNull(&one, 1, list), -1);
    EXPECT_EQ(one, '\0');
    EXPECT_EQ(cadCopyDoubleNull(&one, 0, list), -1);
    EXPECT_EQ(cadCopyDoubleNull(nullptr, 10, list), -1);
}

TEST(CopyDoubleNull, AnEmptyListIsTwoZeros) {
    char out[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(cadCopyDoubleNull(out, sizeof out, ""), 0);
    EXPECT_EQ(std::string(out, 3), std::string("\0\0x", 3));
    EXPECT_EQ(cadCopyDoubleNull(out, sizeof out, nullptr), 0);
}

}  // namespace
