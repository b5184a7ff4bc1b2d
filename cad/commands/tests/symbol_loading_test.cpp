// One symbol read back from the symbol file by its place in the index, and
// the index searched by name.
#include <filesystem>
#include <string>
#include <vector>

#include "cad/draw/symbol_loading.h"
#include "cad/store/record_header.h"
#include "symbol_file_fixture.h"

namespace {

// Loads a symbol file and then fetches single symbols from it with cadLoadSymbol, by a place in
// the index that cadFindSymbol gives for a name. Load() has to run first, since both functions
// work on the table it fills. The table holds only names, offsets and lengths; the symbol itself
// is read from the file at the time of the call, so a file replaced or removed after the load
// makes that call fail.
class SymbolLoadingTest : public SymbolFileTest {
public:
    void Load(const std::vector<std::string>& names) {
        ASSERT_EQ(cadLoadSymbolFile(Engine(), SymbolFile(names)), 0);
        uiClearAnswers();
    }
    // cadLoadSymbol gets a pointer without a size, so the buffer must have room for the largest
    // pattern.
    std::vector<std::uint8_t> Buffer() { return std::vector<std::uint8_t>(cadMaxPatternSize); }
};

TEST_F(SymbolLoadingTest, ASymbolComesBackOnTheCurrentLayerMarkedWithItsElementsUnselected) {
    Load({"VALVE", "HYDRANT"});
    Engine().GetLayerTable().Add("PIPES");
    Engine().GetLayerTable().SetCurrentLayer(1);
    const int n = cadFindSymbol("VALVE", true);
    // Sorted by name, HYDRANT takes place 0 and VALVE place 1, whatever their order in the file.
    ASSERT_EQ(n, 1);
    std::vector<std::uint8_t> buffer = Buffer();
    ASSERT_EQ(cadLoadSymbol(Engine(), n, buffer.data()), 0);
    tPatternHeader h(buffer.data());
    EXPECT_STREQ(h.GetName(), "VALVE");
    EXPECT_EQ(h.GetLayer(), 1);
    EXPECT_EQ(h.GetMark(), 2);
    int lines = 0;
    cadForEachElement(buffer.data(), [&](std::uint8_t* e) {
        lines += cadRecordType(e) == kRecLine;
        EXPECT_EQ(tRecordFlags(e).GetSelection(), 0);
        return true;
    });
    EXPECT_EQ(lines, 1);
    // Reading from the symbol file must not make it the engine's own drawing.
    EXPECT_EQ(Engine().GetDrawingPath(), "");
}

TEST_F(SymbolLoadingTest, NumbersOutsideTheIndexAndStaleOffsetsLoadNothing) {
    Load({"VALVE", "HYDRANT"});
    std::vector<std::uint8_t> buffer = Buffer();
    EXPECT_EQ(cadLoadSymbol(Engine(), -1, buffer.data()), -1);
    EXPECT_EQ(cadLoadSymbol(Engine(), 2, buffer.data()), -1);
    // The file was stored again with other objects: what lies at the offset is not the symbol.
    SymbolFile({"ANCHOR", "BOLLARD"});
    EXPECT_EQ(cadLoadSymbol(Engine(), cadFindSymbol("VALVE", true), buffer.data()), -1);
    // An offset of 2 to the power of 30 lies far behind the end of this small file.
    cadSymbolTable().entries[0].offset = 1 << 30;
    EXPECT_EQ(cadLoadSymbol(Engine(), 0, buffer.data()), -1);
}

TEST_F(SymbolLoadingTest, AMissingSymbolFileIsReportedByName) {
    Load({"VALVE"});
    std::filesystem::remove(cadSymbolTable().path);
    std::vector<std::uint8_t> buffer = Buffer();
    EXPECT_EQ(cadLoadSymbol(Engine(), 0, buffer.data()), -1);
    ASSERT_FALSE(uiModalRecords().empty());
    EXPECT_EQ(uiModalRecords().back().text, "Can't open file " + cadSymbolTable().path);
}

TEST_F(SymbolLoadingTest, NamesAreFoundExactlyOrWithoutRegardToCaseFirstToLast) {
    Load({"Valve", "VALVE", "ANCHOR"});  // sorted: ANCHOR, VALVE, Valve
    struct Case {
        const char* name;
        bool matchCase;
        int found;
    };
    // Without regard to case the first match in sorted order wins: valve gives VALVE at 1, not
    // Valve at 2.
    for (const Case& c :
         {Case{"VALVE", true, 1}, Case{"Valve", true, 2}, Case{"valve", true, -1}, Case{"valve", false, 1},
          Case{"anchor", false, 0}, Case{"GATE", false, -1}, Case{nullptr, false, -1}}) {
        EXPECT_EQ(cadFindSymbol(c.name, c.matchCase), c.found) << (c.name ? c.name : "null");
    }
}

}  // namespace
