/*
 * Tests that cadPutArray and cadGetArray treat an array as its single fields laid end to end. One
 * part checks exact bytes and neighbours, the other compares with cadPut field by field.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "cad/store/byte_io.h"

namespace {

// An array goes where its fields one by one would, little-endian, and
// touches nothing beside them.
TEST(ByteIoArrays, FieldsLieLittleEndianOneAfterAnotherAndLeaveTheirNeighbours) {
    std::uint8_t record[24];
    // A filler that is not zero makes a stray write visible. The 8 bytes go to 3 through 10, an
    // odd start, so 2 and 11 are the neighbours to watch.
    std::memset(record, 0xEE, sizeof record);
    const std::uint32_t refs[2] = {0x01020304u, 0xA0B0C0D0u};
    cadPutArray(record, 3, refs);
    const std::uint8_t expected[8] = {4, 3, 2, 1, 0xD0, 0xC0, 0xB0, 0xA0};
    EXPECT_EQ(0, std::memcmp(record + 3, expected, sizeof expected));
    EXPECT_EQ(record[2], 0xEE);
    EXPECT_EQ(record[11], 0xEE);
    std::uint32_t back[2] = {};
    cadGetArray(record, 3, back);
    EXPECT_EQ(back[0], refs[0]);
    EXPECT_EQ(back[1], refs[1]);

    // Doubles and shorts as their single fields put them.
    const double levels[2] = {-1.25, 1e300};
    const std::int16_t codes[3] = {-2, 0x0102, 7};
    std::uint8_t whole[24] = {}, single[24] = {};
    // The doubles fill bytes 1 to 16 and the shorts 17 to 22; bytes 0 and 23 must stay zero in
    // both buffers.
    cadPutArray(whole, 1, levels);
    cadPutArray(whole, 17, codes);
    for (int i = 0; i < 2; ++i)
        cadPut(single, 1 + 8 * i, levels[i]);
    for (int i = 0; i < 3; ++i)
        cadPut(single, 17 + 2 * i, codes[i]);
    EXPECT_EQ(0, std::memcmp(whole, single, sizeof whole));
    double levelsBack[2] = {};
    std::int16_t codesBack[3] = {};
    // Reads from the buffer written field by field, so the array reader is tested without the
    // array writer.
    cadGetArray(single, 1, levelsBack);
    cadGetArray(single, 17, codesBack);
    EXPECT_EQ(levelsBack[0], levels[0]);
    EXPECT_EQ(levelsBack[1], levels[1]);
    EXPECT_EQ(codesBack[0], codes[0]);
    EXPECT_EQ(codesBack[1], codes[1]);
    EXPECT_EQ(codesBack[2], codes[2]);
}

}  // namespace
