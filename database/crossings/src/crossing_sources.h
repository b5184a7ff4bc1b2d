#pragma once
// What one collection reads of each service, once: the pipes as the
// searches test them, indexed by plan, and what a crossing found on each
// needs besides.

#include <algorithm>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/geometry_numeric.h"
#include "database/crossings/plan_index.h"
#include "database/network/link_records.h"
#include "database/points/pipe_database_list.h"
#include "element_geometry.h"

class INI_LIST;

namespace crossings {

struct tServicePipes;

// Where a walk's elements join, a pipe met at the end of one element is not
// met again at the start of the next: one crossing, not two.
class tJointHits {
public:
    // The element searched next; joined when it starts where the last ended.
    void Begin(const tPreparedElement& element);
    // Whether the hit is the one already found at the joint; else it is
    // noted when it lies at the element's end.
    bool Repeated(const tServicePipes* service, std::size_t pipe, const tPipeHit& hit);

private:
    using Met = std::set<std::pair<const tServicePipes*, std::size_t>>;
    bool m_joined = false;
    bool m_ended = false;
    double m_startX = 0, m_startY = 0, m_endX = 0, m_endY = 0;
    Met m_atJoint;  // met at the end of the element before
    Met m_atEnd;
};

// Which corners of its plan box a pipe's ends are, so the box gives the
// ends back exactly.
enum tPipeTurn : std::uint8_t { kRunsBackInX = 1, kRunsBackInY = 2 };

inline tBox BoxOfPipe(const tServicePipe& p, std::uint8_t& turn) {
    const bool backInX = p.x2 < p.x1, backInY = p.y2 < p.y1;
    turn = static_cast<std::uint8_t>((backInX ? kRunsBackInX : 0) | (backInY ? kRunsBackInY : 0));
    return {backInX ? p.x2 : p.x1, backInY ? p.y2 : p.y1, backInX ? p.x1 : p.x2, backInY ? p.y1 : p.y2};
}

inline tServicePipe EndsOfPipe(const tBox& b, std::uint8_t turn) {
    tServicePipe p;
    const bool backInX = (turn & kRunsBackInX) != 0, backInY = (turn & kRunsBackInY) != 0;
    p.x1 = backInX ? b.maxX : b.minX, p.x2 = backInX ? b.minX : b.maxX;
    p.y1 = backInY ? b.maxY : b.minY, p.y2 = backInY ? b.minY : b.maxY;
    return p;
}

struct tServicePipes {
    bool loaded = false;
    double largestSize = 0;

    // A pipe gathered: its plan box and size are taken as it comes, while
    // it is at hand, so the index reads no pipe again. Its ends are kept in
    // its box alone, which gives them back exactly.
    void Add(const tServicePipe& pipe) {
        std::uint8_t turn = 0;
        m_gatheredBoxes.Add(BoxOfPipe(pipe, turn));
        m_gatheredTurns.push_back(turn);
        largestSize = std::max(largestSize, pipe.size);
        m_levels.push_back({pipe.level1, pipe.level2, pipe.size});
    }
    // Indexes the pipes gathered.
    void Index();
    // The pipes meeting the element, in their order: each found pipe is
    // handed to found(pipe number, hit).
    template <typename Found>
    void Search(const tPreparedElement& element, bool along, Found found) const;

private:
    struct tFound {
        std::size_t pipe;
        tPipeHit hit;
    };
    struct tLevels {
        double level1, level2, size;
    };
    // A plan pipe whole: its ends from its box, its levels and size by its
    // number.
    tServicePipe Whole(int id, std::size_t pipe) const {
        tServicePipe p = EndsOfPipe(m_index.Box(id), m_turns[static_cast<std::size_t>(id)]);
        const tLevels& l = m_levels[pipe];
        p.level1 = l.level1, p.level2 = l.level2, p.size = l.size;
        return p;
    }
    tGatheredBlocks<tLevels> m_levels;  // a pipe's number is its place here
    tPlanBoxes m_gatheredBoxes;         // until indexed
    tGatheredBlocks<std::uint8_t> m_gatheredTurns;
    // A search reads a pipe's ends from its box, which the index keeps in
    // plan order beside its neighbours', and its levels only when it is
    // met: the pipes as gathered lie anywhere.
    tPlanIndex m_index;
    std::vector<int> m_gathered;        // each plan pipe's number
    std::vector<std::uint8_t> m_turns;  // each plan pipe's tPipeTurn
    mutable std::vector<int> m_candidates;
    mutable std::vector<tFound> m_found;
};

// One link of a sewer or storm table in LINKORDER: its record and the
// names that end it.
struct tNetworkLink {
    long record = 0;
    tServicePipe pipe;  // for the route's walk
    std::string node;
    std::string nextNode;
    bool selected = false;
};

struct tNetworkPipes : tServicePipes {
    std::vector<tNetworkLink> links;  // beside pipes
};

// What a crossing takes of a water or pipe database link: its names and
// sizes, by pipe number. The names share blocks of text: whole link
// records, copied for every pipe, were many times the pipes' own size, and
// a large service's copies outgrew the caches and the allocator's reuse.
class tLinkFacts {
public:
    struct tSizes {
        std::int32_t size1 = 0, size2 = 0, size3 = 0, outerSize = 0, number = 0;
    };

