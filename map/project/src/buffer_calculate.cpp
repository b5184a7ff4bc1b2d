// The buffer of one object into the vertex buffer, for the selection
// commands: slot 0 the object's first vertex, then the outline, map units.

#include <vector>

#include "buffer_outline.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/theme.h"

int CTheme::CalculateBuffer(int id, double distance, int segments, int& count) {
    count = 0;
    int read = 0;
    if (!GetPolygonByID(id, read) || read == 0)
        return 0;
    if (distance <= kBufferNoDistance) {
        count = read;
        return 1;
    }
    const double* slots = GetpPolyHold();
    std::vector<_CadPt> vertices;
    for (int i = 0; i < read; ++i)
        vertices.push_back({slots[2 * i], slots[2 * i + 1]});
    const std::vector<_CadPt> outline =
        Type == kPointTheme ? mapCircleOutline(vertices.front(), distance, segments)
                            : mapSausageOutline(vertices, Type == kRegionTheme, distance, segments);
    // No outline (a line of one vertex, coordinates that are not finite) is
    // no buffer: the selection would take nothing and say nothing.
    MapVertexBuffer& buffer = mapVertexBuffer();
    if (outline.empty() || !buffer.Fit(static_cast<int>(outline.size())))
        return 0;
    double* out = buffer.Slots();
    for (std::size_t k = 0; k < outline.size(); ++k) {
        out[2 * (k + 1)] = outline[k].x;
        out[2 * (k + 1) + 1] = outline[k].y;
    }
    count = static_cast<int>(outline.size()) + 1;
    return 1;
}
