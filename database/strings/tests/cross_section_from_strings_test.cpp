#include <gtest/gtest.h>

#include "database/strings/cross_section_from_strings.h"
#include "database/strings/derived_strings.h"
#include "database/strings/xsection.h"
#include "string_family_fixture.h"

namespace {

// A road running up x: the centre at y = 0, the shoulders 5 to either side
// and a bank 10 to the left; the section line crosses it at x = 15.
class CrossSectionFromStrings : public StringFamilyTest {
public:
    void SetUp() override {
        StringFamilyTest::SetUp();
        Write("M_STRING", {{0, 0, 0, 100}, {30, 30, 0, 100}}, "L_SHOULDER", "R_SHOULDER");
        Write("L_SHOULDER", {{0, 0, -5, 100}, {10, 10, -5, 101}, {20, 20, -5, 102}, {30, 30, -5, 103}},
              "L_BANK");
        Write("R_SHOULDER", {{0, 0, 5, 100}, {15, 15, 5, 107}, {30, 30, 5, 100}});
        Write("L_BANK", {{0, 0, -10, 90}, {30, 30, -10, 96}});
    }

    XSECTION Section(const char* editedName = nullptr, UI_LIST* edited = nullptr) {
        XSECTION section{};
        dbfCrossFromStrings(&section, 15, "M_STRING", {15, -20, 0}, {15, 0}, {15, 20, 0}, m_file, editedName,
                            edited);
        return section;
    }
};

TEST_F(CrossSectionFromStrings, TakesAnOffsetAndLevelFromEachStringCrossed) {
    const XSECTION section = Section();
    EXPECT_EQ(section.chainage, 15);
    ASSERT_EQ(section.count, 3) << "the centre string is left out";
    const struct {
        double offset;
        double level;
        signed char code;
    } expected[] = {{-10, 93, ' '}, {-5, 101.5, -100}, {5, 107, 'd'}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(section.points[i].offset, expected[i].offset, 1e-9) << i;
        EXPECT_NEAR(section.points[i].elevation, expected[i].level, 1e-9) << i;
        EXPECT_EQ(section.points[i].code, expected[i].code) << i;
    }
}

TEST_F(CrossSectionFromStrings, TheStringBeingEditedComesFromItsList) {
    UI_LIST edited(dbfStringCompareFunc);
    addVertices(edited, {{0, 0, -12, 80}, {30, 30, -12, 86}});
    const XSECTION section = Section("L_BANK", &edited);
    ASSERT_EQ(section.count, 3);
    EXPECT_NEAR(section.points[0].offset, -12, 1e-9);
    EXPECT_NEAR(section.points[0].elevation, 83, 1e-9);
    EXPECT_EQ(section.points[0].code, 't');
}

TEST_F(CrossSectionFromStrings, AStringTheLineMissesAddsNothing) {
    XSECTION section{};
    dbfCrossFromStrings(&section, 15, "M_STRING", {40, -20, 0}, {40, 0}, {40, 20, 0}, m_file, nullptr,
                        nullptr);
    EXPECT_EQ(section.count, 0);
    dbfCrossFromStrings(&section, 15, "NOWHERE", {15, -20, 0}, {15, 0}, {15, 20, 0}, m_file, nullptr,
                        nullptr);
    EXPECT_EQ(section.count, 0);
}

// The family read once gives the hand-worked section above, and the same
// sections as the file for the edited string and for lines that miss.
TEST_F(CrossSectionFromStrings, AFamilyReadOnceGivesTheSectionsTheFileGives) {
    tStringFamilyCopy family;
    dbfReadStringFamily("M_STRING", m_file, family);
    EXPECT_EQ(family.strings.size(), 4u);
    UI_LIST edited(dbfStringCompareFunc);
    addVertices(edited, {{0, 0, -12, 80}, {30, 30, -12, 86}});
    struct Case {
        const char* name;
        double x;
        const char* editedName;
        UI_LIST* edited;
    };
    const Case cases[] = {
        {"M_STRING", 15, nullptr, nullptr},
        {"M_STRING", 15, "L_BANK", &edited},
        {"M_STRING", 40, nullptr, nullptr},
        {"L_SHOULDER", 15, nullptr, nullptr},
        {"NOWHERE", 15, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << " at " << c.x);
        XSECTION fromFile{};
        dbfCrossFromStrings(&fromFile, 15, c.name, {c.x, -20, 0}, {c.x, 0}, {c.x, 20, 0}, m_file, c.editedName,
                            c.edited);
        XSECTION fromCopy{};
        dbfCrossFromFamily(&fromCopy, 15, c.name, {c.x, -20, 0}, {c.x, 0}, {c.x, 20, 0}, family, c.editedName,
                           c.edited);
        ASSERT_EQ(fromCopy.count, fromFile.count);
        EXPECT_EQ(fromCopy.chainage, fromFile.chainage);
        for (int i = 0; i < fromCopy.count; ++i) {
            EXPECT_EQ(fromCopy.points[i].offset, fromFile.points[i].offset) << i;
            EXPECT_EQ(fromCopy.points[i].elevation, fromFile.points[i].elevation) << i;
            EXPECT_EQ(fromCopy.points[i].code, fromFile.points[i].code) << i;
        }
    }
    XSECTION section{};
    dbfCrossFromFamily(&section, 15, "M_STRING", {15, -20, 0}, {15, 0}, {15, 20, 0}, family, nullptr, nullptr);
    ASSERT_EQ(section.count, 3);
    EXPECT_NEAR(section.points[0].offset, -10, 1e-9);
    EXPECT_NEAR(section.points[0].elevation, 93, 1e-9);
    EXPECT_NEAR(section.points[2].elevation, 107, 1e-9);
}

}  // namespace

namespace {

// A damaged file whose child links lead back to the family's head.
TEST_F(StringFamilyTest, AFamilyLinkedBackToItsHeadIsWalkedOnce) {
    Write("CENTRE", {{0, 0, 0, 100}, {30, 30, 0, 100}}, "EDGE");
    WriteChild("EDGE", {{0, 5}, {30, 5}}, "CENTRE");
    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);
    XSECTION section{};
    dbfCrossFromStrings(&section, 15, "CENTRE", {15, -20, 0}, {15, 0}, {15, 20, 0}, m_file, nullptr, nullptr);
    EXPECT_EQ(section.count, 2);
    tStringFamilyCopy family;
    dbfReadStringFamily("CENTRE", m_file, family);
    XSECTION copied{};
    dbfCrossFromFamily(&copied, 15, "CENTRE", {15, -20, 0}, {15, 0}, {15, 20, 0}, family, nullptr, nullptr);
    EXPECT_EQ(copied.count, 2);
}

}  // namespace
