// The macro compiler: the compiled file's layout, statements and
// expressions as written, the tables and the error file.

#include <chrono>
#include <thread>

#include "cad/base/system_settings.h"
#include "cad/macro/verb_table.h"
#include "compiler_fixture.h"

namespace {

// Looks the index up in the table at run time, so an expected record follows the table if its
// order changes. The name must be a registered verb, because the result of Find is used at once.
int VerbIndex(const char* name) {
    return tVerbTable::Instance().Find(name)->GetIndex();
}

// Compares the whole file, so a change of field width, order or padding anywhere in the layout
// shows up here. The tests further down that use fixed offsets rely on the same 17-byte header and
// the same record sizes.
TEST_F(CompilerTest, SmallProgramIsWrittenByteForByte) {
    ASSERT_EQ(Compile("NUMERIC N = 2.5\nSTRING T$ = \"hi\"\nARRAY A[4]\n\nX = N\nS$ = T$\n"), 0);
    const std::vector<std::uint8_t> file = Bytes();
    Expected code;
    // The target comes before the value in an assignment record. N already holds index 0 from its
    // declaration, so X, first met in this statement, gets index 1.
    code.Line(5).C(61).Var(1).Var(0);            // X = N (X made after the global N)
    code.Line(6).C(61).C(279).C(1).C(279).C(0);  // S$ = T$
    code.Line(6).C(300);                         // ENDPROG: the end of the input is on line 7
    Expected tables;
    // The numeric table is a count, then 12 bytes per variable (4 zero bytes and the 8-byte
    // value), and after these the names in the same order. X has no declared value and is written
    // as 0.
    tables.C(2).Zeros(4).D(2.5).Zeros(4).D(0).Name("N").Name("X");
    // Strings are laid out differently: the 8-byte slots come first, then each name is followed
    // directly by the length and characters of its value. No 0 byte ends the value, so "hi" has
    // length 2, while a string constant in the code counts its 0 byte.
    tables.C(2).Zeros(16).Name("T$").C(2).B('h').B('i').Name("S$").C(0);
    tables.C(1).Zeros(8).C(4).Name("A");
    tables.C(1).Name(m_source);
    Expected header;
    // Five single bytes and three 4-byte fields make 5 + 12 = 17, where the code begins. The field
    // at 9 is the start of the main program, equal to 17 here because there are no procedures; the
    // field at 13 is the start of the tables.
    header.B('R').B('P').B(2).B(0).B(0).L(0).L(17).L(17 + static_cast<std::int32_t>(code.Size()));
    std::vector<std::uint8_t> whole = header.Bytes();
    whole.insert(whole.end(), code.Bytes().begin(), code.Bytes().end());
    whole.insert(whole.end(), tables.Bytes().begin(), tables.Bytes().end());
    EXPECT_EQ(file, whole);
    EXPECT_EQ(Prompts().Dialogs().GetHelpText().rfind("Finished compiling in ", 0), 0u);
}

// Call targets are absolute file offsets, so the size of one procedure shifts the targets of those
// after it. CALL P() passes nothing to a procedure with two parameters and still compiles: the
// compiler writes the count it finds at the call.
TEST_F(CompilerTest, ProceduresComeFirstAndCallsPointAtTheirProcCode) {
    ASSERT_EQ(Compile("PROC P(NUMERIC A, STRING S)\n"
                      "RETURN (A)\n"
                      "ENDPROC\n"
                      "PROC Q(, NUMERIC B)\n"
                      "CALL P()\n"
                      "ENDPROC\n"
                      "Y = P(2, \"x\")\n"
                      "CALL Q(1)\n"),
              0);
    const std::vector<std::uint8_t> file = Bytes();
    Expected p;
    // The head gives the parameter count and one type code per parameter, 284 for numeric and 285
    // for string. In the body a parameter is 290 with its type code and position, not an index
    // into the variable tables. ENDPROC has no line record before it.
    p.C(261).C(2).C(284).C(285).Line(2).C(273).C(290).C(284).C(0).C(262);
    Expected q;
    // The comma that opens Q's parameter list adds no parameter: the count is 1 and B is the first
    // one.
    q.C(261).C(1).C(284).Line(5).C(291).L(17).C(0).C(262);
    // P takes 23 bytes and Q takes 21, so Q starts at 17 + 23 = 40 and the main program at 40 + 21
    // = 61.
    const auto qAt = static_cast<std::int32_t>(17 + p.Size());
    const auto mainAt = static_cast<std::int32_t>(qAt + q.Size());
    Expected main;
    // A call inside an expression and a CALL statement share record 291: target offset, argument
    // count, arguments. CALL adds no code of its own, so the second call follows its line record
    // directly.
    main.Line(7).C(61).Var(0).C(291).L(17).C(2).Number(2).C(278).C(2).B('x').B(0);
    main.Line(8).C(291).L(qAt).C(1).Number(1);
    main.Line(8).C(300);
    std::vector<std::uint8_t> code = p.Bytes();
    code.insert(code.end(), q.Bytes().begin(), q.Bytes().end());
    code.insert(code.end(), main.Bytes().begin(), main.Bytes().end());
    EXPECT_EQ(CodeOf(file), code);
    EXPECT_EQ(I32(file, 9), mainAt);
}

// Follows the chain by file offset: SWITCH points at the first label field, and a label field is
// followed by the offset of the next one. The links lead to the label, 2 bytes past the CASE code,
// and not to the start of the record.
TEST_F(CompilerTest, SwitchChainsItsCaseLabels) {
    ASSERT_EQ(Compile("SWITCH X\n{\nCASE 1: Y = 1\nCASE 2.9:\nBREAK\nDEFAULT: Y = 3\n}\n"), 0);
    const std::vector<std::uint8_t> b = Bytes();
    // SWITCH at 22: exit offset at 24, first-case offset at 28, the expression from 32.
    EXPECT_EQ(I16(b, 22), 266);
    // The line record starts at 36, after the 4-byte operand X at 32. Its line number sits 3 bytes
    // in, behind the 2-byte code and the source file byte, which gives 39.
    EXPECT_EQ(I16(b, 39), 2);  // CASE 1 carries the line before its own
    EXPECT_EQ(I16(b, 41), 267);
    EXPECT_EQ(I32(b, 28), 43);  // the first label field
    // The label takes 2 bytes and the link 4, so the body of CASE 1 starts at 49. Its assignment
    // needs 21 bytes (5 + 2 + 4 + 10) and ends at 70; the next line record and CASE code bring the
    // second label to 77.
    EXPECT_EQ(I16(b, 43), 1);
    EXPECT_EQ(I32(b, 45), 77);  // on to CASE 2.9's label, kept as 2
    EXPECT_EQ(I16(b, 77), 2);
    EXPECT_EQ(I32(b, 79), 97);  // on to DEFAULT's label
    EXPECT_EQ(I16(b, 95), 268);
    // DEFAULT keeps the same shape as a CASE, with label 0 and 999999999 in place of a link. The
    // code 268 tells it from a CASE 0, and the large value marks the end of the chain.
    EXPECT_EQ(I16(b, 97), 0);
    EXPECT_EQ(I32(b, 99), 999999999);
    // The assignment Y = 3 fills 103 to 124, and ENDSWITCH follows without a line record. The exit
    // skips its 2 bytes and lands on the line record at 126.
    EXPECT_EQ(I16(b, 124), 301);  // ENDSWITCH
    EXPECT_EQ(I32(b, 24), 126);   // the exit: the first record after it
    EXPECT_EQ(I16(b, 126), 298);
}

// A label is stored in 16 bits, so 70000 becomes 70000 - 65536 = 4464, and a switch value of 4464
// would have the same label. Without DEFAULT the last link is 0, which no label field can have as
// its offset since the header lies there.
TEST_F(CompilerTest, CaseLabelsKeepTheirWholeLow16BitsAndTheLastCaseWithoutDefaultLinksNowhere) {
    ASSERT_EQ(Compile("SWITCH X\n{\nCASE 70000:\nCASE 3:\nX = 1\n}\n"), 0);
    const std::vector<std::uint8_t> b = Bytes();
    EXPECT_EQ(I16(b, 43), 70000 - 65536);
    EXPECT_EQ(I32(b, 45), 56);  // CASE 3's label field
    EXPECT_EQ(I16(b, 56), 3);
    EXPECT_EQ(I32(b, 58), 0);
}

// Jump offsets are absolute and are known only once the body has been written, so these checks
// read the fields back after the compile. The program has a forward jump for IF, one for ELSE and
// a pair for WHILE.
TEST_F(CompilerTest, IfElseAndWhileJumps) {
    ASSERT_EQ(Compile("IF X\n{\nY = 1\n}\nELSE\nY = 2\nWHILE Y\nY = Y - 1\n"), 0);
    const std::vector<std::uint8_t> b = Bytes();
    // IF at 22, its condition 276 X from 28; Y = 1 at 32 (LINENO) to 53.
    EXPECT_EQ(I16(b, 22), 257);
    EXPECT_EQ(I16(b, 53), 258);  // ELSE, no LINENO
    EXPECT_EQ(I32(b, 24), 53);   // the IF lands on the ELSE record
    // ELSE is itself a jump: when the IF branch has run, execution reaches the record at 53 and
    // goes on at 80, past the ELSE branch. A false condition also uses 53, so the run time has to
    // treat arriving by that jump differently from running into it.
    EXPECT_EQ(I32(b, 55), 80);   // after Y = 2 (59 to 80)
    EXPECT_EQ(I16(b, 83), 7);    // WHILE's LINENO at 80
    EXPECT_EQ(I16(b, 85), 259);
    EXPECT_EQ(I16(b, 122), 299);  // after Y = Y - 1 (95 to 122)
    // The loop end points at 87, which is 2 bytes past the WHILE code at 85, not at the start of
    // the record. The exit offset stored there is 128, directly after the loop end's own 2 + 4
    // bytes.
    EXPECT_EQ(I32(b, 124), 87);   // the WHILE's offset field
    EXPECT_EQ(I32(b, 87), 128);
}

// The count written after the verb index is the number of operands, not of tokens: the LINE
// statement has 8. A verb without operands still gets its count, 0.
TEST_F(CompilerTest, VerbStatementsWriteTheirOperandCountAndOperands) {
    ASSERT_EQ(Compile("LINE [1, 2] [#@% 3, 4] [#] [?] ! TAB(5) \"t\" 1 -2\nREDRAW\n"), 0);
    Expected code;
    code.Line(1).C(281).C(VerbIndex("LINE")).C(8);
    code.C(295).C(0).Number(1).Number(2);
    // The three marks in front of the coordinates are merged into one number, 7 for all of them
    // together and 0 for a point without marks, so the record has the same length either way.
    code.C(295).C(7).Number(3).Number(4);
    code.C(304).C(307).C(303).C(308).Number(5);
    code.C(278).C(2).B('t').B(0);
    // Blanks separate operands, but a minus sign after a number continues the expression. Two
    // operands 1 and -2 therefore cannot be written this way, and the count is 8 instead of 9.
    code.C(45).Number(1).Number(2);  // 1 -2 is one operand
    code.Line(2).C(281).C(VerbIndex("REDRAW")).C(0);
    code.Line(2).C(300);
    EXPECT_EQ(CodeOf(Bytes()), code.Bytes());
}

// Pins the grouping, which differs from the usual rules: * binds tighter than ^, so 2*3^2 is
// (2*3)^2 = 36, and -2^2 is (-2)^2 = 4. Changing a level would give existing macro sources other
// results without any error.
TEST_F(CompilerTest, OperatorLevelsAndGrouping) {
    struct Case {
        const char* expression;
        std::vector<int> codes;  // the codes in prefix order, constants as 280
    };
    // In prefix order an operator stands before its operands, so the first code is the one applied
    // last. 1-2-3 gives 45, 45 and three constants, which is (1-2)-3; A >= B >= C gives 305, A,
    // 305, B, C, which is A >= (B >= C). Exponents are not read: 1e-3 is a constant minus 3.
    const Case cases[] = {
        {"2*3^2", {94, 42, 280, 280, 280}},
        {"2^3*2", {94, 280, 42, 280, 280}},
        {"-2^2", {94, 277, 280, 280}},
        {"1-2-3", {45, 45, 280, 280, 280}},
        {"1e-3", {45, 280, 280}},
        {"A >= B > C", {305, 276, 62, 276, 276}},
        {"A >= B >= C", {305, 276, 305, 276, 276}},
        {"A >= B = C", {294, 305, 276, 276, 276}},
        {"A < = B", {306, 276, 276}},
        {"A OR B AND NOT C", {271, 276, 270, 276, 272, 276}},
        {"AT 1 + 2", {43, 274, 280, 280}},
        {"PTR A # B", {35, 275, 276, 276}},
        {"B = C", {294, 276, 276}},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Compile(std::string("X = ") + c.expression + "\n"), 0) << c.expression << Errors();
        // Walk the assignment's value in prefix order: every code, skipping operands' fields.
        const std::vector<std::uint8_t> code = CodeOf(Bytes());
        std::vector<int> seen;
        std::size_t at = 5 + 2 + 4;  // LINENO head, '=', the target X
        // Stops at the line record in front of ENDPROG, which is the first code 298 after the
        // value.
        while (at < code.size() && CompilerTest::I16(code, at) != 298) {
            const int op = CompilerTest::I16(code, at);
            seen.push_back(op);
            // Constants carry an 8-byte value and variables a 2-byte index; the operators carry
            // nothing. A case with a call, an array element or a string would need its own field
            // sizes here, or the walk would read operands as codes.
            at += 2 + (op == 280 ? 8 : op == 276 ? 2 : 0);
        }
        EXPECT_EQ(seen, c.codes) << c.expression;
    }
}

