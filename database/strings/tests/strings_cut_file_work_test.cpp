// A file cut short inside its last block's slots, then written after that
// block within a work: the file fills the rest of the cut block with zeros,
// and the work's later reads see the slots as the file now holds them.

#include <unistd.h>

#include "strings_engine.h"
#include "strings_fixture.h"

TEST_F(StringsFileTest, AWorksReadOfABlockCutShortSeesTheZerosAWriteAfterItLeft) {
    Write("CUT", 60);  // blocks 0 and 1, ten vertices in the second
    // Five whole slots of the second block and 30 bytes of the sixth: its
    // chainage, x and y.
    const long cut = static_cast<long>(dbfBlockPosition(1) + kStrHeaderSize + 5 * kVertexRecordSize + 30);
    std::fflush(m_file);
    ASSERT_EQ(::ftruncate(fileno(m_file), cut), 0);
    dbfStringsClose();

    const CStringsWork work(m_file);
    EXPECT_EQ(Chainages("CUT"), chainagesOf(55));
    // The new string goes after the cut block, the file then holding its
    // slots whole: the sixth a vertex at chainage 550, the rest unused
    // zeros.
    EXPECT_EQ(Write("NEW", 1), dbfBlockPosition(2));
    EXPECT_EQ(Chainages("CUT"), chainagesOf(56));
    STR_HEADER header;
    EXPECT_EQ(dbfGetStringHeader("CUT-1", &header, m_file), dbfBlockPosition(1));
    EXPECT_EQ(Chainages("CUT", 2), (std::vector<double>{500, 510, 520, 530, 540, 550}));
}
