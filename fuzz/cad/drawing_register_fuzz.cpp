// The drawing office register as another program may have left it, brought
// up to date for a stored drawing (cadUpdateDrawingRegister). Every line the
// drawing's line did not match must come through unchanged and in order after
// the drawing's new line, which must read back as it was written; what any
// line splits into must write and split again to the same fields.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/file/drawing_register.h"
#include "cad/store/drg_store.h"
#include "cad_fuzz_support.h"

namespace {

std::vector<std::string> LinesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find('\n', at);
        if (end == std::string::npos)
            end = text.size();
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    tvfuzz::UseCadFolders();
    tvfuzz::ForgetLastRun();
    static tCadEngine engine;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> before = LinesOf(text);
    for (const std::string& line : before) {
        const tRegisterRecord record = cadSplitRegisterLine(line);
        if (cadSplitRegisterLine(cadRegisterLine(record)) != record)
            std::abort();
    }
    const std::string path = GetAllPaths()->userFolder + "/" + kRegisterFileName;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(text.data(), static_cast<std::streamsize>(size));
    cadAutoSaveSettings().useDom = 1;
    // A drawing path with a drive letter names the same line in every process.
    const std::string drawing = "C:\\JOBS\\site.drg";
    cadUpdateDrawingRegister(engine, drawing, 30, 6, tRegisterMode::Stored);
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::string> after =
        LinesOf(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()));
    tRegisterRecord mine;
    cadRegisterPlace(drawing, mine);
    std::vector<std::string> kept;
    bool matched = false;
    for (const std::string& line : before) {
        if (!matched && cadRegisterLineMatches(line, mine))
            matched = true;
        else
            kept.push_back(line);
    }
    if (after.empty() || std::vector<std::string>(after.begin() + 1, after.end()) != kept)
        std::abort();
    const tRegisterRecord written = cadSplitRegisterLine(after[0]);
    if (cadRegisterLine(written) != after[0] || !cadRegisterLineMatches(after[0], mine))
        std::abort();
    return 0;
}
