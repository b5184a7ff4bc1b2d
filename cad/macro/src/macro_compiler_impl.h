#pragma once
// One compile of a macro source: the scanner (reading rules, tokens, word
// classification), the parser of the source language and the writer of the
// compiled file. Messages go to the error file.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "macro_compiler_tables.h"

namespace macro_compiler {

enum class tTokenKind {
    EndOfInput,
    LineEnd,
    Bad,        // a token that no rule accepts
    Character,  // one of ( ) [ ] { } , = < > # + - * / ^ ? @ % : ! and any other
    Keyword,
    TypeWord,          // "NUMERIC" or "STRING"
    NumericParameter,  // a parameter reference, with an ARGUMENT node
    StringParameter,
    Verb,  // with a FUNCTION node
    NumericFunction,
    StringFunction,
    ProcName,
    FormalArg,
    Variable,
    StringVar,
    ArrayElem,
    Constant,
    StringConst,
    Dimension,  // the number of an ARRAY declaration
};

enum class tKeyword {
    None,
    If,
    Else,
    While,
    Exit,
    Proc,
    EndProc,
    Call,
    Array,
    Break,
    Switch,
    Case,
    Default,
    And,
    Or,
    Not,
    Return,
    At,
    Ptr,
    Tab,
};

struct tToken {
    tTokenKind kind = tTokenKind::Bad;
    char character = 0;
    tKeyword keyword = tKeyword::None;
    int node = -1;  // the token's node, when it makes one
    int value = 0;  // function, procedure or array number, type code, dimension
};

// A fatal error: the message is written; the compile stops.
struct tFatalError {};
// A syntax error already reported, unwound to the statement list that recovers.
struct tSyntaxError {};
// The parse ends (no statement list to recover in, or the parser's stack overflowed).
struct tParseAbort {};

class tMacroCompiler {
public:
    tMacroCompiler(std::FILE* errorFile, std::string mainPath, std::string mainText);

    // Parses and writes the whole input; throws tFatalError.
    void ParseMacro();
    // The compiled file's bytes so far.
    std::vector<std::uint8_t>& Output() { return m_out; }
    std::int32_t MainOffset() const { return m_mainOffset; }

    // "\n" and the message in the error file.
    void Message(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // A message, then the compile stops.
    [[noreturn]] void Fatal(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    struct tSource {
        std::string name;
        std::string text;
        std::size_t pos = 0;
        int line = 1;
    };

    // Scanner (macro_lexer.cpp).
    int RawChar();
    int GetChar();
    void UngetChar(int c);
    void NewLine();
    tToken MacroLexer();
    tToken ScanWord(int first);
    tToken ScanNumber(int first);
    tToken ScanCharacter();
    tToken ScanString();
    void ReadIncludeLine();
    tToken ClassifyWord(const std::string& word);
    int FindNumeric(const std::string& name) const;
    int FindString(const std::string& name) const;
    int AddConstant(double value);
    [[noreturn]] void TooManyNumerics();
    const std::string& CurrentName() const { return m_sources.back().name; }
    int CurrentLine() const { return m_sources.back().line; }
    int SourceNumber() const;

    // Parser (macro_parser.cpp).
    const tToken& Peek();
    tToken Take();
    bool PeekChar(char c);
    bool PeekKeyword(tKeyword keyword);
    tToken Expect(tTokenKind kind);
    void ExpectChar(char c);
    void ExpectLineEnd();
    void SkipLineEnds();
    [[noreturn]] void SyntaxError(const char* what = "syntax error");
    void ReportSyntaxError(const char* what);
    // The states a bottom-up parser would stack for a construct being read;
    // more than it holds end the parse.
    class tStates {
    public:
        tStates(tMacroCompiler& compiler, int added);
        ~tStates();
        tStates(const tStates&) = delete;
        tStates& operator=(const tStates&) = delete;

    private:
        tMacroCompiler& m_compiler;
        int m_added;
    };
    void Recover();
    int macNewNode(int type, int a = 0, int b = 0);

    void ParseDeclaration();
    void ParseProcedure();
    // Statements until a terminator of the list; at least one.
    enum class tList { Main, Procedure, Block, Case, Default };
    void ParseStatementList(tList list, bool holdsStatement = false);
    void ParseClosedList(tList list);
    bool StartsStatement(const tToken& token) const;
    bool EndsList(tList list, const tToken& token) const;
    void ParseStatement();
    void ParseIf();
    void ParseWhile();
    void ParseSwitch();
    void ParseBody();
    int ParseSimpleStatement();
    int ParseVerbStatement();
    int ParseOperand();
    int ParseCoordinate(bool operand);
    int ParseExpression(int minimumLevel = 1);
    int ParseUnary();
    int ParsePrimary();
    int ParseStringExpression();
    int ParseCall(int type, int number);
    int ParseArguments();
    int ParseArgument();
    bool StartsExpression(const tToken& token) const;
    bool StartsStringExpression(const tToken& token) const;

    // Writer.
    void Emit16(int value);
    void Emit32(std::int32_t value);
    void EmitDouble(double value);
    void Patch32(std::int32_t at, std::int32_t value);
    void macEmitNode(int node);
    void EmitArguments(int node);
    // The statement in a LINENO record; empties the statement's tables.
    void EmitStatement(int node);
    void ClearStatement();
    void OpenBlock(std::int32_t at);
    std::int32_t CloseBlock();

    std::FILE* m_errors;
    tCompilerTables& m_tables;
    std::vector<tSource> m_sources;
    std::vector<int> m_pushback;
    std::string m_line;      // the current line as read so far
    std::string m_previous;  // the previous line
    std::size_t m_previousLength = 0;
    bool m_ended = false;
    // Scanner modes switched by the words read.
    bool m_arrayMode = false;
    bool m_procDefinition = false;
    bool m_procHeader = false;
    bool m_parameterMode = false;
    int m_lastType = 284;

    bool m_haveToken = false;
    tToken m_token;
    int m_states = 0;  // the parser's stacked states, as a bottom-up parser counts them
    int m_argumentLists = 0;
    std::int32_t m_jumpField = 0;  // where the last IF, WHILE or SWITCH record's offset stands
    std::int32_t m_caseField = 0;  // a SWITCH's first-case offset, or a CASE's label field

    std::vector<std::uint8_t> m_out;
    std::int32_t m_mainOffset = 17;
};

}  // namespace macro_compiler
