#pragma once
// The browser's value commands over themes made for them: "Plots" (regions
// with AREA, PERIM and TX_ANGLE) and "Lanes" (lines with LENGTH and
// TX_ANGLE), their objects given by their vertices in map coordinates, or
// in longitude and latitude where a case needs exact values there; what
// sqlite3 reads back; what shapely measures on the same points.

#include <cstdio>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "browser_fixture.h"
#include "command_output.h"
#include "map/database/map_app.h"

struct tRecomputeShape {
    int id;
    std::vector<double> xy;  // the vertices; the reference point is the first of them
    bool lonLat = false;     // xy in longitude and latitude, not map coordinates
};

class RecomputeTest : public BrowserTest {
protected:
    using tShape = tRecomputeShape;

    // A theme of the kind (its class) over the shapes; fields: the
    // attribute columns after GG_ID and PREV_PART.
    template <class Kind>
    CTheme& Made(const std::string& name, const std::string& fields, const std::vector<tShape>& shapes, int order) {
        std::ostringstream sql;
        sql.precision(17);
        sql << "CREATE TABLE " << name
            << "_Crd ([ID] LONG, SEQUENCE LONG, LONGITUDE DOUBLE, LATITUDE DOUBLE, STARTMASK SHORT, "
               "ENDMASK SHORT);"
            << "CREATE TABLE " << name << "_Atr (GG_ID LONG, PREV_PART LONG, " << fields << ");BEGIN;";
        for (const tShape& shape : shapes) {
            for (std::size_t i = 0; i + 1 < shape.xy.size(); i += 2) {
                const auto [lon, lat] = LonLat(shape, i);
                if (i == 0)
                    sql << "INSERT INTO " << name << "_Crd VALUES (" << shape.id << ",0," << lon << "," << lat
                        << ",0,0);";
                sql << "INSERT INTO " << name << "_Crd VALUES (" << shape.id << "," << i / 2 + 1 << "," << lon
                    << "," << lat << ",0,0);";
            }
            sql << "INSERT INTO " << name << "_Atr (GG_ID, PREV_PART) VALUES (" << shape.id << ",0);";
        }
        sql << "COMMIT;";
        Sqlite(sql.str());
        mapGetDatabase()->FillTablesArray(0);
        return *Listed(new Kind(name, name + "_Crd", name + "_Atr"), order);
    }
    CTheme& Plots(const std::vector<tShape>& shapes) {
        return Made<CRegionTheme>("Plots", "AREA DOUBLE, PERIM DOUBLE, TX_ANGLE LONG, OWNER TEXT(20)", shapes, 5);
    }
    CTheme& Lanes(const std::vector<tShape>& shapes) {
        return Made<CLineTheme>("Lanes", "LENGTH DOUBLE, TX_ANGLE LONG", shapes, 6);
    }
    void SelectAll(CTheme& theme, const std::vector<tShape>& shapes) {
        for (const tShape& shape : shapes)
            Select(theme, shape.id);
    }

    static void Command(CThemeGridDlg& browser, UINT id) {
        browser.SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }

    // sqlite3's rows of the statement by their first column, the others as texts.
    std::map<int, std::vector<std::string>> Rows(const std::string& sql) const {
        std::map<int, std::vector<std::string>> rows;
        std::istringstream lines(Sqlite(sql));
        for (std::string line; std::getline(lines, line);) {
            std::vector<std::string> fields;
            std::istringstream cells(line);
            for (std::string cell; std::getline(cells, cell, '|');)
                fields.push_back(cell);
            if (!fields.empty())
                rows[std::stoi(fields.front())] = {fields.begin() + 1, fields.end()};
        }
        return rows;
    }

    // Each shape's vertices in map coordinates as the project reads them back.
    static std::vector<double> MapPoints(const tShape& shape) {
        std::vector<double> xy;
        for (std::size_t i = 0; i + 1 < shape.xy.size(); i += 2) {
            const auto [lon, lat] = LonLat(shape, i);
            double x = 0, y = 0;
            mapGetDatabase()->MapFromLonLat(lon, lat, x, y);
            xy.insert(xy.end(), {x, y});
        }
        return xy;
    }

    // shapely's lines, one a shape: "area length" of the polygon through the
    // points (region) or the length of the line through them.
    static std::vector<std::pair<double, double>> Shapely(const std::vector<std::vector<double>>& shapes,
                                                          bool region) {
        std::ostringstream script;
        script.precision(17);
        script << "from shapely.geometry import Polygon, LineString\nfor xy in [";
        for (const auto& xy : shapes) {
            script << "[";
            for (std::size_t i = 0; i + 1 < xy.size(); i += 2)
                script << "(" << xy[i] << "," << xy[i + 1] << "),";
            script << "],";
        }
        script << "]:\n";
        if (region)
            script << "    p = Polygon(xy); print(repr(p.area), repr(p.exterior.length))\n";
        else
            script << "    print(0.0, repr(LineString(xy).length))\n";
        std::istringstream out(CommandOutput("/usr/bin/python3 -c '" + script.str() + "'"));
        std::vector<std::pair<double, double>> answers;
        for (double a = 0, l = 0; out >> a >> l;)
            answers.emplace_back(a, l);
        return answers;
    }

private:
    static std::pair<double, double> LonLat(const tShape& shape, std::size_t i) {
        if (shape.lonLat)
            return {shape.xy[i], shape.xy[i + 1]};
        double lon = 0, lat = 0;
        mapGetDatabase()->MapToLonLat(shape.xy[i], shape.xy[i + 1], lon, lat);
        return {lon, lat};
    }
};
