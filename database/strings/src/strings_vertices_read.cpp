// Reading a string's vertices from its block and the sections behind it.

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

#include "cad/store/byte_io.h"
#include "database/strings/strings_file.h"
#include "strings_engine.h"
#include "vertex_spike.h"

namespace {

// A slot no vertex was written to: every byte 0 but the code, ' ' or 0. A
// vertex at the origin at chainage 0 is still stored, as a written vertex
// keeps its second grade (9999 when not set) and parent chainage (-999999.999
// when none).
bool isUnusedSlot(const unsigned char* image) {
    for (std::size_t i = 0; i < kVertexRecordSize; ++i) {
        if (image[i] != 0 && !(i == 56 && image[i] == ' '))
            return false;
    }
    return true;
}

// A vertex about to follow the list's last one turns that one into a spike
// when the string doubles back there: the spike is dropped.
void dropSpike(UI_LIST& vertices, const CVertexEle& next) {
    auto* last = static_cast<CVertexEle*>(vertices.Last());
    if (last != nullptr && dbfIsSpike(last->Previous(), last, &next))
        last->m_active = 0;
}

// The block's count says how many slots hold vertices; a count beyond the
// block, or one that counts more vertices than were written (as older files
// do), still ends at the first unused slot, and a block cut short by the
// file's end at its last whole slot.
int readableSlots(std::span<const unsigned char> slots, int headerCount) {
    const int count = std::clamp<int>(headerCount, 0, kVerticesPerBlock);
    int read = 0;
    while (read < count && (read + 1) * kVertexRecordSize <= slots.size() &&
           !isUnusedSlot(slots.data() + read * kVertexRecordSize))
        ++read;
    return read;
}

int readBlockVertices(std::span<const unsigned char> slots, const STR_HEADER& header, UI_LIST& vertices,
                      bool dropSpikes) {
    const int read = readableSlots(slots, header.count);
    for (int slot = 0; slot < read; ++slot) {
        auto* vertex = new CVertexEle();
        vertex->Decode(slots.data() + slot * kVertexRecordSize);
        if (dropSpikes)
            dropSpike(vertices, *vertex);
        vertices.Add(vertex);
    }
    return read;
}

// The plain values of a vertex record, as CVertexEle::Decode reads them.
void decodeValues(const unsigned char* image, VertexValues& v) {
    v.chainage = cadGet<double>(image, 0);
    v.x = cadGet<double>(image, 8);
    v.y = cadGet<double>(image, 16);
    v.z = cadGet<double>(image, 24);
    v.vertexRef = cadGet<double>(image, 62);
    v.active = 1;
}

// readBlockVertices into values, the vector standing for the list: false,
// with the vertex left at the back, at the first vertex before the one
// ahead of it in chainage, which the list would have ordered.
bool readBlockValues(std::span<const unsigned char> slots, int headerCount, std::vector<VertexValues>& vertices) {
    const int read = readableSlots(slots, headerCount);
    // The block's room taken at once, each vertex written in its place,
    // rather than a call to grow the vector at every vertex.
    const std::size_t start = vertices.size();
    vertices.resize(start + static_cast<std::size_t>(read));
    for (int slot = 0; slot < read; ++slot) {
        // Tested as decoded, before it is stored: read back from the buffer
        // at once, its place would be read in wider pieces than it was just
        // written in, which stalls the read.
        VertexValues next;
        decodeValues(slots.data() + slot * kVertexRecordSize, next);
        const std::size_t count = start + static_cast<std::size_t>(slot);
        if (count > 0) {
            VertexValues& last = vertices[count - 1];
            if (dbfCompareChainages(last.chainage, next.chainage) > 0) {
                vertices[count] = next;
                vertices.resize(count + 1);
                return false;
            }
            const VertexValues* previous = nullptr;
            for (std::size_t at = count - 1; at-- > 0 && previous == nullptr;)
                previous = vertices[at].active != 0 ? &vertices[at] : nullptr;
            if (dbfIsSpike(previous, &last, &next))
                last.active = 0;
        }
        vertices[count] = next;
    }
    return true;
}

// The block of the section after the one whose header is header (which it
// then holds), 0 at the string's end: no next, the head block named again,
// or a block met before (a damaged chain leading back into itself).
std::uint32_t nextSection(CStringsFile& engine, const char* head, STR_HEADER& header,
                          std::set<std::uint32_t>& visited) {
    if (header.next[0] == '\0' || std::strcmp(header.next, head) == 0)
        return 0;
    char next[sizeof header.next];
    std::memcpy(next, header.next, sizeof next);
    const std::uint32_t position = engine.Find(next, header);
    return position != 0 && visited.insert(position).second ? position : 0;
}

// The plan position a vertex record holds.
void slotPlan(const unsigned char* image, double& x, double& y) {
    x = cadGet<double>(image, 8);  // as CVertexEle::Decode reads them
    y = cadGet<double>(image, 16);
}

}  // namespace

