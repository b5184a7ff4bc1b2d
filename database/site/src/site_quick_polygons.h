#pragma once
// The points and polygons of one quick-contour pass. A pass reads each point
// many times and traces each polygon once from every one of its sides; here a
// point is decoded once, and a closed polygon, once traced, answers for all
// its sides: the tracer's step depends only on the side it stands on, so from
// any side of a closed polygon it walks the same polygon from that side on.

#include <cstdint>
#include <memory>
#include <vector>

#include "core/geometry_records.h"
#include "database/points/point_source.h"
#include "platform/win/array.h"
#include "site_reference_index.h"

class tSiteQuickPolygons final : public tPointSource {
public:
    // The point's position, height, surface and lines (not its name).
    const SURVCOORD* Find(unsigned ref) override;
    bool Position(unsigned ref, double& x, double& y, double& z) override;
    double Angle(unsigned atRef, const SURVCOORD& at, unsigned partner) override;
    void LineAngles(unsigned atRef, const SURVCOORD& at, tLineAngles& out) override;
    // The point of ref as a walk of the pass has just read it.
    void Keep(unsigned ref, const SURVCOORD& point);
    // Keeps the points of surface in window, and gives the longest of their
    // lines whose far end lies outside view (0 when none): how far the view
    // is widened so that a walk of it meets both ends of every line seen.
    double KeepWindow(RRect window, unsigned short surface, const RRect& view);
    // The closed polygon on the side a -> b as the first tracer gives it
    // (from a, ending with a again), good until the next call; null when it
    // does not close.
    const CArray<unsigned>* Closed(unsigned a, unsigned b);

private:
    static constexpr std::uint32_t kUntraced = UINT32_MAX;
    static constexpr std::uint32_t kNoSides = UINT32_MAX;
    static constexpr int kSlots = tLineAngles::kSlots;
    enum class Read : std::uint8_t { kNot, kFound, kMissing };
    // A point as a pass reads it, in two cache lines: a pass reads many
    // points once or twice and jumps between rows of the TIN.
    struct alignas(64) Entry {
        double x, y, z;
        std::uint32_t lines[kOwnLines];
        std::uint32_t shadows[kShadowLines];
        std::uint16_t surface;
        Read read;
        bool inWindow;       // kept by KeepWindow's walk
        std::uint32_t sides;  // its Sides once a trace stands on it
    };
    // What the tracer keeps of a point it stands on, per line slot (own,
    // then shadow).
    struct Sides {
        // Where in m_corners the closed polygon on the side to that partner
        // starts from this point.
        std::uint32_t corner[kSlots];
        bool partnersKnown;  // lines.found worked out
        // The tracer's angle from each partner (NaN until asked) and
        // whether the partner is found.
        tLineAngles lines;
    };
    struct Polygon {
        std::uint32_t first;  // its first point in m_corners
        std::uint32_t count;  // its points, the closing one left out
    };
    // Items in blocks, so that they stay put as they grow and a pass does
    // not allocate one at a time.
    template <class T>
    class Blocks {
    public:
        T& operator[](std::uint32_t n) { return m_blocks[n / kItems][n % kItems]; }
        // Room for item n, the next one.
        void Reserve(std::uint32_t n) {
            if (n / kItems == m_blocks.size())
                m_blocks.push_back(std::make_unique_for_overwrite<T[]>(kItems));
        }

    private:
        static constexpr std::uint32_t kItems = 512;
        std::vector<std::unique_ptr<T[]>> m_blocks;
    };

    // The entry of ref, new ones unread.
    Entry& Slot(unsigned ref);
    // The same, read from the database when new.
    Entry& EntryOf(unsigned ref);
    Sides& SidesOf(Entry& entry);
    // The slot of partner among the entry's lines, -1 when none.
    static int SlotOf(const Entry& entry, unsigned partner);
    static unsigned PartnerOf(const Entry& entry, int slot);
    // The memo of the side ref -> partner; null when partner is no line of ref.
    std::uint32_t* SideOf(unsigned ref, unsigned partner);
    // The tracer's angle from the partner of the entry's slot, a point found.
    double SlotAngle(Entry& entry, int slot);
    void Remember();

    tSiteReferenceIndex m_index;  // reference -> entry number
    Blocks<Entry> m_entries;
    Blocks<Sides> m_sides;
    std::uint32_t m_sideCount = 0;
    SURVCOORD m_found{};  // the last point Find gave
    std::vector<unsigned> m_corners;
    std::vector<Polygon> m_polygonOf;  // beside m_corners
    CArray<unsigned> m_polygon;        // the last answer
};
