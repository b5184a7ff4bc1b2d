/*
 * Compiles macro text inside a test and supplies both sides of a byte comparison: readers take the
 * compiled output apart, and a builder spells out the bytes it should hold. Compile has to run
 * first, since the paths of the compiled file and the error file are derived from the source path
 * it stores. The builder appends in call order and returns itself, so a chain of calls reads like
 * the record it describes.
 */
#pragma once
// Macro sources written to the test's folder and compiled, with readers of
// the compiled file's little-endian fields and of the error file.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cad/macro/macro_compiler.h"
#include "macro_fixture.h"

class CompilerTest : public MacroTest {
public:
    std::string Write(const std::string& name, const std::string& text) {
        const std::string path = (m_folder / name).string();
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    // Compiles a source of the given text; the question after syntax errors is answered No.
    int Compile(const std::string& text, const std::string& name = "test.MAC") {
        m_source = Write(name, text);
        // Queued before the compile, as the question comes up inside it; the records are copied
        // before the clear so a test can still read them.
        uiQueueAnswer(IDCANCEL);
        const int result = cadCompileMacroFile(Engine(), m_source.c_str());
        m_shown = uiModalRecords();
        uiClearAnswers();
        return result;
    }
    std::filesystem::path Compiled() const {
        return std::filesystem::path(m_source).replace_extension(".MBF");
    }
    std::filesystem::path ErrorFile() const {
        return std::filesystem::path(m_source).replace_extension(".ERR");
    }
    std::vector<std::uint8_t> Bytes() const {
        // A file that does not open yields an empty vector, not an exception.
        std::ifstream file(Compiled(), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }
    std::string Errors() const {
        std::ifstream file(ErrorFile(), std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        return text.str();
    }

    // Low byte first, then sign-extended: FE FF gives -2. An offset past the end throws from at().
    static int I16(const std::vector<std::uint8_t>& b, std::size_t at) {
        return static_cast<std::int16_t>(b.at(at) | (b.at(at + 1) << 8));
    }
    static std::int32_t I32(const std::vector<std::uint8_t>& b, std::size_t at) {
        // The top byte is widened to unsigned first, because shifting 0x80 or more by 24 does not
        // fit an int.
        return static_cast<std::int32_t>(b.at(at) | (b.at(at + 1) << 8) | (b.at(at + 2) << 16) |
                                         (static_cast<std::uint32_t>(b.at(at + 3)) << 24));
    }

    std::string m_source;
    std::vector<ModalRecord> m_shown;  // what the last Compile showed
};

// Expected bytes of a compiled file, written field by field.
class Expected {
public:
    Expected& C(int code) {  // an int16
        m_bytes.push_back(static_cast<std::uint8_t>(code & 0xFF));
        m_bytes.push_back(static_cast<std::uint8_t>((code >> 8) & 0xFF));
        return *this;
    }
    Expected& B(int byte) {
        m_bytes.push_back(static_cast<std::uint8_t>(byte));
        return *this;
    }
    Expected& L(std::int32_t value) {
        for (int i = 0; i < 4; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(static_cast<std::uint32_t>(value) >> (8 * i)));
        return *this;
    }
    Expected& D(double value) {
        std::uint64_t bits;
        std::memcpy(&bits, &value, sizeof bits);
        for (int i = 0; i < 8; ++i)
            m_bytes.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
        return *this;
    }
    // A LINENO record's head: code, source number, line.
    Expected& Line(int line, int file = 0) { return C(298).B(file).C(line); }
    Expected& Number(double value) { return C(280).D(value); }
    Expected& Var(int number) { return C(276).C(number); }
    Expected& Name(const std::string& name) {
        // The count includes the closing zero: "AB" gives 3, 'A', 'B', 0.
        C(static_cast<int>(name.size()) + 1);
        m_bytes.insert(m_bytes.end(), name.begin(), name.end());
        return B(0);
    }
    Expected& Zeros(int count) {
        m_bytes.insert(m_bytes.end(), static_cast<std::size_t>(count), 0);
        return *this;
    }
    const std::vector<std::uint8_t>& Bytes() const { return m_bytes; }
    std::size_t Size() const { return m_bytes.size(); }

private:
    std::vector<std::uint8_t> m_bytes;
};

// The code between the header and the tables.
inline std::vector<std::uint8_t> CodeOf(const std::vector<std::uint8_t>& file) {
    if (file.size() < 17)
        return {};
    // The int32 at offset 13 is the tables' position from the start of the file, so tables at 40
    // leave 40 - 17 = 23 bytes of code.
    const std::int32_t tables = CompilerTest::I32(file, 13);
    return {file.begin() + 17, file.begin() + tables};
}
