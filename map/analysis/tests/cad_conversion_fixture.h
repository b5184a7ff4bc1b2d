#pragma once
// The drawing conversions over a real project and the real CAD window:
// a point, a line and a region theme with empty tables, drawing elements
// made through the gs calls, each conversion run over the theme's open
// coordinate table, and the rows as sqlite3 reads them.

#include <string>
#include <utility>
#include <vector>

#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad_import_records.h"
#include "dbase_import_fixture.h"
#include "map/analysis/cad_import.h"
#include "map/database/recordset_coords.h"
#include "map/database/vl_database.h"

struct CadImportTheme {
    const char* name;
    int type;
    const char* coords;
    const char* attributes;
};
inline constexpr CadImportTheme kWells{"Wells", 0, "Wells_Crd", "Wells_Atr"};
inline constexpr CadImportTheme kPipes{"Pipes", 1, "Pipes_Crd", "Pipes_Atr"};
inline constexpr CadImportTheme kParcels{"Parcels", 2, "Parcels_Crd", "Parcels_Atr"};

using CadPoints = std::vector<std::pair<double, double>>;

// Texts drawn without a look of their own: pen 1, 2.5 high, left below.
inline constexpr CadImportTextLook kPlainText{2.5f, 1, 0, 1, 1};

class CadConversionTest : public DBaseImportTest {
protected:
    void OpenThemes(const std::string& more = {}) {
        std::string sql;
        for (const CadImportTheme& t : {kWells, kPipes, kParcels})
            sql += CoordTable(t.coords) + ThemeRow(t.name, t.type, t.coords, t.attributes);
        sql +=
            "CREATE TABLE Wells_Atr (GG_ID LONG, NAME CHAR(12), NUM LONG, OWNER CHAR(12), TX_HEIGHT DOUBLE, "
            "TX_LINEF DOUBLE, TX_ANGLE LONG, TX_PEN LONG, TX_LORG LONG);"
            "CREATE TABLE Pipes_Atr (GG_ID LONG, LABEL CHAR(12), CODE LONG, LENGTH DOUBLE);"
            "CREATE TABLE Parcels_Atr (GG_ID LONG, NAME CHAR(12), AREA DOUBLE, PERIM DOUBLE);";
        Open(sql + more);
    }

    // A conversion run as the import command runs it: over the theme's
    // coordinate table, opened and closed around it.
    template <typename Conversion>
    int Over(const CadImportTheme& theme, Conversion conversion) {
        CVLTableCoords coords(theme.coords, &mapGetDatabase()->Connection(), CRecordset::dynaset);
        coords.Open();
        const int written = conversion(&coords);
        coords.Close();
        return written;
    }
    int Polylines(const CadImportTheme& theme, bool newTheme, int layer = -1, bool visibleOnly = false) {
        return Over(theme, [&](CVLTableCoords* coords) {
            return mapImportCadPolylines(theme.attributes, theme.type, layer, visibleOnly, coords, newTheme);
        });
    }

    struct RawOptions {
        int layer = -1;
        int textLayer = -1;
        bool circles = false;
        bool objects = false;
        bool visibleOnly = false;
        bool newTheme = true;
        double tolerance = 0.5;
        bool byHookPoint = false;
        bool unique = true;
    };
    // The raw conversion, its key field chosen by the answer queued before.
    int Raw(const CadImportTheme& theme, const RawOptions& o) {
        return Over(theme, [&](CVLTableCoords* coords) {
            return mapImportRawCadData(theme.attributes, theme.type, o.layer, o.textLayer, o.circles,
                                       o.objects, o.visibleOnly, coords, o.newTheme, o.tolerance,
                                       o.byHookPoint, o.unique);
        });
    }

    // The drawing's coordinates counted from that origin, as surveyed
    // drawings far from the grid's zero are.
    void DrawingOrigin(double x, double y) {
        std::uint8_t* defaults = Window().Engine().GetDrawingState().GetDrawingDefaults();
        cadPut(defaults, DrawingDefaultsLayout::kOriginSwitch, std::int16_t{0});
        cadPut(defaults, DrawingDefaultsLayout::kOriginX, x);
        cadPut(defaults, DrawingDefaultsLayout::kOriginY, y);
    }

    // Drawing elements on a layer, with their element identifiers.
    void Polyline(long id, const CadPoints& points, const std::vector<short>& kinds = {}, short layer = 0) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(36, id, 0, layer, 1, 1, 0, 0, 0), 0);
        ASSERT_EQ(w.gsSetPolylineheader(0, 0, 0, 0, 0, 0), 0);
        for (std::size_t i = 0; i < points.size(); ++i)
            ASSERT_EQ(w.gsSetPolyvertex(points[i].first, points[i].second, 0, 0, 0,
                                        i < kinds.size() ? kinds[i] : 0),
                      0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Line(double x1, double y1, double x2, double y2, short layer = 0) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(3, 0, 0, layer, 1, 1, 0, 0, 0), 0);
        ASSERT_EQ(w.gsSetLine(x1, y1, x2, y2), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void Circle(double cx, double cy, double r, short layer = 0) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(4, 0, 0, layer, 1, 1, 0, 0, 0), 0);
        ASSERT_EQ(w.gsSetArc(cx + r, cy, cx, cy, cx + r, cy, 0, 1, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    void DrawText(long id, double x, double y, const char* text, short layer = 0,
                  const CadImportTextLook& look = kPlainText) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetPrimHeader(6, id, 0, layer, look.pen, 1, 0, 0, 0), 0);
        w.gsSetFont("Arial", look.pen, look.height, 0, look.angle, look.justification, look.lineSpacing, 0, 0,
                    0);
        ASSERT_GE(w.gsSetText(x, y, text), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }
    // A named drawing object (parent and name) with its hook point.
    void Named(const char* parent, const char* name, double x, double y, short layer = 0) {
        CCadWindow& w = Window();
        ASSERT_EQ(w.gsSetObject(parent, name, 0, x, y, 1, 1, 0, 0, 0, layer, 0), 0);
        ASSERT_EQ(w.gsSetPrimHeader(2, 0, 0, layer, 0, 0, 0, 0, 0), 0);
        ASSERT_EQ(w.gsAddPrim(), 0);
    }

    // The rows of a table as sqlite3 prints them, in key order.
    std::string Rows(const std::string& table, const std::string& columns = "*") const {
        const std::string order = table.ends_with("_Crd") ? "ID, SEQUENCE" : "GG_ID";
        return ProjectSqlite("SELECT " + columns + " FROM [" + table + "] ORDER BY " + order + ";");
    }
    static std::vector<_CadPt> Points(const CadPoints& points) {
        std::vector<_CadPt> out;
        for (const auto& [x, y] : points)
            out.push_back({x, y});
        return out;
    }
};
