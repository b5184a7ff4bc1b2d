#include "theme_grid_coord_update_object.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <new>

#include "cad/window/cad_window.h"
#include "core/geometry_numeric.h"
#include "core/messages.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/database/recordset_coords.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/selected_objects.h"
#include "map/records/theme_grid_dlg.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/gindex.h"
#include "map/themes/theme.h"

namespace {

// The prompt's value: the field's text without its trailing blanks.
std::string RightTrimmed(std::string text) {
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

bool SamePoint(const _CadPt& first, const _CadPt& last) {
    return coreNear(first.x, last.x) && coreNear(first.y, last.y);
}

std::string ReferenceFilter(int id) {
    char filter[64];
    std::snprintf(filter, sizeof filter, "ID = %d AND SEQUENCE = 0", id);
    return filter;
}

}  // namespace

MapCoordUpdateObject::MapCoordUpdateObject(CThemeGridDlg& browser, CCadWindow& cad, CTheme& theme,
                                           CVLTableCoords& coords, const tCoordUpdateChoice& choice)
    : m_browser(browser),
      m_cad(cad),
      m_theme(theme),
      m_database(*mapGetDatabase()),
      m_coords(coords),
      m_choice(choice) {}

bool MapCoordUpdateObject::Update() {
    const CVLTableGeneric& records = *m_browser.RecordSet();
    m_id = mapRecordObjectId(records);
    Find();
    m_noRows = !m_found;
    m_referenceStored = false;
    if (m_found)
        BringIntoView();
    m_promptText = RightTrimmed(records.GetFieldValue(m_choice.promptField));
    if ((m_choice.reference || !m_found) && !EnterReferencePoint())
        return false;
    return !(m_choice.boundary || m_noRows) || EnterGeometry();
}

void MapCoordUpdateObject::Find() {
    m_found = false;
    m_old.clear();
    m_extents = CadRect::Empty();
    CadRect search = m_theme.Extents;
    const std::unique_ptr<CCoordIterator> walk(m_theme.StartLatLonPolygonGet(&search));
    int points = 0, id = 0;
    while (m_theme.GetNextLatLonPolygon(walk.get(), points, id) >= 1) {
        if (id != m_id)
            continue;
        const double* lonLat = m_theme.GetpPolyHold();
        for (int i = 0; i < points; ++i) {
            _CadPt p;
            m_database.MapFromLonLat(lonLat[2 * i], lonLat[2 * i + 1], p.x, p.y);
            m_old.push_back(p);
            m_extents.ExtendToPoint(lonLat[2 * i], lonLat[2 * i + 1]);
        }
        m_found = true;
        return;
    }
}

// Moved only when the object is not inside the view with room on every
// side: then centred, with the object a quarter of the view across.
void MapCoordUpdateObject::BringIntoView() {
    CadRect view;
    m_cad.gsGetZoomRect(&view.left, &view.bottom, &view.right, &view.top);
    m_database.MapRectToLonLat(view, view);
    if (view.ContainsRect(m_extents))
        return;
    double cx = 0, cy = 0;
    m_extents.Centre(cx, cy);
    const double halfWidth = m_extents.Width() != 0 ? 2 * m_extents.Width() : view.Width() / 2;
    const double halfHeight = m_extents.Height() != 0 ? 2 * m_extents.Height() : view.Height() / 2;
    CadRect zoom{cx - halfWidth, cy - halfHeight, cx + halfWidth, cy + halfHeight};
    m_database.MapRectFromLonLat(zoom, zoom);
    m_cad.gsZoomRect(zoom.left, zoom.bottom, zoom.right, zoom.top);
}

std::string MapCoordUpdateObject::Prompt(const char* format) const {
    char text[600];
    std::snprintf(text, sizeof text, format, m_choice.promptName.c_str(), m_promptText.c_str(), m_id);
    return text;
}

template <typename Ask>
auto MapCoordUpdateObject::AskCad(short snapMode, Ask ask) {
    m_cad.gsEndFunc();
    m_browser.EnableToolBar(FALSE);
    m_cad.gsSetSnapMode(snapMode);
    m_cad.SetFocus();
    const auto answer = ask();
    m_cad.gsSetPrompt("");
    m_cad.gsSetSnapMode(1);
    m_browser.EnableToolBar(TRUE);
    return answer;
}

MapCoordUpdateObject::Reference MapCoordUpdateObject::FetchReference() {
    m_coords.m_strFilter = ReferenceFilter(m_id);
    if (!m_coords.CanRestart())
        return Reference::unreadable;
    try {
        m_coords.Requery();
    } catch (const CDBException& failure) {
        failure.ReportError();
        return Reference::unreadable;
    }
    if (m_coords.IsEOF())
        return Reference::none;
    return m_coords.m_ID == m_id ? Reference::read : Reference::otherObject;
}

bool MapCoordUpdateObject::EnterReferencePoint() {
    if (m_found)
        m_cad.gsSetCurrCoord(m_old.front().x, m_old.front().y);
    const std::string prompt = Prompt("Enter new reference point for %s = %s (id %d)");
    _CadPt picked;
    if (AskCad(1, [&] { return m_cad.gsGetPointFromUser(prompt.c_str(), &picked.x, &picked.y); }) != 0)
        return false;
    double lon = 0, lat = 0;
    m_database.MapToLonLat(picked.x, picked.y, lon, lat);
    // The walk misses an object whose rows are newer than the theme's cache
    // (the map's update waiting for the browser's close): a reference row
    // the table has is stored again, not doubled by a second one.
    switch (FetchReference()) {
        case Reference::unreadable:
            if (m_found)
                return true;
            break;
        case Reference::otherObject:
            return false;
        case Reference::none:
            m_noRows = true;
            break;
        case Reference::read:
            StoreReference(lon, lat);
            return true;
    }
    if (m_noRows)
        AddReference(lon, lat);
    return true;
}

// A refusal leaves the row as it was, and the run goes on.
void MapCoordUpdateObject::StoreReference(double lon, double lat) {
    try {
        m_coords.Edit();
        m_coords.m_LONGITUDE = lon;
        m_coords.m_LATITUDE = lat;
        m_coords.Update();
        m_referenceStored = true;
        m_browser.SetPendingGraphicUpdate(true);
    } catch (const CDBException& refused) {
        m_coords.CancelUpdate();
        refused.ReportError();
    }
}

void MapCoordUpdateObject::AddReference(double lon, double lat) {
    const CadRect point{lon, lat, lon, lat};
    try {
        m_coords.AddRow(m_id, 0, lon, lat, m_database.m_pIndex->CalcMask(&point));
        m_referenceStored = true;
        m_browser.SetPendingGraphicUpdate(true);
    } catch (const CDBException& refused) {
        m_coords.CancelUpdate();
        refused.ReportError();
    }
}

bool MapCoordUpdateObject::EnterGeometry() {
    if (m_found)
        m_cad.gsSetCurrCoord(m_old.front().x, m_old.front().y);
    const long room = std::max(mapState().vertexStep, 1);
    std::vector<double> xy;
    try {
        xy.assign(2 * static_cast<std::size_t>(room), 0.0);
    } catch (const std::bad_alloc&) {
        ErrorMessage("Unable to allocate storage for coordinates", m_browser.GetSafeHwnd());
        return false;
    }
    long count = room;
    bool accepted = false;
    if (m_theme.Type == kLineTheme) {
        const std::string prompt = Prompt("Enter new polyline for %s = %s (id %d)");
        count = AskCad(2, [&] { return m_cad.gsGetPolylineFromUser(prompt.c_str(), &count, xy.data()); });
        accepted = count > 1;
    } else if (m_theme.Type == kRegionTheme) {
        const std::string prompt = Prompt("Enter new boundary for %s = %s (id %d)");
        count = AskCad(2, [&] { return m_cad.gsGetPolygonFromUser(prompt.c_str(), &count, xy.data()); });
        accepted = count > 2;
    } else {
        const std::string prompt = Prompt("Enter new point for %s = %s (id %d)");
        accepted = AskCad(2, [&] { return m_cad.gsGetPointFromUser(prompt.c_str(), &xy[0], &xy[1]); }) == 0;
        count = 1;
    }
    if (!accepted)
        return false;
    std::vector<_CadPt> points(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < points.size(); ++i)
        points[i] = {xy[2 * i], xy[2 * i + 1]};
    // A closing point repeating the first is dropped, as long as the shape
    // keeps its fewest points.
    const std::size_t fewest = m_theme.Type == kRegionTheme ? 3 : m_theme.Type == kLineTheme ? 2 : 1;
    while (points.size() > fewest && SamePoint(points.front(), points.back()))
        points.pop_back();
    if (!ReplaceRows(points))
        return false;
    UpdateMeasures(points);
    return true;
}
