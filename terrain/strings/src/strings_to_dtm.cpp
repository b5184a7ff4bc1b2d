#include "strings_to_dtm.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <set>
#include <string_view>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/points/bulk_bucket_writes.h"
#include "database/points/database_utilities.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/surfaces.h"
#include "database/strings/string_records.h"
#include "database/strings/strings_file.h"
#include "database/strings/vertex_points.h"
#include "strings_family_file.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr int kPointNameLength = static_cast<int>(sizeof SURVCOORD::name) - 1;

std::string NameOf(const char (&field)[32]) {
    return {field, strnlen(field, sizeof field)};
}

int Digits(int number) {
    int digits = 1;
    for (; number >= 10; number /= 10)
        ++digits;
    return digits;
}

// An active vertex of a parent: its chainage truncated and its point.
struct ParentVertex {
    double key;
    std::uint32_t pointRef;
};

// The points of the parent's vertices a child's vertices hang on, by the
// chainage match of dbfBinarySearch (three decimals, truncated; active
// vertices only), taken once so that each look-up bisects instead of walking
// the list, and so that the parent's list need not outlive its conversion.
class CParentVertices {
public:
    CParentVertices() = default;
    // Of a list whose vertices have their points.
    explicit CParentVertices(const UI_LIST* parent) {
        if (parent == nullptr)
            return;
        const auto* first = static_cast<const CVertexEle*>(parent->First());
        Start(parent->Count(), first != nullptr ? first->m_pointRef : 0, {});
        for (UI_ELEMENT* e = parent->First(); e != nullptr; e = e->Next())
            if (const auto* v = static_cast<const CVertexEle*>(e); v->m_active != 0)
                Take(v->m_chainage, v->m_pointRef);
    }
    // Of a list of count vertices, the first's point first, kept in room
    // (what it held is dropped); its active vertices then taken in their
    // order, as they get their points.
    void Start(int count, std::uint32_t first, std::vector<ParentVertex> room) {
        m_count = count;
        m_first = first;
        m_vertices = std::move(room);
        // Room for every vertex at once, each vertex taken written in its place.
        m_vertices.resize(static_cast<std::size_t>(std::max(count, 0)));
        m_taken = 0;
    }
    // At most count of them.
    void Take(double chainage, std::uint32_t pointRef) {
        m_vertices[m_taken++] = {Truncated(chainage), pointRef};
    }
    // The room of the vertices, which are let go: none is found after.
    std::vector<ParentVertex> Release() {
        m_count = 0;
        m_taken = 0;
        m_hint = 0;
        return std::move(m_vertices);
    }
    // The point of the parent's first vertex, 0 when none.
    std::uint32_t First() const { return m_first; }
    // The point of the active vertex at the chainage, 0 when none.
    std::uint32_t At(double chainage) const {
        // dbfBinarySearch finds nothing in a list of fewer than two.
        if (m_count < 2)
            return 0;
        const double key = Truncated(chainage);
        const std::size_t at = LowerBound(key);
        return at < m_taken && !(key < m_vertices[at].key - coreTolerance(m_vertices[at].key)) ? m_vertices[at].pointRef
                                                                                     : 0;
    }

private:
    static double Truncated(double chainage) { return std::floor(chainage * 1000.0) / 1000.0; }
    static bool Before(const ParentVertex& v, double key) { return v.key < key - coreTolerance(v.key); }

    // The first vertex not before the key. A child hangs on its parent vertex
    // after vertex: the bound is most often the last one found or the next.
    std::size_t LowerBound(double key) const {
        const std::size_t size = m_taken;
        std::size_t from = 0;
        if (m_hint < size && Before(m_vertices[m_hint], key)) {
            from = m_hint + 1;
            if (from == size || !Before(m_vertices[from], key))
                return m_hint = from;
        } else if (m_hint < size && (m_hint == 0 || Before(m_vertices[m_hint - 1], key))) {
            return m_hint;
        }
        const auto found =
            std::lower_bound(m_vertices.begin() + static_cast<std::ptrdiff_t>(from),
                             m_vertices.begin() + static_cast<std::ptrdiff_t>(size), key, Before);
        return m_hint = static_cast<std::size_t>(found - m_vertices.begin());
    }

