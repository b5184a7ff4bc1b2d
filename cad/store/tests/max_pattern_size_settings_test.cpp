// The maximum object size comes from [SETTINGS] of CAD.INI: MaxPatternSize,
// or 15800 in the 16-bit compatible mode, which is never written back.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "cad/store/store_settings.h"
#include "cad/store/vmem_settings.h"
#include "platform/win/profile.h"

namespace {

class MaxPatternSizeTest : public ::testing::Test {
public:
    void SetUp() override {
        m_ini = std::filesystem::temp_directory_path() / ("maxpat_" + std::to_string(::getpid()) + ".ini");
    }
    // The size is a global, so it returns to its default for whatever test runs next.
    void TearDown() override {
        std::filesystem::remove(m_ini);
        cadMaxPatternSize = kDefaultMaxPatternSize;
    }
    void Write(const std::string& settings) {
        // Opening without append empties the file, so each call replaces the settings written
        // before.
        std::ofstream out(m_ini);
        out << "[SETTINGS]\n" << settings;
    }
    int Stored() {
        // The default of -1 shows a missing key, as no size is negative.
        return static_cast<int>(GetPrivateProfileInt("SETTINGS", "MaxPatternSize", -1, m_ini.c_str()));
    }
    std::filesystem::path m_ini;
};

TEST_F(MaxPatternSizeTest, ReadFromTheSettings) {
    const struct {
        const char* settings;
        std::int32_t expected;
    } cases[] = {
        {"", 65000},
        {"MaxPatternSize=30000\n", 30000},
        {"MaxPatternSize=30000\nCreate16BitCompatible=1\n", 15800},
        {"MaxPatternSize=30000\nCreate16BitCompatible=0\n", 30000},
        {"MaxPatternSize=10\n", 65000},  // could hold no element
    };
    for (const auto& c : cases) {
        Write(c.settings);
        // No case expects 1, so a load that leaves the variable alone fails the comparison.
        cadMaxPatternSize = 1;
        cadLoadStoreSettings(m_ini.string());
        EXPECT_EQ(cadMaxPatternSize, c.expected) << c.settings;
    }
}

TEST_F(MaxPatternSizeTest, SavedUnlessSixteenBitCompatible) {
    Write("MaxPatternSize=30000\n");
    cadLoadStoreSettings(m_ini.string());
    cadMaxPatternSize = 40000;  // SETMAXPATSIZE
    // Saving takes no path: it writes to the file named in the last load, so a load has to come
    // first.
    ASSERT_TRUE(cadSaveStoreSettings());
    EXPECT_EQ(Stored(), 40000);

    Write("MaxPatternSize=30000\nCreate16BitCompatible=1\n");
    cadLoadStoreSettings(m_ini.string());
    ASSERT_TRUE(cadSaveStoreSettings());
    // Memory holds 15800 at this point, but the file keeps its own 30000, ready for when the
    // compatible mode is turned off.
    EXPECT_EQ(Stored(), 30000);
}

}  // namespace
