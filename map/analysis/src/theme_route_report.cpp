// A route listed from the destination back to the origin, by the report
// field's values, each object on it drawn highlighted.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/vl_database.h"
#include "map/records/report_text.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "theme_route_state.h"

namespace {

// The defaults stand for an object that has no row or whose query fails: its line is still listed,
// with length 0.
struct tRouteRecord {
    std::string value = "Unknown";
    double length = 0;
};

// A LENGTH value counts in whole units: the digits before its decimal point.
double WholeLength(const std::string& text) {
    // "12.75" gives 12, and text without leading digits gives 0.
    return static_cast<double>(std::strtoll(text.c_str(), nullptr, 10));
}

// Looks up one object by requerying the shared recordset with a new filter. The result is a copy,
// so it stays valid after the next call. A CDBException is reported and whatever was read before
// it is returned, so the listing goes on.
tRouteRecord Record(tRouteState& route, int id) {
    CVLTableGeneric& records = *route.attributes;
    tRouteRecord record;
    try {
        std::string key = route.keyName;
        mapCheckFieldName(key);
        records.m_strFilter = key + " = " + std::to_string(id);
        records.m_strSort = key;
        records.Requery();
        if (records.IsEOF())
            return record;
        record.value = mapRightTrimmed(records.GetFieldValue(route.reportColumn));
        if (route.useLengths)
            record.length = WholeLength(records.GetFieldValue(route.lengthColumn));
    } catch (const CDBException& refused) {
        refused.ReportError();
    }
    return record;
}

std::string Fixed3(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf", value);
    return text;
}

void Draw(const std::string& themeName, int id) {
    if (CTheme* theme = mapGetDatabase()->GetThemeByName(themeName.c_str()))
        theme->GetOnePolygonAndDraw(id, 1);
}

}  // namespace

void mapReportRoute(tRouteState& route) {
    COutputWnd* output = mapState().output;
    // Without a report window the lines are dropped, but the route is still drawn.
    auto add = [output](const std::string& line) {
        if (output != nullptr)
            mapAddReportLine(*output, line);
    };
    const tRouteRecord destination = Record(route, route.destination);
    add("Shortest path from " + Record(route, route.origin).value + " to " + destination.value);
    if (output != nullptr)
        output->NewLine();
    if (!route.graph.HasNode(route.destination))
        return;
    Draw(route.themeName, route.destination);
    double total = 0;
    tRouteRecord node = destination;
    // Walks the predecessors until 0, which marks the origin. Each line counts the length of the
    // object nearer the destination, so the origin's own length is not in the total: origin 5,
    // then 7, then destination 9 with lengths 2, 3 and 4 list 4.000 and 3.000 and total 7.000.
    // These are attribute values; the graph's distances are not used.
    for (int id = route.destination, before = route.graph.Predecessor(id); before != 0;
         id = before, before = route.graph.Predecessor(id)) {
        const tRouteRecord previous = Record(route, before);
        if (route.useLengths) {
            total += node.length;
            add(previous.value + " to " + node.value + " (Distance = " + Fixed3(node.length) + ")");
        } else {
            add(previous.value + " to " + node.value);
        }
        Draw(route.themeName, before);
        // Carries the record over, so the walk queries each object once.
        node = previous;
    }
    if (route.useLengths)
        add("Total distance = " + Fixed3(total));
    if (output != nullptr)
        output->NewLine();
}
