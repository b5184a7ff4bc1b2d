// The drawing of a whole theme: the coordinate table walked over the CAD
// window's update area in index order, each object gathered into the vertex
// buffer, cut to the rectangle when asked and drawn by its kind.
#include <algorithm>
#include <memory>

#include "cad/base/tick_pacer.h"
#include "cad/window/cad_window.h"
#include "map/database/map_pump_messages.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"
#include "theme_draw_kinds.h"
#include "theme_draw_look.h"
#include "theme_draw_parts.h"

namespace {

// Escape is asked as the index walk asks it: pumping messages for every row
// would cost more than reading it.
constexpr unsigned kEscapePollMs = 200;

// The object gathered so far, finished (cut and drawn) when the next begins.
struct tPendingObject {
    int id = 0;
    int count = 0;
    int lastSequence = -1;
};

void Finish(CTheme& theme, const tPendingObject& object, int layer, int clip, CadRect* rect,
            CVLTableGeneric* attributes) {
    int count = object.count;
    if (clip != 0 && rect != nullptr) {
        int drawn = 0;
        if (theme.Type == kRegionTheme)
            count = mapClipPolygon(theme, count, *rect, drawn, layer, object.id, attributes);
        else if (theme.Type == kLineTheme)
            count = mapClipPolyline(theme, count, *rect, drawn, layer, object.id, attributes);
        else
            count = mapClipPoint(count, *rect);
    }
    theme.DrawOne(layer, count, object.id, 0, attributes, clip, rect);
}

}  // namespace

int mapDrawTheme(CTheme& theme, int layer, int clip, CadRect* rect) {
    CVLDatabase* database = mapState().database.get();
    // The Escape poll pumps messages, so a repaint of the window may come in
    // the middle of a walk: it must not start a second walk over the buffer
    // and the cache file the first is filling. The window walks its view
    // again once the first is over.
    static bool walking = false;
    if (database == nullptr || walking)
        return 0;
    walking = true;
    struct tWalkEnd {
        bool& flag;
        ~tWalkEnd() { flag = false; }
    } walkEnd{walking};
    CadRect update;
    mapDrawWindow().gsGetCadUpdateRect(&update.left, &update.bottom, &update.right, &update.top);
    CadRect area;
    database->MapRectToLonLat(update, area);
    // The attribute rows only where the drawing reads them: opening them over
    // a large table costs more than the walk.
    std::unique_ptr<CVLTableGeneric> attributes =
        mapDrawingReadsAttributes(theme) ? mapOpenAttributes(theme) : nullptr;
    CCoordIterator walk(theme.CoordTable.c_str(), &area);
    MapVertexBuffer& buffer = mapVertexBuffer();
    tTickPacer escape(kEscapePollMs);
    int result = 0, stopped = 0, rows = 0;
    bool pending = false;
    tPendingObject object;
    int id = 0, sequence = 0, mask = 0;
    double lon = 0, lat = 0;
    while (walk.GetNextRow(id, sequence, lon, lat, mask) == 0) {
        if (escape.Due()) {
            escape.Passed();
            if (mapCheckEscape(stopped, 0) != 0) {
                result = -1;
                walk.CancelGet();
                break;
            }
        }
        ++rows;
        if (pending && id != object.id) {
            Finish(theme, object, layer, clip, rect, attributes.get());
            object = tPendingObject{};
        }
        pending = true;
        object.id = id;
        if (sequence == 0) {
            database->MapFromLonLat(lon, lat, theme.DrawRefPoint.x, theme.DrawRefPoint.y);
        } else if (sequence > 0 && sequence != object.lastSequence && buffer.Fit(sequence - 1)) {
            double* slot = buffer.Slots() + 2 * (sequence - 1);
            database->MapFromLonLat(lon, lat, slot[0], slot[1]);
            ++object.count;
            object.lastSequence = sequence;
        }
    }
    if (result == 0 && pending && (rows > 2 || (theme.Type == kPointTheme && rows == 2)))
        Finish(theme, object, layer, clip, rect, attributes.get());
    if (attributes)
        attributes->Close();
    return result;
}

int mapGetOnePolygonAndDraw(CTheme& theme, int id, int mode) {
    int count = 0;
    if (theme.GetPolygonByID(id, count) == 0)
        return 0;
    return theme.DrawOne(-1, count, id, mode, nullptr, 0, nullptr);
}

int CPointTheme::Draw(int layer, int clip, CadRect* rect) {
    return mapDrawTheme(*this, layer, clip, rect);
}
int CLineTheme::Draw(int layer, int clip, CadRect* rect) {
    return mapDrawTheme(*this, layer, clip, rect);
}
int CRegionTheme::Draw(int layer, int clip, CadRect* rect) {
    return mapDrawTheme(*this, layer, clip, rect);
}

int CPointTheme::GetOnePolygonAndDraw(int id, int mode) {
    return mapGetOnePolygonAndDraw(*this, id, mode);
}
int CLineTheme::GetOnePolygonAndDraw(int id, int mode) {
    return mapGetOnePolygonAndDraw(*this, id, mode);
}
int CRegionTheme::GetOnePolygonAndDraw(int id, int mode) {
    return mapGetOnePolygonAndDraw(*this, id, mode);
}

void CTheme::PlotLatLonPoly(int n) {
    CVLDatabase* database = mapState().database.get();
    const int count = std::min(n - 1, 999);
    if (database == nullptr || count <= 0)
        return;
    double* xy = GetpPolyHold();
    for (int i = 0; i < count; ++i)
        database->MapFromLonLat(xy[2 * i], xy[2 * i + 1], xy[2 * i], xy[2 * i + 1]);
    mapDrawWindow().gsDisplayFilledPolygon(static_cast<short>(count), xy, mapColourWord(RGB(255, 255, 0)),
                                           mapColourWord(RGB(0, 0, 0)), 0, nullptr);
}