// A call of a built-in function is its code, the function's number, the argument count and then
// the arguments, which may be calls again. Numeric functions use 288 and string functions 287. LEN
// stays under 288 although its argument is a string: the result decides.
TEST_F(CompilerTest, FunctionsArraysAndStringFunctionsCountTheirArguments) {
    ASSERT_EQ(Compile("ARRAY V[3]\nV[1] = ATAN2(1, SQRT(4))\nS$ = SUBSTR$(\"abc\", 0, LEN(\"x\"))\n"), 0);
    Expected code;
    // An array element is 286, the array's index and then the subscript as a full expression, so
    // the target of an assignment has no fixed length.
    code.Line(2).C(61).C(286).C(0).Number(1).C(288).C(10).C(2).Number(1).C(288).C(1).C(1).Number(4);
    code.Line(3).C(61).C(279).C(0).C(287).C(152).C(3).C(278).C(4).B('a').B('b').B('c').B(0).Number(0);
    code.C(288).C(12).C(1).C(278).C(2).B('x').B(0);
    code.Line(3).C(300);
    EXPECT_EQ(CodeOf(Bytes()), code.Bytes());
}

// Line numbers must follow the lines of each source file through text that yields no statement.
// Comment lines, continued lines and the #include line all count, and the main file's numbering
// resumes after the included file.
TEST_F(CompilerTest, LineNumbersOfContinuedLinesIncludesAndComments) {
    const std::string included = Write("inc.mac", "Z = 1\n");
    ASSERT_EQ(Compile("/* a comment\nover two lines */X = 1 + \\\n2\n#include \"" + included +
                      "\"\n  ! a comment line\nY = 2 REM the rest\nS$ = \"a/*x*/b\"\n"),
              0)
        << Errors();
    Expected code;
    code.Line(3).C(61).Var(0).C(43).Number(1).Number(2);  // the continued statement's last line
    code.Line(1, 1).C(61).Var(1).Number(1);               // from the included file
    code.Line(6).C(61).Var(2).Number(2);
    const std::vector<std::uint8_t> all = CodeOf(Bytes());
    // Checks just the front of the code, as the S$ assignment and ENDPROG follow. The size check
    // has to come first: std::equal reads as many bytes from the second range as the first one
    // has.
    ASSERT_GT(all.size(), code.Size());
    EXPECT_TRUE(std::equal(code.Bytes().begin(), code.Bytes().end(), all.begin())) << Errors();
    EXPECT_NE(Errors().find("line 4; including file \"" + included + "\""), std::string::npos) << Errors();
    // The comment is taken out of the string constant too.
    const std::vector<std::uint8_t> file = Bytes();
    const std::string text(file.begin(), file.end());
    // The explicit length 3 keeps the 0 byte in the search text; built from the bare literal it
    // would end after "ab" and also match a longer constant.
    EXPECT_NE(text.find(std::string("ab\0", 3)), std::string::npos);
    EXPECT_NE(text.find(included), std::string::npos);  // the second source file
}

