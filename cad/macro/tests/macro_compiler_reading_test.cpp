// The macro compiler's reading of source text: continued lines, files
// included more than once, and the statement list that takes up an error.

#include "compiler_fixture.h"

namespace {

// The source-file table at the end of the compiled file: its names in order.
std::vector<std::string> SourceFiles(const std::vector<std::uint8_t>& file) {
    std::size_t at = static_cast<std::size_t>(CompilerTest::I32(file, 13));
    auto skipNames = [&](int count) {
        for (int i = 0; i < count; ++i)
            at += 2 + static_cast<std::size_t>(CompilerTest::I16(file, at));
    };
    const int numerics = CompilerTest::I16(file, at);
    at += 2 + 12 * static_cast<std::size_t>(numerics);
    skipNames(numerics);
    const int strings = CompilerTest::I16(file, at);
    at += 2 + 8 * static_cast<std::size_t>(strings);
    for (int i = 0; i < strings; ++i) {
        skipNames(1);
        at += 2 + static_cast<std::size_t>(CompilerTest::I16(file, at));
    }
    const int arrays = CompilerTest::I16(file, at);
    at += 2 + 10 * static_cast<std::size_t>(arrays);
    skipNames(arrays);
    std::vector<std::string> names;
    const int count = CompilerTest::I16(file, at);
    at += 2;
    for (int i = 0; i < count; ++i) {
        const int length = CompilerTest::I16(file, at);
        names.emplace_back(reinterpret_cast<const char*>(&file.at(at + 2)));
        at += 2 + static_cast<std::size_t>(length);
    }
    return names;
}

TEST_F(CompilerTest, AFileIncludedAgainIsOneSourceFile) {
    // Included 31 times, it is still one of two files taking part.
    const std::string common = Write("common.mac", "Z = 1\n");
    std::string source;
    for (int i = 0; i < 31; ++i)
        source += "#include " + common + "\n";
    ASSERT_EQ(Compile(source + "Y = 2\n"), 0) << Errors();
    const std::vector<std::uint8_t> file = Bytes();
    EXPECT_EQ(SourceFiles(file), (std::vector<std::string>{m_source, common}));
    Expected code;
    code.Line(1, 1).C(61).Var(0).Number(1);  // each statement from the common file
    code.Line(1, 1).C(61).Var(0).Number(1);
    const std::vector<std::uint8_t> all = CodeOf(file);
    ASSERT_GT(all.size(), code.Size());
    EXPECT_TRUE(std::equal(code.Bytes().begin(), code.Bytes().end(), all.begin()));
    EXPECT_NE(Errors().find("There are 2 input files"), std::string::npos) << Errors();
}

TEST_F(CompilerTest, AContinuedLineIsPartOfTheLineBefore) {
    // A "#" at the start of a joined line is the not-equal sign, not an include line.
    ASSERT_EQ(Compile("X = A \\\n# B\n"), 0) << Errors();
    Expected code;
    code.Line(2).C(61).Var(0).C(35).Var(1).Var(2);
    const std::vector<std::uint8_t> all = CodeOf(Bytes());
    ASSERT_GT(all.size(), code.Size());
    EXPECT_TRUE(std::equal(code.Bytes().begin(), code.Bytes().end(), all.begin())) << Errors();
    // An error after the join shows the whole joined line and counts its columns.
    EXPECT_EQ(Compile("X = 1\nY = 1 + \\\n2 +\n"), -4);
    EXPECT_NE(Errors().find("line 3 : at or near column 11\nY = 1 + 2 +|"), std::string::npos) << Errors();
}

TEST_F(CompilerTest, AnErrorAfterABlocksEndIsTheBlocksOwn) {
    // Text after "}" or "ENDPROC" is skipped inside that block or procedure,
    // which then goes on to its real end.
    struct Case {
        const char* source;
        std::vector<int> errorLines;
    };
    const Case cases[] = {
        {"X = 1\nIF X\n{\nY = 1\n} junk\nZ = 2\n}\nW = 1\n", {5}},
        {"X = 1\nWHILE X\n{\nY = 1\n}}\n}\nW = \nV = 1\n", {5, 7}},
        {"PROC P()\nX = 1\nENDPROC junk\nY = 2\nENDPROC\nW = \nV = 1\n", {3, 6}},
        {"PROC P()\nX = 1\nENDPROC", {3}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compile(c.source), -4) << c.source;
        const std::string errors = Errors();
        std::vector<int> lines;
        const std::string mark = "*** syntax error *** ";
        for (std::size_t at = errors.find(mark); at != std::string::npos; at = errors.find(mark, at + 1)) {
            const std::size_t line = errors.find(", line ", at);
            lines.push_back(std::stoi(errors.substr(line + 7)));
        }
        EXPECT_EQ(lines, c.errorLines) << c.source << errors;
    }
}

TEST_F(CompilerTest, ParenthesesStackOneParserStateEach) {
    // Well below the 150 states of the parser, however deep they nest.
    const std::string open(130, '('), close(130, ')');
    for (const std::string& value :
         {"(((((((((( " + open + "1" + close + "))))))))))", "ATAN2(1, " + open + "2" + close + ")"}) {
        EXPECT_EQ(Compile("X = " + value + "\n"), 0) << Errors();
    }
}

}  // namespace
