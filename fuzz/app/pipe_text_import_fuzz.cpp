// A pipe list as the text import reads it. The input's first four lines are
// the [PipeImport] Switch, Setting, ColumnBreaks and ColumnFields values; the
// rest is the file. The settings must read within their ranges; the file is
// either named damaged at a line (and then the settings list finds it
// damaged too) or read through the settings list, and then every field of
// every line and column lies within its line, and every value and every
// text Finish writes with constants is a finite number.
#include <cmath>
#include <cstdlib>
#include <string>

#include "cad/base/all_paths.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "fuzz_support.h"
#include "pipes/pipe_import_fields.h"
#include "platform/ui/modal_answers.h"

namespace {

// The next line of the input (up to LF), moving past it.
std::string TakeLine(const std::string& bytes, std::size_t& at) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    std::string line = bytes.substr(at, end - at);
    at = std::min(end + 1, bytes.size());
    // A settings value holds no control characters the profile would split at.
    for (char& c : line)
        if (c == '\r' || c == '\0')
            c = ' ';
    return line;
}

void CheckSettings(const PipeImportFields& fields) {
    const PipeImportSettings& s = fields.settings;
    if (s.delimiter < 0 || s.delimiter > 127)
        std::abort();
    for (double c : s.constants)
        if (!std::isfinite(c))
            std::abort();
    if (fields.Breaks().size() > static_cast<std::size_t>(kPipeImportMaxBreaks))
        std::abort();
    for (int b : fields.Breaks())
        if (b < 0 || b > kPipeImportLongestLine + 1)
            std::abort();
    for (int kind = 0; kind < kPipeImportKinds; ++kind)
        if (fields.KindColumn(kind) < -1 || fields.KindColumn(kind) >= kPipeImportColumns)
            std::abort();
}

void CheckLine(const PipeImportFields& fields, int line) {
    std::string whole, field;
    if (fields.GetField(whole, line, -1) != 1)
        std::abort();
    for (int column = 0; column < kPipeImportColumns; ++column) {
        fields.GetField(field, line, column);
        if (field.size() > whole.size() || whole.find(field) == std::string::npos)
            std::abort();
    }
    for (int kind = 0; kind < kPipeImportKinds; ++kind) {
        double number = 0;
        if (fields.GetValue(field, number, kind, line) != 1 || !std::isfinite(number))
            std::abort();
    }
    for (int kind = 2; kind <= 7 && fields.settings.applyConstants; ++kind) {
        const std::string text = fields.RowText(kind, line);
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        if (*end != '\0' || !std::isfinite(value))
            std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        AllPaths paths(tvfuzz::Folder().string() + "/", tvfuzz::PathOf("Users"));
        paths.userFolder = tvfuzz::Folder().string();
        cadSetAllPaths(paths);
        return true;
    }();
    (void)ready;
    uiClearAnswers();
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::size_t at = 0;
    for (const char* key : {"Switch", "Setting", "ColumnBreaks", "ColumnFields"})
        coreSetDefault("PipeImport", key, TakeLine(bytes, at).c_str());
    const std::string file = bytes.substr(at);
    const std::string path =
        tvfuzz::WriteInput("pipes.csv", reinterpret_cast<const std::uint8_t*>(file.data()), file.size());

    PipeImportFields fields;
    fields.settings = pipeImportReadSettings();
    fields.SetBreaks(pipeImportReadBreaks());
    fields.SetKindColumns(pipeImportReadKindColumns());
    CheckSettings(fields);

    INI_LIST list(path.c_str(), "=");
    const int damaged = pipeImportDamagedLine(file);
    if ((damaged > 0) != (list.Damaged() != FALSE))
        std::abort();
    if (damaged > 0)
        return 0;
    fields.SetLines(pipeImportLines(list));
    // Both layouts over the same lines; a bounded number keeps a run short.
    const int lines = std::min(static_cast<int>(fields.Lines().size()), 64);
    for (bool delimited : {true, false}) {
        fields.settings.delimited = delimited;
        for (int line = 1; line <= lines; ++line)
            CheckLine(fields, line);
    }
    std::string field;
    if (fields.GetField(field, lines + 1 + static_cast<int>(fields.Lines().size()), 0) != 0 || !field.empty())
        std::abort();
    return 0;
}
