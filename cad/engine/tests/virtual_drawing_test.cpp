/*
 * Exercises the store that spreads one drawing over several virtual drawings, kept in memory up to
 * a limit and in temporary files beyond it. Elements gather in the current object, and addpat
 * closes it into the stream and opens the next. When a drawing runs full, further objects go to
 * another one, and a walk must still meet each object once and in order. Limits are set before the
 * first use of the engine, because the fixture creates the engine on first use and the first store
 * is made then. Refusals are checked through return codes and the list of pending notices.
 */
#include <filesystem>
#include <set>

#include "store_fixture.h"

namespace {

namespace fs = std::filesystem;

int CountStoreFiles(const fs::path& folder) {
    int n = 0;
    for (const auto& entry : fs::directory_iterator(folder)) {
        // A result of 0 from rfind with start 0 means that the name begins with the prefix. {TC}
        // is what the fixture sets, and the folder starts empty, so the files found are those of
        // this test.
        if (entry.path().filename().string().rfind("{TC}", 0) == 0)
            ++n;
    }
    return n;
}

// Closes objects of `perObject` lines each until `objects` have been stored.
void BuildLines(StoreTest& t, tVirtualDrawing& vd, int objects, int perObject) {
    for (int i = 0; i < objects; ++i) {
        for (int k = 0; k < perObject; ++k)
            t.AddLine(i, k, i + 1, k + 1);
        vd.addpat("_");
    }
}

class VirtualDrawing : public StoreTest {
protected:
    void Build(int objects, int perObject) { BuildLines(*this, Drawing(), objects, perObject); }
};

TEST_F(VirtualDrawing, NewDrawingHoldsOneEmptyCurrentObject) {
    tVirtualDrawing& vd = Drawing();
    EXPECT_EQ(1, vd.GetDrawingCount());
    EXPECT_EQ(0, vd.GetCurrentDrawing());
    EXPECT_TRUE(vd.DrawingIsEmpty());
    tPatternHeader current(vd.CurrentObject());
    EXPECT_STREQ("P1", current.GetName());
    EXPECT_EQ(1, current.GetSequence());
    // With no element yet, the extents hold the empty marker and not a real coordinate.
    EXPECT_EQ(kEmptyMin, current.Get(PatternLayout::kMinX));
    EXPECT_STREQ("Untitled", vd.GetEntry(0).name);
}

TEST_F(VirtualDrawing, MemoryStoresUntilTheLimitThenFiles) {
    // Must come before Drawing(), which creates the engine and with it the first store.
    cadVmemSettings().memoryLimit = 1.0;
    tVirtualDrawing& vd = Drawing();
    EXPECT_TRUE(vd.GetEntry(0).InMemoryStore());
    tDrawingPlacement placement;
    vd.adddrg(1, true, "Two", placement);
    vd.adddrg(2, true, "Three", placement);
    EXPECT_TRUE(vd.GetEntry(1).InMemoryStore());         // 2 x 523900 <= 1048576
    EXPECT_STREQ("{TC}0000.000", vd.GetEntry(2).store);  // 3 x 523900 > 1048576
    EXPECT_FALSE(vd.GetEntry(2).InMemoryStore());
}

// Closing an empty object stores nothing but still advances the counter. An underscore keeps P1
// here, and blanks around a given name are cut off. An empty name is built from the counter, which
// the two calls before it also advanced, so the result is P4 and not P2.
TEST_F(VirtualDrawing, ClosingEmptyObjectStoresNothingAndKeepsTheNameForUnderscore) {
    tVirtualDrawing& vd = Drawing();
    std::int32_t counter = vd.GetObjectCounter();
    vd.addpat("_");
    EXPECT_EQ(counter + 1, vd.GetObjectCounter());
    EXPECT_TRUE(vd.IsEmpty());
    EXPECT_STREQ("P1", tPatternHeader(vd.CurrentObject()).GetName());
    AddLine(0, 0, 1, 1);
    vd.addpat("  WALL  ");
    EXPECT_FALSE(vd.IsEmpty());
    EXPECT_STREQ("WALL", tPatternHeader(vd.CurrentObject()).GetName());
    AddLine(0, 0, 1, 1);
    vd.addpat("");
    EXPECT_STREQ("P4", tPatternHeader(vd.CurrentObject()).GetName());
}

TEST_F(VirtualDrawing, OverflowSpillsIntoFilesAndTheWalkVisitsEveryObjectOnce) {
    cadVmemSettings().memoryLimit = 0;  // every store a temporary file
    Build(3000, 12);                    // about 2.5 MB of objects
    tVirtualDrawing& vd = Drawing();
    EXPECT_GT(vd.GetDrawingCount(), 3);
    AddLine(0, 0, 5, 5);  // the object being built
    WalkLog log;
    tPatternWalk walk;
    walk.data = &log;
    Engine().ForEachPattern(LogObject, &walk);
    ASSERT_EQ(3001u, log.sequences.size());
    for (std::size_t i = 0; i < log.sequences.size(); ++i)
        EXPECT_EQ(static_cast<int>(i) + 1, log.sequences[i]);
    // One drawing is allowed to have no file, since its contents can be in memory alone.
    EXPECT_GE(CountStoreFiles(m_folder), vd.GetDrawingCount() - 1);
    // Destroying the engine must remove its files. The count below would show any left behind.
    m_engine.reset();
    EXPECT_EQ(0, CountStoreFiles(m_folder));
}

// The seed level sits directly behind the drawing that overflows, so it is the obvious next place
// and has to be passed over. The overflow goes into new drawings from place 2 on, and the 900
// stored objects plus the current one are still walked.
TEST_F(VirtualDrawing, OverflowNeverGoesIntoASeedLevel) {
    tVirtualDrawing& vd = Drawing();
    tDrawingPlacement seed;
    seed.seedId = 3;
    seed.level = 1;
    ASSERT_EQ(1, vd.adddrg(1, false, "SEED", seed));
    Build(900, 12);
    ASSERT_GT(vd.GetDrawingCount(), 2);
    EXPECT_EQ(0, vd.GetEntry(1).storedLength);  // untouched
    for (int i = 2; i < vd.GetDrawingCount(); ++i)
        EXPECT_TRUE(vd.GetEntry(i).changeable);
    WalkLog log;
    tPatternWalk walk;
    walk.data = &log;
    Engine().ForEachPattern(LogObject, &walk);
    EXPECT_EQ(901u, log.sequences.size());
}

TEST_F(VirtualDrawing, RaisedMaximumObjectSizeIsFollowedByTheBuffers) {
    // Raised before the engine exists, so the buffers are made for the larger size. At 60 bytes a
    // line, 2500 lines need 150000 bytes in a single object.
    cadMaxPatternSize = 200000;
    tVirtualDrawing& vd = Drawing();
    for (int k = 0; k < 2500; ++k)
        ASSERT_NE(nullptr, AddLine(k, 0, k, 1));  // 150 kB in one object
    EXPECT_EQ(kPatternHeaderLength + 2500 * kLineLength,
              tPatternHeader(vd.CurrentObject()).GetObjectLength());
    vd.addpat("_");
    // The stream holds its header and the one closed object. The new, still empty current object
    // is not part of it.
    EXPECT_EQ(kPatternHeaderLength + 2500 * kLineLength, vd.StreamLength() - kDrgHeaderLength);
}

// No call closes the object inside the loop, so the first of the two objects must have been closed
// by the line adder itself.
TEST_F(VirtualDrawing, ElementAdderClosesAnObjectNearTheMaximum) {
    tVirtualDrawing& vd = Drawing();
    for (int k = 0; k < 1200; ++k)
        AddLine(k, 0, k, 1);  // 72 kB: more than one object holds
    // Closes the remainder too. Otherwise the loop below, which sees stored objects alone, would
    // find one.
    vd.addpat("_");
    int objects = 0;
    for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
         p += tPatternHeader(p).GetObjectLength()) {
        EXPECT_LE(tPatternHeader(p).GetObjectLength(), cadMaxPatternSize);
        ++objects;
    }
    EXPECT_EQ(2, objects);
}

