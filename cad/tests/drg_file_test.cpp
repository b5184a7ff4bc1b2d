/*
 * Stores a drawing, loads the file into a second engine and stores it again from there, then
 * compares the two files byte by byte. Whatever the load drops or the second store writes
 * differently shows up as an offset in the failure message.
 */
#include "drg_fixture.h"

#include "cad/store/object_check.h"

namespace {

// The offset of the first byte where two files differ, -1 when they are equal.
long long FirstDifference(const std::vector<std::uint8_t>& a, const std::vector<std::uint8_t>& b) {
    std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i])
            return static_cast<long long>(i);
    // When one file is the start of the other, the shorter length is the answer: 10 and 12 bytes
    // with equal beginnings give 10.
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

TEST_F(DrgTest, RichDrawingStoresLoadsAndStoresAgainByteIdentically) {
    BuildRichDrawing();
    const std::string first = PathOf("rich.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), first, 0, 0, 0), 0);

    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = first;
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    EXPECT_EQ(loaded->GetVirtualDrawing().GetBlocks().GetCount(), 6);
    EXPECT_EQ(loaded->GetLayerTable().GetCount(), Engine().GetLayerTable().GetCount());
    const std::string second = PathOf("again.drg");
    ASSERT_EQ(cadStoreDrawing(*loaded, second, 0, 0, 0), 0);
    EXPECT_EQ(FirstDifference(ReadBytes(first), ReadBytes(second)), -1);
    EXPECT_EQ(ReadBytes(first).size(), ReadBytes(second).size());
}

}  // namespace
