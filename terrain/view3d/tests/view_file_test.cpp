// The 3D view file's records: written and read back field for field, laid
// out as a byte reader of the layout takes them, and damaged records (cut
// short, of no surface, not finite) refused where they start.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "script_output.h"
#include "view_file.h"

namespace {

using ViewFileHandle = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// std::tmpfile opens for binary update and the file goes away when it is closed, so a test can
// write, rewind and read through one handle with nothing to remove.
ViewFileHandle ViewFileScratch() {
    return ViewFileHandle(std::tmpfile(), &std::fclose);
}

// The nine values differ in size and sign, so a swapped field or a detour through float would
// show. The shift tells records of one surface apart.
ViewFileTriangle ViewFileSample(std::uint8_t surface, double shift) {
    ViewFileTriangle t;
    t.surface = surface;
    const double values[9] = {-2150.25, 1204.5, 13.125, 1e7, -0.0625, -7.75, 3.0e-9, 98765.4321, 0};
    for (int v = 0; v < 3; ++v)
        for (int f = 0; f < 3; ++f)
            t.vertex[v][f] = values[3 * v + f] + shift;
    return t;
}

// ASSERT needs a function returning void, and a failure leaves this helper alone, not the test
// that called it. The rewind lets the caller read from the first byte.
void ViewFileBytes(std::FILE* file, const std::vector<std::uint8_t>& bytes) {
    ASSERT_EQ(std::fwrite(bytes.data(), 1, bytes.size(), file), bytes.size());
    std::rewind(file);
}

TEST(ViewFile, RecordsReadBackFieldForFieldToTheEnd) {
    ViewFileHandle file = ViewFileScratch();
    const ViewFileTriangle written[] = {ViewFileSample(1, 0), ViewFileSample(1, -3.5),
                                        ViewFileSample(2, 1e-3)};
    for (const ViewFileTriangle& t : written)
        ASSERT_TRUE(terrainWriteViewTriangle(file.get(), t));
    // A record is 1 surface byte and 9 doubles of 8 bytes, 73 in all with no padding, so three
    // take 219.
    EXPECT_EQ(std::ftell(file.get()), 3 * 73);
    std::rewind(file.get());
    // Starts at a value no record can have, so the reader has to set it.
    long offset = -1;
    for (int i = 0; i < 3; ++i) {
        ViewFileTriangle read;
        ASSERT_EQ(terrainReadViewTriangle(file.get(), read, offset), ViewFileRead::kRecord);
        EXPECT_EQ(offset, 73 * i);
        EXPECT_EQ(read.surface, written[i].surface);
        // Compared as bytes: the doubles must come back bit for bit, not merely within a
        // tolerance.
        EXPECT_EQ(std::memcmp(read.vertex, written[i].vertex, sizeof read.vertex), 0) << i;
    }
    ViewFileTriangle end;
    EXPECT_EQ(terrainReadViewTriangle(file.get(), end, offset), ViewFileRead::kEnd);
    // At a proper end the offset is the place where a further record would start.
    EXPECT_EQ(offset, 3 * 73);
}

// A separate script decodes the bytes, so a writer and reader that share the same mistake cannot
// pass together. It needs a file with a name, unlike the other tests.
TEST(ViewFile, TheLayoutIsAByteAndNineLittleEndianDoubles) {
    const std::string path = std::filesystem::temp_directory_path() / "view_file_layout_test.3dv";
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_TRUE(terrainWriteViewTriangle(file, ViewFileSample(2, 0)));
    ASSERT_TRUE(terrainWriteViewTriangle(file, ViewFileSample(1, 0.5)));
    // Closed before the script runs, so that the buffered records are on disk.
    std::fclose(file);
    const std::string text = CommandOutput(
        "/usr/bin/python3 " TV_SOURCE_DIR "/terrain/view3d/tests/data/view_file_records.py '" + path + "'");
    std::remove(path.c_str());
    EXPECT_EQ(text,
              "2 -2150.25 1204.5 13.125 10000000.0 -0.0625 -7.75 3e-09 98765.4321 0.0\n"
              "1 -2149.75 1205.0 13.625 10000000.5 0.4375 -7.25 0.500000003 98765.9321 0.5\n");
}

// Each case: the bytes after one sound record; the second read is refused
// where the damaged record starts, the first still read.
TEST(ViewFile, ADamagedRecordIsRefusedAtItsStart) {
    // Builds one record's bytes through the real writer, so a case differs from a sound record in
    // the chosen place alone. A field of -1 changes no coordinate; otherwise field / 3 is the
    // vertex and field % 3 the coordinate, so 8 is the last value of the last vertex.
    auto image = [](std::uint8_t surface, int field, double value = 0) {
        ViewFileTriangle t = ViewFileSample(surface, 0);
        if (field >= 0)
            t.vertex[field / 3][field % 3] = value;
        std::vector<std::uint8_t> bytes(73);
        ViewFileHandle f = ViewFileScratch();
        terrainWriteViewTriangle(f.get(), t);
        std::rewind(f.get());
        std::fread(bytes.data(), 1, 73, f.get());
        return bytes;
    };
    const std::vector<std::uint8_t> sound = image(1, -1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // The cut cases leave 9, 72 and 1 bytes after the sound record. Even a single stray byte must
    // count as damage and not as the end of the file.
    const struct {
        const char* what;
        std::vector<std::uint8_t> tail;
    } cases[] = {
        {"cut inside the first vertex", std::vector<std::uint8_t>(sound.begin(), sound.begin() + 9)},
        {"cut one byte short", std::vector<std::uint8_t>(sound.begin(), sound.begin() + 72)},
        {"only the surface byte", {1}},
        {"surface 0", image(0, -1)},
        {"surface 3", image(3, -1)},
        {"surface 255", image(255, -1)},
        {"not a number as the first survey x", image(1, 0, nan)},
        {"infinite level of the last vertex", image(2, 8, inf)},
        {"minus infinity as a survey y", image(1, 4, -inf)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ViewFileHandle file = ViewFileScratch();
        std::vector<std::uint8_t> bytes = sound;
        bytes.insert(bytes.end(), c.tail.begin(), c.tail.end());
        ViewFileBytes(file.get(), bytes);
        ViewFileTriangle read;
        long offset = -1;
        ASSERT_EQ(terrainReadViewTriangle(file.get(), read, offset), ViewFileRead::kRecord);
        // Kept to show that a refused read leaves the caller's triangle as the first record filled
        // it.
        const ViewFileTriangle before = read;
        EXPECT_EQ(terrainReadViewTriangle(file.get(), read, offset), ViewFileRead::kDamaged);
        // The start of the damaged record, not the place where reading stopped: 73 in each case,
        // however long the tail is.
        EXPECT_EQ(offset, 73);
        EXPECT_EQ(std::memcmp(read.vertex, before.vertex, sizeof read.vertex), 0)
            << "the refused record is not taken";
    }
}

}  // namespace
