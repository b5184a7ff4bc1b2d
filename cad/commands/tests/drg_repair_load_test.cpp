// The drawing loader while a repair is attached: damaged objects are handed
// on and skipped instead of ending the load, and nothing is kept.
#include "cad/file/drg_load.h"
#include "cad/file/drawing_store.h"
#include "cad/store/drg_repair.h"
#include "drg_fixture.h"

namespace {

// Records what the loader asks of the repair; finds the next object by its header.
class RecordingRepair : public tRepairMacro {
public:
    void NoteLostHeader() override { calls.push_back("lost header"); }
    void RecoverObjects(const std::string& path) override { calls.push_back("recover " + path); }
    void WritePreamble() override { calls.push_back("preamble"); }
    void NoteBadObject(const std::uint8_t*, std::int64_t offset) override {
        calls.push_back("bad at " + std::to_string(offset));
    }
    bool FindNextObject(tDrgSource& source) override {
        for (std::int64_t p = source.Position(); p + kPatternHeaderLength <= source.Size(); ++p) {
            const std::uint8_t* at = source.At(p);
            if (cadRecordLength(at) == kPatternHeaderLength && cadRecordType(at) == kRecPatternHeader) {
                source.Seek(p);
                return true;
            }
        }
        return false;
    }
    int WriteObject(std::uint8_t* object) override {
        written.push_back(tPatternHeader(object).GetName());
        return rejectName == tPatternHeader(object).GetName() ? 6 : 0;
    }

    std::vector<std::string> calls;
    std::vector<std::string> written;
    std::string rejectName;
};

class DrgRepairLoadTest : public DrgTest {
public:
    // Three named objects with a line each; the offsets of their headers.
    std::vector<std::size_t> StoreThree(const std::string& path) {
        for (const char* name : {"ONE", "TWO", "THREE"}) {
            Engine().GetVirtualDrawing().addpat(name);
            AddLine(0, 0, 5, 5);
        }
        Engine().GetVirtualDrawing().addpat("_");
        EXPECT_EQ(cadStoreDrawing(Engine(), path, 0, 0, 0), 0);
        const auto bytes = ReadBytes(path);
        std::vector<std::size_t> offsets;
        for (std::size_t p = kDrgHeaderLength; p + 6 <= bytes.size();) {
            const std::uint8_t* at = bytes.data() + p;
            if (cadRecordType(at) == kRecPatternHeader) {
                offsets.push_back(p);
                p += static_cast<std::size_t>(cadGet<std::int32_t>(at, PatternLayout::kObjectLength));
            } else {
                p += static_cast<std::size_t>(cadRecordLength(at));
            }
        }
        return offsets;
    }

    void TearDown() override {
        if (m_loaded)
            cadAttachRepair(*m_loaded, nullptr);
        DrgTest::TearDown();
    }

    std::unique_ptr<tCadEngine> m_loaded;
};

TEST_F(DrgRepairLoadTest, EveryReadableObjectGoesToTheRepairAndNoneStays) {
    const std::string path = PathOf("damaged.drg");
    const std::vector<std::size_t> objects = StoreThree(path);
    ASSERT_GE(objects.size(), 3u);
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    cadPut<std::int16_t>(bytes.data(), static_cast<std::int32_t>(objects[1] + 4), 77);  // TWO's header
    WriteBytes(path, bytes);

    m_loaded = FreshEngine();
    RecordingRepair repair;
    repair.rejectName = "THREE";
    cadAttachRepair(*m_loaded, &repair);
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*m_loaded, {path, 1}), 1);
    EXPECT_EQ(repair.calls,
              (std::vector<std::string>{"preamble", "bad at " + std::to_string(objects[1])}));
    // TWO was skipped; THREE failed the repair's own check and the search went on.
    ASSERT_EQ(repair.written.size(), 3u);  // and the empty current object, named by its number
    EXPECT_EQ(repair.written[0], "ONE");
    EXPECT_EQ(repair.written[1], "THREE");
    EXPECT_TRUE(m_loaded->GetVirtualDrawing().IsEmpty());
    EXPECT_EQ(Messages(), "");
}

TEST_F(DrgRepairLoadTest, UnreadableHeaderHandsTheFileToTheRepair) {
    const std::string path = PathOf("noheader.drg");
    StoreThree(path);
    std::vector<std::uint8_t> bytes = ReadBytes(path);
    cadPut<std::int32_t>(bytes.data(), kDrgHeaderLength + 6, 2);  // a settings section of version 2
    WriteBytes(path, bytes);

    m_loaded = FreshEngine();
    RecordingRepair repair;
    cadAttachRepair(*m_loaded, &repair);
    uiClearAnswers();
    EXPECT_EQ(cadLoadDrawing(*m_loaded, {path, 1}), -1);
    EXPECT_EQ(repair.calls, (std::vector<std::string>{"lost header", "recover " + path}));
    EXPECT_EQ(Messages(), "");  // the repair reports, not the loader
}

}  // namespace
