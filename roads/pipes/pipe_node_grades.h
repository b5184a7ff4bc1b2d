#pragma once
// The node dialog's rules between a node's levels and the grades of the
// pipes either side of it. A missing neighbour is the node with chainage,
// invert in and invert out -999.

#include "pipes/pipe_node.h"

inline constexpr double kMissingNode = -999.0;

PIPE_NODE pipeMissingNode();
bool pipeNodeExists(const PIPE_NODE& node);

// The node as the dialog's fields hold it, with its neighbours and the type
// it had when the dialog opened (which governs the grades until OK).
struct PipeNodeGrades {
    PIPE_NODE previous;
    PIPE_NODE next;
    int type = 0;
    double chainage = 0.0;
    double invertIn = 0.0;
    double invertOut = 0.0;
    double inSlope = 0.0;   // per cent, the pipe from the previous node
    double outSlope = 0.0;  // per cent, the pipe to the next node

    // The previous node's leaving level: its invert out unless that is 0.
    double PreviousLevel() const;
    // Both slopes from the levels, each towards a neighbour there is.
    void SlopesFromLevels();
    // The invert in or out left: the slopes it changes.
    void InvertInChanged();
    void InvertOutChanged();
    // A slope left: the levels (and for a bend the chainage) follow it.
    // False for a bend whose grade lines cannot meet between its
    // neighbours; nothing is changed then.
    bool InSlopeChanged();
    bool OutSlopeChanged();
    // Degrees between the pipe arriving and the pipe leaving.
    double Deflection() const;

private:
    bool Manhole() const { return type == 1; }
    void SetInSlope();
    void SetOutSlope(double leaving);
    bool MoveBend();
};
