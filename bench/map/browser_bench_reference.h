#pragma once
// The browser benchmark's references, each doing a browser command's work
// with nothing around it: a page of records as one SELECT of its rows
// through the ODBC layer's record set; the objects inside a polygon as the
// theme's own walk hands them over, tested by GEOS's prepared polygon; a
// field's summary as one aggregate statement through the record set.

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cad/base/cad_pt.h"
#include "cad/base/cad_rect.h"
#include "cad/base/text_trim.h"
#include "map/themes/coord_iterator.h"
#include "map/themes/theme.h"
#include "platform/odbc/recordset.h"
#include "polygon_geos_reference.h"

// A statement's columns as text, the fields made from its result as the
// generic record set makes them.
class tBrowserTextRows : public CRecordset {
public:
    explicit tBrowserTextRows(CDatabase* database) : CRecordset(database) {}
    void PreBindFields() override {
        if (!m_values.empty())
            return;
        m_names.resize(static_cast<std::size_t>(GetODBCFieldCount()));
        for (short i = 0; i < GetODBCFieldCount(); ++i) {
            CODBCFieldInfo info;
            GetODBCFieldInfo(i, info);
            m_names[static_cast<std::size_t>(i)] = info.m_strName;
        }
        m_values.resize(m_names.size());
        m_nFields = static_cast<UINT>(m_names.size());
    }
    void DoFieldExchange(CFieldExchange* pFX) override {
        for (std::size_t i = 0; i < m_names.size(); ++i)
            RFX_Text(pFX, m_names[i], m_values[i]);
    }
    std::vector<std::string> m_names;
    std::vector<std::string> m_values;
};

// The rows of the table from the 1-based position first in the order of
// sort, every column as text right-trimmed, as a page shows them.
using tBrowserPage = std::vector<std::vector<std::string>>;
inline tBrowserPage SelectPageRows(CDatabase& database, const std::string& table, const std::string& sort,
                                   int first, int rows) {
    tBrowserTextRows set(&database);
    set.Open(CRecordset::forwardOnly,
             "SELECT * FROM [" + table + "] ORDER BY [" + sort + "] LIMIT " + std::to_string(rows) +
                 " OFFSET " + std::to_string(first - 1),
             CRecordset::readOnly);
    tBrowserPage page;
    for (; !set.IsEOF(); set.MoveNext()) {
        std::vector<std::string>& row = page.emplace_back();
        for (std::string value : set.m_values) {
            cadTrimRight(value);
            row.push_back(value);
        }
    }
    return page;
}

// The objects of the theme with a point inside or on the polygon (longitude
// and latitude), read by the theme's walk over the polygon's extents.
class tGeosAreaSelection {
public:
    explicit tGeosAreaSelection(const std::vector<_CadPt>& polygon) : m_polygon(Vertices(polygon)) {
        for (const _CadPt& p : polygon)
            m_extents.ExtendToPoint(p.x, p.y);
    }

    bool Covers(double x, double y) const { return m_polygon.Covers(x, y); }

    // The IDs found, ascending.
    std::vector<int> Select(CTheme& theme) const {
        std::vector<int> found;
        CadRect extents = m_extents;
        const std::unique_ptr<CCoordIterator> walk(theme.StartLatLonPolygonGet(&extents));
        int count = 0, id = 0;
        while (theme.GetNextLatLonPolygon(walk.get(), count, id) > 0) {
            const double* xy = theme.GetpPolyHold();
            for (int k = 0; k < count; ++k)
                if (Covers(xy[2 * k], xy[2 * k + 1])) {
                    found.push_back(id);
                    break;
                }
        }
        std::sort(found.begin(), found.end());
        return found;
    }

private:
    static std::vector<std::pair<double, double>> Vertices(const std::vector<_CadPt>& polygon) {
        std::vector<std::pair<double, double>> vertices;
        for (const _CadPt& p : polygon)
            vertices.emplace_back(p.x, p.y);
        return vertices;
    }

    GeosPolygonReference m_polygon;
    CadRect m_extents = CadRect::Empty();
};

// A field's count, sum, minimum, maximum and sum of squares over the
// records a condition picks.
struct tFieldAggregate {
    double count = 0, sum = 0, minimum = 0, maximum = 0, squares = 0;
};

class tAggregateRow : public CRecordset {
public:
    explicit tAggregateRow(CDatabase* database) : CRecordset(database) { m_nFields = 5; }
    void DoFieldExchange(CFieldExchange* pFX) override {
        RFX_Double(pFX, "n", m_value.count);
        RFX_Double(pFX, "s", m_value.sum);
        RFX_Double(pFX, "lo", m_value.minimum);
        RFX_Double(pFX, "hi", m_value.maximum);
        RFX_Double(pFX, "q", m_value.squares);
    }
    tFieldAggregate m_value;
};

inline tFieldAggregate AggregateField(CDatabase& database, const std::string& table, const std::string& field,
                                      const std::string& condition) {
    tAggregateRow row(&database);
    const std::string f = "[" + field + "]";
    row.Open(CRecordset::forwardOnly,
             "SELECT COUNT(*) AS n, SUM(" + f + ") AS s, MIN(" + f + ") AS lo, MAX(" + f + ") AS hi, SUM(" +
                 f + " * " + f + ") AS q FROM [" + table + "] WHERE " + condition,
             CRecordset::readOnly);
    return row.m_value;
}
