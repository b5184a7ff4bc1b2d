#include <gtest/gtest.h>

#include <string>

#include "database/points/database_utilities.h"
#include "database_fixture.h"

namespace {

class StatusDisplay : public DatabaseTest {
protected:
    void TearDown() override {
        dbfDispStatus(nullptr, 5);
        DatabaseTest::TearDown();
    }
};

TEST_F(StatusDisplay, ShowsTheTopOfAStackOfFiveTexts) {
    const char* texts[] = {"one", "two", "three", "four", "five", "six"};
    for (const char* text : texts)
        dbfDispStatus(text, 1);
    EXPECT_EQ(HelpLine(), "five");  // the sixth was ignored
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "four");
    for (int i = 0; i < 5; ++i)
        dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(StatusDisplay, ClearingKindsStartAgain) {
    dbfDispStatus("reading", 1);
    dbfDispStatus("points", 1);
    dbfDispStatus("Triangulating", 3);
    EXPECT_EQ(HelpLine(), "Triangulating");
    dbfDispStatus(nullptr, 2);
    EXPECT_EQ(HelpLine(), "");
    dbfDispStatus("Contouring", 4);
    EXPECT_EQ(HelpLine(), "Contouring");
    dbfDispStatus(nullptr, 3);
    EXPECT_EQ(HelpLine(), "");
    dbfDispStatus("left", 1);
    dbfDispStatus(nullptr, 5);
    EXPECT_EQ(HelpLine(), "");
}

TEST_F(StatusDisplay, TextsAreCutTo80Characters) {
    const std::string longText(100, 'x');
    dbfDispStatus(longText.c_str(), 3);
    EXPECT_EQ(HelpLine(), std::string(80, 'x'));
}

}  // namespace
