/*
 * Tests tDrgSource on a 40 MiB file: reading, skipping, seeking and the amount of file memory it
 * keeps resident. The fixture keeps the written bytes in a vector, and each piece read is compared
 * with them at the position the source reports.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "cad/store/drg_file.h"

namespace {

namespace fs = std::filesystem;

// Resident pages of mapped files, in bytes.
double ResidentFileBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The kernel gives this figure in kB, hence the factor 1024. If the line is absent the
        // result is -1.
        if (line.rfind("RssFile:", 0) == 0)
            return std::stod(line.substr(8)) * 1024.0;
    }
    return -1;
}

class DrgSourceTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_path = fs::temp_directory_path() / ("cad_source_" + std::to_string(::getpid()) + ".drg");
        m_bytes.resize(kSize);
        for (std::size_t i = 0; i < m_bytes.size(); ++i)
            m_bytes[i] = static_cast<std::uint8_t>(i * 2654435761u >> 24);
        std::ofstream(m_path, std::ios::binary).write(reinterpret_cast<const char*>(m_bytes.data()), kSize);
    }
    void TearDown() override { fs::remove(m_path); }

    // Reads the whole file from the position in odd-sized pieces and skips.
    void ReadThrough(tDrgSource& source) {
        // A full round reads 4099 bytes and skips 77, so the start of a piece drifts across page
        // boundaries.
        std::vector<std::uint8_t> piece(4099);
        while (source.Left() > 0) {
            const std::int64_t at = source.Position();
            const std::int64_t n = std::min<std::int64_t>(source.Left(), 4099);
            ASSERT_TRUE(source.Read(piece.data(), n));
            ASSERT_TRUE(std::equal(piece.begin(), piece.begin() + n, m_bytes.begin() + at)) << "at " << at;
            // When the last piece ends the file this skips 0 bytes, which must succeed too.
            ASSERT_TRUE(source.Skip(std::min<std::int64_t>(source.Left(), 77)));
        }
    }

    static constexpr std::streamsize kSize = 40 << 20;
    fs::path m_path;
    std::vector<std::uint8_t> m_bytes;
};

TEST_F(DrgSourceTest, AFileReadTwiceGivesTheSameBytesAndHoldsLittleOfItInMemory) {
    const double before = ResidentFileBytes();
    tDrgSource source;
    ASSERT_TRUE(source.Open(m_path.string()));
    ReadThrough(source);
    // The pages behind the reader are given back as it goes.
    EXPECT_LT(ResidentFileBytes() - before, kSize / 2);
    // Going back after a full pass reads again from pages the source may have given up; the bytes
    // must be the same.
    source.Seek(1000);
    ReadThrough(source);
    EXPECT_EQ(source.Left(), 0);
    // At the end of the file even a single byte is refused.
    EXPECT_FALSE(source.Read(m_bytes.data(), 1));
}

}  // namespace
