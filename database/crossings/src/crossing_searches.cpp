// The searches of each service on one element: which pipes cross it, and
// what their crossings hold.

#include <cstdio>
#include <cstring>

#include "core/string_functions.h"
#include "crossing_sources.h"
#include "database/crossings/pipe_crossing.h"
#include "database/network/cross_element.h"
#include "database/network/net_records.h"
#include "database/points/network_tables.h"
#include "database/road/chainage_names.h"
#include "platform/xbase/xbase.h"

namespace {

// A crossing at the hit, its offsets passed through convert.
template <typename Convert>
CrossEle* NewCrossing(const crossings::tPipeHit& hit, double startOffset, const char* reference,
                      Convert convert) {
    // The caller takes over the new crossing. Every search here adds it to its list straight after
    // filling it.
    auto* c = new CrossEle;
    // The start offset goes in before the conversion, so convert sees the running distance: a hit
    // at 12.5 on an element starting at 100 is passed on as convert(112.5).
    c->offset = convert(hit.offset + startOffset);
    c->level = hit.level;
    // Only a pipe running along the element has a second end. For a plain crossing the second
    // offset and level stay as CrossEle's constructor left them.
    if (hit.along) {
        c->secondOffset = convert(hit.secondOffset + startOffset);
        c->secondLevel = hit.secondLevel;
    }
    coreStrncpy(c->reference, reference, sizeof c->reference);
    return c;
}

// For services whose offsets need no conversion, the sum is kept as it is.
CrossEle* NewCrossing(const crossings::tPipeHit& hit, double startOffset, const char* reference) {
    return NewCrossing(hit, startOffset, reference, [](double offset) { return offset; });
}

void SetText(char* destination, std::size_t size, const char* text) {
    coreStrncpy(destination, text, size);
}

void SizeText(CrossEle& c) {
    // Reads size1, so it has to run after the sizes are set. A size1 of 160 gives the text "160".
    std::snprintf(c.sizeText, sizeof c.sizeText, "%d", static_cast<int>(c.size1));
}

// Sizes, count, type and name of a link.
void FillFromLink(CrossEle* c, const crossings::tLinkFacts& links, std::size_t id) {
    // The pipe number a search hands on is also the link's place here, because the readers add a
    // link only together with its pipe.
    const crossings::tLinkFacts::tSizes& sizes = links.Sizes(id);
    c->size1 = sizes.size1;
    c->size2 = sizes.size2;
    // A size2 of zero means there is no separate height: 450 and 0 give an inside height of 450,
    // while 450 and 300 give 300.
    c->insideHeight = sizes.size2 != 0 ? sizes.size2 : sizes.size1;
    c->overallWidth = sizes.size3;
    c->overallHeight = sizes.outerSize;
    c->count = sizes.number;
    SetText(c->linkType, sizeof c->linkType, links.LinkType(id));
    SizeText(*c);
    SetText(c->name, sizeof c->name, links.LinkName(id));
}

}  // namespace

void CPipeCrossing::CrossNetwork(UI_LIST* list, int kind, const crossings::tPreparedElement& element,
                                 const char* name, double startOffset) {
    TINIFile* settings = kind == 1 ? m_sewerSettings : m_stormSettings;
    DATA4St* table = kind == 1 ? dbfSewerTable() : dbfStormTable();
    const bool open = kind == 1 ? dbfSewerIsOpen() : dbfStormIsOpen();
    // Leaving before the read keeps loaded false, so a table opened later is still read by the
    // next search.
    if (!open || table == nullptr || settings == nullptr)
        return;
    // Kind serves as an index here and must be 1 or 2, for the sewer and storm places of the
    // array.
    crossings::tNetworkPipes& network = m_sources->networks[kind - 1];
    if (!network.loaded)
        crossings::ReadNetwork(kind, network);
    network.Search(element, m_alongTest != 0, [&](std::size_t id, const crossings::tPipeHit& hit) {
        // The table has to stand on the link's record first: the NO read below comes from the
        // current record, and SetFromNetworkRecord is given only the kind.
        d4go(table, network.links[id].record);
        CrossEle* c = NewCrossing(hit, startOffset, name);
        c->SetFromNetworkRecord(kind);
        LookupLinkType(c, settings);
        // Set after the lookup, so the record's own NO is the count that stays.
        c->count = netGetInt(table, "NO");
        list->Add(c);
    });
}

