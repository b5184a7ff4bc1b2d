#pragma once
// The levels of one dam volume computation, top level first and the empty
// bottom last, and what is made of them: the volume report and the
// reservoir stage file.

#include <cstddef>
#include <cstdint>
#include <vector>

struct DamLevel {
    double area = 0;   // square metres of water surface
    double level = 0;
    double slice = 0;  // cubic metres between this level and the one below
};

// The slices by the average-end-area rule and the report window's table.
void terrainDamReport(std::vector<DamLevel>& levels);

inline constexpr int kReservoirStages = 32;
inline constexpr std::size_t kReservoirDepthsAt = 4;
inline constexpr std::size_t kReservoirVolumesAt = kReservoirDepthsAt + kReservoirStages * 4;
inline constexpr std::size_t kReservoirUnusedAt = kReservoirVolumesAt + kReservoirStages * 4;
inline constexpr std::size_t kReservoirFileSize = kReservoirUnusedAt + 20416;
static_assert(kReservoirVolumesAt == 132 && kReservoirUnusedAt == 260 && kReservoirFileSize == 20676);

// Stage 0 is the empty bottom; stage i the i-th level above it.
struct ReservoirStages {
    float depths[kReservoirStages] = {};  // above the bottom level
    std::int32_t volumes[kReservoirStages] = {};  // cubic metres held below the stage's level
};

void terrainDamEncodeReservoir(const ReservoirStages& stages, unsigned char image[kReservoirFileSize]);
// The stages of the reported levels (their slices computed); false when
// there are more levels than stages.
bool terrainDamStages(const std::vector<DamLevel>& levels, double bottom, ReservoirStages& stages);
// Writes the file at path whole or not at all, with its messages; false
// when nothing was written.
bool terrainDamWriteReservoir(const std::vector<DamLevel>& levels, double bottom, double waterLevel,
                              const char* path);
