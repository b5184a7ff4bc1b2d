// The macro compiler on a 10,000-line macro (loops, blocks, procedures,
// functions, verbs), against a reference run in the same process that only
// reads the source and splits it into words, so the figure is the compile's
// cost over the least any compiler must spend on that text.

#include <benchmark/benchmark.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/macro_compiler.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr int kMacroCompileLines = 10000;

// A source of kMacroCompileLines lines: a few procedures, then blocks of statements.
std::string MacroSource() {
    std::string text = "NUMERIC TOTAL = 0\nSTRING LABEL$ = \"sum\"\nARRAY CELLS[100]\n";
    int lines = 3;
    for (int p = 0; p < 10; ++p) {
        text += "PROC STEP" + std::to_string(p) + "(NUMERIC A, STRING S)\n";
        text += "B = A * 2 + SQRT(ABS(A)) - 3 ^ 2\n";
        text += "RETURN (B + LEN(S))\n";
        text += "ENDPROC\n";
        lines += 4;
    }
    for (int block = 0; lines + 12 <= kMacroCompileLines - 1; ++block) {
        const std::string n = std::to_string(block % 10);
        text += "I = 0\n";
        text += "WHILE I < 10 AND TOTAL >= 0\n{\n";
        text += "  CELLS[I] = STEP" + n + "(I, LABEL$) / (1 + I)\n";
        text += "  IF CELLS[I] # 0\n";
        text += "    TOTAL = TOTAL + CELLS[I]\n";
        text += "  I = I + 1\n}\n";
        text += "SWITCH INT(TOTAL)\n{\nCASE 1: T$ = JOIN$(LABEL$, VAL$(TOTAL, 8, 2))\n";
        text += "DEFAULT: SETHELP SUBSTR$(\"total\", 0, 3)\n}\n";
        lines += 12;
    }
    while (lines < kMacroCompileLines) {
        text += "LINE [1, 2] [@ 3, 4]\n";
        ++lines;
    }
    return text;
}

// The reference: reads the file and counts its words and numbers.
std::size_t ReadWords(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream contents;
    contents << file.rdbuf();
    const std::string text = contents.str();
    std::size_t words = 0;
    bool inWord = false;
    for (char c : text) {
        const bool part = std::isalnum(static_cast<unsigned char>(c)) || c == '$' || c == '_';
        words += part && !inWord;
        inWord = part;
    }
    return words;
}

void BM_CompileTenThousandLines(benchmark::State& state) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "macro_compile_bench";
    std::filesystem::create_directories(folder);
    const std::string source = (folder / "BIG.MAC").string();
    std::ofstream(source, std::ios::binary) << MacroSource();
    tCadEngine engine;
    std::vector<double> ours, reference;
    int result = 0;
    for (auto _ : state) {
        AlternateRounds(
            1,
            [&] { ours.push_back(Seconds([&] { result = cadCompileMacroFile(engine, source.c_str()); })); },
            [&] { reference.push_back(Seconds([&] { benchmark::DoNotOptimize(ReadWords(source)); })); });
    }
    uiClearAnswers();
    std::filesystem::remove_all(folder);
    if (result != 0) {
        state.SkipWithError("the benchmark's macro did not compile");
        return;
    }
    state.counters["compile_s"] = Median(ours);
    state.counters["reference_s"] = Median(reference);
    state.counters["ratio"] = Median(ours) / Median(reference);
    state.counters["target_s"] = 0.2;
}
BENCHMARK(BM_CompileTenThousandLines)->Unit(benchmark::kMillisecond)->Iterations(9);

}  // namespace
