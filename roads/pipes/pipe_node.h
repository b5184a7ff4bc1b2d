#pragma once
// One node of the road's pipeline: a bend point or a manhole at a road
// chainage, as a row of the Pipe Alignment sheet and a "PipeLong" line of the
// design file hold it. Every drawing, listing and calculation of the pipes
// takes the levels through PipeLeavingLevel and PipeArrivingLevel.

#include <array>
#include <optional>
#include <string>
#include <string_view>

// Names hold 23 characters wherever a node is read, kept or written, so that
// the manhole data keyed by the whole name is found again after a reload.
inline constexpr std::size_t kPipeNameLength = 23;

struct PIPE_NODE {
    std::string name;  // empty for a generated bend point
    double chainage = 0;
    double invertIn = 0;   // the pipe arriving
    double invertOut = 0;  // the pipe leaving; 0 for a bend
    int type = 0;          // 0 a bend; any other value a manhole
};

inline bool PipeIsManhole(const PIPE_NODE& node) {
    return node.type != 0;
}
inline double PipeLeavingLevel(const PIPE_NODE& node) {
    return PipeIsManhole(node) ? node.invertOut : node.invertIn;
}
inline double PipeArrivingLevel(const PIPE_NODE& node) {
    return node.invertIn;
}

// The name as a node keeps it: commas left out, control characters made
// blanks, blanks trimmed at both ends, cut to 23 characters (never inside a
// UTF-8 character).
std::string PipeNodeName(std::string_view text);

// A sheet row's five cells (name, chainage, invert in, invert out, type) as a
// node; none when every cell is empty or blank. A row of zeros is a node.
// The type is the integer part of its cell, capped at 1; a manhole's invert
// out of 0 takes its invert in; a bend's invert out is 0.
std::optional<PIPE_NODE> PipeNodeFromCells(const std::array<std::string, 5>& cells);

// The node's "PipeLong" value: name, chainage, invert in, type, invert out.
std::string PipeLongValue(const PIPE_NODE& node);
// A "PipeLong" value read back, each field missing taking its default (0,
// and the invert in for the invert out); none for an empty value.
std::optional<PIPE_NODE> PipeNodeFromPipeLong(std::string_view value);
