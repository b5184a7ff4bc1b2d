// The engine's quick path (the blocks it read and wrote kept in their runs,
// its writes held for each call and, in a work, its knowledge kept from call
// to call) against the plain path (a fresh engine for every call, every read
// from the file, every write straight into it): the same calls leave the same
// bytes, call after call.

#include <unistd.h>

#include <cmath>
#include <functional>

#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "file_size_limit.h"
#include "platform/ui/modal_answers.h"
#include "strings_engine.h"
#include "strings_fixture.h"

namespace {

std::vector<unsigned char> keptFileBytes(FILE* file) {
    std::fflush(file);
    std::vector<unsigned char> bytes(static_cast<std::size_t>(::lseek(fileno(file), 0, SEEK_END)));
    EXPECT_EQ(::pread(fileno(file), bytes.data(), bytes.size(), 0), static_cast<ssize_t>(bytes.size()));
    return bytes;
}

void keptVertices(UI_LIST& list, int count, double shift) {
    for (int i = 0; i < count; ++i) {
        CVertexEle* vertex = makeVertex(i);
        vertex->m_x += shift;
        list.Add(vertex);
    }
}

STR_HEADER keptHeader(const char* name, const char* child1 = "") {
    STR_HEADER header;
    dbfInitHeader(header);
    std::strcpy(header.name, name);
    std::strcpy(header.child1, child1);
    return header;
}

// One file written through one of the two paths.
class KeptOrPlain {
public:
    KeptOrPlain(FILE* file, std::string path, bool plain) : m_file(file), m_path(std::move(path)), m_plain(plain) {}

    FILE* File() const { return m_file; }
    bool Plain() const { return m_plain; }

    CStringsFile& Engine() {
        if (m_plain)
            dbfStringsClose();
        return dbfStringsEngine(m_file, m_path.c_str());
    }
    std::uint32_t AddHeader(const STR_HEADER& header) {
        STR_HEADER copy = header;
        return m_plain ? Engine().AddHeader(copy) : dbfAddStringHeader(&copy, m_file, m_path.c_str());
    }
    int AddData(std::uint32_t position, UI_LIST& vertices) {
        return m_plain ? Engine().WriteVertices(position, vertices) : dbfAddStringData(position, &vertices, 1, m_file);
    }
    void WriteString(const char* name, int count, const char* child1 = "", double shift = 0) {
        UI_LIST vertices(dbfStringCompareFunc);
        keptVertices(vertices, count, shift);
        const std::uint32_t position = AddHeader(keptHeader(name, child1));
        ASSERT_NE(position, 0u) << name;
        ASSERT_EQ(AddData(position, vertices), 1) << name;
    }
    // The string's header written again as it stands.
    void Rewrite(const char* name) {
        STR_HEADER header;
        ASSERT_NE(dbfGetStringHeader(name, &header, m_file), 0u) << name;
        ASSERT_NE(AddHeader(header), 0u) << name;
    }
    std::vector<double> Xs(const char* name) {
        STR_HEADER header;
        UI_LIST vertices(dbfStringCompareFunc);
        if (m_plain)
            dbfStringsClose();
        const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
        if (position != 0)
            dbfGetStringData(position, &vertices, 1, 0, m_file);
        std::vector<double> xs;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            xs.push_back(v->m_x);
        return xs;
    }
    // Bytes written straight into the file by the caller.
    void WriteDirect(long position, const void* bytes, std::size_t size) {
        std::fseek(m_file, position, SEEK_SET);
        std::fwrite(bytes, 1, size, m_file);
        std::fflush(m_file);
    }

private:
    FILE* m_file;
    std::string m_path;
    bool m_plain;
};

struct KeptStep {
    const char* what;
    std::function<void(KeptOrPlain&)> run;
};

class KeptBlocksTest : public StringsFileTest {
protected:
    void TearDown() override {
        dbfStringsWorksKeepBlocks(true);
        if (m_plainFile != nullptr)
            std::fclose(m_plainFile);
        StringsFileTest::TearDown();
    }
    // Runs each step on both files, the quick one first, and compares them.
    void RunBoth(const std::vector<KeptStep>& steps) {
        const std::string plainPath = (m_folder / "Job.PLAIN.str").string();
        m_plainFile = NewFile(plainPath);
        ASSERT_NE(m_plainFile, nullptr);
        KeptOrPlain kept(m_file, m_path, false), plain(m_plainFile, plainPath, true);
        for (const KeptStep& step : steps) {
            step.run(kept);
            step.run(plain);
            dbfStringsClose();
            ASSERT_EQ(keptFileBytes(m_file), keptFileBytes(m_plainFile)) << step.what;
        }
    }
    FILE* m_plainFile = nullptr;
};

}  // namespace

