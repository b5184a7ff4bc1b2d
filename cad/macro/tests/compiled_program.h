/*
 * Assembles a compiled macro file in memory from words. Add turns each word into code bytes,
 * lowest byte first, and a reference to a label leaves four zero bytes and a note of where they
 * are. Bytes fills in these offsets and puts the header before the code and the tables of numbers,
 * strings, arrays and sources behind it; Write stores the same bytes on disk. Labels are looked up
 * only in Bytes, so a word may refer to one that is added later.
 */
#pragma once
// Writes compiled macro files byte by byte from a short assembly text, for
// tests that need records no source can give (damaged files, exact layouts).
//
// Words of the text, separated by blanks:
//   L<n>          a line-number record of source file 0, line n
//   main          the main program starts here
//   @name         a label at this position; >name and >name+k write its offset (+k) as int32
//   <number>      a numeric constant; v<k> numeric variable k; s<k> string variable k
//   "text"        a string constant (blanks allowed inside)
//   a<k>          array element of array k (then the index expression)
//   fn<k>/<n>     numeric function k with n arguments; sf<k>/<n> a string function
//   arg<k>, sarg<k>  numeric, string parameter k
//   verb:<NAME>/<n>  a verb statement with n operands
//   call:<label>/<n> a procedure call; proc:<n> a PROC with n parameters, then N or S per parameter
//   coord:<marks> a coordinate operand, then x and y
//   i16:<n>, i32:<n>, b:<n>  raw values
//   and the code words listed in Code() below.

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cad/macro/compiled_codes.h"
#include "cad/macro/verb_table.h"

class CompiledProgram {
public:
    struct Number {
        std::string name;
        double value = 0;
    };
    struct Text {
        std::string name;
        std::string value;
    };
    struct Array {
        std::string name;
        int dimension = 1;
    };

    // The tests fill these tables themselves. Nothing compares them with the indexes used in the
    // text, so v3 is written even if numbers is empty.
    std::vector<Number> numbers;
    std::vector<Text> strings;
    std::vector<Array> arrays;
    std::vector<std::string> sources{"test.mac"};
    // Open to change, so that a test can write a file with a different revision.
    std::uint8_t revision[2] = {macro_file::kMajorRevision, macro_file::kMinorRevision};

    explicit CompiledProgram(const std::string& text = "") { Add(text); }

    CompiledProgram& Add(const std::string& text) {
        for (const std::string& word : Words(text))
            Word(word);
        return *this;
    }

    // The whole file; the labels' offsets filled in.
    std::vector<std::uint8_t> Bytes() const {
        // Fills in the offsets in a copy, so m_code keeps its zeros and Bytes can be called again
        // after more words were added.
        std::vector<std::uint8_t> code = m_code;
        for (const auto& [at, target] : m_fixups) {
            const auto found = m_labels.find(target.first);
            if (found == m_labels.end())
                throw std::runtime_error("no label " + target.first);
            // The label's position counts from the start of the file and at from the start of the
            // code. With name at 100, >name+4 writes 104.
            Put32(code, at, static_cast<std::int32_t>(found->second + target.second));
        }
        // These nine bytes and the two int32 values that follow make 17, which kHeaderSize has to
        // match for the label offsets to be right.
        std::vector<std::uint8_t> file{'R', 'P', revision[0], revision[1], 0, 0, 0, 0, 0};
        Append32(file, static_cast<std::int32_t>(m_main));
        // The offset just behind the code, where the tables begin.
        Append32(file, static_cast<std::int32_t>(macro_file::kHeaderSize + code.size()));
        file.insert(file.end(), code.begin(), code.end());
        Append16(file, static_cast<int>(numbers.size()));
        for (const Number& n : numbers) {
            // Each number takes four zero bytes and the eight bytes of its double, lowest first.
            // The value 1.0 has the bits 3FF0000000000000 and gives six zero bytes, then F0 and
            // 3F.
            Append32(file, 0);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &n.value, sizeof bits);
            for (int i = 0; i < 8; ++i)
                file.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
        // The names follow as a block behind all the values, so the two loops cannot be merged.
        for (const Number& n : numbers)
            AppendName(file, n.name);
        Append16(file, static_cast<int>(strings.size()));
        // Eight zero bytes per string come first in one block; names and values follow in pairs.
        file.insert(file.end(), 8 * strings.size(), 0);
        for (const Text& t : strings) {
            AppendName(file, t.name);
            // This length leaves out an end mark, and none is written, unlike the names and the
            // string constants in the code.
            Append16(file, static_cast<int>(t.value.size()));
            file.insert(file.end(), t.value.begin(), t.value.end());
        }
        Append16(file, static_cast<int>(arrays.size()));
        for (const Array& a : arrays) {
            file.insert(file.end(), 8, 0);
            Append16(file, a.dimension);
        }
        for (const Array& a : arrays)
            AppendName(file, a.name);
        Append16(file, static_cast<int>(sources.size()));
        for (const std::string& s : sources)
            AppendName(file, s);
        return file;
    }