// The second compile must start with empty tables. A procedure P left over from the first would be
// refused as a duplicate, and variables left over would shift the indexes in the code.
TEST_F(CompilerTest, CompilingTwiceGivesTheSameFile) {
    const std::string source = "PROC P(NUMERIC A)\nB = A\nRETURN (B)\nENDPROC\nX = P(1)\nB = X\n";
    ASSERT_EQ(Compile(source), 0);
    const std::vector<std::uint8_t> first = Bytes();
    ASSERT_EQ(Compile(source), 0);
    EXPECT_EQ(Bytes(), first);
    // Locals of the procedure and of the main program are different variables.
    EXPECT_NE(Errors().find("There are 3 numeric variables\n"), std::string::npos) << Errors();
}

// A compile without errors also writes the error file, with a listing of the tables. The text is
// compared whole, so wording, order and the six decimals are fixed, as is the difference between
// A$, declared without a value and listed bare, and L$, made by an assignment and listed with
// empty quotes.
TEST_F(CompilerTest, ErrorFileListsTheTables) {
    ASSERT_EQ(Compile("NUMERIC G = 1.5\nSTRING A$\nSTRING B$ = \"v\"\nX = G\nL$ = A$\n"), 0);
    EXPECT_EQ(Errors(),
              "\nThere are 2 numeric variables\n"
              "There are 1 global variables\n"
              "Global Numeric `G' = 1.500000\n"
              "Local Numeric `X' = 0.000000\n"
              "There are 3 string variables\n"
              "There are 2 global string variables\n"
              "Global String `A$'\n"
              "Global String `B$' = \"v\"\n"
              "Global String `L$' = \"\"\n"
              "There are 0 arrays\n"
              "There are 1 input files\n");
}