TEST_F(VirtualDrawing, CopyIntoCurrentObjectUpToTheMaximumSize) {
    tVirtualDrawing& vd = Drawing();
    // One byte more than the maximum, so the same buffer also serves for the oversized attempt
    // below.
    std::vector<std::uint8_t> object(static_cast<std::size_t>(cadMaxPatternSize + 1), 0);
    tRecordHeader(object.data()).SetLength(kPatternHeaderLength);
    tRecordHeader(object.data()).SetType(kRecPatternHeader);
    tPatternHeader h(object.data());
    h.SetName("BIG");
    std::int32_t elements = cadMaxPatternSize - kPatternHeaderLength;
    // A record starts with its length, followed at offset 4 by its type. One record filling the
    // rest of the object keeps the lengths consistent without building real elements.
    cadPut(object.data(), kPatternHeaderLength, elements);  // one marker-like element filling it
    cadPut<std::int16_t>(object.data(), kPatternHeaderLength + 4, kRecMarker);
    h.SetObjectLength(cadMaxPatternSize);
    EXPECT_EQ(0, vd.reprodpat(object.data(), 1));
    EXPECT_EQ(cadMaxPatternSize, tPatternHeader(vd.CurrentObject()).GetObjectLength());
    EXPECT_STREQ("BIG", tPatternHeader(vd.CurrentObject()).GetName());

    h.SetObjectLength(cadMaxPatternSize + 1);
    // The record grows along with the object, so the lengths still agree and the size is the one
    // reason for the refusal.
    cadPut(object.data(), kPatternHeaderLength, elements + 1);
    cadPendingNotices().clear();
    EXPECT_EQ(-1, vd.reprodpat(object.data(), 1));
    ASSERT_FALSE(cadPendingNotices().empty());
    EXPECT_EQ("Warning: object '' 'BIG' too long. Split it using linK>curpat",
              cadPendingNotices().back().text);
}

