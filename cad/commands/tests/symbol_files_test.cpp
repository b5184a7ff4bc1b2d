// Loading a symbol file: its named objects become the symbols of the
// library's table, found again at their own offsets in the file.
#include <cstring>
#include <string>
#include <vector>

#include "symbol_file_fixture.h"

namespace {

// Stores small drawings through the fixture and loads them as symbol files, in the first test by
// the NEWSYMFL command and in the others by calling cadLoadSymbolFile. What came of the load is
// read from the table behind cadSymbolTable(). That table is shared by the whole program, which is
// why the fixture empties it after each test.
TEST_F(SymbolFileTest, NamedObjectsBecomeSymbolsSortedByteByByteAtTheirOwnOffsets) {
    const std::string path = SymbolFile({"VALVE", "Valve", "ANCHOR"});
    EXPECT_EQ(Engine().ExecuteCommandLine(("NEWSYMFL \"" + path + "\" N Y").c_str()), 0);
    EXPECT_EQ(Names(), (std::vector<std::string>{"ANCHOR", "VALVE", "Valve"}));
    const std::vector<std::uint8_t> bytes = ReadBytes(path);
    for (const tSymbolEntry& e : cadSymbolTable().entries) {
        ASSERT_LE(static_cast<std::size_t>(e.offset + e.length), bytes.size()) << e.name;
        // The entry is held against the raw bytes of the file: the header at its offset must carry
        // the same name and length.
        tPatternHeader h(const_cast<std::uint8_t*>(bytes.data()) + e.offset);
        EXPECT_STREQ(h.GetName(), e.name.c_str());
        EXPECT_EQ(h.GetObjectLength(), e.length);
    }
    // The N and Y typed after the path answer the two questions of the load: not absolute,
    // attributes to text.
    EXPECT_EQ(cadSymbolTable().absolute, 0);
    EXPECT_EQ(cadSymbolTable().attributesToText, 1);
}

TEST_F(SymbolFileTest, MoreThanTheLimitLoadsTheFirstAfterAWarning) {
    struct Case {
        int symbols;
        std::size_t loaded;
        std::size_t warnings;
    };
    for (const Case& c : {Case{kMaxSymbols, kMaxSymbols, 0}, Case{kMaxSymbols + 1, kMaxSymbols, 1}}) {
        std::vector<std::string> names;
        // Counting from 1000 keeps every number at four digits, so sorting leaves the names in the
        // order they were stored.
        for (int i = 0; i < c.symbols; ++i)
            names.push_back("S" + std::to_string(1000 + i));
        const std::string path = SymbolFile(names);
        uiClearAnswers();
        EXPECT_EQ(cadLoadSymbolFile(Engine(), path), 0);
        EXPECT_EQ(cadSymbolTable().entries.size(), c.loaded);
        std::size_t warnings = 0;
        for (const ModalRecord& r : uiModalRecords())
            warnings += r.kind == "MessageBox" && r.text.find("limit of 120") != std::string::npos;
        EXPECT_EQ(warnings, c.warnings) << c.symbols;
        EXPECT_TRUE(cadSymbolLimitReached(static_cast<int>(c.loaded)));
    }
    EXPECT_FALSE(cadSymbolLimitReached(kMaxSymbols - 1));
}

TEST_F(SymbolFileTest, AFileThatCannotBeReadLoadsNothing) {
    EXPECT_EQ(cadLoadSymbolFile(Engine(), PathOf("missing.drg")), -1);
    EXPECT_TRUE(cadSymbolTable().entries.empty());
    EXPECT_EQ(cadSymbolTable().merge, nullptr);
}

}  // namespace
