// The vertex buffer's size from the project file: a value that is missing
// or damaged gives the vertex step, never a size the setting alone chose.

#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "core/defaults.h"
#include "map/database/vertex_buffer.h"
#include "map_project_fixture.h"

namespace {

struct SizeCase {
    std::optional<std::string> setting;
    int capacity;
};

TEST(MapVertexBuffer, TakesItsSizeFromTheProjectFileWhenThatIsASizeItCanHold) {
    constexpr int kStep = 300;
    const SizeCase cases[] = {
        {std::nullopt, kStep},
        {"1", 1},
        {"4500", 4500},
        {"0", kStep},
        {"-20", kStep},
        {"many", kStep},
        {std::to_string(MapVertexBuffer::kMostSlots + 1), kStep},
        {"2147483647", kStep},
        {"99999999999999999999", kStep},
    };
    for (const SizeCase& c : cases) {
        MapProjectFiles files;
        if (c.setting)
            coreSetJobDefault("MAP", "AllocateVertexSpace", c.setting->c_str());
        MapVertexBuffer buffer;
        buffer.Allocate(kStep);
        EXPECT_EQ(buffer.Capacity(), c.capacity) << c.setting.value_or("(none)");
        EXPECT_EQ(buffer.Slots()[2 * buffer.Capacity() - 1], 0.0);
        buffer.Free();
        EXPECT_EQ(coreGetJobDefaultInt("MAP", "AllocateVertexSpace", -1), c.capacity);
    }
}

TEST(MapVertexBuffer, GrowsByWholeStepsKeepingItsValuesAndRefusesSlotsItCannotHold) {
    MapProjectFiles files;
    MapVertexBuffer buffer;
    buffer.Allocate(0);  // a window without a vertex count still steps by one
    ASSERT_EQ(buffer.Capacity(), 1);
    buffer.Slots()[0] = 7.5;
    ASSERT_TRUE(buffer.Fit(9));
    EXPECT_EQ(buffer.Capacity(), 10);
    EXPECT_EQ(buffer.Slots()[0], 7.5);
    EXPECT_FALSE(buffer.Fit(-1));
    EXPECT_FALSE(buffer.Fit(MapVertexBuffer::kMostSlots));
    EXPECT_EQ(buffer.Capacity(), 10);
    EXPECT_EQ(coreGetJobDefaultInt("MAP", "AllocateVertexSpace", -1), 10);
}

}  // namespace
