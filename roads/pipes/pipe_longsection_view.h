#pragma once
// The pipe long section in the road window: chainage across, level up. Up to
// four ground lines (road layers' long sections), the minimum-cover line under
// the first, the pipes and the node markers.

class CPipeControl;
struct PIPE_NODE;

// The view over the road's base-layer levels, the road window bound to the
// pipe hook; the editing state back to nothing chosen.
void SetPipeView(CPipeControl& control);
// Ground lines, pipes, node markers and the prompt of the editing state.
void DrawPipeView(CPipeControl& control);
// The two pipes of the node in the row: from the node before it, and to the
// node after it.
void DrawNodePipes(CPipeControl& control, const PIPE_NODE& node, int row, int pen);
// The base layer's level at offset 0 at the chainage, linear between the
// road's chainages; 0 when none is found.
double GroundLevelAt(CPipeControl& control, double chainage);

// The road's section file open for the view's reads unless the pipe control
// holds it open already; closed again when opened here.
class PipeRoadOpen {
public:
    explicit PipeRoadOpen(CPipeControl& control);
    ~PipeRoadOpen();
    PipeRoadOpen(const PipeRoadOpen&) = delete;
    PipeRoadOpen& operator=(const PipeRoadOpen&) = delete;
    bool Open() const { return m_open; }

private:
    bool m_open = false;
    bool m_opened = false;
};
