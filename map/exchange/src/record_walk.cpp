/*
 * Exports run through here: the chosen themes are looked up one by one, a theme's attribute rows
 * are walked in key order with the matching object fetched for each, and the object's coordinates
 * are reshaped into separate x and y arrays. Open must succeed before Walk, and the visitor may
 * read the current row from the same recordset while it runs. Allocate comes before the first
 * Take, and MakeClockwise expects a ring that Take has closed.
 */
#include "map/exchange/record_walk.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "cad/window/cad_window.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/multi_select_theme_dlg.h"
#include "map/database/vertex_buffer.h"
#include "map/database/vl_database.h"
#include "map/exchange/ring_orientation.h"
#include "map/themes/theme.h"
#include "platform/win/paths.h"

void mapEachChosenTheme(CVLDatabase& database, const CMultiSelectThemeDlg& themes, const char* notOpen,
                        const std::function<void(CTheme& theme, int index)>& write) {
    for (int i = 0; i < themes.GetNumSelected(); ++i) {
        std::string name, attributes, coordinates;
        CTheme* theme = themes.GetSelectedTheme(i, name, attributes, coordinates) != 0
                            ? database.GetThemeByName(name.c_str())
                            : nullptr;
        // A theme that fails is reported and passed over; i still advances, so the index handed to
        // write matches the position in the selection.
        if (theme == nullptr)
            mapExportError(notOpen, attributes, themes.Chosen()[i]);
        else
            write(*theme, i);
    }
}

void mapExportError(const char* format, const std::string& first, const std::string& second) {
    // A longer message is cut at 2047 characters; format must take exactly two strings.
    char text[2048];
    std::snprintf(text, sizeof text, format, first.c_str(), second.c_str());
    mapError(text);
}

void mapExportFolder(std::string& folder) {
    if (folder.empty() || !winIsPathSeparator(folder.back()))
        folder += '/';
}

MapRecordWalk::MapRecordWalk(CVLDatabase& database, CTheme& theme)
    : m_database(database), m_theme(theme), m_records(theme.AttribTable, &database.Connection(), CRecordset::forwardOnly) {}

MapRecordWalk::~MapRecordWalk() {
    Close();
}

bool MapRecordWalk::Open() {
    try {
        m_records.m_strFilter.clear();
        m_records.m_strSort = mapQuotedName(m_theme.KeyName);
        // Rows are read once in order while each object is fetched beside
        // them: a forward-only set keeps none of a large theme in memory.
        return m_records.Open(CRecordset::forwardOnly, std::string(), CRecordset::readOnly) != 0 &&
               m_records.GetFieldCount() > 0;
    } catch (const CDBException&) {
        return false;
    }
}

void MapRecordWalk::Walk(const std::function<void(int key, int count)>& visit) {
    CCadWindow* cad = mapState().cad;
    const int total = m_theme.GetNumAttribRows();
    char title[1024];
    std::snprintf(title, sizeof title, "Exporting %d records for theme %s", total, m_theme.Name.c_str());
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, title);
    try {
        // The step to the next row sits in the loop header, so the continue below still advances.
        for (int done = 0; !m_records.IsEOF(); m_records.MoveNext()) {
            if (cad != nullptr)
                cad->gsSetProgress(++done, total, title);
            // Column 0 must be the key. Its text is kept for the message, since atoi turns text
            // without a number into 0.
            const std::string value = m_records.GetFieldValue(0);
            const int key = std::atoi(value.c_str());
            int count = 0;
            if (m_theme.GetPolygonByID(key, count) == 0) {
                mapExportError("Unable to read object for %s = %s", m_theme.KeyName, value);
                continue;
            }
            visit(key, count);
        }
    } catch (const CDBException& failure) {
        // A database error ends the walk but keeps what was already visited, and the progress
        // reset below still runs.
        failure.ReportError();
    }
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, nullptr);
}

// Callers may close early; the check lets the destructor call this again.
void MapRecordWalk::Close() {
    if (m_records.IsOpen())
        m_records.Close();
}

bool MapExportVertices::Allocate() {
    try {
        // One slot beyond the vertex buffer's capacity holds the closing point Take may append.
        const std::size_t room = static_cast<std::size_t>(mapVertexBuffer().Capacity()) + 1;
        m_x.reserve(room);
        m_y.reserve(room);
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    } catch (const std::length_error&) {
        return false;
    }
}

// The pairs lie interleaved as x, y. latLong takes precedence, so negate has no effect with it.
// With close, four corners come out as five vertices.
void MapExportVertices::Take(CVLDatabase& database, const double* pairs, int count, bool latLong, bool negate,
                             bool close) {
    m_x.clear();
    m_y.clear();
    const double sign = negate ? -1 : 1;
    for (int i = 0; i < count; ++i) {
        double x = pairs[2 * i], y = pairs[2 * i + 1];
        if (latLong)
            database.MapToLonLat(x, y, x, y);
        else
            x *= sign, y *= sign;
        m_x.push_back(x);
        m_y.push_back(y);
    }
    if (close && count > 0) {
        m_x.push_back(m_x.front());
        m_y.push_back(m_y.front());
    }
}

void MapExportVertices::MakeClockwise() {
    // A closed ring of fewer than four entries has no three corners to orient.
    if (m_x.size() < 4)
        return;
    std::vector<_CadPt> ring;
    for (std::size_t i = 0; i + 1 < m_x.size(); ++i)
        ring.push_back({m_x[i], m_y[i]});
    if (mapClockwiseArea(ring) >= 0)
        return;
    // Both ends hold the same point and stay put: A B C D A becomes A D C B A.
    std::reverse(m_x.begin() + 1, m_x.end() - 1);
    std::reverse(m_y.begin() + 1, m_y.end() - 1);
}
