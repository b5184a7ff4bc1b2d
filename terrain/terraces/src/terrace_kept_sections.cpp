#include "terrace_kept_sections.h"

#include <bit>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/road/long_section.h"

namespace {

// The section's inputs bit for bit: a kept section answers only the very
// same extraction.
struct SectionKey {
    std::uint64_t y, x, a, w;
    unsigned short ground;
    bool operator==(const SectionKey&) const = default;
};

struct SectionKeyHash {
    std::size_t operator()(const SectionKey& k) const {
        std::uint64_t h = k.ground;
        for (const std::uint64_t v : {k.y, k.x, k.a, k.w})
            h = (h ^ v) * 0x9E3779B97F4A7C15ull;
        return static_cast<std::size_t>(h ^ h >> 29);
    }
};

struct KeptPoint {
    double chainage, elevation;
    std::int16_t code;
};

using KeptSections = std::unordered_map<SectionKey, std::vector<KeptPoint>, SectionKeyHash>;

// The scopes alive, the innermost last; one that keeps nothing holds none.
std::vector<std::unique_ptr<KeptSections>>& Scopes() {
    static std::vector<std::unique_ptr<KeptSections>> scopes;
    return scopes;
}

KeptSections* Kept() {
    return Scopes().empty() ? nullptr : Scopes().back().get();
}

int Extract(double y, double x, double w, unsigned short ground, tSectionFrame frame, LongSection& section) {
    return dbfLongSectionFromLines(y, x, 2 * w, 0, w, 1, ground, 0, frame, &section);
}

// Bank and edge points carry flags above the surface byte, so the surface
// bytes alone decide; a selection of every surface takes the terrace's too.
bool TerraceApartFromGround(unsigned short ground, unsigned short terrace) {
    return (ground & kAllSurfaces) == 0 && (terrace & kAllSurfaces) == 0 && (ground & 0xFF) != (terrace & 0xFF);
}

}  // namespace

CTerraceKeptSections::CTerraceKeptSections(unsigned short ground, unsigned short terrace) {
    Scopes().push_back(TerraceApartFromGround(ground, terrace) ? std::make_unique<KeptSections>() : nullptr);
}

CTerraceKeptSections::~CTerraceKeptSections() {
    Scopes().pop_back();
}

int terrainTerraceGroundSection(double y, double x, double a, double w, unsigned short ground,
                                tSectionFrame frame, LongSection& section) {
    section.Destroy();
    KeptSections* kept = Kept();
    if (kept == nullptr)
        return Extract(y, x, w, ground, frame, section);
    const SectionKey key{std::bit_cast<std::uint64_t>(y), std::bit_cast<std::uint64_t>(x),
                         std::bit_cast<std::uint64_t>(a), std::bit_cast<std::uint64_t>(w), ground};
    if (const auto found = kept->find(key); found != kept->end()) {
        // Escape stops a kept section as it stops an extraction, which reads it at least once.
        int cancelled = 0;
        if (dbfCheckEscape(cancelled, 0) != 0)
            return 0;
        for (const KeptPoint& p : found->second) {
            auto* point = new LSECTION;
            point->chainage = p.chainage;
            point->elevation = p.elevation;
            point->code = p.code;
            section.Add(nullptr, point);
        }
        return 1;
    }
    if (Extract(y, x, w, ground, frame, section) == 0)
        return 0;
    std::vector<KeptPoint>& points = (*kept)[key];
    for (const LSECTION* p = section.First(); p != nullptr; p = static_cast<const LSECTION*>(p->Next()))
        points.push_back({p->chainage, p->elevation, p->code});
    return 1;
}
