// A text that must be one number: what an exchange file's reader refuses
// rather than read as 0.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "core/text_fields.h"

TEST(TextFields, AWholeNumberIsTheTextAndNothingElse) {
    const struct {
        std::string_view text;
        std::optional<double> number;
    } cases[] = {
        {" 12.5 ", 12.5},      {"+7", 7.0},           {"-0.25", -0.25},        {"1e3", 1000.0},
        {"", std::nullopt},    {"  ", std::nullopt},  {"12abc", std::nullopt}, {"1 2", std::nullopt},
        {"nan", std::nullopt}, {"inf", std::nullopt}, {"1e999", std::nullopt}, {"+-3", std::nullopt},
        {"+", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(coreTextWholeNumber(c.text), c.number) << c.text;
}
