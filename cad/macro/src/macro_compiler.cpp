// The compile run: files, header, parse, tables, the error file's listing,
// and the question that offers the error file in the user's editor.

#include "cad/macro/macro_compiler.h"

#include <chrono>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <new>
#include <sstream>

#include "cad/base/message_boxes.h"
#include "cad/base/system_settings.h"
#include "cad/base/window_services.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/compiled_codes.h"
#include "cad/macro/verb_dispatcher.h"
#include "macro_compiler_impl.h"
#include "platform/win/programs.h"

namespace macro_compiler {

tCompilerTables& Tables() {
    static tCompilerTables tables;
    return tables;
}

tMacroCompiler::tMacroCompiler(std::FILE* errorFile, std::string mainPath, std::string mainText)
    : m_errors(errorFile), m_tables(Tables()) {
    m_sources.push_back({std::move(mainPath), std::move(mainText), 0, 1});
    m_tables.sourceFiles.push_back(m_sources.back().name);
    // The header, its two offsets filled in at the end.
    m_out = {static_cast<std::uint8_t>(macro_file::kMagic0),
             static_cast<std::uint8_t>(macro_file::kMagic1),
             macro_file::kMajorRevision,
             macro_file::kMinorRevision,
             0,
             0,
             0,
             0,
             0};
    Emit32(0);
    Emit32(0);
}

void tMacroCompiler::Message(const char* format, ...) {
    std::fputc('\n', m_errors);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_errors, format, args);
    va_end(args);
}

void tMacroCompiler::Fatal(const char* format, ...) {
    std::fputc('\n', m_errors);
    va_list args;
    va_start(args, format);
    std::vfprintf(m_errors, format, args);
    va_end(args);
    throw tFatalError();
}

namespace {

constexpr UINT kShowNormalWindow = 1;

void Put16(std::vector<std::uint8_t>& out, int value) {
    const auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void Put32At(std::vector<std::uint8_t>& out, std::size_t at, std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        out[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
}

void PutName(std::vector<std::uint8_t>& out, const std::string& name) {
    Put16(out, static_cast<int>(name.size()) + 1);
    out.insert(out.end(), name.begin(), name.end());
    out.push_back(0);
}

void PutZeros(std::vector<std::uint8_t>& out, int count) {
    out.insert(out.end(), static_cast<std::size_t>(count), 0);
}

// The tables at the end of the compiled file.
void WriteTables(std::vector<std::uint8_t>& out, const tCompilerTables& tables) {
    Put16(out, static_cast<int>(tables.numerics.size()));
    for (const tNumericVariable& variable : tables.numerics) {
        PutZeros(out, 4);
        std::uint64_t bits;
        std::memcpy(&bits, &variable.initial, sizeof bits);
        for (int i = 0; i < 8; ++i)
            out.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
    }
    for (const tNumericVariable& variable : tables.numerics)
        PutName(out, variable.name);
    Put16(out, static_cast<int>(tables.strings.size()));
    PutZeros(out, 8 * static_cast<int>(tables.strings.size()));
    for (const tStringVariable& variable : tables.strings) {
        PutName(out, variable.name);
        Put16(out, variable.hasInitial ? static_cast<int>(variable.initial.size()) : 0);
        if (variable.hasInitial)
            out.insert(out.end(), variable.initial.begin(), variable.initial.end());
    }
    Put16(out, static_cast<int>(tables.arrays.size()));
    for (const tArrayEntry& array : tables.arrays) {
        PutZeros(out, 8);
        Put16(out, array.dimension);
    }
    for (const tArrayEntry& array : tables.arrays)
        PutName(out, array.name);
    Put16(out, static_cast<int>(tables.sourceFiles.size()));
    for (const std::string& name : tables.sourceFiles)
        PutName(out, name);
}

// The listing of every table after a complete parse.
void WriteListing(std::FILE* file, const tCompilerTables& tables) {
    std::fputc('\n', file);
    std::fprintf(file, "There are %d numeric variables\n", static_cast<int>(tables.numerics.size()));
    std::fprintf(file, "There are %d global variables\n", tables.globalNumerics);
    for (std::size_t i = 0; i < tables.numerics.size(); ++i)
        std::fprintf(file, "%s Numeric `%s' = %lf\n",
                     static_cast<int>(i) < tables.globalNumerics ? "Global" : "Local",
                     tables.numerics[i].name.c_str(), tables.numerics[i].initial);
    std::fprintf(file, "There are %d string variables\n", static_cast<int>(tables.strings.size()));
    std::fprintf(file, "There are %d global string variables\n", tables.globalStrings);
    for (std::size_t i = 0; i < tables.strings.size(); ++i) {
        const tStringVariable& variable = tables.strings[i];
        if (static_cast<int>(i) < tables.globalStrings && !variable.hasInitial)
            std::fprintf(file, "Global String `%s'\n", variable.name.c_str());
        else
            std::fprintf(file, "Global String `%s' = \"%s\"\n", variable.name.c_str(),
                         variable.initial.c_str());
    }
    std::fprintf(file, "There are %d arrays\n", static_cast<int>(tables.arrays.size()));
    std::fprintf(file, "There are %d input files\n", static_cast<int>(tables.sourceFiles.size()));
}

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error))
        return false;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return false;
    std::ostringstream contents;
    contents << file.rdbuf();
    text = contents.str();
    return true;
}

