#include <gtest/gtest.h>

#include <vector>

#include "database/strings/xsection.h"
#include "platform/ui/modal_answers.h"

namespace {

std::vector<double> offsetsOf(const XSECTION& section) {
    std::vector<double> offsets;
    for (int i = 0; i < section.count; ++i) {
        offsets.push_back(section.points[i].offset);
    }
    return offsets;
}

TEST(CrossSectionPoints, AreKeptInOffsetOrderAnEqualOffsetAfterTheFirst) {
    XSECTION section{};
    const double offsets[] = {5, -5, 0, 5};
    for (int i = 0; i < 4; ++i) {
        ASSERT_EQ(dbfAddOffsetElevation(offsets[i], 100 + i, i, static_cast<char>('a' + i), &section), 1);
    }
    EXPECT_EQ(section.count, 4);
    EXPECT_EQ(section.capacity, 200);
    EXPECT_EQ(offsetsOf(section), (std::vector<double>{-5, 0, 5, 5}));
    EXPECT_EQ(section.points[2].identifier, 0) << "the first 5 comes first";
    EXPECT_EQ(section.points[3].identifier, 3);
    EXPECT_EQ(section.points[0].elevation, 101);
    EXPECT_EQ(section.points[0].code, 'b');
}

TEST(CrossSectionPoints, AFullSectionRefusesAPointWithAMessage) {
    uiClearAnswers();
    XSECTION section{};
    for (int i = 0; i < 199; ++i) {
        ASSERT_EQ(dbfAddOffsetElevation(i, 0, 0, ' ', &section), 1);
    }
    EXPECT_EQ(dbfAddOffsetElevation(50.5, 0, 0, ' ', &section), 0) << "an insertion may leave at most 199";
    EXPECT_EQ(section.count, 199);
    EXPECT_EQ(dbfAddOffsetElevation(300, 0, 0, ' ', &section), 1) << "appending reaches 200";
    EXPECT_EQ(dbfAddOffsetElevation(400, 0, 0, ' ', &section), 0);
    EXPECT_EQ(section.count, 200);
    EXPECT_EQ(section.points[199].offset, 300);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

}  // namespace
