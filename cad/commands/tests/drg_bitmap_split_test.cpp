// Old bitmap records that grow on load: an object that would pass the largest
// object size is split, and no record is lost.
#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_upgrades.h"
#include "drg_fixture.h"

namespace {

// Builds an object of old bitmap records that fits as stored but may outgrow the limit once its
// records are upgraded. By the byte counts in the tests, the object header takes 124 bytes and a
// record grows from 312 to 352.
class DrgBitmapSplitTest : public DrgTest {
public:
    // An object of count old 312-byte bitmap records, each holding its number at 12.
    void AddOldBitmaps(int count) {
        Engine().GetVirtualDrawing().addpat("IMAGES");
        for (int i = 0; i < count; ++i) {
            std::vector<std::uint8_t> record(312, 0);
            cadPut<std::int32_t>(record.data(), 0, 312);
            cadPut<std::int16_t>(record.data(), 4, kRecOldBitmap);
            cadPut<double>(record.data(), BitmapLayout::kX, i);
            // A failed ASSERT leaves this helper alone; the test that called it runs on.
            ASSERT_NE(Engine().AddRecord(record.data()), nullptr);
        }
        Engine().GetVirtualDrawing().addpat("_");
    }

    // The x of every new bitmap record, object by object.
    static std::vector<std::vector<double>> Bitmaps(tCadEngine& engine) {
        std::vector<std::vector<double>> objects;
        tPatternWalk walk;
        // The callback captures nothing and reaches the result through this pointer.
        walk.data = &objects;
        engine.ForEachPattern(
            [](tPatternWalk* w) {
                std::vector<double> xs;
                cadForEachElement(w->object, [&](std::uint8_t* e) {
                    if (cadRecordType(e) == kRecNewBitmap) {
                        EXPECT_EQ(cadRecordLength(e), kNewBitmapBaseLength);
                        xs.push_back(cadGet<double>(e, BitmapLayout::kX));
                    }
                    return true;
                });
                // Objects without new bitmaps, such as the one named "_", are passed over, so the
                // outer size counts the pieces that hold records.
                if (!xs.empty())
                    static_cast<std::vector<std::vector<double>>*>(w->data)->push_back(xs);
            },
            &walk);
        return objects;
    }
};

TEST_F(DrgBitmapSplitTest, ObjectThatWouldGrowTooLargeIsSplitKeepingEveryRecord) {
    cadMaxPatternSize = 4000;
    AddOldBitmaps(12);  // 3868 bytes now, 4348 once grown
    const std::string path = PathOf("old_images.drg");
    ASSERT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
    auto loaded = FreshEngine();
    ASSERT_EQ(cadLoadDrawing(*loaded, {path, 1}), 1);
    const auto objects = Bitmaps(*loaded);
    // 124 + 12 * 352 = 4348 passes the limit of 4000, while either piece must stay within it.
    ASSERT_EQ(objects.size(), 2u);
    std::vector<double> all;
    for (const auto& xs : objects)
        all.insert(all.end(), xs.begin(), xs.end());
    EXPECT_EQ(all, (std::vector<double>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

TEST_F(DrgBitmapSplitTest, ObjectThatFitsIsNotSplit) {
    cadMaxPatternSize = 4000;
    AddOldBitmaps(10);  // 3644 bytes once grown
    std::uint8_t* object = Engine().GetVirtualDrawing().FirstObject();
    EXPECT_TRUE(cadSplitBitmapObject(object, Engine().GetVirtualDrawing(), cadMaxPatternSize).empty());
    const std::int32_t counter = Engine().GetVirtualDrawing().GetObjectCounter();
    // Under a limit of 3000 a piece holds at most 8 grown records (124 + 8 * 352 = 2940), so ten
    // of them need a second piece.
    const auto pieces = cadSplitBitmapObject(object, Engine().GetVirtualDrawing(), 3000);
    ASSERT_EQ(pieces.size(), 2u);
    // The counter was read just before this split, so the second piece must carry the second
    // number handed out after it.
    EXPECT_EQ(tPatternHeader(const_cast<std::uint8_t*>(pieces[1].data())).GetSequence(), counter + 2);
}

}  // namespace