// Writes the compiled file under a temporary name and renames it over the old one.
bool WriteCompiledFile(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string temporary = path + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

}  // namespace macro_compiler

void macFreeCompilerTables() {
    macro_compiler::Tables() = macro_compiler::tCompilerTables();
}

int cadCompileMacroFile(tCadEngine& engine, const char* sourcePath) {
    using namespace macro_compiler;
    const std::string source = sourcePath != nullptr ? sourcePath : "";
    std::string errorPath = source;
    cadChangeExtension(errorPath, "ERR");
    std::FILE* errors = std::fopen(errorPath.c_str(), "w");
    if (errors == nullptr) {
        cadWarningBox(nullptr, "Could not open file %s", errorPath.c_str());
        return -2;
    }
    tMacroPrompts& prompts = engine.Commands().Prompts();
    char text[80];
    std::snprintf(text, sizeof text, "Draftmere Macro Compiler Revision %d.%d", macro_file::kMajorRevision,
                  macro_file::kMinorRevision);
    prompts.SetHelpText(text);
    const auto start = std::chrono::steady_clock::now();

    macFreeCompilerTables();
    std::string mainText;
    if (!ReadWholeFile(source, mainText)) {
        std::fprintf(errors, "\nError: Cannot open input file %s", source.c_str());
        std::fclose(errors);
        return -1;
    }
    std::string compiledPath = source;
    cadChangeExtension(compiledPath, "MBF");
    // The compiled file is made now, so that a folder that takes no file is known before parsing.
    std::remove(compiledPath.c_str());
    std::FILE* probe = std::fopen(compiledPath.c_str(), "wb");
    if (probe == nullptr) {
        std::fprintf(errors, "\nError: Cannot open output file %s", compiledPath.c_str());
        std::fclose(errors);
        return -2;
    }
    std::fclose(probe);

    int result = 0;
    try {
        tMacroCompiler compiler(errors, source, std::move(mainText));
        compiler.ParseMacro();
        std::vector<std::uint8_t>& out = compiler.Output();
        const auto tablesOffset = static_cast<std::int32_t>(out.size());
        Put32At(out, macro_file::kMainOffsetAt, compiler.MainOffset());
        Put32At(out, macro_file::kTablesOffsetAt, tablesOffset);
        WriteTables(out, Tables());
        WriteListing(errors, Tables());
        if (Tables().syntaxError) {
            result = -4;
        } else if (!WriteCompiledFile(compiledPath, out)) {
            std::fprintf(errors, "\nError: Cannot open output file %s", compiledPath.c_str());
            result = -2;
        }
    } catch (const tFatalError&) {
        result = -4;
    } catch (const std::bad_alloc&) {
        std::fputs("\nInternal error: memory allocation failed", errors);
        result = -3;
    }
    std::fclose(errors);
    if (result != 0)
        std::remove(compiledPath.c_str());
    if (result == -4 && Tables().syntaxError &&
        prompts.AskYesNo("Syntax error(s) occurred. View Error File ?", 1) == 1) {
        const std::string command = cadSystemSettings().DefaultEditor + " \"" + errorPath + "\"";
        WinExec(command.c_str(), kShowNormalWindow);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::snprintf(text, sizeof text, "Finished compiling in %2.3f seconds\n", seconds);
    prompts.SetHelpText(text);
    macFreeCompilerTables();
    return result;
}