    void Write(const std::string& path) const {
        // Built before the file is opened, so a missing label throws without leaving an open or
        // empty file behind.
        const std::vector<std::uint8_t> bytes = Bytes();
        // Binary mode, because text mode on Windows would put a 0D byte before each 0A.
        std::FILE* file = std::fopen(path.c_str(), "wb");
        if (file == nullptr)
            throw std::runtime_error("cannot write " + path);
        std::fwrite(bytes.data(), 1, bytes.size(), file);
        std::fclose(file);
    }

private:
    static std::vector<std::string> Words(const std::string& text) {
        std::vector<std::string> words;
        std::string word;
        bool quoted = false;
        for (char c : text) {
            // The quotes stay in the word, so that Word can tell a string constant by its first
            // character. A quote inside a string cannot be written.
            if (c == '"')
                quoted = !quoted;
            if (!quoted && (c == ' ' || c == '\n' || c == '\t')) {
                // Several blanks in a row leave an empty word between them, which must not reach
                // Word.
                if (!word.empty())
                    words.push_back(word);
                word.clear();
            } else {
                word += c;
            }
        }
        // The last word has no blank behind it and would be lost without this.
        if (!word.empty())
            words.push_back(word);
        return words;
    }

    static int Code(const std::string& word) {
        static const std::map<std::string, int> codes = {
            {"=", kCodeAssign},        {"+", kCodePlus},
            {"-", kCodeMinus},         {"*", kCodeMultiply},
            {"/", kCodeDivide},        {"^", kCodePower},
            {"#", kCodeNotEqual},      {"<", kCodeLess},
            {">", kCodeGreater},       {">=", kCodeGreaterEqual},
            {"<=", kCodeLessEqual},    {"==", kCodeEquals},
            {"AND", kCodeAnd},         {"OR", kCodeOr},
            {"NOT", kCodeNot},         {"NEG", kCodeUnaryMinus},
            {"AT", kCodeAt},           {"PTR", kCodePtr},
            {"IF", kCodeIf},           {"ELSE", kCodeElse},
            {"WHILE", kCodeWhile},     {"ENDWHILE", kCodeEndWhile},
            {"SWITCH", kCodeSwitch},   {"CASE", kCodeCase},
            {"DEFAULT", kCodeDefault}, {"ENDSWITCH", kCodeEndSwitch},
            {"BREAK", kCodeBreak},     {"EXIT", kCodeExit},
            {"ENDPROG", kCodeEndProg}, {"ENDPROC", kCodeEndProc},
            {"RETURN", kCodeReturn},   {"!", kCodeExclam},
            {"[#]", kCodeSpaceBar},    {"[?]", kCodePick},
            {"TAB", kCodeTab},         {"N", kCodeNumericType},
            {"S", kCodeStringType},
        };
        const auto found = codes.find(word);
        // -1 tells Word that this is no code word, so it goes on to the forms with a prefix.
        return found == codes.end() ? -1 : found->second;
    }

    static bool Prefixed(const std::string& word, const char* prefix, std::string& rest) {
        const std::size_t n = std::strlen(prefix);
        // A bare prefix does not count: v alone gives false and leaves rest as it was.
        if (word.compare(0, n, prefix) != 0 || word.size() == n)
            return false;
        rest = word.substr(n);
        return true;
    }

