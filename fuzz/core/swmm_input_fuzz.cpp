// A SWMM input file read into a list of lines split at the two-blank
// separator, every line's key looked up again in its section, and the list
// written out: what it writes must read and write again to the same bytes.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "core/swmm_list.h"
#include "fuzz_support.h"

namespace {

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Loads the file, looks every line up by its section and key, writes it whole.
void LoadLookUpAndSave(const std::string& path) {
    SWMM_LIST list(path.c_str(), "  ");
    std::string section;
    for (int i = 0; i < list.Count(); ++i) {
        const SWMM_LINE* line = list.Get(i);
        if (line->IsSectionHeader())
            section = line->GetKey();
        else if (!section.empty())
            (void)list.Get(section.c_str(), line->GetKey());
    }
    list.SetModified(TRUE);
    list.Save();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("model.inp", data, size);
    LoadLookUpAndSave(path);
    const std::string once = Bytes(path);
    LoadLookUpAndSave(path);
    if (Bytes(path) != once)
        std::abort();  // a written file must read back to what was written
    return 0;
}