TEST_F(VirtualDrawing, ShortTemporaryFileLeavesHeaderOnly) {
    cadVmemSettings().memoryLimit = 0;
    Build(900, 12);
    tVirtualDrawing& vd = Drawing();
    ASSERT_GT(vd.GetDrawingCount(), 1);
    vd.SelectDrawing(1);  // drawing 0 is written to its file
    fs::path file = m_folder / vd.GetEntry(0).store;
    // Cuts the file behind the store's back, so that loading gets fewer bytes than the table
    // promises.
    fs::resize_file(file, 1000);
    cadPendingNotices().clear();
    // A short read fails as a whole. The drawing is left empty instead of half filled, and the
    // notice tells how many bytes arrived.
    EXPECT_EQ(-1, vd.loadram(0));
    EXPECT_TRUE(vd.IsEmpty());
    ASSERT_FALSE(cadPendingNotices().empty());
    EXPECT_NE(std::string::npos,
              cadPendingNotices().back().text.find("Error reading temp drg 0, bytesread 1000"));
}

TEST_F(VirtualDrawing, TableNumbersOutOfRangeAreReported) {
    tVirtualDrawing& vd = Drawing();
    // Asking to delete the current drawing is ignored without a notice. The three numbers beyond
    // the table below are each reported, which gives the count of 3.
    vd.deldrg(0);  // the current drawing: nothing
    EXPECT_EQ(1, vd.GetDrawingCount());
    EXPECT_TRUE(cadPendingNotices().empty());
    vd.deldrg(4);
    EXPECT_EQ(-1, vd.loadram(7));
    EXPECT_EQ(-1, vd.getdrglevel(2));
    // A reference to the pending list and not a copy, so it has to be read before the notices are
    // shown, which empties the list.
    const tNotices& reported = cadPendingNotices();
    ASSERT_EQ(3u, reported.size());
    EXPECT_EQ("***deldrg: asked to delete drgno 4 > than numdrawings=1", reported[0].text);
    EXPECT_EQ("***loadram: asked to load drgno 7 > than numdrawings=1", reported[1].text);
    EXPECT_EQ(tNoticeKind::Error, reported[1].kind);
    // Shown, each is the error box it always was.
    uiClearAnswers();
    cadShowPendingNotices();
    ASSERT_EQ(3u, uiModalRecords().size());
    EXPECT_EQ("***loadram: asked to load drgno 7 > than numdrawings=1", uiModalRecords()[1].text);
    EXPECT_EQ("Error", uiModalRecords()[1].caption);
    EXPECT_TRUE(cadPendingNotices().empty());
}

TEST_F(VirtualDrawing, PurgeRemovesDeletedAndEmptiedObjects) {
    tVirtualDrawing& vd = Drawing();
    Build(3, 2);
    std::uint8_t* first = vd.FirstObject();
    std::uint8_t* second = first + tPatternHeader(first).GetObjectLength();
    // Marking sets a flag and moves no bytes, so the pointer to the second object is still good on
    // the next line. The space is given up in Purge.
    Engine().MarkPatternDeleted(first);
    Engine().DeleteElement(second, tPatternHeader(second).FirstElement());
    vd.Purge();
    std::vector<std::int32_t> lengths;
    for (std::uint8_t* p = vd.FirstObject(); p < vd.TopOfObjects();
         p += tPatternHeader(p).GetObjectLength()) {
        lengths.push_back(tPatternHeader(p).GetObjectLength());
        EXPECT_FALSE(tPatternHeader(p).Flags().HasDeleted());
    }
    // The first object is gone, the second has one of its two lines left, and the third is whole.
    EXPECT_EQ((std::vector<std::int32_t>{kPatternHeaderLength + kLineLength,
                                         kPatternHeaderLength + 2 * kLineLength}),
              lengths);
}

TEST_F(VirtualDrawing, DamagedLengthsStopTheWalkInsteadOfRunningOff) {
    tVirtualDrawing& vd = Drawing();
    Build(3, 2);
    std::uint8_t* second = vd.FirstObject() + tPatternHeader(vd.FirstObject()).GetObjectLength();
    // A length of 1 GB leads far beyond the end of the stream. A walk that simply added it to the
    // address would read foreign memory.
    tPatternHeader(second).SetObjectLength(1 << 30);
    WalkLog log;
    tPatternWalk walk;
    walk.data = &log;
    Engine().ForEachPattern(LogObject, &walk);
    // The object before the damage must still be offered. Whether the damaged one is offered is
    // left open, so the count has an upper bound and no exact value.
    EXPECT_EQ(1, log.sequences.front());
    EXPECT_LE(log.sequences.size(), 3u);  // the first object, perhaps the damaged one, then the current
}

}  // namespace
