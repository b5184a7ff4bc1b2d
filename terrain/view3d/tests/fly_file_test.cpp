// The fly path file's 56-byte frames: written and read back field by field,
// and a frame cut short or holding a value that is not a number refused
// with where it starts.

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include <unistd.h>

#include "fly_file.h"

namespace {

// The values are ones a careless format would spoil: a tiny 1e-300, a negative zero and fractions
// that binary holds exactly. The index shifts the eye and the distance, so frames read in the
// wrong order don't match.
FlyFrame FlySample(int i) {
    FlyFrame f;
    f.eye[0] = -1234.5 - i;
    f.eye[1] = 6789.25 + i;
    f.eye[2] = 101.125;
    f.target[0] = 1e-300;
    f.target[1] = -0.0;
    f.target[2] = 3.5e8;
    f.distance = 20 * i;
    return f;
}

TEST(FlyFile, FramesReadBackAsWrittenUntilTheEnd) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(terrainWriteFlyFrame(file, FlySample(i)));
    // Seven doubles of 8 bytes make 56, so three frames end at 168.
    EXPECT_EQ(std::ftell(file), 3 * 56);
    std::rewind(file);
    unsigned char first[8];
    ASSERT_EQ(std::fread(first, 1, 8, file), 8u);
    const double eyeX = -1234.5;
    unsigned char little[8];
    // Compares the file's bytes with the double as this machine holds it, which is little-endian
    // only where the machine is.
    std::memcpy(little, &eyeX, 8);
    EXPECT_EQ(std::memcmp(first, little, 8), 0) << "eye x first, little-endian";
    std::rewind(file);
    for (int i = 0; i < 3; ++i) {
        FlyFrame read;
        // Starts at a value no frame can have, so an offset the reader fails to set is noticed.
        long offset = -1;
        ASSERT_EQ(terrainReadFlyFrame(file, read, offset), FlyFileRead::kFrame);
        EXPECT_EQ(offset, 56 * i);
        const FlyFrame want = FlySample(i);
        // Compared as bytes because == would take -0.0 for 0.0.
        EXPECT_EQ(std::memcmp(&read, &want, sizeof read), 0) << i;
    }
    FlyFrame end;
    long offset = -1;
    EXPECT_EQ(terrainReadFlyFrame(file, end, offset), FlyFileRead::kEnd);
    // At the end the offset is where a fourth frame would start.
    EXPECT_EQ(offset, 3 * 56);
    std::fclose(file);
}

// Each case writes a sound frame and then a bad one, so the refusal must come at offset 56 and not
// at the file's start.
TEST(FlyFile, ADamagedFrameIsRefusedAtItsStart) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const struct {
        const char* what;
        int field;  // -1: the frame cut short
        double value;
    } cases[] = {
        {"cut short", -1, 0},
        {"eye level not a number", 2, nan},
        {"target x infinite", 3, -inf},
        {"distance infinite", 6, inf},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::FILE* file = std::tmpfile();
        ASSERT_TRUE(terrainWriteFlyFrame(file, FlySample(0)));
        FlyFrame bad = FlySample(1);
        // In the order the cases number them: 2 is the eye's level, 3 the target's x and 6 the
        // distance.
        double* fields[] = {&bad.eye[0],    &bad.eye[1],    &bad.eye[2],  &bad.target[0],
                            &bad.target[1], &bad.target[2], &bad.distance};
        if (c.field >= 0)
            *fields[c.field] = c.value;
        // The writer takes values that are not finite, so it is the reader alone that refuses
        // them.
        ASSERT_TRUE(terrainWriteFlyFrame(file, bad));
        // The stream's buffer must reach the file before the cut, which works on the descriptor.
        // Bytes written out later would undo it.
        std::fflush(file);
        if (c.field < 0) {
            // Leaves 86 bytes: the first frame whole and 30 of the second's 56.
            ASSERT_EQ(ftruncate(fileno(file), 56 + 30), 0);
        }
        std::rewind(file);
        FlyFrame read;
        long offset = -1;
        ASSERT_EQ(terrainReadFlyFrame(file, read, offset), FlyFileRead::kFrame);
        // Kept to show that the refused read doesn't write part of a frame into the caller's.
        const FlyFrame kept = read;
        EXPECT_EQ(terrainReadFlyFrame(file, read, offset), FlyFileRead::kDamaged);
        EXPECT_EQ(offset, 56);
        EXPECT_EQ(std::memcmp(&read, &kept, sizeof read), 0) << "the frame given is left as it was";
        std::fclose(file);
    }
}

}  // namespace
