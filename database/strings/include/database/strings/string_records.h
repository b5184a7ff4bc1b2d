#pragma once
// The records of a strings file (a 12-byte file header, then blocks of one
// 222-byte string header and 50 vertex slots of 74 bytes) and the vertex of a
// terrain string in memory.

#include <cstddef>
#include <cstdint>

#include "core/ui_list.h"

constexpr std::size_t kStrFileHeaderSize = 12;
constexpr std::size_t kStrHeaderSize = 222;
constexpr std::size_t kVertexRecordSize = 74;
constexpr int kVerticesPerBlock = 50;
constexpr std::size_t kStrBlockSize = kStrHeaderSize + kVerticesPerBlock * kVertexRecordSize;  // 3922
constexpr double kNoVertexRef = -999999.999;
constexpr float kNotSet = 9999.0f;
// The extents of a block without vertices.
constexpr std::int32_t kEmptyExtentMin = 0x7FFFFFFF;
constexpr std::int32_t kEmptyExtentMax = -0x7FFFFFFF;

struct STR_FILEHEADER {
    std::uint8_t state;     // 0 when made; '1' after the block engine rewrote the header
    std::int16_t version;   // 64
    std::int16_t blocks;    // blocks in use, "_deleteme" blocks not counted
    std::uint16_t surface;  // surface of the strings' points, 0 = not set
    float crdInterval;
    std::uint8_t closed;
};

struct STR_HEADER {
    char name[32];       // "_deleteme" marks a free block
    char text[32];       // carried unchanged
    char type[8];        // "LINE"
    std::int16_t count;  // vertices in this block, 0..50
    std::uint8_t carried1;
    std::uint8_t carried2;
    std::uint8_t master;  // 1: vertices stand on their own
    char child1[32];      // first (left) child, empty = none
    char child2[32];      // second (right) child
    char previous[32];    // previous section, empty in a head block
    char next[32];        // next section, empty in the last block
    std::int32_t minX;
    std::int32_t minY;
    std::int32_t maxX;
    std::int32_t maxY;
    std::uint8_t selected;
};

void dbfEncodeFileHeader(const STR_FILEHEADER& header, unsigned char* image);
void dbfDecodeFileHeader(const unsigned char* image, STR_FILEHEADER& header);
void dbfEncodeStrHeader(const STR_HEADER& header, unsigned char* image);
void dbfDecodeStrHeader(const unsigned char* image, STR_HEADER& header);

// A vertex as a pass that only reads a string takes it: plain values, no
// list links, so that a string's vertices lie packed one after the other.
// The place and the parent chainage lead, together in the first bytes as they
// are stored: the spike test reads them of the vertex stored just before,
// which a read across the pieces of that store would stall.
struct VertexValues {
    double x = 0;
    double y = 0;
    double vertexRef = kNoVertexRef;
    double chainage = 0;
    double z = 0;
    std::uint8_t active = 1;  // 0: the read dropped it as a spike
};

// One vertex of a terrain string; its fields from chainage to angle are the
// 74-byte vertex record of a strings file.
class CVertexEle : public UI_ELEMENT {
public:
    CVertexEle() = default;
    explicit CVertexEle(const CVertexEle* other);
    CVertexEle(const CVertexEle& other);
    CVertexEle& operator=(const CVertexEle& other);
    ~CVertexEle() override;

    void CopyVertex(const CVertexEle& other);
    void ResetVertexRef() { m_vertexRef = kNoVertexRef; }

    CVertexEle* Next(bool all) const;
    CVertexEle* Previous() const;

    void Encode(unsigned char* image) const;
    void Decode(const unsigned char* image);

    // The vertex's point in the point database: the point nearest the vertex
    // within 0.001 on the surface (0 when none), or a new point made for it
    // (0 when the surface is not valid or the point was not added).
    unsigned PointRef(std::uint16_t& surface) const;
    // With partners, the new point is joined by lines of the feature kind to
    // the count points named (dbfAddJoinedCoord).
    unsigned MakeDTMPoint(const char* name, std::uint16_t surface, const unsigned* partners = nullptr,
                          int count = 0, int feature = 0) const;
    // Edits of the vertex's point in the point database: an insert only
    // forgets the point (returns 0); the others change nothing.
    int InsertEditDTM(std::uint16_t surface);
    int DTMSurfaceChange(std::uint16_t from, std::uint16_t to);
    void RemoveFromDTM(std::uint16_t surface);

    double m_chainage = 0;
    double m_x = 0;
    double m_y = 0;
    double m_z = 0;
    float m_offset = 0;
    float m_heightChange = 0;
    float m_grade = 0;
    float m_grade2 = kNotSet;
    double m_carried = 0;
    char m_code = 0;
    std::uint8_t m_gap = 0;
    std::uint32_t m_pointRef = 0;
    double m_vertexRef = kNoVertexRef;  // chainage of the parent vertex this one derives from
    float m_angle = 0;
    std::uint8_t m_sectionBreak = 0;  // never written: a new section starts here
    std::uint8_t m_active = 1;        // never written: 0 drops the vertex
};
