#pragma once
// The points and lines of one bank generation, kept in the order they are
// made and written at the end, or when many are kept. Every section read
// meanwhile finds the point database unchanged, so the ground index built for
// the first serves them all (the generated points lie on the work surface,
// never on the ground the sections read).

#include <cstddef>
#include <cstdint>
#include <vector>

#include "database/points/survey_coord.h"
#include "terrace_banks.h"

class TerraceBankWriter {
public:
    using Node = int;
    static constexpr Node kNone = -1;
    static constexpr long kNotDrawn = -1;

    // A perimeter vertex: already in the database.
    Node Vertex(unsigned ref, const SURVCOORD& rec);
    // A point to add. fallback: the node a chain line (toe or edge) takes in
    // its place when this one could not be added.
    Node Point(const char* name, double y, double x, double z, std::uint16_t surface, int side, Node fallback);
    // A feature line, drawn with the pen unless kNotDrawn. A line to a point
    // that could not be added is not made.
    void Line(Node a, Node b, long pen);
    // The same along the toe or the edge: an end that could not be added is
    // replaced by its fallback, so the chain stays whole.
    void ChainLine(Node a, Node b, long pen);
    // The side line from a to b removed once one of the edge points is in.
    void RemoveSideLine(Node a, Node b, std::vector<Node> edges);
    // The vertex's corner mark set and stored.
    void CornerMark(Node vertex);

    double Y(Node n) const { return At(n).y; }
    double X(Node n) const { return At(n).x; }
    double Z(Node n) const { return At(n).z; }
    // The node is in the database (a vertex, or a point written and added).
    bool Added(Node n) const { return At(n).ref != 0; }

    // Everything written and drawn in order; the points that could not be
    // added go into skipped.
    void Write(std::vector<TerraceSkippedStation>& skipped);
    // So many points kept that they should be written at the next chance.
    bool Full() const { return m_pending >= kMostPending; }
    // As Write, then only the nodes the live handles name are kept, the
    // handles renumbered in place: the memory stays bounded however many
    // stations a generation has.
    void Flush(std::vector<TerraceSkippedStation>& skipped, const std::vector<Node*>& live);

private:
    static constexpr std::size_t kMostPending = 65536;
    struct NodeRecord {
        double y = 0, x = 0, z = 0;
        unsigned ref = 0;
        Node fallback = kNone;
        int side = 0;
        std::uint16_t surface = 0;
        char name[sizeof(SURVCOORD::name)] = {};
    };
    const NodeRecord& At(Node n) const { return m_nodes[static_cast<std::size_t>(n)]; }
    enum class Kind { kPoint, kLine, kChainLine, kRemoveSide, kCornerMark };
    struct Step {
        Kind kind;
        Node a = kNone;
        Node b = kNone;
        long pen = kNotDrawn;
        std::vector<Node> edges;
    };
    Node Resolve(Node n) const;
    void Draw(Node a, Node b, long pen) const;

    std::vector<NodeRecord> m_nodes;
    std::vector<Step> m_steps;
    std::size_t m_pending = 0;  // points kept, not yet written
};