    int m_count = 0;  // vertices, active or not
    std::uint32_t m_first = 0;
    std::vector<ParentVertex> m_vertices;
    std::size_t m_taken = 0;  // the active vertices, first in m_vertices
    mutable std::size_t m_hint = 0;
};

// The names stringsDtmPointName gives the points of a string of count
// vertices: the name is cut once for the string, as its largest number
// decides the cut, and each point takes its number after it.
class CPointNames {
public:
    CPointNames(const char* name, int count) : m_name(name), m_count(count), m_countDigits(Digits(count)) {
        Cut(m_countDigits);
    }
    std::string_view Name(int number) {
        const bool next = m_last > 0 && number == m_last + 1;
        m_last = number;
        if (next && CountOn())
            return {m_made, m_end};
        return Made(number);
    }

private:
    // The name made afresh: apart, so that counting on, as a string's
    // vertices are named one after another, is done in place of the call.
    [[gnu::noinline]] std::string_view Made(int number) {
        if (const int digits = number > m_count ? Digits(number) : m_countDigits; digits != m_digits)
            Cut(digits);
        char text[16];
        const auto end = std::to_chars(text, text + sizeof text, number).ptr;
        const std::size_t take = std::min(static_cast<std::size_t>(end - text),
                                          static_cast<std::size_t>(kPointNameLength) - m_length);
        std::memcpy(m_made + m_length, text, take);
        m_end = m_length + take;
        return {m_made, m_end};
    }

    // The last name's number counted on by one in place; false when it
    // takes another digit, which may cut the name anew.
    bool CountOn() {
        for (std::size_t at = m_end; at-- > m_length;) {
            if (m_made[at] != '9') {
                ++m_made[at];
                return true;
            }
            m_made[at] = '0';
        }
        return false;
    }

    // The name cut for numbers of that many digits.
    void Cut(int digits) {
        m_digits = digits;
        const std::size_t room = static_cast<std::size_t>(std::max(0, kPointNameLength - m_digits));
        m_length = strnlen(m_name, room);
        std::memcpy(m_made, m_name, m_length);
    }

    const char* m_name;
    int m_count;
    int m_countDigits;
    int m_digits = 0;
    int m_last = 0;  // the number last named
    std::size_t m_length = 0;
    std::size_t m_end = 0;  // where the last name's number ends
    char m_made[kPointNameLength] = {};
};

void Join(std::uint32_t a, std::uint32_t b, int lineKind) {
    if (a != 0 && b != 0)
        dbfAddLine(a, b, lineKind, 0);
}

// The first active vertex after at, vertices.size() when none.
std::size_t NextActive(const std::vector<VertexValues>& vertices, std::size_t at) {
    while (++at < vertices.size() && vertices[at].active == 0) {
    }
    return at;
}

// What the strings of one conversion share: the family file and whether
// children are converted; the strings converted so far, so that a damaged
// file whose children lead back to a string already converted ends there;
// the strings' one vertex buffer, as a child needs only the points its parent
// took; and the room of the points of a parent no string needs any more,
// which the next string's points take instead of memory of their own.
struct tConversion {
    FILE* file;
    int recurse;
    std::set<std::string> met;
    std::vector<VertexValues> vertices;
    std::vector<ParentVertex> room;
};