TEST_F(CompilerTest, AProgramOfEveryConstructCompiles) {
    const std::string source =
        "/* Every construct of the source language once. */\n"
        "NUMERIC COUNT = 3\n"
        "STRING NAME$ = \"macro \\\"one\\\"\"\n"
        "ARRAY VALUES[10]\n"
        "\n"
        "PROC SQUARE(NUMERIC A)\n"
        "RETURN (A * A)\n"
        "ENDPROC\n"
        "PROC SHOW(, STRING MSG, NUMERIC N)\n"
        "  ! a comment line\n"
        "  SETHELP JOIN$(MSG, VAL$(N, 8, 2))\n"
        "ENDPROC\n"
        "\n"
        "I = 0\n"
        "WHILE I < COUNT AND NOT I # 7\n"
        "{\n"
        "  VALUES[I] = SQUARE(I) + 2*3^2 - -1\n"
        "  I = I + 1\n"
        "}\n"
        "IF I >= COUNT\n"
        "  CALL SHOW(\"done \", I)\n"
        "ELSE\n"
        "{\n"
        "  EXIT\n"
        "}\n"
        "SWITCH INT(I / 2)\n"
        "{\n"
        "CASE 1: X = 1\n"
        "CASE 2.9:\n"
        "  BREAK\n"
        "DEFAULT: X = ATAN2(1, SQRT(4)) REM the rest is a comment\n"
        "}\n"
        "LINE [0, 0] [#@% 10, 10 \\\n"
        "] [#] [?] ! TAB(3)\n"
        "AT PTR X = 'a'\n"
        "S$ = SUBSTR$(STRUPR$(NAME$), 0, LEN(NAME$) - 1)\n"
        "END\n"
        "anything after END is not read ) ( ]\n";
    ASSERT_EQ(Compile(source), 0) << Errors();
    const std::vector<std::uint8_t> file = Bytes();
    // The text after END is not read: its words made no variables.
    EXPECT_NE(Errors().find("There are 3 numeric variables"), std::string::npos) << Errors();
    EXPECT_EQ(Errors().find("anything"), std::string::npos);
    // Procedures are written before the main program, so its start must lie beyond the header's 17
    // bytes.
    EXPECT_GT(I32(file, 9), 17);
}

