// GISTHEMEROUTE: the theme's objects and topology read into the route's
// graph, and the hook that takes an origin, builds its tree of shortest
// distances and lists the route to each destination picked after it.

#include "map/analysis/theme_route.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "map/analysis/theme_topology.h"
#include "map/database/map_app.h"
#include "map/database/map_command_start.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/database/recordset_generic.h"
#include "map/database/select_field_dlg.h"
#include "map/database/select_theme_dlg.h"
#include "map/database/vl_database.h"
#include "map/themes/theme.h"
#include "output/output_wnd.h"
#include "theme_route_read.h"
#include "theme_route_state.h"

namespace {

constexpr int kLineThemes = 2;
constexpr const char* kOriginPrompt = "Route: Indicate origin object";
constexpr const char* kDestinationPrompt = "Route: Indicate destination object";

// Holds the one route in progress, shared by the command and the hook; null means that no route is
// running.
std::unique_ptr<tRouteState>& Route() {
    static std::unique_ptr<tRouteState> route;
    return route;
}

// The format must take exactly two strings, a and then b. Text beyond the buffer is cut off.
void Error(const std::string& format, const std::string& a, const std::string& b) {
    char text[1024];
    std::snprintf(text, sizeof text, format.c_str(), a.c_str(), b.c_str());
    ErrorMessage(text, mapMessageOwner());
}

// One node per attribute row, in ascending key order.
void ReadNodes(tRouteState& route, CTheme& theme) {
    CCadWindow* cad = mapState().cad;
    const int total = theme.GetNumAttribRows();
    char title[256];
    std::snprintf(title, sizeof title, "Scanning %d records for topology", total);
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, title);
    mapReadRouteNodes(mapGetDatabase()->Connection(), theme.AttribTable, route.keyName, route.graph,
                      [&](int read) {
                          if (cad != nullptr)
                              cad->gsSetProgress(read, total, title);
                      });
    if (cad != nullptr)
        cad->gsSetProgress(0, 0, nullptr);
}

// The graph and the record set the reports read; null after saying why.
std::unique_ptr<tRouteState> Prepare(CVLDatabase& database, CTheme& theme, const std::string& reportField) {
    auto route = std::make_unique<tRouteState>();
    route->themeName = theme.Name;
    route->keyName = theme.KeyName;
    try {
        // This set belongs to the route state and stays open between picks, until the state is
        // freed.
        route->attributes = std::make_unique<CVLTableGeneric>(theme.AttribTable, &database.Connection(),
                                                              CRecordset::snapshot);
        route->attributes->Open();
    } catch (const CDBException&) {
        Error("Unable to open attribute table %s for theme %s", theme.AttribTable, theme.Name);
        return nullptr;
    }
    route->reportColumn = route->attributes->FindFieldPosition(reportField);
    // A negative column means the theme has no length field; column 0 is a valid one, hence the
    // test for >= 0.
    route->lengthColumn = theme.LengthField;
    route->useLengths = route->lengthColumn >= 0;
    // The key position is looked up only to prove that the column exists. A missing key or report
    // column gives the same message as a table that does not open.
    if (route->attributes->FindFieldPosition(theme.KeyName) < 0 || route->reportColumn < 0) {
        Error("Unable to open attribute table %s for theme %s", theme.AttribTable, theme.Name);
        return nullptr;
    }
    const std::string topology = mapTopologyTableName(theme.Name);
    try {
        ReadNodes(*route, theme);
        // A false result and a thrown database error both fall through to the topology message
        // below, and the half-filled state is freed on return.
        if (mapReadRouteArcs(database.Connection(), topology, route->graph))
            return route;
    } catch (const CDBException&) {
    }
    Error("Unable to open topology table %s for theme %s", topology, theme.Name);
    return nullptr;
}

// Mode 1 waits for an origin and mode 2 for a destination; any other value leaves the prompt as it
// is.
void Prompt(CCadWindow& cad, int mode) {
    if (mode == 1)
        cad.gsSetPrompt(kOriginPrompt);
    else if (mode == 2)
        cad.gsSetPrompt(kDestinationPrompt);
}

void BuildTree(CCadWindow& cad, tRouteState& route) {
    // An object without a node in the graph cannot be an origin. The mode stays 1, so the next
    // pick is taken as another origin.
    if (!route.graph.HasNode(route.origin)) {
        ErrorMessage("no route from this object", mapMessageOwner());
        return;
    }
    char title[256];
    std::snprintf(title, sizeof title, "Building spanning tree for %d nodes", route.graph.NodeCount());
    cad.gsSetProgress(0, 0, title);
    const bool built = route.graph.BuildTree(
        route.origin, [&](int settled, int nodes) { cad.gsSetProgress(settled, nodes, title); });
    // Cleared before the result is tested, so the bar is gone whether or not the tree was built.
    cad.gsSetProgress(0, 0, nullptr);
    if (!built) {
        ErrorMessage("Topology does not permit a spanning tree\nCheck the connections in your model",
                     mapMessageOwner());
        return;
    }
    // Reached only with a finished tree, so a destination is not accepted before there are
    // distances to report from.
    route.mode = 2;
}