// One string converted, each vertex joined along the string and to the
// parent vertex it hangs on; false when it has no vertices to convert. own
// takes the string's points for its children (none when it is left out).
bool ConvertString(const char* name, const CParentVertices& parents, STR_HEADER& header, CParentVertices& own,
                   tConversion& conversion) {
    FILE* file = conversion.file;
    std::vector<VertexValues>& vertices = conversion.vertices;
    const std::uint32_t position = dbfGetStringHeader(name, &header, file);
    if (position == 0 || !dbfGetStringVertices(position, vertices, file) || vertices.empty())
        return false;
    int count = 0;
    for (const VertexValues& v : vertices)
        count += v.active != 0 ? 1 : 0;
    const StringSettings& s = terrainFamilies().strings;
    STR_HEADER above{};
    // Whether it is the master matters only when the master is left out.
    const bool excluded = s.excludeTopLevel != 0 && dbfGetParentHeader(name, &above, file) == 0;
    if (!excluded) {
        const std::string head = NameOf(header.name);
        CPointNames names(head.c_str(), count);
        CVertexPoints points(s.destinationSurface);
        const VertexValues& first = vertices.front();
        // A string starting part-way along its parent is joined where it
        // hangs; one without parent chainages to the parent's start.
        unsigned partners[2] = {
            first.vertexRef == kNoVertexRef ? parents.First() : parents.At(first.vertexRef), 0};
        const std::uint32_t firstRef = points.Make(first, names.Name(1), partners, 1, s.lineType);
        own.Start(static_cast<int>(vertices.size()), firstRef, std::move(conversion.room));
        if (first.active != 0)
            own.Take(first.chainage, firstRef);
        int number = 1;
        std::uint32_t previousRef = firstRef;
        bool joined = false;  // a vertex after the first
        for (std::size_t at = NextActive(vertices, 0); at < vertices.size(); at = NextActive(vertices, at)) {
            const VertexValues& v = vertices[at];
            // Named before the parent's point is looked up: the name is
            // counted on in place, and its copy into the point, read at once,
            // would stall on the bytes just written.
            const std::string_view name = names.Name(++number);
            partners[0] = previousRef;
            partners[1] = parents.At(v.vertexRef);
            previousRef = points.Make(v, name, partners, 2, s.lineType);
            own.Take(v.chainage, previousRef);
            joined = true;
        }
        if (dbfIsStringClosed(file) != 0 && joined)
            Join(previousRef, firstRef, s.lineType);
    }
    return true;
}

// A string and, with recurse, its children converted. parents is let go
// once the string is converted when no other string hangs on it (last).
void AddString(const char* name, CParentVertices& parents, bool last, tConversion& conversion) {
    if (!conversion.met.insert(name).second)
        return;
    STR_HEADER header{};
    CParentVertices own;
    const bool converted = ConvertString(name, parents, header, own, conversion);
    if (last)
        conversion.room = parents.Release();
    if (!converted || conversion.recurse == 0)
        return;
    const std::string children[] = {NameOf(header.child1), NameOf(header.child2)};
    for (const std::string& child : children)
        if (!child.empty())
            AddString(child.c_str(), own, &child == &children[1] || children[1].empty(), conversion);
}

}  // namespace

std::string stringsDtmPointName(const char* name, int number, int count) {
    return std::string(CPointNames(name, count).Name(number));
}

bool stringsClearSurfaceIf(std::uint16_t surface, const std::function<bool()>& agreed) {
    // Removals go bucket after bucket over the whole database.
    const CBulkBucketWrites bulk;
    SURVCOORD rec{};
    unsigned ref = dbfStartCoord(rec, nullptr);
    bool asked = false;
    while (ref != 0) {
        if (dbfCheckSurface(rec.surface, surface) == 0) {
            ref = dbfNextCoord(rec, ref);
            continue;
        }
        if (!asked) {
            asked = true;
            if (!agreed())
                return false;
        }
        // The removal hands on the point that now stands where the removed one was.
        ref = dbfRemCoordGrabNext(ref, rec);
    }
    return asked;
}

int stringsAddToDtm(const char* name, UI_LIST* parent, FILE* file, int recurse) {
    // Each line stores both its ends, which turns back and forth between the
    // buckets of a string and of its parent.
    const CBulkBucketWrites bulk;
    // Only read here: the family's blocks are read once, not at every string.
    const CStringsFilePass pass(file);
    tConversion conversion{file, recurse, {}, {}, {}};
    CParentVertices parents(parent);
    AddString(name, parents, true, conversion);
    return 1;
}