// The column is that of the last character of the token the parser stopped at. In "X = LINE" the
// verb name covers columns 5 to 8 and 8 is reported; in "X = 1.2.3" the second number, .3, ends at
// 9.
TEST_F(CompilerTest, SyntaxErrorsNameFileLineAndColumnAndLeaveNoCompiledFile) {
    struct Case {
        const char* source;
        int line;
        int column;
    };
    const Case cases[] = {
        {"X = 1\nY = = 2\n", 2, 5},
        {"X = 1", 1, 5},                     // no line end after the last statement
        {"X = A > B > C\n", 1, 11},          // > does not group
        {"X = LINE\n", 1, 8},                // a verb name is the verb
        {"IF X\n\n{\nY = 1\n}\n", 3, 1},     // a blank line before the brace
        {"X = 1\nNUMERIC Y\n", 2, 7},        // a declaration after a statement
        {"X = 1\nAT 1 + 2 = 5\n", 2, 6},     // AT takes the shortest expression
        {"X = 1\nWHILE X\n{\nEND\n", 4, 3},  // END inside a block
        {"X = 1.2.3\n", 1, 9},
        {"CALL P()\n", 1, 6},  // no procedure P: P is a variable
    };
    for (const Case& c : cases) {
        // The result is -4 for syntax errors and fatal errors alike, so the tests tell the two
        // apart by the text in the error file.
        EXPECT_EQ(Compile(c.source), -4) << c.source;
        const std::string expected = "*** syntax error *** " + m_folder.string() + "/test.mac, line " +
                                     std::to_string(c.line) + " : at or near column " +
                                     std::to_string(c.column);
        EXPECT_NE(Errors().find(expected), std::string::npos) << c.source << "\n" << Errors();
        EXPECT_FALSE(std::filesystem::exists(Compiled())) << c.source;
        EXPECT_EQ(m_shown.size(), 1u) << c.source;  // the question whether to view the error file
    }
}

// After an error the parser skips to the line end and goes on, so one compile reports both bad
// lines. The count of 5 shows this: Z and V are read after the errors, and Y and W were entered
// before their statements failed. The | marks where reading stood.
TEST_F(CompilerTest, AStatementListRecoversAtTheNextLineEnd) {
    EXPECT_EQ(Compile("X = 1\nY = )\nZ = 2\nW = (\nV = 3\n"), -4);
    const std::string errors = Errors();
    EXPECT_NE(errors.find("line 2 : at or near column 5\nY = )|\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 4 : at or near column 5\nW = (|\n"), std::string::npos) << errors;
    EXPECT_NE(errors.find("There are 5 numeric variables"), std::string::npos) << errors;
}

// The 30 loops stay within the limit of 30 open blocks, so it is the parser's own stack that gives
// out first. The error takes the same route as the others and returns -4.
TEST_F(CompilerTest, DeepNestingOverflowsTheParserStack) {
    std::string loops;
    for (int i = 0; i < 30; ++i)
        loops += "WHILE 1\n{\n";
    const std::string parentheses = "X = " + std::string(200, '(') + "1" + std::string(200, ')') + "\n";
    for (const std::string& source : {parentheses, loops}) {
        EXPECT_EQ(Compile(source), -4);
        EXPECT_NE(Errors().find("*** yacc stack overflow ***"), std::string::npos) << Errors();
    }
}