TEST_F(KeptBlocksTest, TheSameCallsLeaveTheSameBytesOnTheQuickAndThePlainPath) {
    const long masterSlots = static_cast<long>(dbfBlockPosition(0) + kStrHeaderSize);
    RunBoth({
        {"a family of many sections",
         [](KeptOrPlain& f) {
             f.WriteString("MASTER", 5000, "CHILD");
             f.WriteString("CHILD", 260);
         }},
        {"the master written again shorter, then longer over its freed sections, in a work",
         [](KeptOrPlain& f) {
             const CStringsWork work(f.File());
             f.WriteString("MASTER", 120, "CHILD", 1.5);
             f.WriteString("MASTER", 260, "CHILD", -2.25);
             f.WriteString("CHILD", 75, "", 0.5);
         }},
        {"a head block whose next section holds one vertex: its extents take that vertex",
         [](KeptOrPlain& f) {
             f.WriteString("MASTER", 51, "CHILD", 300);
             f.Rewrite("MASTER");
             f.Rewrite("MASTER-1");
         }},
        {"a vertex written straight into the file between calls is seen",
         [masterSlots](KeptOrPlain& f) {
             // Known to the quick path's engine from the call before.
             ASSERT_EQ(f.Xs("MASTER").size(), 51u);
             const double far = -987654.5;
             f.WriteDirect(masterSlots + 8, &far, sizeof far);
             f.Rewrite("MASTER");
             EXPECT_EQ(f.Xs("MASTER").front(), far);
         }},
        {"a read while the writes are held sees them",
         [](KeptOrPlain& f) {
             CStringsFile& strings = f.Engine();
             STR_HEADER header;
             const std::uint32_t position = strings.Find("CHILD", header);
             ASSERT_NE(position, 0u);
             if (!f.Plain())
                 strings.HoldWrites();
             UI_LIST vertices(dbfStringCompareFunc);
             keptVertices(vertices, 130, 7);
             ASSERT_EQ(strings.WriteVertices(position, vertices), 1);
             UI_LIST read(dbfStringCompareFunc);
             ASSERT_EQ(strings.ReadVertices(position, read, 0), 1);
             EXPECT_EQ(read.Count(), 130);
             // A header written across the slots of the block just written.
             ASSERT_TRUE(strings.WriteHeaderAt(position + 400, keptHeader("ACROSS")));
             EXPECT_TRUE(strings.WriteHeld());
         }},
        {"the child deleted, its block taken by a new string",
         [](KeptOrPlain& f) {
             ASSERT_EQ(f.Plain() ? f.Engine().Delete("CHILD") : dbfDeleteString("CHILD", f.File(), ""), 1);
             f.WriteString("OTHER", 40);
         }},
        {"a damaged section chain leading back into itself, written over",
         [](KeptOrPlain& f) {
             f.WriteString("LOOP", 140);
             STR_HEADER header;
             const std::uint32_t second = dbfGetStringHeader("LOOP-2", &header, f.File());
             ASSERT_NE(second, 0u);
             char back[32] = "LOOP-1";
             f.WriteDirect(static_cast<long>(second + 173), back, sizeof back);
             f.WriteString("LOOP", 220, "", 3);
             f.Rewrite("LOOP");
         }},
        {"a file cut short in its last block, a string added after it",
         [](KeptOrPlain& f) {
             std::fflush(f.File());
             const off_t size = ::lseek(fileno(f.File()), 0, SEEK_END);
             ASSERT_EQ(::ftruncate(fileno(f.File()), size - 1000), 0);
             f.WriteString("AFTER", 60);
             f.Rewrite("AFTER");
         }},
    });
}

namespace {

// The hook of a recalculation writes the file itself: the work pauses, and
// the rest of the recalculation sees what it wrote.
void keptHook(FILE* file) {
    STR_HEADER header;
    const std::uint32_t position = dbfGetStringHeader("C", &header, file);
    if (position == 0)
        return;
    // Every vertex of the first section moved 2 m north.
    for (int slot = 0; slot < header.count; ++slot) {
        const long at = static_cast<long>(position + kStrHeaderSize + slot * kVertexRecordSize + 8);
        double x = 0;
        std::fseek(file, at, SEEK_SET);
        ASSERT_EQ(std::fread(&x, sizeof x, 1, file), 1u);
        x += 2;
        std::fseek(file, at, SEEK_SET);
        std::fwrite(&x, sizeof x, 1, file);
    }
    std::fflush(file);
}

}  // namespace

