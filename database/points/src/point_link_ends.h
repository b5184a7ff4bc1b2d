#pragma once
// One end of a line as the line's planning sees it: its surface, feature
// bits, own slots and shadow slots, either in a record read out, in the
// record image of a cached bucket, changed there in place, or in a record
// with the changes kept aside until taken. A line planned on an image
// leaves its bytes as decoding, changing and encoding its links would,
// without reading or writing the rest.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "cad/store/byte_io.h"
#include "database/points/survey_coord.h"

// Whether any own slot holds ref, the slots all looked at together (each
// hit all ones, so that the compiler takes them side by side).
inline bool dbfAnyLineTo(const std::uint32_t (&lines)[kOwnLines], std::uint32_t ref) {
    std::uint32_t hits = 0;
    for (const std::uint32_t line : lines)
        hits |= line == ref ? ~0u : 0u;
    return hits != 0;
}

class CRecordLinkEnd {
public:
    explicit CRecordLinkEnd(SURVCOORD& rec) : m_rec(rec) {}
    std::uint8_t Surface() const { return static_cast<std::uint8_t>(m_rec.surface & 0xFF); }
    std::uint32_t Line(int slot) const { return m_rec.lines[slot]; }
    // False only when no own slot holds ref.
    bool MayOwnLineTo(std::uint32_t ref) const { return dbfAnyLineTo(m_rec.lines, ref); }
    std::uint32_t Shadow(int slot) const { return m_rec.shadows[slot]; }
    bool IsFeature(int slot) const { return (m_rec.features >> slot) & 1u; }
    void SetLine(int slot, std::uint32_t ref) { m_rec.lines[slot] = ref; }
    void SetShadow(int slot, std::uint32_t ref) { m_rec.shadows[slot] = ref; }
    void SetFeatures(std::uint8_t features) { m_rec.features = features; }
    std::uint8_t Features() const { return m_rec.features; }

private:
    SURVCOORD& m_rec;
};

class CImageLinkEnd {
public:
    explicit CImageLinkEnd(unsigned char* image) : m_image(image) {}
    std::uint8_t Surface() const { return m_image[kSurfaceAt]; }  // the surface word's low byte
    std::uint32_t Line(int slot) const { return cadGet<std::uint32_t>(m_image, kLinesAt + 4 * slot); }
    bool MayOwnLineTo(std::uint32_t ref) const {
        std::uint32_t lines[kOwnLines];
        cadGetArray(m_image, kLinesAt, lines);
        return dbfAnyLineTo(lines, ref);
    }
    std::uint32_t Shadow(int slot) const { return cadGet<std::uint32_t>(m_image, kShadowsAt + 4 * slot); }
    bool IsFeature(int slot) const { return (m_image[kFeaturesAt] >> slot) & 1u; }
    void SetLine(int slot, std::uint32_t ref) { cadPut(m_image, kLinesAt + 4 * slot, ref); }
    void SetShadow(int slot, std::uint32_t ref) { cadPut(m_image, kShadowsAt + 4 * slot, ref); }
    void SetFeatures(std::uint8_t features) { m_image[kFeaturesAt] = features; }
    std::uint8_t Features() const { return m_image[kFeaturesAt]; }

private:
    // Where dbfEncodeLinks puts them.
    static constexpr std::int32_t kSurfaceAt = 41, kFeaturesAt = 43, kLinesAt = 44, kShadowsAt = 76;
    unsigned char* m_image;
};

// A record's end whose changes wait to be taken into it (once the other end
// is marked changed): planning one line changes at most one of its own
// slots or one of its shadow slots, and its feature bits.
class CPlannedLinkEnd {
public:
    explicit CPlannedLinkEnd(const SURVCOORD& rec) : m_rec(rec), m_features(rec.features) {}
    std::uint8_t Surface() const { return static_cast<std::uint8_t>(m_rec.surface & 0xFF); }
    std::uint32_t Line(int slot) const { return slot == m_lineSlot ? m_line : m_rec.lines[slot]; }
    // The slot planned is looked at both as planned and as read. The record
    // was most often copied in just before, in pieces that a read of all its
    // slots at once would straddle and stall on: its slots are read one by one.
    bool MayOwnLineTo(std::uint32_t ref) const {
        return (m_lineSlot >= 0 && m_line == ref) ||
               std::find(std::begin(m_rec.lines), std::end(m_rec.lines), ref) != std::end(m_rec.lines);
    }
    std::uint32_t Shadow(int slot) const { return slot == m_shadowSlot ? m_shadow : m_rec.shadows[slot]; }
    bool IsFeature(int slot) const { return (m_features >> slot) & 1u; }
    void SetLine(int slot, std::uint32_t ref) {
        m_lineSlot = slot;
        m_line = ref;
    }
    void SetShadow(int slot, std::uint32_t ref) {
        m_shadowSlot = slot;
        m_shadow = ref;
    }
    void SetFeatures(std::uint8_t features) { m_features = features; }
    std::uint8_t Features() const { return m_features; }
    void TakeInto(SURVCOORD& rec) const {
        if (m_lineSlot >= 0)
            rec.lines[m_lineSlot] = m_line;
        if (m_shadowSlot >= 0)
            rec.shadows[m_shadowSlot] = m_shadow;
        rec.features = m_features;
    }

private:
    const SURVCOORD& m_rec;
    std::uint8_t m_features;
    int m_lineSlot = -1;
    int m_shadowSlot = -1;
    std::uint32_t m_line = 0;
    std::uint32_t m_shadow = 0;
};