// Each source goes just past one limit, or breaks off where the reader needs more text. Unlike a
// syntax error, a fatal one ends the compile at once, so the table listing that starts with "There
// are" must be absent.
TEST_F(CompilerTest, FatalErrorsStopTheCompileAndLeaveNoCompiledFile) {
    std::string blocks;
    for (int i = 0; i < 16; ++i)  // two blocks each
        blocks += "SWITCH 1\n{\nCASE 1:\n";
    std::string calls = "X = ";
    for (int i = 0; i < 49; ++i)
        calls += "ABS(";
    calls += "1" + std::string(49, ')') + "\n";
    std::string arguments = "X = ATAN2(1";
    for (int i = 0; i < 20; ++i)
        arguments += ", 1";
    arguments += ")\n";
    std::string procedures;
    for (int i = 0; i < 51; ++i)
        procedures += "PROC P" + std::to_string(i) + "()\nX = 1\nENDPROC\n";
    std::string nodes = "X = 0";
    // Every round adds two nodes, the + and the Y, so 210 rounds give 420 and pass the limit of
    // 400. The operand is a variable because as many constants would run into the limit of 150
    // constants in a line first.
    for (int i = 0; i < 210; ++i)
        nodes += " + Y";
    nodes += "\n";
    struct Case {
        std::string source;
        std::string message;
    };
    const std::string name = m_folder.string() + "/test.MAC";
    const Case cases[] = {
        {"X = 1 /* open\n", "Error: File " + name + "; found end of file before end of comment"},
        {"X = 1\n#include nothere.mac\n", "Error: " + name + " line 2; file \"nothere.mac\" does not exist"},
        {"X = 1\n#define A\n", "Error: " + name + " line 2; expected to find INCLUDE after '#'"},
        {"X = 1\n#", "Error: " + name + " line 2; unexpected end of file"},
        {blocks, "Error: " + name + " line 46; more than 30 blocks open"},
        {calls, "Error: " + name + " line 1; argument lists nested more than 48 deep"},
        {arguments, "Error: " + name + " line 1; more than 20 arguments"},
        {"PROC P(NUMERIC A" + std::string(", NUMERIC B", 0) + ")\nX = 1\nENDPROC\n" + procedures,
         "Error: number of procedures exceeds 50"},
        {nodes, "Internal error: number of nodes in parse tree exceeds 400"},
    };
    for (const Case& c : cases) {
        // Clears the way for the check below, which should judge this compile and not a file that
        // was there before.
        std::filesystem::remove(Compiled());
        EXPECT_EQ(Compile(c.source), -4) << c.message;
        EXPECT_NE(Errors().find("\n" + c.message), std::string::npos) << c.message << "\n" << Errors();
        EXPECT_EQ(Errors().find("There are"), std::string::npos) << c.message;
        EXPECT_FALSE(std::filesystem::exists(Compiled())) << c.message;
    }
}

TEST_F(CompilerTest, TooManyParametersNamesTheLine) {
    std::string header = "PROC P(NUMERIC A0";
    for (int i = 1; i <= 20; ++i)
        header += ", NUMERIC A" + std::to_string(i);
    EXPECT_EQ(Compile("\n" + header + ")\nX = 1\nENDPROC\nX = 1\n"), -4);
    EXPECT_NE(Errors().find("line 2; max of 20 parameters per procedure"), std::string::npos) << Errors();
}

// Too long a token is a warning, not an error: the compile returns 0 and uses the shortened text.
// The message shows a string already cut to its 256 characters.
TEST_F(CompilerTest, OverlongTokensWarnAndAreCut) {
    const std::string word(32, 'W');
    const std::string longString(300, 's');
    ASSERT_EQ(Compile("X = " + word + "\nS$ = \"" + longString + "\"\n"), 0) << Errors();
    const std::string errors = Errors();
    EXPECT_NE(errors.find("line 1; symbol " + word + " too long; truncated"), std::string::npos) << errors;
    EXPECT_NE(errors.find("line 2; string \"" + std::string(256, 's') + "\" too long; truncated"),
              std::string::npos);
    const std::vector<std::uint8_t> code = CodeOf(Bytes());
    // The first assignment takes 15 bytes (5 + 2 + 4 + 4, its value being a variable). Then come
    // the line record, the assignment code and the 4-byte target S$, which puts the constant at 26
    // and its length at 28.
    EXPECT_EQ(CompilerTest::I16(code, 15 + 5 + 2 + 4), 278);
    EXPECT_EQ(CompilerTest::I16(code, 15 + 5 + 2 + 4 + 2), 257);  // the string's length and its 0 byte
}