TEST_F(KeptBlocksTest, ARecalculationKeepingTheBlocksLeavesWhatOneReadingThemAtEachCallLeaves) {
    for (FILE* file : {m_file, static_cast<FILE*>(nullptr)}) {
        if (file == nullptr) {
            m_plainFile = NewFile((m_folder / "Job.PLAIN.str").string());
            ASSERT_NE(m_plainFile, nullptr);
            file = m_plainFile;
        }
        dbfStringsClose();
        KeptOrPlain writer(file, file == m_file ? m_path : (m_folder / "Job.PLAIN.str").string(), false);
        writer.WriteString("M", 130, "C");
        UI_LIST child(dbfStringCompareFunc), grandchild(dbfStringCompareFunc);
        for (int i = 0; i < 130; ++i) {
            CVertexEle* c = makeVertex(i);
            c->m_offset = 4;
            c->m_heightChange = 0.5f;
            c->m_vertexRef = c->m_chainage;
            child.Add(c);
            CVertexEle* g = makeVertex(i);
            g->m_offset = 3;
            g->m_vertexRef = g->m_chainage;
            grandchild.Add(g);
        }
        STR_HEADER c = keptHeader("C", "G");
        c.master = 0;
        ASSERT_EQ(writer.AddData(writer.AddHeader(c), child), 1);
        STR_HEADER g = keptHeader("G");
        g.master = 0;
        ASSERT_EQ(writer.AddData(writer.AddHeader(g), grandchild), 1);
    }
    ASSERT_EQ(keptFileBytes(m_file), keptFileBytes(m_plainFile));
    for (bool keep : {true, false}) {
        dbfStringsWorksKeepBlocks(keep);
        dbfSetBatterHook(keptHook, "C");
        dbfRecalcStrings("M", 0, keep ? m_file : m_plainFile, 0, 0);
    }
    dbfStringsWorksKeepBlocks(true);
    EXPECT_EQ(keptFileBytes(m_file), keptFileBytes(m_plainFile));

    // And without the hook's write the grandchild stands elsewhere.
    const std::vector<unsigned char> withHook = keptFileBytes(m_file);
    dbfRecalcStrings("M", 0, m_file, 0, 0);
    EXPECT_NE(keptFileBytes(m_file), withHook);
}

// Extents worked by hand: the whole units around a block's vertices, a NaN
// passed over, and a head block's taking the lone vertex of the section
// after it once its header is written again.
TEST_F(StringsFileTest, AHeadersExtentsAreTheWholeUnitsAroundItsSectionsVertices) {
    UI_LIST vertices(dbfStringCompareFunc);
    for (int i = 0; i < 51; ++i) {
        CVertexEle* vertex = makeVertex(i);
        vertex->m_x = i < 50 ? 0.1 + 0.01 * i : -3.2;
        vertex->m_y = i < 50 ? 0.2 + 0.01 * i : 7.1;
        if (i == 5)
            vertex->m_y = std::nan("");
        vertices.Add(vertex);
    }
    Write(Header("EXT"), vertices);
    const auto extents = [](const STR_HEADER& h) { return std::vector<int>{h.minX, h.minY, h.maxX, h.maxY}; };
    EXPECT_EQ(extents(Block(0)), (std::vector<int>{0, 0, 1, 1}));
    EXPECT_STREQ(Block(1).name, "EXT-1");
    EXPECT_EQ(extents(Block(1)), (std::vector<int>{-4, 7, -3, 8}));

    STR_HEADER head;
    ASSERT_EQ(dbfGetStringHeader("EXT", &head, m_file), dbfBlockPosition(0));
    ASSERT_EQ(dbfAddStringHeader(&head, m_file, m_path.c_str()), dbfBlockPosition(0));
    EXPECT_EQ(extents(Block(0)), (std::vector<int>{-4, 0, 1, 8}));
    EXPECT_EQ(extents(Block(1)), (std::vector<int>{-4, 7, -3, 8}));
}

// A long string goes out a run at a time within its call: a run that fails
// to go out fails the call once with the write's message, what follows not
// written; the next call on a disk with room writes the string whole.
TEST_F(StringsFileTest, ALongStringWhoseRunFailsToGoOutFailsItsCallOnce) {
    const std::uint32_t position = Write("LONG", 3);
    const std::size_t before = Bytes().size();
    UI_LIST many(dbfStringCompareFunc);
    for (int i = 0; i < 5000; ++i)
        many.Add(makeVertex(i));
    uiClearAnswers();
    {
        const FileSizeLimit limit(before + 40 * kStrBlockSize);
        EXPECT_EQ(dbfAddStringData(position, &many, 1, m_file), 0);
    }
    std::vector<std::string> messages;
    for (const ModalRecord& record : uiModalRecords())
        messages.push_back(record.text);
    uiClearAnswers();
    EXPECT_EQ(messages, std::vector<std::string>{"Error writing to file"});
    EXPECT_LE(Bytes().size(), before + 40 * kStrBlockSize);

    ASSERT_EQ(dbfAddStringData(position, &many, 1, m_file), 1);
    const std::vector<double> chainages = Chainages("LONG");
    ASSERT_EQ(chainages.size(), 5000u);
    EXPECT_EQ(chainages.back(), 49990.0);
}
