// Each service's pipes read once for a collection: the sewer and storm
// links in LINKORDER, the water library's pipes, a road's pipe design and
// the pipe databases of the project.

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <unordered_map>
#include <utility>

#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/utf8_text.h"
#include "crossing_sources.h"
#include "database/network/net_records.h"
#include "database/network/pipe_db.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/network_tables.h"
#include "database/points/site_geometry.h"
#include "platform/win/paths.h"
#include "platform/xbase/xbase.h"

namespace crossings {

namespace {

bool SoundPipe(const tServicePipe& p) {
    for (double v : {p.x1, p.y1, p.x2, p.y2, p.level1, p.level2, p.size})
        if (!Sound(v))
            return false;
    return true;
}

std::string Trimmed(DATA4St* table, const char* field) {
    char text[256] = "";
    netGetString(table, field, text, 1);
    return text;
}

bool SeekLink(DATA4St* table, int subnet, int branch, int link) {
    char key[40];
    std::snprintf(key, sizeof key, "%04d%04d%04d", subnet, branch, link);
    return d4seek(table, key) == r4success;
}

// A network link from its record to its next node's; false when the next
// node is empty or unknown (the branch ends there).
bool ReadLink(DATA4St* table, tNetworkPipes& network) {
    tNetworkLink link;
    link.record = d4recNo(table);
    link.node = Trimmed(table, "NODE");
    link.nextNode = Trimmed(table, "NEXT_NODE");
    link.selected = netGetBool(table, "SELECTED");
    tServicePipe pipe;
    pipe.y1 = netGetDouble(table, "Y_COORD");
    pipe.x1 = netGetDouble(table, "X_COORD");
    pipe.level1 = netGetDouble(table, "INLEVEL");
    pipe.level2 = netGetDouble(table, "OUTLEVEL");
    pipe.size = netGetInt(table, "SIZE1") / 1000.0;
    const long next = link.nextNode.empty() ? 0 : netFindNode(table, link.nextNode.c_str());
    if (next == 0)
        return false;
    d4go(table, next);
    pipe.y2 = netGetDouble(table, "Y_COORD");
    pipe.x2 = netGetDouble(table, "X_COORD");
    d4go(table, link.record);
    if (SoundPipe(pipe)) {
        network.Add(pipe);
        link.pipe = pipe;
        network.links.push_back(std::move(link));
    }
    return true;
}

// Keys of a section upper-cased, for lookups of many keys in one walk.
std::unordered_map<std::string, std::string> SectionValues(INI_LIST& list, const char* section) {
    std::unordered_map<std::string, std::string> values;
    int first = 0, last = 0;
    if (!list.GetSectionLimits(section, &first, &last))
        return values;
    for (int i = first + 1; i <= last; ++i) {
        const INI_LINE* line = list.Get(i);
        if (line == nullptr || line->GetData() == nullptr)
            continue;
        std::string key = line->GetKey();
        coreTrimStr(key.data());
        key.resize(std::strlen(key.c_str()));
        for (char& c : key)
            c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        values.emplace(key, line->GetData());
    }
    return values;
}

std::string Upper(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

std::string Field(const std::string& line, int field) {
    char text[256] = "";
    coreGetField(line.c_str(), "", text, sizeof text, field, ',');
    coreTrimStr(text);
    return text;
}

// A manhole's name as the road's pipe sheet keeps it, 23 characters, so
// that its coordinates and data keyed by that name are found.
std::string ManholeName(const std::string& line) {
    std::string name = coreUtf8Within(Field(line, 1), 23);
    name.erase(name.find_last_not_of(' ') + 1);
    return name;
}

double FieldValue(const std::string& line, int field) {
    return coreGetFieldDouble(line.c_str(), 0, field, ',');
}

}  // namespace

double LevelOnPipeLine(const tRoadPipes& road, std::size_t manholeEntry, double chainage) {
    const auto& entries = road.entries;
    std::size_t upper = manholeEntry + 1;
    while (upper < entries.size() && entries[upper].chainage < chainage)
        ++upper;
    upper = std::min(upper, entries.size() - 1);
    const std::size_t lower = upper > 0 ? upper - 1 : 0;
    return dbfInterpolateEle(entries[lower].level, entries[upper].level,
                             entries[upper].chainage - entries[lower].chainage,
                             chainage - entries[lower].chainage);
}

std::uint8_t tLinkFacts::Keep(const char (&text)[kLongestName]) {
    // The field copied whole (its size is known, so the copy is a few
    // moves), the name ended after its own length.
    const std::size_t length = strnlen(text, kLongestName);
    char* to = m_texts.back().get() + m_lastTextUsed;
    std::memcpy(to, text, kLongestName);
    to[length] = '\0';
    m_lastTextUsed += length + 1;
    return static_cast<std::uint8_t>(length);
}

void tLinkFacts::Add(const LinkRecord& r) {
    // A record's names all fit in what is left of a block, or start the next.
    if (m_texts.empty() || m_lastTextUsed + 4 * (kLongestName + 1) > kTextBlock) {
        m_texts.push_back(std::make_unique_for_overwrite<char[]>(kTextBlock));
        m_lastTextUsed = 0;
    }
    tLink link;
    link.names = (m_texts.size() - 1) * kTextBlock + m_lastTextUsed;
    link.lengths[0] = Keep(r.linkName);
    link.lengths[1] = Keep(r.node);
    link.lengths[2] = Keep(r.nextNode);
    Keep(r.linkType);
    link.sizes = {r.size1, r.size2, r.size3, r.outerSize, r.number};
    m_links.push_back(link);
}

// An element searched is mostly longer than the pipes it meets: cells a few
// pipes wide keep a dense service's pipes each in about two cells, where
// cells as small as a pipe entered each in four and outgrew the caches.
constexpr double kCellInPipeSides = 2.5;

void tServicePipes::Index() {
    m_index.Build(m_gatheredBoxes, kCellInPipeSides, &m_gathered);
    m_turns.resize(m_gathered.size());
    for (std::size_t id = 0; id < m_turns.size(); ++id)
        m_turns[id] = m_gatheredTurns[static_cast<std::size_t>(m_gathered[id])];
    // The index keeps its own boxes.
    m_gatheredBoxes = tPlanBoxes{};
    m_gatheredTurns = {};
    loaded = true;
}

void ReadNetwork(int kind, tNetworkPipes& network) {
    network = tNetworkPipes{};
    DATA4St* table = kind == 1 ? dbfSewerTable() : dbfStormTable();
    const bool open = kind == 1 ? dbfSewerIsOpen() : dbfStormIsOpen();
    TAG4St* linkOrder = open && table != nullptr ? d4tag(table, "LINKORDER") : nullptr;
    if (linkOrder != nullptr) {
        TAG4St* selected = d4tagSelected(table);
        const long record = d4recNo(table);
        d4tagSelect(table, linkOrder);
        for (int s = 1; SeekLink(table, s, 1, 1); ++s)
            for (int b = 1; SeekLink(table, s, b, 1); ++b)
                for (int l = 1; SeekLink(table, s, b, l) && ReadLink(table, network); ++l) {
                }
        d4tagSelect(table, selected);
        netGoRecord(table, record);
    }
    network.Index();
}

void ReadWater(tWaterPipes& water) {
    auto route = std::move(water.route);
    water = tWaterPipes{};
    water.route = std::move(route);
    LinkRecord record;
    for (bool first = true; dbfFlowmereGetRecord(nullptr, record, first, nullptr, nullptr); first = false) {
        const tServicePipe pipe{record.startX,     record.startY,      record.endX,          record.endY,
                                record.inletLevel, record.outletLevel, record.size3 / 1000.0};
        if (SoundPipe(pipe)) {
            water.Add(pipe);
            water.links.Add(record);
        }
        record = LinkRecord{};
    }
    water.Index();
}

void ReadPipeLine(INI_LIST& design, tRoadPipes& road) {
    const auto pipeLong = SectionValues(design, "PipeLong");
    const auto coordinates = SectionValues(design, "ManHoleCoord");
    const auto manholes = SectionValues(design, "ManHole");
    for (int n = 1;; ++n) {
        const auto entry = pipeLong.find("MH" + std::to_string(n));
        if (entry == pipeLong.end())
            break;
        tPipeLongEntry e{ManholeName(entry->second), n == 1 ? 0.0 : FieldValue(entry->second, 2),
                         FieldValue(entry->second, 3)};
        if (!Sound(e.chainage) || !Sound(e.level))
            e.chainage = e.level = 0;
        if (!e.manhole.empty()) {
            tManhole m;
            m.entry = road.entries.size();
            m.name = e.manhole;
            const auto at = coordinates.find(Upper(m.name));
            if (at != coordinates.end())
                m.y = FieldValue(at->second, 1), m.x = FieldValue(at->second, 2);
            const auto sizes = manholes.find(Upper(m.name));
            const double diameter = sizes != manholes.end() ? FieldValue(sizes->second, 3) * 1000 : 0;
            m.diameter = Sound(diameter) ? static_cast<int>(diameter) : 0;
            road.manholes.push_back(m);
        }
        road.entries.push_back(std::move(e));
    }
    for (std::size_t i = 0; i + 1 < road.manholes.size(); ++i) {
        const tManhole& from = road.manholes[i];
        const tManhole& to = road.manholes[i + 1];
        tServicePipe pipe{from.x, from.y, to.x, to.y, 0, 0, from.diameter / 1000.0};
        const double chainage = road.entries[from.entry].chainage;
        pipe.level1 = LevelOnPipeLine(road, from.entry, chainage);
        pipe.level2 = LevelOnPipeLine(road, from.entry, chainage + std::hypot(to.x - from.x, to.y - from.y));
        if (SoundPipe(pipe)) {
            road.Add(pipe);
            road.pipeManholes.push_back(i);
        }
    }
    road.Index();
}

void ReadRoadPipes(int roadNumber, tRoadPipes& road) {
    road = tRoadPipes{};
    char name[16], path[MAX_PATH] = "";
    std::snprintf(name, sizeof name, "%d", roadNumber);
    dbfFileName(path, name, 512, 0);
    std::error_code error;
    if (!std::filesystem::is_regular_file(winLocalPath(path), error)) {
        road.missing = true;
        road.Index();
        return;
    }
    INI_LIST design(path);
    ReadPipeLine(design, road);
}

void ReadPipeDatabase(const PipeDatabaseEntry& entry, tDatabasePipes& database) {
    database = tDatabasePipes{};
    database.name = entry.name;
    // Read as it is: a search neither makes, checks nor upgrades a table.
    CPipeDbTable table(entry.path.c_str(), entry.name.c_str());
    if (table.Open() == 1) {
        // Locked while its pipes are read, as the display reads them.
        d4lockAll(table.Table());
        LinkRecord pipe;
        for (bool first = true; table.NextLinkRecord(pipe, first); first = false) {
            const tServicePipe service{pipe.startX,     pipe.startY,      pipe.endX,          pipe.endY,
                                       pipe.inletLevel, pipe.outletLevel, pipe.size3 / 1000.0};
            if (!SoundPipe(service))
                continue;
            database.Add(service);
            database.links.Add(pipe);
        }
        d4unlock(table.Table());
        table.Close();
    }
    database.Index();
}

}  // namespace crossings
