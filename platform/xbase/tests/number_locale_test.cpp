// The desktop's locale may write decimals with a comma; a dBASE file never does.
#include <clocale>
#include <cstdlib>

#include "../../../testing/missing_tools.h"
#include "xbase_fixture.h"

using NumberLocale = XbaseTest;

TEST_F(NumberLocale, ADecimalCommaLocaleChangesNoNumberWrittenOrRead) {
    // The name is copied into a string because a later setlocale call may overwrite the text its
    // returned pointer refers to.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    if (!tvtest::SetCommaLocale())
        TV_SKIP_MISSING() << "no German locale can be made: localedef and the locales package are needed";
    const FIELD4INFO fields[] = {{"LEVEL", 'N', 9, 3}, {"TEXT", 'C', 8, 0}, {nullptr, 0, 0, 0}};
    const TAG4INFO tags[] = {{"LEVEL", "STR(LEVEL,8,2)"}, {nullptr, nullptr}};
    DATA4St* data = d4create(&code, File("levels.dbf").c_str(), fields, tags);
    ASSERT_NE(data, nullptr) << code.errorMessage;
    ASSERT_EQ(d4appendBlank(data), r4success);
    FIELD4St* level = d4field(data, "LEVEL");
    FIELD4St* text = d4field(data, "TEXT");
    f4assignDouble(level, -2.5);
    f4assignDouble(text, 0.25);
    // Both texts are copied while the comma locale is in force; LEVEL is assigned again just
    // below.
    const std::string written = f4str(level), writtenText = f4str(text);
    f4assign(level, "12.75");
    const double read = f4double(level);
    d4tagSelect(data, d4tag(data, "LEVEL"));
    // The tag's key is STR(LEVEL,8,2), so 12.75 is sought as eight characters, three blanks before
    // the digits. A comma in the stored key would make this seek miss.
    const int found = d4seek(data, "   12.75");
    std::setlocale(LC_NUMERIC, before.c_str());
    ::unsetenv("LOCPATH");
    EXPECT_EQ(written, "   -2.500");
    EXPECT_EQ(writtenText, "    0.25");
    EXPECT_DOUBLE_EQ(read, 12.75);
    EXPECT_EQ(found, r4success);
}