void Picked(CCadWindow& cad, tRouteState& route, double x, double y) {
    // The theme is looked up by name at each pick and no pointer is kept between picks; if the
    // name is no longer found, the pick is reported as a miss.
    CTheme* theme = mapGetDatabase()->GetThemeByName(route.themeName.c_str());
    int id = 0;
    double distance = 0;
    if (theme == nullptr || theme->FindClosestObjectFromPoint({x, y}, id, distance) == 0) {
        ErrorMessage("No object found near indicated point", mapMessageOwner());
    } else if (route.mode == 1) {
        route.origin = id;
        BuildTree(cad, route);
    } else if (route.mode == 2) {
        // The mode stays 2 after the report, so further picks list routes from the same origin
        // without building the tree again.
        route.destination = id;
        mapReportRoute(route);
    }
    // Asked again after every pick, since BuildTree may have changed the mode. A miss or a failed
    // tree repeats the origin prompt, and a finished tree moves on to the destination prompt.
    Prompt(cad, route.mode);
}

}  // namespace

// Defined here, where CVLTableGeneric is a complete type, as deleting it through its unique_ptr
// requires.
tRouteState::tRouteState() = default;
tRouteState::~tRouteState() = default;

// Drives the route from the drawing window's event codes. It works on the stored state and returns
// at once when there is none, which also covers codes that come after the end code has freed it.
void mapThemeRouteHook(CCadWindow* cad, short code, double x, double y) {
    std::unique_ptr<tRouteState>& route = Route();
    if (!route)
        return;
    switch (code) {
        case kCodeStart:
            route->mode = 1;
            cad->gsSetPrompt(kOriginPrompt);
            break;
        case kCodePoint:
            Picked(*cad, *route, x, y);
            break;
        case kCodeRightDown:
            // A right click drops the current origin and goes back to asking for one. The tables
            // are not read again.
            route->graph.Reset();
            route->mode = 1;
            cad->gsSetPrompt(kOriginPrompt);
            break;
        case kCodeEnd:
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            // Frees the graph and closes the record set; the state must not be touched after this
            // in the call.
            route.reset();
            break;
        // Unlike the end code this keeps the state, so that the resume code can show the prompt
        // for the mode that was active.
        case kCodeSuspend:
            cad->gsSetPrompt("");
            cad->gsSetHoldStdPrompt(false);
            break;
        case kCodeResume:
            Prompt(*cad, route->mode);
            break;
        default:
            break;
    }
}

void mapThemeRoute() {
    // Ends a route running before, which frees its state.
    if (mapStartCommand() == 0)
        return;
    mapCloseAllModalDialogs();
    std::string chosen;
    if (mapSelectTheme("Select theme", "", kLineThemes, 0, chosen, true, false) == 0)
        return;
    CVLDatabase& database = *mapGetDatabase();
    CTheme* theme = database.GetThemeByName(chosen.c_str());
    CVLTable* attributes = nullptr;
    if (theme == nullptr || database.GetTableByName(theme->AttribTable.c_str(), &attributes) < 0)
        return;
    std::string field;
    int index = -1;
    if (mapSelectField("Select report field", attributes, field, index) == 0)
        return;
    mapCheckFieldName(field);
    CVLTable* topology = nullptr;
    // Tested before the graph is read, so that a theme without topology gets its own message and
    // not the one for a table that fails to open.
    if (database.GetTableByName(mapTopologyTableName(theme->Name).c_str(), &topology) < 0) {
        ErrorMessage("No topology table exists for this theme", mapMessageOwner());
        return;
    }
    std::unique_ptr<tRouteState> route = Prepare(database, *theme, field);
    CCadWindow* cad = mapState().cad;
    if (!route || cad == nullptr)
        return;
    // The heading is optional: without a report window the route still starts.
    if (COutputWnd* output = mapState().output) {
        output->Setup(1);
        output->Add("  Shortest Path Calculation");
        output->Add("  =========================");
    }
    // Stored before the hook is installed. A start code that came while the state was still null
    // would be ignored, leaving the mode and the origin prompt unset.
    Route() = std::move(route);
    cad->FunctionHook(mapThemeRouteHook);
}