// The results differ by cause: -1 when the source cannot be opened, -2 when the compiled file
// cannot be written. Even a missing source leaves an error file beside the place where it was
// looked for.
TEST_F(CompilerTest, SourcesThatCannotBeReadOrWritten) {
    EXPECT_EQ(cadCompileMacroFile(Engine(), (m_folder / "missing.MAC").c_str()), -1);
    std::ifstream error(m_folder / "missing.ERR");
    std::string text((std::istreambuf_iterator<char>(error)), std::istreambuf_iterator<char>());
    EXPECT_EQ(text, "\nError: Cannot open input file " + (m_folder / "missing.MAC").string());

    // A folder stands where the compiled file would go.
    std::filesystem::create_directories(m_folder / "busy.MBF" / "inside");
    const std::string busy = Write("busy.MAC", "X = 1\n");
    EXPECT_EQ(cadCompileMacroFile(Engine(), busy.c_str()), -2);
    EXPECT_TRUE(std::filesystem::is_directory(m_folder / "busy.MBF"));
}

// The answer is queued before the compile because the question comes up inside it. The file name
// has a blank, so the copy appears under the right name only if the path reaches the editor as one
// argument.
TEST_F(CompilerTest, AnsweringYesOpensTheErrorFileInTheDefaultEditor) {
    tSystemSettings defaults;
    defaults.Load((m_folder / "none.INI").string());
    EXPECT_EQ(defaults.DefaultEditor, "NOTEPAD.EXE");
    // The editor of CAD.INI, here one that copies the file it is given (a name with a blank).
    const std::filesystem::path copies = m_folder / "copies";
    std::filesystem::create_directories(copies);
    // The option names the target folder up front, which lets the error file's path be appended as
    // the last argument, as for a real editor.
    cadSystemSettings().Load(
        Write("CAD.INI", "[SETTINGS]\nDefaultEditor=cp --target-directory=" + copies.string() + "\n"));
    m_source = Write("bad one.MAC", "X = = 1\n");
    uiQueueAnswer(IDOK);
    EXPECT_EQ(cadCompileMacroFile(Engine(), m_source.c_str()), -4);
    const std::filesystem::path copy = copies / "bad one.ERR";
    // The editor runs on its own: wait until its copy is complete.
    std::string copied;
    // Waits at most 200 times 10 ms, about 2 seconds. Comparing the full text, not just looking
    // for the file, keeps a half-written copy from ending the wait.
    for (int i = 0; i < 200 && copied != Errors(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::ifstream file(copy, std::ios::binary);
        copied.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(copied, Errors());
    EXPECT_NE(copied.find("*** syntax error ***"), std::string::npos);
}

}  // namespace

namespace {

TEST_F(CompilerTest, TableLimitsAreFatalWithTheirMessages) {
    std::string numerics;
    for (int i = 0; i < 501; ++i)
        numerics += "V" + std::to_string(i) + " = 1\n";
    std::string strings;
    for (int i = 0; i < 151; ++i)
        strings += "S" + std::to_string(i) + "$ = \"\"\n";
    std::string constants = "X = 0";
    for (int i = 0; i < 150; ++i)
        constants += " + 1";
    std::string texts = "LINE";
    for (int i = 0; i < 151; ++i)
        texts += " \"t\"";
    std::string arrays;
    for (int i = 0; i < 51; ++i)
        arrays += "ARRAY A" + std::to_string(i) + "[2]\n";
    struct Case {
        std::string source;
        std::string message;
    };
    const std::string name = m_folder.string() + "/test.MAC";
    const Case cases[] = {
        {"NUMERIC G\n" + numerics, "Error: " + name +
                                       " line 501; number of numeric variables exceeds 500"
                                       "\nGlobal variables:\nG \nLocal variables:\nV0 \nV1 "},
        {strings, "Error: number of string variables exceeds 150"},
        {constants + "\n", "Error: " + name + " line 1; number of constants in a line exceeds 150"},
        {texts + "\n", "Error: " + name + " line 1; number of string constants in a line exceeds 150"},
        {arrays + "X = 1\n", "Error: number of arrays exceeds 50"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compile(c.source), -4) << c.message;
        EXPECT_NE(Errors().find("\n" + c.message), std::string::npos) << c.message << "\n"
                                                                      << Errors().substr(0, 400);
        EXPECT_FALSE(std::filesystem::exists(Compiled())) << c.message;
    }
}

TEST_F(CompilerTest, IncludeLimits) {
    // Thirty files in all: the main file and 29 includes, each including the next.
    for (int i = 1; i <= 30; ++i) {
        // The last file includes nothing, so a chain may be entered at any link and its depth
        // chosen: starting at f22 it runs through f30, nine levels.
        const std::string next =
            i < 30 ? "#include " + (m_folder / ("f" + std::to_string(i + 1) + ".mac")).string() + "\n" : "";
        Write("f" + std::to_string(i) + ".mac", "X" + std::to_string(i) + " = 1\n" + next);
    }
    const std::string first = (m_folder / "f1.mac").string();
    EXPECT_EQ(Compile("#include " + first + "\nY = 1\n"), -4);
    EXPECT_NE(Errors().find("\nError: Maximum nesting depth of #INCLUDE'd source files exceeded"),
              std::string::npos);
    // Side by side, the 31st file is one too many.
    std::string sideBySide;
    // These includes return before the next begins, so the depth stays at one and the number of
    // files is what fails: the main file and 30 others.
    for (int i = 0; i < 30; ++i)
        sideBySide += "#include " + Write("g" + std::to_string(i) + ".mac", "Z = 1\n") + "\n";
    EXPECT_EQ(Compile(sideBySide), -4);
    EXPECT_NE(Errors().find("\nError: Maximum number of #INCLUDE'd source files exceeded"),
              std::string::npos);
    // Nine levels below the main file are allowed.
    EXPECT_EQ(Compile("#include " + (m_folder / "f22.mac").string() + "\n"), 0) << Errors();
    EXPECT_EQ(I16(Bytes(), 17 + 3), 1);  // line 1 of source file 1
}

// These errors do not stop the compile on the spot. The name or size is refused with its own
// message, and the parser then reports a syntax error, so the message has to stand first in the
// file.
TEST_F(CompilerTest, NamesThatAreRefused) {
    struct Case {
        std::string source;
        std::string message;  // before the syntax error it causes
    };
    const std::string name = m_folder.string() + "/test.MAC";
    // A dimension of 0.5 loses its fraction and becomes 0, which is no size; 40000 is above 32767,
    // the most a signed 16-bit field holds. P and p collide because procedure names are compared
    // without regard to case.
    const Case cases[] = {
        {"ARRAY A[2]\nARRAY A[3]\nX = 1\n",
         "Error: " + name + " line 2; array \"A\" has already been declared."},
        {"ARRAY A[0.5]\nX = 1\n", "Error: " + name + " line 1: illegal dimension in array declaration"},
        {"ARRAY A[40000]\nX = 1\n", "Error: " + name + " line 1: illegal dimension in array declaration"},
        {"PROC P()\nX = 1\nENDPROC\nPROC p()\nX = 1\nENDPROC\nX = 1\n",
         "Error: duplicate procedure name \"p\""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Compile(c.source), -4) << c.message;
        const std::string errors = Errors();
        const std::size_t message = errors.find("\n" + c.message);
        EXPECT_NE(message, std::string::npos) << c.message << "\n" << errors;
        EXPECT_GT(errors.find("*** syntax error ***"), message) << errors;
    }
}

TEST_F(CompilerTest, WordsAndConstantsAsTheyAreRead) {
    // Array dimensions drop their fraction; character constants are their codes;
    // END ends the input; a procedure's parameter hides a variable of its name.
    ASSERT_EQ(Compile("NUMERIC A\nARRAY B[2.9]\nPROC P(STRING A)\nS$ = A\nENDPROC\nX = 'A'\nend\n) no more"),
              0)
        << Errors();
    const std::vector<std::uint8_t> file = Bytes();
    Expected code;
    // Inside P the name A gives the string parameter 0, not the numeric variable A, which keeps
    // index 0 in the table. That is why X below has index 1.
    code.C(261).C(1).C(285).Line(4).C(61).C(279).C(0).C(290).C(285).C(0).C(262);
    code.Line(6).C(61).Var(1).Number(65).Line(6).C(300);
    EXPECT_EQ(CodeOf(file), code.Bytes());
    // After the numeric table (A, X) and the string table (S$, no value).
    const std::size_t arrays = I32(file, 13) + (2 + 2 * 12 + 4 + 4) + (2 + 8 + 5 + 2);
    EXPECT_EQ(I16(file, arrays), 1);
    EXPECT_EQ(I16(file, arrays + 2 + 8), 2);
}

// Declarations use up the constant limit of the first statement: 149 initial values and the 1 in X
// = 1 make exactly 150. The declaration of M raises this to 151, and the compile fails. String
// constants are counted apart, so 149 of them fit as well.
TEST_F(CompilerTest, ManyDeclaredInitialValuesFitBeforeTheFirstStatement) {
    std::string declarations;
    for (int i = 0; i < 149; ++i)
        declarations += "NUMERIC N" + std::to_string(i) + " = " + std::to_string(i) + "\n";
    for (int i = 0; i < 149; ++i)
        declarations += "STRING S" + std::to_string(i) + "$ = \"v\"\n";
    ASSERT_EQ(Compile(declarations + "X = 1\n"), 0) << Errors().substr(0, 300);
    EXPECT_NE(Errors().find("Global Numeric `N148' = 148.000000"), std::string::npos);
    // They count with the first statement's constants: one more is one too many.
    EXPECT_EQ(Compile(declarations + "NUMERIC M = 1\nX = 1\n"), -4);
}

}  // namespace