    void Add(const LinkRecord& record);
    const char* LinkName(std::size_t id) const { return Text(m_links[id].names); }
    const char* Node(std::size_t id) const { return LinkName(id) + m_links[id].lengths[0] + 1; }
    const char* NextNode(std::size_t id) const { return Node(id) + m_links[id].lengths[1] + 1; }
    const char* LinkType(std::size_t id) const { return NextNode(id) + m_links[id].lengths[2] + 1; }
    const tSizes& Sizes(std::size_t id) const { return m_links[id].sizes; }

private:
    // Each name within one block: a block holds many of the longest.
    static constexpr std::size_t kTextBlock = 1 << 16;
    static constexpr std::size_t kLongestName = sizeof LinkRecord::linkName;
    static_assert(sizeof LinkRecord::node == kLongestName && sizeof LinkRecord::nextNode == kLongestName &&
                  sizeof LinkRecord::linkType == kLongestName);
    static_assert(kLongestName <= UINT8_MAX);
    // The four names lie one after the other, each after its NUL: the
    // first's place and the lengths of the others' forerunners find them.
    struct tLink {
        std::size_t names = 0;  // block and place in it
        std::uint8_t lengths[3] = {};
        tSizes sizes;
    };
    std::uint8_t Keep(const char (&text)[kLongestName]);
    const char* Text(std::size_t at) const { return m_texts[at / kTextBlock].get() + at % kTextBlock; }

    tGatheredBlocks<tLink> m_links;
    std::vector<std::unique_ptr<char[]>> m_texts;  // each name ended by a NUL
    std::size_t m_lastTextUsed = 0;
};

struct tWaterPipes : tServicePipes {
    tLinkFacts links;  // beside pipes
    // The node pairs of the water route walked, whose own pipes meet it at
    // its nodes without crossing it.
    std::set<std::pair<std::string, std::string>> route;
};

// An entry of a road pipe design's [PipeLong].
struct tPipeLongEntry {
    std::string manhole;  // empty between manholes
    double chainage = 0;
    double level = 0;
};

struct tManhole {
    std::size_t entry = 0;  // its [PipeLong] entry
    std::string name;
    double x = 0, y = 0;
    int diameter = 0;  // of the pipe leaving it, mm
};

// A road's pipe line: each pipe runs from its manhole to the next.
struct tRoadPipes : tServicePipes {
    bool missing = false;
    std::vector<tPipeLongEntry> entries;
    std::vector<tManhole> manholes;
    std::vector<std::size_t> pipeManholes;  // beside pipes
};

struct tDatabasePipes : tServicePipes {
    std::string name;
    tLinkFacts links;  // beside pipes; the pipe's NAME as the node
};

struct tSources {
    tNetworkPipes networks[2];  // sewer, storm
    tWaterPipes water;
    std::map<int, tRoadPipes> roads;
    // The project's pipe database list, read for the first database asked.
    std::optional<std::vector<PipeDatabaseEntry>> databaseList;
    tDatabasePipes databases[kMaxPipeDatabases];
    tJointHits joint;
};

// Gathering each service.
void ReadNetwork(int kind, tNetworkPipes& network);
void ReadWater(tWaterPipes& water);
// The road's design file as a pipe line; missing when there is none.
void ReadRoadPipes(int roadNumber, tRoadPipes& road);
// The pipe line of a loaded design file.
void ReadPipeLine(INI_LIST& design, tRoadPipes& road);
void ReadPipeDatabase(const PipeDatabaseEntry& entry, tDatabasePipes& database);
// The level of a road's pipe line at a chainage, searched from the entry of
// a manhole on.
double LevelOnPipeLine(const tRoadPipes& road, std::size_t manholeEntry, double chainage);

template <typename Found>
void tServicePipes::Search(const tPreparedElement& element, bool along, Found found) const {
    if (m_levels.empty())
        return;
    // The crossing tests widen boxes by 0.0001; the along test reaches the
    // largest pipe's size.
    const double margin = 0.001 + (along && element.type == 's' ? largestSize + coreTolerance(largestSize) : 0.0);
    const tBox box{element.box.minX - margin, element.box.minY - margin, element.box.maxX + margin,
                   element.box.maxY + margin};
    m_index.Meeting(box, m_candidates);
    m_found.clear();
    tPipeHit hit;
    for (int id : m_candidates) {
        const auto pipe = static_cast<std::size_t>(m_gathered[id]);
        // The along test needs the pipe's size; the crossing tests its ends only.
        if (HitElement(element, along ? Whole(id, pipe) : EndsOfPipe(m_index.Box(id), m_turns[id]), along,
                       hit)) {
            LevelsOfHit(Whole(id, pipe), hit);
            m_found.push_back({pipe, hit});
        }
    }
    // Handed on in the pipes' own order, as a walk over them all finds them.
    std::sort(m_found.begin(), m_found.end(),
              [](const tFound& a, const tFound& b) { return a.pipe < b.pipe; });
    for (const tFound& f : m_found)
        if (element.joint == nullptr || !element.joint->Repeated(this, f.pipe, f.hit))
            found(f.pipe, f.hit);
}

}  // namespace crossings
