// The alignment defaults (record type 38): kept in the drawing file, read
// back as they were stored.

#include "cad/store/align_defaults.h"
#include "drg_fixture.h"

namespace {

// The record's length and type are checked as well as its fields, because a reader of the file
// relies on both to recognise the record.
TEST_F(DrgTest, AlignmentDefaultsGoToTheFileAndComeBack) {
    tAlignDefault stored;
    stored.toGrid = 1;
    stored.verticalDistribute = 1;
    stored.verticalReference = 2;
    stored.horizontalAlign = 1;
    stored.horizontalReference = 7;  // kept as given
    // A fresh drawing reads 0 here, so the 1 found after loading cannot be a default.
    EXPECT_EQ(tAlignDefault::Read(Engine().GetDrawingState().GetAlignDefaults()).toGrid, 0);
    stored.Write(Engine().GetDrawingState().GetAlignDefaults());
    AddLine(0, 0, 10, 10);
    Drawing().addpat("_");
    const std::string path = PathOf("aligned.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);

    // A second engine does the loading: the first still holds the written record in memory, so
    // reading it back there would prove nothing about the file.
    auto loaded = FreshEngine();
    tDrgLoadRequest request;
    request.path = path;
    ASSERT_EQ(cadLoadDrawing(*loaded, request), 1);
    const std::uint8_t* record = loaded->GetDrawingState().GetAlignDefaults();
    EXPECT_EQ(cadRecordType(record), kRecAlignmentDefaults);
    EXPECT_EQ(cadRecordLength(record), kAlignmentDefaultsLength);
    const tAlignDefault read = tAlignDefault::Read(record);
    EXPECT_EQ(read.toGrid, 1);
    EXPECT_EQ(read.verticalAlign, 0);
    EXPECT_EQ(read.verticalDistribute, 1);
    EXPECT_EQ(read.verticalReference, 2);
    EXPECT_EQ(read.horizontalAlign, 1);
    EXPECT_EQ(read.horizontalDistribute, 0);
    EXPECT_EQ(read.horizontalReference, 7);
}

}  // namespace
