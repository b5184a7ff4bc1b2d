// The reservoir stage file the stormwater reservoirs read their
// stage-storage table from: the depths and volumes of up to 32 stages, the
// rest of the reservoir record left zero.

#include <bit>
#include <cstdio>
#include <cstring>
#include <string>

#include "core/atomic_file.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "core/numeric_functions.h"
#include "dam_volume_levels.h"
#include "platform/win/paths.h"
#include "terrain_state.h"
#include "water_outline.h"

namespace {

// Shifting out the low byte first fixes the file's byte order as little-endian on whatever machine
// writes it.
void PutWord(std::uint32_t value, unsigned char* at) {
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<unsigned char>(value >> (8 * i));
}

// The format must hold a single %s, for the path; text longer than the buffer is cut.
void Tell(const char* format, const char* path, bool error) {
    char text[1024];
    std::snprintf(text, sizeof text, format, path);
    if (error)
        ErrorMessage(text, terrainMainWindow());
    else
        InfoMessage(text, terrainMainWindow());
}

}  // namespace

// Clearing the image first leaves the bytes before the depths and after the volumes zero. Stage 1,
// for example, has its depth at byte 8 and its volume at byte 136.
void terrainDamEncodeReservoir(const ReservoirStages& stages, unsigned char image[kReservoirFileSize]) {
    std::memset(image, 0, kReservoirFileSize);
    for (int i = 0; i < kReservoirStages; ++i) {
        PutWord(std::bit_cast<std::uint32_t>(stages.depths[i]), image + kReservoirDepthsAt + 4 * i);
        PutWord(static_cast<std::uint32_t>(stages.volumes[i]), image + kReservoirVolumesAt + 4 * i);
    }
}

// Expects the bottom among the levels. It is skipped below, so 32 entries fill stages 1 to 31 and
// stay within the arrays.
bool terrainDamStages(const std::vector<DamLevel>& levels, double bottom, ReservoirStages& stages) {
    if (levels.size() > static_cast<std::size_t>(kReservoirStages))
        return false;
    stages = ReservoirStages{};
    int stage = 0;
    double volume = 0;
    // The bottom stays stage 0, empty; the first slice above it is stage 1.
    for (auto here = levels.rbegin(); here != levels.rend(); ++here) {
        if (here->level <= bottom + coreTolerance(bottom))
            continue;
        ++stage;
        // Each slice is rounded before it is added, so the stored volumes differ by whole cubic
        // metres. With bottom 98.5, slices of 75 at level 99 and 400 at level 100 give depths 0.5
        // and 1.5 with volumes 75 and 475.
        volume += coreDoubleRound(here->slice, 0);
        stages.depths[stage] = static_cast<float>(here->level - bottom);
        stages.volumes[stage] = static_cast<std::int32_t>(volume);
    }
    return true;
}

bool terrainDamWriteReservoir(const std::vector<DamLevel>& levels, double bottom, double waterLevel,
                              const char* path) {
    ReservoirStages stages;
    // Too many levels are refused before the file is opened, so an existing reservoir file stays
    // as it was.
    if (!terrainDamStages(levels, bottom, stages)) {
        char text[512];
        std::snprintf(text, sizeof text,
                      "Stormwater reservoir files have a maximum limit of %d stages.\nThe minimum suitable depth "
                      "increment for this water level is then %.3f.\nCannot continue.",
                      kReservoirStages, coreDoubleRound((waterLevel - bottom - 0.01) / (kReservoirStages - 1), 3));
        ErrorMessage(text, terrainMainWindow());
        return false;
    }
    unsigned char image[kReservoirFileSize];
    terrainDamEncodeReservoir(stages, image);
    // The old file stays until the new one is whole.
    AtomicFile file(winLocalPath(path));
    FILE* out = file.Open();
    if (out == nullptr) {
        Tell("Reservoir file %s could not be created.\nCannot continue.", path, true);
        return false;
    }
    // Commit is reached only when all the bytes were written, so a short write never replaces the
    // old file. The stream is not closed here, as it belongs to the AtomicFile.
    if (std::fwrite(image, 1, sizeof image, out) != sizeof image || !file.Commit()) {
        Tell("Reservoir file %s could not be written to.\nCannot continue.", path, true);
        return false;
    }
    Tell("Reservoir file %s successfully written.", path, false);
    return true;
}