int CStringsFile::ReadVertices(std::uint32_t position, UI_LIST& vertices, int section) {
    STR_HEADER header;
    if (!ReadHeader(position, header))
        return 0;
    char head[sizeof header.name];
    std::memcpy(head, header.name, sizeof head);
    std::set<std::uint32_t> visited{position};
    std::vector<unsigned char> scratch;
    int result = 0;
    for (int number = 1;; ++number) {
        const bool wanted = section == 0 || section == number;
        if (wanted) {
            result = 1;
            readBlockVertices(SlotBytes(position, scratch), header, vertices, true);
        }
        position = nextSection(*this, head, header, visited);
        if (position == 0)
            break;
        if (section != 0 && wanted) {
            // A section asked for alone takes the lone vertex of the block
            // after it, so that it joins up with the rest of the string.
            UI_LIST following;
            if (readBlockVertices(SlotBytes(position, scratch), header, following, false) == 1) {
                UI_ELEMENT* lone = following.First();
                following.Subtract(lone);
                vertices.Add(lone);
            }
            break;
        }
    }
    return result;
}

int CStringsFile::ReadVertexValues(std::uint32_t position, std::vector<VertexValues>& vertices) {
    vertices.clear();
    STR_HEADER header;
    if (!ReadHeader(position, header))
        return 0;
    const std::uint32_t start = position;
    char head[sizeof header.name];
    std::memcpy(head, header.name, sizeof head);
    std::set<std::uint32_t> visited{position};
    // The sections found first, so that the vertices' room is taken at once
    // rather than grown and moved again and again along a long string.
    struct Section {
        std::uint32_t position;
        int headerCount;
    };
    std::vector<Section> sections;
    std::size_t most = 0;
    do {
        sections.push_back({position, header.count});
        most += static_cast<std::size_t>(std::clamp<int>(header.count, 0, kVerticesPerBlock));
        position = nextSection(*this, head, header, visited);
    } while (position != 0);
    vertices.reserve(most);
    std::vector<unsigned char> scratch;
    for (const Section& section : sections) {
        if (!readBlockValues(SlotBytes(section.position, scratch), section.headerCount, vertices)) {
            // Out of order, as only a file written elsewhere is: the list orders them.
            vertices.clear();
            UI_LIST ordered(dbfStringCompareFunc);
            ReadVertices(start, ordered, 0);
            for (UI_ELEMENT* e = ordered.First(); e != nullptr; e = e->Next()) {
                const auto* v = static_cast<const CVertexEle*>(e);
                vertices.push_back({.x = v->m_x,
                                    .y = v->m_y,
                                    .vertexRef = v->m_vertexRef,
                                    .chainage = v->m_chainage,
                                    .z = v->m_z,
                                    .active = v->m_active});
            }
            return 1;
        }
    }
    return 1;
}

void CStringsFile::SectionPlan(std::uint32_t position, PlanBounds& bounds) {
    // As ReadVertices reads the first section, spikes and all.
    STR_HEADER header;
    if (!ReadHeader(position, header))
        return;
    std::vector<unsigned char> scratch;
    const std::span<const unsigned char> slots = SlotBytes(position, scratch);
    double x = 0, y = 0;
    for (int slot = 0, read = readableSlots(slots, header.count); slot < read; ++slot) {
        slotPlan(slots.data() + slot * kVertexRecordSize, x, y);
        bounds.Take(x, y);
    }
    if (header.next[0] == '\0' || std::strcmp(header.next, header.name) == 0)
        return;
    char next[sizeof header.next];
    std::memcpy(next, header.next, sizeof next);
    const std::uint32_t following = Find(next, header);
    if (following == 0 || following == position)
        return;
    const std::span<const unsigned char> lone = SlotBytes(following, scratch);
    if (readableSlots(lone, header.count) == 1) {
        slotPlan(lone.data(), x, y);
        bounds.Take(x, y);
    }
}

int dbfGetStringData(std::uint32_t position, UI_LIST* vertices, int, int section, FILE* file) {
    if (position < kStrFileHeaderSize || vertices == nullptr)
        return 0;
    return dbfStringsEngine(file, "").ReadVertices(position, *vertices, section);
}

int dbfGetStringVertices(std::uint32_t position, std::vector<VertexValues>& vertices, FILE* file) {
    vertices.clear();
    if (position < kStrFileHeaderSize)
        return 0;
    return dbfStringsEngine(file, "").ReadVertexValues(position, vertices);
}