void CPipeCrossing::CrossWater(UI_LIST* list, const crossings::tPreparedElement& element, const char* name,
                               double startOffset) {
    crossings::tWaterPipes& water = m_sources->water;
    if (!water.loaded)
        crossings::ReadWater(water);
    const char* from = element.start.name;
    const char* to = element.end.name;
    water.Search(element, m_alongTest != 0, [&](std::size_t id, const crossings::tPipeHit& hit) {
        // Links are compared by node names in both directions, so a link stored from B to A is
        // also left out on an element from A to B.
        const char* node = water.links.Node(id);
        const char* nextNode = water.links.NextNode(id);
        // The route's own pipes do not cross it: the element's, and where
        // the route turns, those meeting it at its nodes.
        if ((std::strcmp(node, from) == 0 && std::strcmp(nextNode, to) == 0) ||
            (std::strcmp(node, to) == 0 && std::strcmp(nextNode, from) == 0) ||
            water.route.count({node, nextNode}) != 0 || water.route.count({nextNode, node}) != 0)
            return;
        CrossEle* c = NewCrossing(hit, startOffset, name);
        SetText(c->shape, sizeof c->shape, "Pipe");
        SetText(c->service, sizeof c->service, "Water");
        FillFromLink(c, water.links, id);
        list->Add(c);
    });
}

int CPipeCrossing::CrossRoadPipes(UI_LIST* list, const crossings::tPreparedElement& element, bool sound,
                                  int roadNumber, const char* name, double startOffset) {
    // The map makes an empty entry the first time a road is asked for. Reading sets loaded even
    // when the design is missing, so the file is looked for once, though the error is shown on
    // each call.
    crossings::tRoadPipes& road = m_sources->roads[roadNumber];
    if (!road.loaded)
        crossings::ReadRoadPipes(roadNumber, road);
    if (road.missing) {
        char text[96];
        std::snprintf(text, sizeof text, "Pipe Crossing: No pipe design found in Road %d", roadNumber);
        ShowError(text);
        return 0;
    }
    // Tested after the missing design, so an unsound element still reports that. With a design
    // present it counts as success without a search.
    if (!sound)
        return 1;
    road.Search(element, m_alongTest != 0, [&](std::size_t id, const crossings::tPipeHit& hit) {
        // Unsound pipes are dropped on reading, so a pipe number is not a manhole number. If the
        // second of three pipes was dropped, pipeManholes holds 0 and 2, and pipe 1 runs from
        // manhole 2 to 3.
        const std::size_t manhole = road.pipeManholes[id];
        const crossings::tManhole& from = road.manholes[manhole];
        const crossings::tManhole& to = road.manholes[manhole + 1];
        CrossEle* c = NewCrossing(hit, startOffset, name);
        // The design may have levels between two manholes, so a straight line between the pipe's
        // ends could miss a change of grade. The level is interpolated at the chainage instead: a
        // manhole at 120 and a hit 15 along give 135.
        if (!hit.along)
            c->level = crossings::LevelOnPipeLine(road, from.entry,
                                                  road.entries[from.entry].chainage + hit.fromStart);
        c->size1 = c->size2 = c->overallWidth = c->insideHeight = from.diameter;
        SizeText(*c);
        SetText(c->node, sizeof c->node, from.name.c_str());
        SetText(c->nextNode, sizeof c->nextNode, to.name.c_str());
        SetText(c->shape, sizeof c->shape, "Pipe");
        SetText(c->service, sizeof c->service, "Pipe");
        list->Add(c);
    });
    return 1;
}

