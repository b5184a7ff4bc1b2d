#pragma once
// The library's one vertex buffer: slots of two doubles (x, y), shared by
// every theme and the GIS commands, one object at a time. A project's opening
// makes it with [MAP] AllocateVertexSpace slots of the project file (the CAD
// window's effective vertex count when unset) and its closing frees it and
// writes the capacity back; it grows by steps of that count when an object
// needs more.

#include <vector>

class MapVertexBuffer {
public:
    // The most slots the buffer holds: a damaged SEQUENCE or setting cannot
    // make it take the machine's memory.
    static constexpr int kMostSlots = 1 << 24;

    // step: the CAD window's effective vertex count (the default capacity
    // and the growth step).
    void Allocate(int step);
    void Free();
    double* Slots() { return m_values.data(); }
    int Capacity() const { return static_cast<int>(m_values.size() / 2); }
    // Makes slot fit, keeping the contents; a growth is written to [MAP]
    // AllocateVertexSpace and the project file flushed at once. False, the
    // buffer unchanged, for a negative slot or one beyond kMostSlots.
    bool Fit(int slot);

private:
    std::vector<double> m_values;
    int m_step = 2100;
};

MapVertexBuffer& mapVertexBuffer();
