#include "cad/macro/macro_data_files.h"

namespace {

tMacroDataFile g_files[kMacroDataFiles];

}  // namespace

tMacroDataFile* macDataFile(int number) {
    if (number < 0 || number >= kMacroDataFiles)
        return nullptr;
    return &g_files[number];
}

void macCloseMacroFiles() {
    for (tMacroDataFile& file : g_files) {
        if (file.stream != nullptr)
            std::fclose(file.stream);
        file = tMacroDataFile{};
    }
}
