/*
 * Queues the points, lines, side removals and corner marks of a bank as steps, then carries them
 * out on the point database in the order they were queued. Steps name nodes, not database
 * references, so a line can be queued before its ends are stored. A new point's reference is
 * filled in when its step runs, and zero there means it is not stored. Flushing also drops the
 * nodes no longer needed and renumbers the handles that the caller still holds.
 */
#include "terrace_bank_writer.h"

#include <unordered_map>
#include <utility>

#include "database/points/point_lines.h"
#include "database/points/point_lookup.h"
#include "database/points/point_records.h"
#include "terrace_bank_removal.h"
#include "terrace_display.h"

TerraceBankWriter::Node TerraceBankWriter::Vertex(unsigned ref, const SURVCOORD& rec) {
    NodeRecord node;
    node.y = rec.y;
    node.x = rec.x;
    node.z = rec.z;
    node.ref = ref;
    m_nodes.push_back(node);
    return static_cast<Node>(m_nodes.size() - 1);
}

// Only queues the point. Because its step goes in here, lines queued afterwards find its reference
// settled.
TerraceBankWriter::Node TerraceBankWriter::Point(const char* name, double y, double x, double z,
                                                 std::uint16_t surface, int side, Node fallback) {
    NodeRecord node;
    // A longer name is cut, leaving the last byte of the array untouched.
    for (std::size_t k = 0; k + 1 < sizeof node.name && name[k] != 0; ++k)
        node.name[k] = name[k];
    node.y = y;
    node.x = x;
    node.z = z;
    node.surface = surface;
    node.side = side;
    ++m_pending;
    node.fallback = fallback;
    m_nodes.push_back(node);
    const Node n = static_cast<Node>(m_nodes.size() - 1);
    m_steps.push_back({Kind::kPoint, n, kNone, kNotDrawn, {}});
    return n;
}

void TerraceBankWriter::Line(Node a, Node b, long pen) {
    m_steps.push_back({Kind::kLine, a, b, pen, {}});
}

void TerraceBankWriter::ChainLine(Node a, Node b, long pen) {
    m_steps.push_back({Kind::kChainLine, a, b, pen, {}});
}

void TerraceBankWriter::RemoveSideLine(Node a, Node b, std::vector<Node> edges) {
    m_steps.push_back({Kind::kRemoveSide, a, b, kNotDrawn, std::move(edges)});
}

void TerraceBankWriter::CornerMark(Node vertex) {
    m_steps.push_back({Kind::kCornerMark, vertex, kNone, kNotDrawn, {}});
}

// Follows fallbacks to the first stored node, or to kNone when they run out. Fallbacks must not
// form a ring, or the loop would not end.
TerraceBankWriter::Node TerraceBankWriter::Resolve(Node n) const {
    while (n != kNone && m_nodes[static_cast<std::size_t>(n)].ref == 0)
        n = m_nodes[static_cast<std::size_t>(n)].fallback;
    return n;
}

void TerraceBankWriter::Draw(Node a, Node b, long pen) const {
    if (pen == kNotDrawn)
        return;
    const NodeRecord& p = At(a);
    const NodeRecord& q = At(b);
    terrainTerraceShowLine(p.y, p.x, q.y, q.x, pen, 1);
}

void TerraceBankWriter::Write(std::vector<TerraceSkippedStation>& skipped) {
    for (const Step& step : m_steps) {
        switch (step.kind) {
        case Kind::kPoint: {
            NodeRecord& node = m_nodes[static_cast<std::size_t>(step.a)];
            SURVCOORD rec{};
            dbfPackStruct(node.name, node.y, node.x, node.z, node.surface, rec);
            // The lookup tells the user when the point cannot be added.
            node.ref = dbfLookup(kLookupAdd, rec.name, rec);
            if (node.ref == 0)
                skipped.push_back({node.side, node.y, node.x, "could not be added"});
            break;
        }
        // A plain line is dropped when an end was not stored, while a chain closes over the gap.
        // In a chain A-B-C where B fails with fallback A, A-B becomes A-A and is skipped, and B-C
        // becomes A-C.
        case Kind::kLine:
        case Kind::kChainLine: {
            const bool chain = step.kind == Kind::kChainLine;
            const Node a = chain ? Resolve(step.a) : step.a;
            const Node b = chain ? Resolve(step.b) : step.b;
            if (a == kNone || b == kNone || a == b)
                break;
            const unsigned ra = m_nodes[static_cast<std::size_t>(a)].ref;
            const unsigned rb = m_nodes[static_cast<std::size_t>(b)].ref;
            // Different nodes can carry one reference, as Vertex makes a new node at every call.
            if (ra == 0 || rb == 0 || ra == rb)
                break;
            dbfAddLine(ra, rb, 1, 0);
            Draw(a, b, step.pen);
            break;
        }
        // The side's direct line goes only if at least one of its edge points was stored; with
        // none, the side stays closed.
        case Kind::kRemoveSide: {
            bool any = false;
            for (const Node e : step.edges)
                any = any || m_nodes[static_cast<std::size_t>(e)].ref != 0;
            if (any)
                dbfDelLine(m_nodes[static_cast<std::size_t>(step.a)].ref,
                           m_nodes[static_cast<std::size_t>(step.b)].ref, 0, 1);
            break;
        }
        case Kind::kCornerMark: {
            const unsigned ref = m_nodes[static_cast<std::size_t>(step.a)].ref;
            SURVCOORD rec{};
            // Read afresh, because earlier steps may have changed this record's lines and an older
            // image would overwrite them.
            if (dbfGrabCoord(rec, ref)) {
                rec.surface = static_cast<std::uint16_t>(rec.surface | kTerraceCornerFlag);
                dbfStoreCoord(rec, ref, 0);
            }
            break;
        }
        }
    }
    m_steps.clear();
    m_pending = 0;
}

// Handles not listed in live are meaningless afterwards.
void TerraceBankWriter::Flush(std::vector<TerraceSkippedStation>& skipped, const std::vector<Node*>& live) {
    Write(skipped);
    std::unordered_map<Node, Node> renumbered;
    std::vector<NodeRecord> kept;
    const auto keep = [&](Node n) {
        if (n == kNone)
            return kNone;
        // The number is the slot the node is about to take; a node met again keeps its first one.
        const auto [at, added] = renumbered.emplace(n, static_cast<Node>(kept.size()));
        if (added)
            kept.push_back(At(n));
        return at->second;
    };
    for (Node* handle : live) {
        const Node old = *handle;
        if (old == kNone)
            continue;
        const Node now = keep(old);
        // One that could not be added keeps the node its chains go to instead.
        if (!Added(old)) {
            // Resolved before kept is indexed, since keep may grow the vector. With live nodes 7
            // and 9, where 9 failed and falls back to 7, they become 0 and 1, and 1 falls back to
            // 0.
            const Node instead = keep(Resolve(old));
            kept[static_cast<std::size_t>(now)].fallback = instead;
        }
        *handle = now;
    }
    // Stored nodes still hold fallbacks in the old numbering.
    for (NodeRecord& node : kept)
        if (node.ref != 0)
            node.fallback = kNone;
    m_nodes = std::move(kept);
}
