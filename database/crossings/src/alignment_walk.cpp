// Walking the alignment of each mode into elements for the searches: a
// road file's [HorizontalElements], a sewer or storm route link by link,
// the water long section's links, a road pipe design's manholes.

#include <cstring>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "crossing_sources.h"
#include "database/crossings/pipe_crossing.h"
#include "database/points/database_app.h"

namespace {

// A network point as a straight's end. Chainage, radius and direction stay 0, so a start chainage
// has to be passed to CrossElement separately.
horele Straight(double x, double y, const std::string& name) {
    horele point;
    point.type = 's';
    point.x = x, point.y = y;
    coreStrncpy(point.name, name.c_str(), sizeof point.name);
    return point;
}

}  // namespace

// A null list returns before any state changes. Otherwise the sources are replaced, so nothing
// read for an earlier collection is used again. An unknown mode appends nothing and still returns
// 1.
int CPipeCrossing::CollectAlignment(UI_LIST* list, int mode, long flags, int roadNumber, int alongTest) {
    if (list == nullptr)
        return 0;
    m_mode = mode;
    m_alongTest = alongTest;
    m_sources = std::make_unique<crossings::tSources>();
    switch (mode) {
        case kRoad:
            return CollectRoad(list, flags, roadNumber);
        case kSewerRoute:
        case kStormRoute:
            CollectNetworkRoute(list, mode, flags, roadNumber);
            return 1;
        case kWaterRoute:
            CollectWaterRoute(list, flags, roadNumber);
            return 1;
        case kRoadPipeLine:
            CollectRoadPipeLine(list, flags, roadNumber);
            return 1;
        default:
            return 1;
    }
}

int CPipeCrossing::CollectRoad(UI_LIST* list, long flags, int roadNumber) {
    int header = 0, last = 0;
    if (m_lines == nullptr || !m_lines->GetSectionLimits("HorizontalElements", &header, &last))
        return 0;
    std::vector<horele> elements;
    // Works on a copy of each line, so trimming does not alter the loaded file. The trim shortens
    // the text in place, and the resize brings the string's length back in step with it. A blank
    // line or the next section's header ends the elements.
    for (int i = header + 1; i <= last; ++i) {
        std::string text = m_lines->Get(i)->Text();
        coreTrimStr(text.data());
        text.resize(std::strlen(text.c_str()));
        if (text.empty() || text.front() == '[')
            break;
        elements.emplace_back(text.c_str());
    }
    // A transition carries the radius of the curve it leaves, 0 when it
    // enters one.
    double savedRadius = 0;
    // The last element is not searched itself; it only gives the end of the one before it. With
    // fewer than two elements nothing is searched and the result is still 1.
    for (std::size_t i = 0; i + 1 < elements.size(); ++i) {
        horele& element = elements[i];
        if (element.type == 't')
            element.radius = savedRadius;
        // For straight, transition, curve of radius 300, transition, straight, the first
        // transition gets 0 and the second 300, whatever radius their lines hold. Set after the
        // transition has taken the old value; any element but a curve clears it.
        savedRadius = element.type == 'c' ? element.radius : 0;
        m_elementLine = static_cast<int>(i) + 1;
        const int more = CrossElement(list, element, elements[i + 1], flags, roadNumber, "", 0);
        m_elementLine = 0;
        if (more == 0)
            break;
    }
    return 1;
}

// The kind is the mode's number, 1 for sewer and 2 for storm, hence the index less one. Only a
// selection setting of 2 limits the walk to selected links. Each link starts at offset 0, so
// offsets count from its own first node.
void CPipeCrossing::CollectNetworkRoute(UI_LIST* list, int kind, long flags, int roadNumber) {
    crossings::tNetworkPipes& network = m_sources->networks[kind - 1];
    crossings::ReadNetwork(kind, network);
    const int selection = coreGetDefaultInt("Plot", kind == 1 ? "SewerSelected" : "StormSelected", 0);
    for (std::size_t i = 0; i < network.links.size(); ++i) {
        const crossings::tNetworkLink& link = network.links[i];
        if (selection == 2 && !link.selected)
            continue;
        const crossings::tServicePipe& at = link.pipe;
        CrossElement(list, Straight(at.x1, at.y1, link.node), Straight(at.x2, at.y2, link.nextNode), flags,
                     roadNumber, link.node.c_str(), 0);
    }
}

void CPipeCrossing::CollectWaterRoute(UI_LIST* list, long flags, int roadNumber) {
    struct Piece {
        horele start, end;
        double startChainage;
    };
    // Gathered in full before the first search, so the route's node pairs are complete by the time
    // any element is searched.
    std::vector<Piece> pieces;
    LinkRecord record, previous;
    char text[] = "LongSection";
    double startChainage = 0;
    for (bool first = true; dbfFlowmereGetRecord(nullptr, record, first, text, nullptr); first = false) {
        // One pipe drawn in pieces runs on from its previous piece.
        const bool samePipe = !first && std::strcmp(record.node, previous.node) == 0 &&
                              std::strcmp(record.nextNode, previous.nextNode) == 0;
        // Three pieces of one pipe, 40, 25 and 10 long, start at 0, 40 and 65; the next pipe
        // starts at 0 again. This relies on the pieces of a pipe coming one after another.
        startChainage = samePipe ? startChainage + previous.length : 0;
        pieces.push_back({Straight(record.startX, record.startY, record.node),
                          Straight(record.endX, record.endY, record.nextNode), startChainage});
        m_sources->water.route.emplace(record.node, record.nextNode);
        // Kept before the record is cleared, since the next turn compares its nodes and adds its
        // length.
        previous = record;
        record = LinkRecord{};
    }
    for (const Piece& piece : pieces)
        CrossElement(list, piece.start, piece.end, flags, roadNumber, piece.start.name, piece.startChainage);
}

void CPipeCrossing::CollectRoadPipeLine(UI_LIST* list, long flags, int roadNumber) {
    if (m_lines == nullptr)
        return;
    crossings::tRoadPipes line;
    crossings::ReadPipeLine(*m_lines, line);
    // Each manhole is joined to the next, so four manholes give three straights, and a single one
    // gives none.
    for (std::size_t i = 0; i + 1 < line.manholes.size(); ++i) {
        const crossings::tManhole& from = line.manholes[i];
        const crossings::tManhole& to = line.manholes[i + 1];
        CrossElement(list, Straight(from.x, from.y, from.name), Straight(to.x, to.y, to.name), flags,
                     roadNumber, from.name.c_str(), 0);
    }
}
