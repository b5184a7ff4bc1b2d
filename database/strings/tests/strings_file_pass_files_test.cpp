// Passes on two strings files: a read of the other file within a pass, and
// a second family's file opened after the first was closed (the stream may
// come back at the same address) read in a pass of its own, each give that
// file's strings, not the blocks kept from the other.

#include <cstdio>
#include <string>
#include <vector>

#include "database/strings/strings_file.h"
#include "strings_fixture.h"

namespace {

class StringsPassFiles : public StringsFileTest {
protected:
    // name's chainages in file.
    static std::vector<double> chainagesIn(FILE* file, const char* name) {
        STR_HEADER header;
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = dbfGetStringHeader(name, &header, file);
        if (position != 0)
            dbfGetStringData(position, &vertices, 1, 0, file);
        std::vector<double> chainages;
        for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(true))
            chainages.push_back(v->m_chainage);
        return chainages;
    }
};

TEST_F(StringsPassFiles, EachFileGivesItsOwnStrings) {
    Write("MASTER", 120, "CHILD");
    Write("CHILD", 75);
    const std::string second = (m_folder / "Other.ROAD.str").string();
    {
        FILE* other = NewFile(second);
        ASSERT_NE(other, nullptr);
        STR_HEADER header = Header("MASTER");
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < 30; ++i)
            vertices.Add(makeVertex(i + 500));
        const std::uint32_t position = dbfAddStringHeader(&header, other, second.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, other), 1);
        std::fclose(other);
    }
    const std::vector<double> ours = Chainages("MASTER");
    ASSERT_EQ(ours.size(), 120u);
    FILE* other = std::fopen(second.c_str(), "r+b");
    ASSERT_NE(other, nullptr);
    const std::vector<double> theirs = chainagesIn(other, "MASTER");
    ASSERT_EQ(theirs.size(), 30u);
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(chainagesIn(m_file, "MASTER"), ours);
        EXPECT_EQ(chainagesIn(other, "MASTER"), theirs);
        EXPECT_EQ(chainagesIn(m_file, "MASTER"), ours);
        EXPECT_EQ(chainagesIn(m_file, "CHILD").size(), 75u);
    }
    std::fclose(other);
    // The first family's file closed, the second opened in its place.
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(chainagesIn(m_file, "MASTER"), ours);
    }
    std::fclose(m_file);
    m_file = std::fopen(second.c_str(), "r+b");
    ASSERT_NE(m_file, nullptr);
    {
        const CStringsFilePass pass(m_file);
        EXPECT_EQ(chainagesIn(m_file, "MASTER"), theirs);
        EXPECT_TRUE(chainagesIn(m_file, "CHILD").empty());
    }
}

}  // namespace
