// The bytes as a damaged point database file (".dtm") rebuilt into an ASCII
// restore file (`terrainRebuildFile`), a file recording no projection read on
// the local one: the rebuild ends, the damaged file is left exactly as it
// was, no work file stays beside it, and every line of a restore file reads
// back as its fourteen fields, numbered in order, its lines naming lines of
// the same file.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz_support.h"
#include "platform/proj/projection.h"
#include "platform/ui/modal_answers.h"
#include "rebuild_database.h"

namespace {

int LocalInt(const char*, const char* key, int defaultValue) {
    return std::strcmp(key, "Projection") == 0 ? -1 : defaultValue;
}

bool Prepare() {
    projSetSettingsSource({&LocalInt, nullptr, nullptr});
    projInitGlobalConstants();
    return true;
}

// Each line: name (empty for a point salvaged without one, at most the 16
// characters a point record holds), Y, X, height, surface word, eight lines,
// its number.
bool RestoreFileReadsBack(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "r");
    if (file == nullptr)
        return true;  // none written: nothing salvaged to ask about, or refused
    char text[512];
    unsigned expected = 0;
    std::vector<unsigned> referenced;
    bool sound = true;
    while (sound && std::fgets(text, sizeof text, file) != nullptr) {
        const char* rest = std::strchr(text, ',');
        double y = 0, x = 0, z = 0;
        int surface = 0;
        unsigned lines[8] = {}, number = 0;
        int used = 0;
        const int fields = rest == nullptr
                               ? 0
                               : std::sscanf(rest, ",%lf,%lf,%lf,%d,%u,%u,%u,%u,%u,%u,%u,%u,%u%n", &y, &x, &z,
                                             &surface, &lines[0], &lines[1], &lines[2], &lines[3], &lines[4],
                                             &lines[5], &lines[6], &lines[7], &number, &used);
        sound = fields == 13 && rest - text <= 16 && number == ++expected &&
                std::strcmp(rest + used, "\n") == 0 && surface >= 0 && surface <= 0xFFFF;
        referenced.insert(referenced.end(), lines, lines + 8);
    }
    std::fclose(file);
    for (unsigned line : referenced)
        sound = sound && line <= expected;
    return sound;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = Prepare();
    if (!ready)
        std::abort();
    const std::string path = tvfuzz::WriteInput("input.dtm", data, size);
    const std::string restore = tvfuzz::PathOf("restore.dat");
    std::remove(restore.c_str());
    uiClearAnswers();
    RebuildQuestions ask;
    ask.projection = [](LOLATCONST& constants) {
        constants.projection = -1;
        return true;
    };
    ask.restoreFile = [&restore](std::string& chosen) {
        chosen = restore;
        return true;
    };
    terrainRebuildFile(path, ask);
    if (!tvfuzz::FileHolds(path, data, size))
        std::abort();
    if (std::FILE* work = std::fopen(tvfuzz::PathOf("input.crd").c_str(), "rb")) {
        std::fclose(work);
        std::abort();
    }
    if (!RestoreFileReadsBack(restore))
        std::abort();
    uiClearAnswers();
    return 0;
}