void CPipeCrossing::CrossPipeDatabase(UI_LIST* list, const crossings::tPreparedElement& element, int number,
                                      const char* name, double startOffset) {
    // Held by reference, so the list read for the first database serves the later ones too.
    auto& entries = m_sources->databaseList;
    if (!entries)
        entries = dbfPipeDatabaseList();
    // Numbers count from 1: database 3 is at place 2, both in the list and among the databases.
    if (number > static_cast<int>(entries->size()))
        return;  // no such entry
    crossings::tDatabasePipes& database = m_sources->databases[number - 1];
    if (!database.loaded)
        crossings::ReadPipeDatabase((*entries)[number - 1], database);
    database.Search(element, m_alongTest != 0, [&](std::size_t id, const crossings::tPipeHit& hit) {
        // Here the offsets pass through dbfChgEquation, which the other searches do not use.
        CrossEle* c = NewCrossing(hit, startOffset, name, dbfChgEquation);
        SetText(c->shape, sizeof c->shape, "Pipe");
        SetText(c->service, sizeof c->service, database.name.c_str());
        FillFromLink(c, database.links, id);
        // Must follow FillFromLink, whose size text it replaces: "450" becomes "450 X 300". Either
        // a second size or an outer size is enough to make a box.
        if (c->size2 != 0 || c->overallHeight != 0) {
            SetText(c->shape, sizeof c->shape, "Box");
            std::snprintf(c->sizeText, sizeof c->sizeText, "%d X %d", static_cast<int>(c->size1),
                          static_cast<int>(c->size2));
        } else {
            // Done only after the box test, which a filled size2 would satisfy. A round pipe of
            // 300 ends up as 300 by 300.
            c->size2 = c->size1;
        }
        // Replaces the link name set by FillFromLink, as these databases keep the pipe's name in
        // the node.
        SetText(c->name, sizeof c->name, database.links.Node(id));
        list->Add(c);
    });
}

// Connections are found by the node's name, not by plan geometry: each matching record becomes one
// crossing, with its offset taken directly from DIST_NODE.
void CPipeCrossing::AddErfConnections(UI_LIST* list, const char* nodeName) {
    DATA4St* table = dbfErfConTable();
    TAG4St* nodes = dbfErfConIsOpen() && table != nullptr ? d4tag(table, "NODE") : nullptr;
    // A road alignment's elements have no name, and no connection a node.
    if (nodes == nullptr || nodeName == nullptr || nodeName[0] == '\0')
        return;
    char key[26];
    coreStrncpy(key, nodeName, sizeof key);
    // The selected tag is put back at the end, so the loop leaves by break and not by return.
    TAG4St* selected = d4tagSelected(table);
    d4tagSelect(table, nodes);
    // The index keeps a node's connections together from the first on.
    for (int found = d4seek(table, key); found == r4success; found = d4skip(table, 1)) {
        // Skipping runs on into the next node's records, so the name is compared on each one to
        // end the walk.
        char node[65] = "";
        netGetString(table, "NODE", node, 1);
        if (std::strcmp(node, key) != 0)
            break;
        auto* c = new CrossEle;
        c->offset = netGetDouble(table, "DIST_NODE");
        c->size1 = c->size2 = c->overallWidth = c->insideHeight = netGetInt(table, "CON_DIA");
        SizeText(*c);
        char boundType[65] = "";
        netGetString(table, "BOUND_TYPE", boundType, 1);
        const double connection = netGetDouble(table, "CON_DIST");
        c->boundaryDistance = netGetDouble(table, "BOUND_DIST");
        c->connectionSlope = netGetDouble(table, "CON_SLOPE");
        // Inside the erf the run is CON_DIST alone, otherwise the boundary distance is added. The
        // slope is in percent: with IL_CON 100, distances 2 and 10 and slope 1.5, the level is 100
        // - 12 * 1.5 / 100 = 99.82, or 99.85 inside the erf.
        const double run =
            std::strcmp(boundType, "Inside Erf") == 0 ? connection : c->boundaryDistance + connection;
        c->level = netGetDouble(table, "IL_CON") - run * c->connectionSlope / 100;
        SetText(c->reference, sizeof c->reference, node);
        netGetString(table, "ERF_NO", c->node, 1);
        netGetString(table, "CON_TYPE", c->linkType, 1);
        SetText(c->service, sizeof c->service, "ErfCon");
        SetText(c->shape, sizeof c->shape, "Pipe");
        list->Add(c);
    }
    d4tagSelect(table, selected);
}

// A null crossing is ignored. The settings are passed on untested, and CrossNetwork has already
// returned if it has none.
void CPipeCrossing::LookupLinkType(CrossEle* crossing, TINIFile* settings) {
    if (crossing != nullptr)
        netLookupCrossingSizes(settings, *crossing);
}
