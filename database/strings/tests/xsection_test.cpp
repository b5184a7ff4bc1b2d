/*
 * Checks how points are placed in a cross section, when they are refused, and that two ways of
 * adding them agree. The first tests fix the behaviour of dbfAddOffsetElevation: offset order,
 * capacity and message. The later ones give the same points to that function and to a
 * tSectionFiller and compare the two sections, so the plain add serves as the reference.
 * sectionFillerOffsets supplies offsets that are hard to place, such as near-equal values,
 * infinity and NaN.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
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
    // A zeroed section is a valid empty one, and adding points to it sets its capacity.
    EXPECT_EQ(section.capacity, 200);
    // The points arrive as 5, -5, 0, 5 with identifiers 0 to 3, so the sorted identifiers are 1,
    // 2, 0, 3.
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
    // 50.5 belongs between 50 and 51 and is refused with 199 points held, while 300 goes behind
    // the last point and may take the 200th place. The two refusals give the two messages counted
    // below.
    EXPECT_EQ(dbfAddOffsetElevation(50.5, 0, 0, ' ', &section), 0) << "an insertion may leave at most 199";
    EXPECT_EQ(section.count, 199);
    EXPECT_EQ(dbfAddOffsetElevation(300, 0, 0, ' ', &section), 1) << "appending reaches 200";
    EXPECT_EQ(dbfAddOffsetElevation(400, 0, 0, ' ', &section), 0);
    EXPECT_EQ(section.count, 200);
    EXPECT_EQ(section.points[199].offset, 300);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[0].text, "Section is at maximum capacity\nUnable to add new points");
}

// Offsets that come within the tolerance of one another (1e-12 of the
// value, and 1e-12) fall out of order once placed; the filler must still
// place every point as the plain add does.
std::vector<double> sectionFillerOffsets(int kind) {
    // At offset 10 the tolerance is about 1e-11, so neighbours 4e-12 apart count as equal while
    // the ends of a cluster, 1.6e-11 apart, do not. Being equal therefore does not carry over from
    // point to point.
    constexpr double kTiny = 4e-12;
    // The seed is the kind, so a failure can be repeated.
    std::mt19937 random(kind);
    std::uniform_real_distribution<double> spread(-30, 30);
    std::vector<double> offsets;
    for (int i = 0; i < 150; ++i) {
        switch (kind) {
            case 0:  // rising, as a scan along the section mostly gives them
                // Point 3 becomes -29.9 instead of -28.8 and has to go back between points 0 and
                // 1.
                offsets.push_back(-30 + i * 0.4 + (i % 7 == 3 ? -1.1 : 0));
                break;
            case 1:  // falling
                offsets.push_back(30 - i * 0.4);
                break;
            case 2:
                offsets.push_back(spread(random));
                break;
            case 3:  // clusters within the tolerance, about the centre line and off it
                offsets.push_back((i % 3 == 0 ? 0 : 10) + (static_cast<int>(random() % 5) - 2) * kTiny);
                break;
            default:  // rising with repeats and near-repeats
                // The integer division gives runs of three: i = 0, 1, 2 give 0, 0 and 4e-12.
                offsets.push_back(i / 3 + (i % 3 == 2 ? kTiny : 0) - (i % 5 == 4 ? kTiny : 0));
                break;
        }
    }
    if (kind == 2) {
        offsets[40] = std::numeric_limits<double>::infinity();
        // NaN compares false with any number, so its place depends on the comparisons made, and
        // the filler has to end up at the same one.
        offsets[80] = std::numeric_limits<double>::quiet_NaN();
    }
    return offsets;
}

bool sameFilledPoints(const XSECTION& a, const XSECTION& b) {
    if (a.count != b.count || a.capacity != b.capacity) {
        return false;
    }
    for (int i = 0; i < a.count; ++i) {
        const SECTMEM& p = a.points[i];
        const SECTMEM& q = b.points[i];
        // The offsets are compared as bytes because a NaN is not equal to itself.
        if (std::memcmp(&p.offset, &q.offset, sizeof p.offset) != 0 || p.elevation != q.elevation ||
            p.identifier != q.identifier || p.code != q.code) {
            return false;
        }
    }
    return true;
}

TEST(CrossSectionPoints, AFillerPlacesEachPointWhereTheAddDoes) {
    for (int kind = 0; kind < 5; ++kind) {
        XSECTION plain{};
        XSECTION filled{};
        tSectionFiller filler(filled);
        const std::vector<double> offsets = sectionFillerOffsets(kind);
        for (std::size_t i = 0; i < offsets.size(); ++i) {
            ASSERT_EQ(filler.Add(offsets[i], 100 + i, i, 'g'),
                      dbfAddOffsetElevation(offsets[i], 100 + i, i, 'g', &plain));
            ASSERT_TRUE(sameFilledPoints(filled, plain)) << "kind " << kind << ", point " << i;
            if (i == 100) {
                // Removed points leave the filler placing as before.
                dbfDeleteOffsetElevation(20, 60, &plain, 0);
                // The points are removed from the section directly, without telling the filler,
                // and the 49 points that follow must still match.
                dbfDeleteOffsetElevation(20, 60, &filled, 0);
            }
        }
    }
}

TEST(CrossSectionPoints, AFillerRefusesAsTheAddDoes) {
    uiClearAnswers();
    XSECTION plain{};
    XSECTION filled{};
    tSectionFiller filler(filled);
    for (int i = 0; i < 199; ++i) {
        ASSERT_EQ(filler.Add(i, 0, 0, ' '), dbfAddOffsetElevation(i, 0, 0, ' ', &plain));
    }
    EXPECT_EQ(filler.Add(50.5, 0, 0, ' '), 0) << "an insertion may leave at most 199";
    EXPECT_EQ(filler.Add(300, 0, 0, ' '), 1) << "the 200th goes at the end";
    EXPECT_EQ(filler.Add(400, 0, 0, ' '), 0);
    // Plain gets only the point that was accepted, so the comparison also shows that the filler's
    // refusals changed nothing.
    dbfAddOffsetElevation(300, 0, 0, ' ', &plain);
    EXPECT_TRUE(sameFilledPoints(filled, plain));
}

}  // namespace
