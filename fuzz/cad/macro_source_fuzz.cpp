// A macro source compiled to a compiled macro file. The compile must end with
// success or a compile error; a success leaves a compiled file whose header
// and offsets are sound, a failure leaves none; compiling again gives the same
// result and the same bytes.
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/macro/macro_compiler.h"
#include "cad_fuzz_support.h"

namespace {

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::int32_t Int32At(const std::vector<char>& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (int i = 3; i >= 0; --i)
        value = (value << 8) | static_cast<unsigned char>(bytes[at + i]);
    return static_cast<std::int32_t>(value);
}

int CompileOnce(tCadEngine& engine, const std::string& source, std::vector<char>& compiled) {
    uiQueueAnswer(IDCANCEL);  // the question whether to view the error file: no
    const int result = cadCompileMacroFile(engine, source.c_str());
    const std::string path = tvfuzz::PathOf("fuzz.MBF");
    if (result != 0 && result != -4)
        std::abort();
    if (result != 0) {
        if (std::filesystem::exists(path))
            std::abort();
        compiled.clear();
        return result;
    }
    compiled = ReadAll(path);
    if (compiled.size() < 17 || compiled[0] != 'R' || compiled[1] != 'P')
        std::abort();
    const std::int32_t main = Int32At(compiled, 9);
    const std::int32_t tables = Int32At(compiled, 13);
    if (main < 17 || tables < main || static_cast<std::size_t>(tables) >= compiled.size())
        std::abort();
    return result;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    tvfuzz::WriteInput("fuzz.MAC", data, size);
    const std::string source = tvfuzz::PathOf("fuzz.MAC");
    {
        tCadEngine engine;
        std::vector<char> first, second;
        const int result = CompileOnce(engine, source, first);
        if (CompileOnce(engine, source, second) != result || first != second)
            std::abort();
    }
    std::filesystem::remove(tvfuzz::PathOf("fuzz.MBF"));
    tvfuzz::ForgetLastRun();
    return 0;
}