    void Word(const std::string& word) {
        // The order of the tests matters. Code words come before the prefixes, and long prefixes
        // before the short ones they start with: verb: before v, sarg and sf before s, arg before
        // a. Otherwise arg2 would be read as an array with the index rg2.
        std::string rest;
        if (word == "main") {
            m_main = Here();
        } else if (word[0] == '"') {
            // Cuts off the two quotes. The text ab is stored with the length 3, for its two
            // letters and the final zero.
            const std::string text = word.substr(1, word.size() - 2);
            Put16(kCodeStringConst);
            Put16(static_cast<int>(text.size() + 1));
            m_code.insert(m_code.end(), text.begin(), text.end());
            m_code.push_back(0);
        } else if (word[0] == '@') {
            m_labels[word.substr(1)] = Here();
        } else if (word[0] == '>' && word.size() > 2 && word != ">=") {
            // A reference needs at least two characters behind the >, which keeps it apart from
            // the codes > and >=. For >loop+4 the plus is at 5, so the label is the four
            // characters from 1 on and the offset is 4.
            const std::size_t plus = word.find('+');
            const std::string label =
                word.substr(1, plus == std::string::npos ? std::string::npos : plus - 1);
            const long offset = plus == std::string::npos ? 0 : std::stol(word.substr(plus + 1));
            // The size is noted before the zeros are written, so it is the position of the first
            // of them.
            m_fixups.push_back({m_code.size(), {label, offset}});
            Put32(0);
        } else if (int code = Code(word); code >= 0) {
            Put16(code);
        } else if (Prefixed(word, "L", rest) && std::isdigit(static_cast<unsigned char>(rest[0]))) {
            // L12 makes five bytes: the code in two, a zero for the source file, and 12 in two.
            Put16(kCodeLineNo);
            m_code.push_back(0);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "i16:", rest)) {
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "i32:", rest)) {
            Put32(static_cast<std::int32_t>(std::stol(rest)));
        } else if (Prefixed(word, "b:", rest)) {
            // Keeps the low eight bits: 255 gives FF and 256 gives 0.
            m_code.push_back(static_cast<std::uint8_t>(std::stoi(rest)));
        } else if (Prefixed(word, "verb:", rest)) {
            const std::size_t slash = rest.find('/');
            const CCadVerb* verb = tVerbTable::Instance().Find(rest.substr(0, slash));
            if (verb == nullptr)
                throw std::runtime_error("no verb " + rest);
            Put16(kCodeFunction);
            // The index comes from the running verb table, so a test can name its verb and stays
            // right if the table's order changes.
            Put16(verb->GetIndex());
            Put16(std::stoi(rest.substr(slash + 1)));
        } else if (Prefixed(word, "call:", rest)) {
            const std::size_t slash = rest.find('/');
            Put16(kCodeProcCall);
            // The procedure's offset stands between the call code and the argument count, and is
            // filled in by Bytes.
            m_fixups.push_back({m_code.size(), {rest.substr(0, slash), 0}});
            Put32(0);
            Put16(std::stoi(rest.substr(slash + 1)));
        } else if (Prefixed(word, "proc:", rest)) {
            Put16(kCodeProc);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "coord:", rest)) {
            Put16(kCodeCoord);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "fn", rest) || Prefixed(word, "sf", rest)) {
            const std::size_t slash = rest.find('/');
            // The first letter is enough here, because only fn and sf words reach this branch.
            Put16(word[0] == 'f' ? kCodeVarFunc : kCodeStringFunc);
            Put16(std::stoi(rest.substr(0, slash)));
            Put16(std::stoi(rest.substr(slash + 1)));
        } else if (Prefixed(word, "sarg", rest) || Prefixed(word, "arg", rest)) {
            Put16(kCodeArgument);
            // The type comes before the index: sarg2 writes the argument code, the string type and
            // 2.
            Put16(word[0] == 's' ? kCodeStringType : kCodeNumericType);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "v", rest)) {
            Put16(kCodeVariable);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "s", rest)) {
            Put16(kCodeStringVar);
            Put16(std::stoi(rest));
        } else if (Prefixed(word, "a", rest)) {
            Put16(kCodeArrayElem);
            Put16(std::stoi(rest));
        } else {
            // stod stops at the first character it cannot use. For 12x it uses 2 of 3 characters,
            // so the word is refused; a word with no number at its start makes stod itself throw.
            std::size_t used = 0;
            const double value = std::stod(word, &used);
            if (used != word.size())
                throw std::runtime_error("unknown word " + word);
            Put16(kCodeConstant);
            std::uint64_t bits = 0;
            std::memcpy(&bits, &value, sizeof bits);
            for (int i = 0; i < 8; ++i)
                m_code.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        }
    }

    // Counts from the start of the file, header included, as the offsets in the file do.
    std::size_t Here() const { return macro_file::kHeaderSize + m_code.size(); }
    void Put16(int value) { Append16(m_code, value); }
    void Put32(std::int32_t value) { Append32(m_code, value); }
    static void Append16(std::vector<std::uint8_t>& out, int value) {
        // Low byte first: 300 is 012C and becomes 2C 01. Bits above the sixteenth are dropped.
        out.push_back(static_cast<std::uint8_t>(value));
        out.push_back(static_cast<std::uint8_t>(value >> 8));
    }
    static void Append32(std::vector<std::uint8_t>& out, std::int32_t value) {
        // Shifts the unsigned value, so a negative number gives its two's complement bytes: -2
        // becomes FE FF FF FF.
        for (int i = 0; i < 4; ++i)
            out.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
    }
    static void Put32(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
        // Overwrites bytes that are already there, so all four positions from at on must lie
        // inside out.
        for (int i = 0; i < 4; ++i)
            out[at + static_cast<std::size_t>(i)] =
                static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i));
    }
    static void AppendName(std::vector<std::uint8_t>& out, const std::string& name) {
        // The count includes the final zero, so the name ab is written as 3, 0, a, b, 0.
        Append16(out, static_cast<int>(name.size() + 1));
        out.insert(out.end(), name.begin(), name.end());
        out.push_back(0);
    }

    std::vector<std::uint8_t> m_code;
    // Without the word main, the main program starts at the first code byte.
    std::size_t m_main = macro_file::kHeaderSize;
    std::map<std::string, std::size_t> m_labels;
    // Position in m_code, then the label and the number to add to its offset.
    std::vector<std::pair<std::size_t, std::pair<std::string, long>>> m_fixups;
};
