// The macro compiler's scanner: characters below the token level (includes,
// comments, continued lines, tabs), the tokens and the classification of words.

#include <strings.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "cad/macro/compiled_codes.h"
#include "cad/macro/verb_table.h"
#include "macro_compiler_impl.h"

namespace macro_compiler {

namespace {

struct tNamed {
    const char* name;
    int number;
};

constexpr tNamed kNumericFunctions[] = {
    {"SQRT", kFuncSqrt}, {"INT", kFuncInt},       {"ABS", kFuncAbs},       {"SIN", kFuncSin},
    {"COS", kFuncCos},   {"TAN", kFuncTan},       {"ASIN", kFuncAsin},     {"ACOS", kFuncAcos},
    {"ATAN", kFuncAtan}, {"ATAN2", kFuncAtan2},   {"STRCMP", kFuncStrcmp}, {"LEN", kFuncLen},
    {"VAL", kFuncVal},   {"NUM", kFuncNum},       {"REPLY", kFuncReply},   {"NOREPLY", kFuncNoReply},
    {"EOF", kFuncEof},   {"STRSTR", kFuncStrstr}, {"LN", kFuncLn},         {"SHELL", kFuncShell},
};

constexpr tNamed kStringFunctions[] = {
    {"CHR$", kFuncChr},         {"JOIN$", kFuncJoin},         {"SUBSTR$", kFuncSubstr},
    {"VAL$", kFuncValStr},      {"STRUPR$", kFuncStrupr},     {"STRLWR$", kFuncStrlwr},
    {"VALUNIT$", kFuncValUnit}, {"VALANG$", kFuncValAng},     {"VALANGREL$", kFuncValAngRel},
    {"TRIM$", kFuncTrim},       {"TRIMLEFT$", kFuncTrimLeft}, {"TRIMRIGHT$", kFuncTrimRight},
};

struct tReserved {
    const char* name;
    tKeyword keyword;
};

constexpr tReserved kReservedWords[] = {
    {"IF", tKeyword::If},         {"ELSE", tKeyword::Else},   {"WHILE", tKeyword::While},
    {"EXIT", tKeyword::Exit},     {"PROC", tKeyword::Proc},   {"ENDPROC", tKeyword::EndProc},
    {"CALL", tKeyword::Call},     {"ARRAY", tKeyword::Array}, {"BREAK", tKeyword::Break},
    {"SWITCH", tKeyword::Switch}, {"CASE", tKeyword::Case},   {"DEFAULT", tKeyword::Default},
    {"AND", tKeyword::And},       {"OR", tKeyword::Or},       {"NOT", tKeyword::Not},
    {"RETURN", tKeyword::Return}, {"AT", tKeyword::At},       {"PTR", tKeyword::Ptr},
    {"TAB", tKeyword::Tab},
};

template <typename Table>
int Lookup(const Table& table, const std::string& word) {
    for (const auto& entry : table)
        if (strcasecmp(entry.name, word.c_str()) == 0)
            return entry.number;
    return 0;
}

bool IsWordCharacter(int c) {
    return std::isalnum(c) || c == '_' || c == '$';
}

bool IsNumberCharacter(int c) {
    return std::isdigit(c) || c == '.' || c == 'e' || c == 'E';
}

}  // namespace

int tMacroCompiler::RawChar() {
    for (;;) {
        tSource& source = m_sources.back();
        if (source.pos < source.text.size()) {
            const int c = static_cast<unsigned char>(source.text[source.pos++]);
            if (c == '\r' && source.pos < source.text.size() && source.text[source.pos] == '\n')
                continue;
            return c;
        }
        // Reading goes on in the including file after its include line.
        if (m_sources.size() == 1)
            return EOF;
        m_sources.pop_back();
    }
}

int tMacroCompiler::GetChar() {
    for (;;) {
        int c;
        if (!m_pushback.empty()) {
            c = m_pushback.back();
            m_pushback.pop_back();
        } else {
            c = RawChar();
            if (c == '/') {
                const int next = RawChar();
                if (next == '*') {
                    // A comment, across lines, inside string constants too.
                    int previous = 0;
                    for (;;) {
                        const int inner = RawChar();
                        if (inner == EOF)
                            Fatal("Error: File %s; found end of file before end of comment",
                                  CurrentName().c_str());
                        if (inner == '\n')
                            NewLine();
                        if (previous == '*' && inner == '/')
                            break;
                        previous = inner;
                    }
                    continue;
                }
                if (next != EOF)
                    m_pushback.push_back(next);
            } else if (c == '\\') {
                const int next = RawChar();
                if (next == '\n') {
                    // The next line joins this one: it counts for line numbers
                    // only, so a "#" at its start is no include line.
                    ++m_sources.back().line;
                    continue;
                }
                if (next != EOF)
                    m_pushback.push_back(next);
            }
        }
        if (c == '\t')
            c = ' ';
        if (c != EOF && c != '\n')
            m_line.push_back(static_cast<char>(c));  // all of it counts for the column; cut when shown
        return c;
    }
}

void tMacroCompiler::UngetChar(int c) {
    if (c == EOF)
        return;
    if (c != '\n' && !m_line.empty())
        m_line.pop_back();
    m_pushback.push_back(c);
}

void tMacroCompiler::NewLine() {
    ++m_sources.back().line;
    m_previous = m_line.substr(0, kMaxLineText);
    m_previousLength = m_line.size();
    m_line.clear();
}

int tMacroCompiler::SourceNumber() const {
    const std::vector<std::string>& files = m_tables.sourceFiles;
    for (std::size_t i = 0; i < files.size(); ++i)
        if (strcasecmp(files[i].c_str(), CurrentName().c_str()) == 0)
            return static_cast<int>(i);
    return 0;
}

tToken tMacroCompiler::MacroLexer() {
    tToken token;
    if (m_ended) {
        token.kind = tTokenKind::EndOfInput;
        return token;
    }
    for (;;) {
        const int c = GetChar();
        if (c == ' ')
            continue;
        if (c == EOF) {
            token.kind = tTokenKind::EndOfInput;
            return token;
        }
        if (c == '\n') {
            NewLine();
            m_arrayMode = false;
            m_procDefinition = false;
            m_procHeader = false;
            m_parameterMode = false;
            token.kind = tTokenKind::LineEnd;
            return token;
        }
        if (c == '#' && m_line.size() == 1) {
            ReadIncludeLine();
            continue;
        }
        if (c == '!' && m_line.find_first_not_of(' ') == m_line.size() - 1) {
            // A comment line; its line end stays.
            int skipped;
            while ((skipped = GetChar()) != '\n' && skipped != EOF) {
            }
            UngetChar(skipped);
            continue;
        }
        if (std::isalpha(c) || c == '_') {
            token = ScanWord(c);
            if (token.kind == tTokenKind::LineEnd)
                continue;  // REM
            return token;
        }
        if (std::isdigit(c) || c == '.')
            return ScanNumber(c);
        if (c == '\'')
            return ScanCharacter();
        if (c == '"')
            return ScanString();
        token.kind = tTokenKind::Character;
        token.character = static_cast<char>(c);
        if (c == '(' && m_procHeader)
            m_parameterMode = true;
        return token;
    }
}

void tMacroCompiler::ReadIncludeLine() {
    const int includeLine = CurrentLine();
    std::string text = "#";
    int c;
    while ((c = GetChar()) != '\n') {
        if (c == EOF)
            Fatal("Error: %s line %d; unexpected end of file", CurrentName().c_str(), includeLine);
        if (text.size() <= static_cast<std::size_t>(kMaxIncludeLine))
            text.push_back(static_cast<char>(c));
    }
    // The include line yields no token, not even its line end.
    NewLine();
    if (strncasecmp(text.c_str(), "#INCLUDE", 8) != 0)
        Fatal("Error: %s line %d; expected to find INCLUDE after '#'", CurrentName().c_str(), includeLine);
    std::size_t start = 8;
    while (start < text.size() && (text[start] == ' ' || text[start] == '"'))
        ++start;
    std::size_t end = start;
    while (end < text.size() && text[end] != ' ' && text[end] != '"')
        ++end;
    const std::string name = text.substr(start, end - start);
    // A file included again is the same source file: listed once, counted once.
    bool known = false;
    for (const std::string& file : m_tables.sourceFiles)
        known = known || strcasecmp(file.c_str(), name.c_str()) == 0;
    if (!known && m_tables.sourceFiles.size() >= static_cast<std::size_t>(macro_file::kMaxSourceFiles))
        Fatal("Error: Maximum number of #INCLUDE'd source files exceeded");
    if (m_sources.size() >= static_cast<std::size_t>(kMaxIncludeLevels))
        Fatal("Error: Maximum nesting depth of #INCLUDE'd source files exceeded");
    // Only a plain file is read: a device or pipe could block the compile or never end.
    std::error_code error;
    std::ifstream file;
    if (std::filesystem::is_regular_file(name, error))
        file.open(name, std::ios::binary);
    if (!file.is_open())
        Fatal("Error: %s line %d; file \"%s\" does not exist", CurrentName().c_str(), includeLine,
              name.c_str());
    std::ostringstream contents;
    contents << file.rdbuf();
    Message("%s line %d; including file \"%s\"", CurrentName().c_str(), includeLine, name.c_str());
    if (!known)
        m_tables.sourceFiles.push_back(name);
    // Characters already taken back belong to the including file.
    std::string rest;
    while (!m_pushback.empty()) {
        rest.push_back(static_cast<char>(m_pushback.back()));
        m_pushback.pop_back();
    }
    if (!rest.empty())
        m_sources.back().pos -= rest.size();
    m_sources.push_back({name, contents.str(), 0, 1});
}

tToken tMacroCompiler::ScanWord(int first) {
    std::string word(1, static_cast<char>(first));
    int c;
    bool warned = false;
    while (IsWordCharacter(c = GetChar())) {
        if (word.size() < static_cast<std::size_t>(kMaxWordLength))
            word.push_back(static_cast<char>(c));
        if (word.size() == static_cast<std::size_t>(kMaxWordLength) && !warned) {
            Message("Error: %s line %d; symbol %s too long; truncated", CurrentName().c_str(), CurrentLine(),
                    word.c_str());
            warned = true;
        }
    }
    UngetChar(c);
    if (word.size() == static_cast<std::size_t>(kMaxWordLength) && !warned)
        Message("Error: %s line %d; symbol %s too long; truncated", CurrentName().c_str(), CurrentLine(),
                word.c_str());
    tToken token;
    if (strcasecmp(word.c_str(), "REM") == 0) {
        // The rest of the line is a comment; its line end stays.
        while ((c = GetChar()) != '\n' && c != EOF) {
        }
        UngetChar(c);
        token.kind = tTokenKind::LineEnd;  // nothing: the caller reads on
        return token;
    }
    if (strcasecmp(word.c_str(), "END") == 0) {
        m_ended = true;
        token.kind = tTokenKind::EndOfInput;
        return token;
    }
    return ClassifyWord(word);
}

int tMacroCompiler::FindNumeric(const std::string& name) const {
    const std::vector<tNumericVariable>& numerics = m_tables.numerics;
    for (int i = 0; i < m_tables.globalNumerics; ++i)
        if (strcasecmp(numerics[i].name.c_str(), name.c_str()) == 0)
            return i;
    for (int i = m_tables.firstNumeric; i < static_cast<int>(numerics.size()); ++i)
        if (strcasecmp(numerics[i].name.c_str(), name.c_str()) == 0)
            return i;
    return -1;
}

int tMacroCompiler::FindString(const std::string& name) const {
    const std::vector<tStringVariable>& strings = m_tables.strings;
    for (int i = 0; i < m_tables.globalStrings; ++i)
        if (strcasecmp(strings[i].name.c_str(), name.c_str()) == 0)
            return i;
    for (int i = m_tables.firstString; i < static_cast<int>(strings.size()); ++i)
        if (strcasecmp(strings[i].name.c_str(), name.c_str()) == 0)
            return i;
    return -1;
}

void tMacroCompiler::TooManyNumerics() {
    Message("Error: %s line %d; number of numeric variables exceeds %d", CurrentName().c_str(), CurrentLine(),
            macro_file::kMaxNumericVariables);
    std::fputs("\nGlobal variables:", m_errors);
    const std::vector<tNumericVariable>& numerics = m_tables.numerics;
    for (int i = 0; i < m_tables.globalNumerics; ++i)
        std::fprintf(m_errors, "\n%s ", numerics[i].name.c_str());
    std::fputs("\nLocal variables:", m_errors);
    for (std::size_t i = m_tables.globalNumerics; i < numerics.size(); ++i)
        std::fprintf(m_errors, "\n%s ", numerics[i].name.c_str());
    throw tFatalError();
}

int tMacroCompiler::AddConstant(double value) {
    if (m_tables.constants.size() >= static_cast<std::size_t>(kMaxConstants))
        Fatal("Error: %s line %d; number of constants in a line exceeds %d", CurrentName().c_str(),
              CurrentLine(), kMaxConstants);
    m_tables.constants.push_back(value);
    return macNewNode(kCodeConstant, static_cast<int>(m_tables.constants.size()) - 1);
}

tToken tMacroCompiler::ClassifyWord(const std::string& word) {
    tToken token;
    tCompilerTables& tables = m_tables;
    // Within an ARRAY declaration the word names a new array.
    if (m_arrayMode) {
        for (const tArrayEntry& array : tables.arrays)
            if (strcasecmp(array.name.c_str(), word.c_str()) == 0) {
                Message("Error: %s line %d; array \"%s\" has already been declared.", CurrentName().c_str(),
                        CurrentLine(), word.c_str());
                token.kind = tTokenKind::Bad;
                return token;
            }
        if (tables.arrays.size() >= static_cast<std::size_t>(macro_file::kMaxArrays))
            Fatal("Error: number of arrays exceeds %d", macro_file::kMaxArrays);
        tables.arrays.push_back({word, 0});
        token.kind = tTokenKind::ArrayElem;
        token.value = static_cast<int>(tables.arrays.size()) - 1;
        return token;
    }
    if (const CCadVerb* verb = tVerbTable::Instance().Find(word)) {
        token.kind = tTokenKind::Verb;
        token.node = macNewNode(kCodeFunction, verb->GetIndex());
        return token;
    }
    if (const int number = Lookup(kNumericFunctions, word)) {
        token.kind = tTokenKind::NumericFunction;
        token.value = number;
        return token;
    }
    if (const int number = Lookup(kStringFunctions, word)) {
        token.kind = tTokenKind::StringFunction;
        token.value = number;
        return token;
    }
    for (const tReserved& reserved : kReservedWords)
        if (strcasecmp(reserved.name, word.c_str()) == 0) {
            token.kind = tTokenKind::Keyword;
            token.keyword = reserved.keyword;
            if (reserved.keyword == tKeyword::Array)
                m_arrayMode = true;
            if (reserved.keyword == tKeyword::Proc)
                m_procDefinition = m_procHeader = true;
            return token;
        }
    if (strcasecmp(word.c_str(), "NUMERIC") == 0 || strcasecmp(word.c_str(), "STRING") == 0) {
        token.kind = tTokenKind::TypeWord;
        token.value = m_lastType = word.size() == 7 ? kCodeNumericType : kCodeStringType;
        return token;
    }
    for (std::size_t i = 0; i < tables.procedures.size(); ++i)
        if (strcasecmp(tables.procedures[i].name.c_str(), word.c_str()) == 0) {
            if (m_procDefinition) {
                m_procDefinition = false;
                Message("Error: duplicate procedure name \"%s\"", word.c_str());
                token.kind = tTokenKind::Bad;
                return token;
            }
            token.kind = tTokenKind::ProcName;
            token.value = static_cast<int>(i);
            return token;
        }
    if (m_procDefinition) {
        m_procDefinition = false;
        if (tables.procedures.size() >= static_cast<std::size_t>(macro_file::kMaxProcedures))
            Fatal("Error: number of procedures exceeds %d", macro_file::kMaxProcedures);
        tables.procedures.push_back({word, static_cast<std::int32_t>(m_out.size())});
        Emit16(kCodeProc);
        token.kind = tTokenKind::ProcName;
        token.value = static_cast<int>(tables.procedures.size()) - 1;
        return token;
    }
    if (m_parameterMode) {
        if (tables.parameters.size() >= static_cast<std::size_t>(macro_file::kMaxParameters))
            Fatal("Error: %s line %d; max of 20 parameters per procedure", CurrentName().c_str(),
                  CurrentLine());
        tables.parameters.push_back({word, m_lastType});
        token.kind = tTokenKind::FormalArg;
        return token;
    }
    for (std::size_t i = 0; i < tables.parameters.size(); ++i)
        if (strcasecmp(tables.parameters[i].name.c_str(), word.c_str()) == 0) {
            const int type = tables.parameters[i].type;
            token.kind = type == kCodeStringType ? tTokenKind::StringParameter : tTokenKind::NumericParameter;
            token.node = macNewNode(kCodeArgument, static_cast<int>(i), type);
            return token;
        }
    if (word.back() == '$') {
        int number = FindString(word);
        if (number < 0) {
            if (tables.strings.size() >= static_cast<std::size_t>(macro_file::kMaxCompiledStringVariables))
                Fatal("Error: number of string variables exceeds %d",
                      macro_file::kMaxCompiledStringVariables);
            tables.strings.push_back({word, "", false});
            number = static_cast<int>(tables.strings.size()) - 1;
        }
        token.kind = tTokenKind::StringVar;
        token.node = macNewNode(kCodeStringVar, number);
        return token;
    }
    for (std::size_t i = 0; i < tables.arrays.size(); ++i)
        if (strcasecmp(tables.arrays[i].name.c_str(), word.c_str()) == 0) {
            token.kind = tTokenKind::ArrayElem;
            token.value = static_cast<int>(i);
            return token;
        }
    int number = FindNumeric(word);
    if (number < 0) {
        if (tables.numerics.size() >= static_cast<std::size_t>(macro_file::kMaxNumericVariables))
            TooManyNumerics();
        tables.numerics.push_back({word, 0});
        number = static_cast<int>(tables.numerics.size()) - 1;
    }
    token.kind = tTokenKind::Variable;
    token.node = macNewNode(kCodeVariable, number);
    return token;
}

tToken tMacroCompiler::ScanNumber(int first) {
    std::string text;
    bool point = false, exponent = false, bad = false, warned = false;
    int c = first;
    for (; IsNumberCharacter(c); c = GetChar()) {
        if (c == '.') {
            bad = bad || point || exponent;
            point = true;
        } else if (c == 'e' || c == 'E') {
            bad = bad || exponent;
            exponent = true;
        }
        if (text.size() < static_cast<std::size_t>(kMaxNumberLength))
            text.push_back(static_cast<char>(c));
        if (text.size() == static_cast<std::size_t>(kMaxNumberLength) && !warned) {
            Message("Error: %s line %d; constant too long; truncated", CurrentName().c_str(), CurrentLine());
            warned = true;
        }
    }
    UngetChar(c);
    tToken token;
    if (bad) {
        token.kind = tTokenKind::Bad;
        return token;
    }
    const double value = std::strtod(text.c_str(), nullptr);
    if (m_arrayMode) {
        // An array's dimension: a whole number, at least 1 and within the table's 16 bits.
        if (!(value >= 1) || value > 32767) {
            Message("Error: %s line %d: illegal dimension in array declaration", CurrentName().c_str(),
                    CurrentLine());
            token.kind = tTokenKind::Bad;
            return token;
        }
        token.kind = tTokenKind::Dimension;
        token.value = static_cast<int>(value);
        if (!m_tables.arrays.empty())
            m_tables.arrays.back().dimension = static_cast<std::int16_t>(token.value);
        return token;
    }
    token.kind = tTokenKind::Constant;
    token.node = AddConstant(value);
    return token;
}

tToken tMacroCompiler::ScanCharacter() {
    tToken token;
    const int c = GetChar();
    if (c == EOF || c == '\n') {
        UngetChar(c);
        token.kind = tTokenKind::Bad;
        return token;
    }
    const int close = GetChar();
    if (close != '\'') {
        UngetChar(close);
        token.kind = tTokenKind::Bad;
        return token;
    }
    token.kind = tTokenKind::Constant;
    token.node = AddConstant(static_cast<unsigned char>(c));
    return token;
}

tToken tMacroCompiler::ScanString() {
    std::string text;
    bool warned = false;
    tToken token;
    for (;;) {
        int c = GetChar();
        if (c == EOF) {
            // A string left open at the end of the input.
            token.kind = tTokenKind::Bad;
            return token;
        }
        if (c == '"')
            break;
        if (c == '\n')
            NewLine();
        if (c == '\\') {
            const int next = GetChar();
            if (next == '"' || next == '\\')
                c = next;
            else
                UngetChar(next);
        }
        if (text.size() < static_cast<std::size_t>(kMaxStringLength))
            text.push_back(static_cast<char>(c));
        if (text.size() == static_cast<std::size_t>(kMaxStringLength) && !warned) {
            Message("Error: %s line %d; string \"%s\" too long; truncated", CurrentName().c_str(),
                    CurrentLine(), text.c_str());
            warned = true;
        }
    }
    if (m_tables.stringConstants.size() >= static_cast<std::size_t>(kMaxStringConstants))
        Fatal("Error: %s line %d; number of string constants in a line exceeds %d", CurrentName().c_str(),
              CurrentLine(), kMaxStringConstants);
    m_tables.stringConstants.push_back(text);
    token.kind = tTokenKind::StringConst;
    token.node = macNewNode(kCodeStringConst, static_cast<int>(m_tables.stringConstants.size()) - 1);
    return token;
}

}  // namespace macro_compiler
