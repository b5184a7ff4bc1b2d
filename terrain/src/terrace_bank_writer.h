#pragma once
// The points and lines of one bank generation, kept in the order they are
// made and written at the end. Every section of the generation reads the
// ground while the point database is unchanged, so the ground index built for
// the first serves them all (the generated points lie on the work surface,
// never on the ground the sections read).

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

    double Y(Node n) const { return m_nodes[static_cast<std::size_t>(n)].rec.y; }
    double X(Node n) const { return m_nodes[static_cast<std::size_t>(n)].rec.x; }
    double Z(Node n) const { return m_nodes[static_cast<std::size_t>(n)].rec.z; }

    // Everything written and drawn in order; the points that could not be
    // added go into skipped.
    void Write(std::vector<TerraceSkippedStation>& skipped);

private:
    struct NodeRecord {
        SURVCOORD rec{};
        unsigned ref = 0;
        bool pending = false;  // still to be added
        int side = 0;
        Node fallback = kNone;
    };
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
};
