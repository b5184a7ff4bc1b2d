// The walk of the level update over the open sewer table. The tables are
// read once and the walk looks links, nodes and inflows up in what was read,
// as the table's LINKORDER, NODE and NEXT_NODE tags would find them; a value
// the walk sets is kept as the table will hold it and written after the
// walk in one pass in record order, where the walk's own order would jump
// about the file. Branches
// are walked with a stack of their own rather than by recursion, so a
// damaged table whose NEXT_NODE values run in a circle is named, not followed.

#include "pipes/erf_update.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string_view>

#include "core/geometry_numeric.h"
#include "core/ini_file.h"
#include "core/numeric_functions.h"
#include "database/network/link_types.h"
#include "database/network/net_records.h"
#include "database/network/network_table_fields.h"
#include "database/network/network_table_records.h"
#include "platform/xbase/xbase.h"

namespace {

// The link number is four digits of the link order key.
constexpr int kLastLinkNumber = 9999;
constexpr std::size_t kNodeChars = 25;

char* Name(const char* name) {
    return const_cast<char*>(name);
}

double SewerDouble(const char* field) {
    return dbfSewerGetFieldDouble(Name(field));
}

int SewerInt(const char* field) {
    return dbfSewerGetFieldInt(Name(field));
}

// Trailing blanks cut, as the tags' keys compare; padded: the whole width.
std::string SewerText(const char* field, bool padded = false) {
    char buffer[256] = {};
    dbfSewerGetField(Name(field), buffer, !padded);
    return buffer;
}

// As the table holds it; not a number (so equal to no value) when the
// field holds none, blanks or asterisks, though it reads as 0.
double SewerStored(const char* field) {
    const std::string text = SewerText(field);
    const std::size_t start = text.find_first_not_of(' ');
    char* end = nullptr;
    const char* number = text.c_str() + (start == std::string::npos ? text.size() : start);
    std::strtod(number, &end);
    return *number == '\0' || *end != '\0' ? std::nan("") : SewerDouble(field);
}

std::string ErfText(const char* field) {
    char buffer[256] = {};
    dbfErfConGetField(Name(field), buffer, true);
    return buffer;
}

double ErfDouble(const char* field) {
    return dbfErfConGetFieldDouble(Name(field));
}

// A setting that is no finite number counts as not given.
double SettingOr(TINIFile* settings, const char* section, const char* key, double defaultValue) {
    const double value = settings->ReadDouble(section, key, defaultValue);
    return std::isfinite(value) ? value : defaultValue;
}

// A fixed value as the table will give it back: its field's decimals; none
// when it does not fit the field's width (the engine would keep asterisks,
// which read back as 0, "not fixed").
class StoredNumber {
public:
    explicit StoredNumber(const char* field) {
        for (const FIELD4INFO* f = dbfSewerFieldList(); f->name != nullptr; ++f)
            if (std::strcmp(f->name, field) == 0) {
                m_width = static_cast<std::size_t>(f->len);
                m_decimals = f->dec;
            }
    }
    std::optional<double> operator()(double value) const {
        char text[400];
        std::snprintf(text, sizeof text, "%.*f", m_decimals, value);
        const std::string_view number(text);
        // ".5" stands for "0.5" when only the zero does not fit.
        const bool zeroDropped =
            number.size() == m_width + 1 && (number.starts_with("0.") || number.starts_with("-0."));
        if (number.size() > m_width && !zeroDropped)
            return std::nullopt;
        return std::strtod(text, nullptr);
    }

private:
    std::size_t m_width = 0;
    int m_decimals = 0;
};

bool RoundedDiffer(double a, double b) {
    const double ra = coreDoubleRound(a, 3), rb = coreDoubleRound(b, 3);
    return std::fabs(ra - rb) > coreTolerance(ra);
}

}  // namespace

FixedParmEle::FixedParmEle() : node{}, fixInvert(0), fixSlope(0) {}

FixedParmEle::~FixedParmEle() = default;

// A record of the sewer table as the walk needs it.
struct CErfLevelUpdate::Record {
    std::string node, next, type, bottom;
    int subnet = 0, branch = 0;
    int size1 = 0, size2 = 0;
    bool deleted = false, selected = false;
    bool fixedWritten = false;   // FIX_INVERT, FIX_SLOPE and FIX_RSLOPE to be written
    bool invertWritten = false;  // FIX_INVERT to be written (a next node brought down)
    bool listed = false;         // a row's; its position is read as it is written
    int done = 0;                // the walk's
    int storedDone = 0;          // the table's; -1 no number
    double inLevel = 0, outLevel = 0, length = 0, slope = 0;
    double fixInvert = 0, fixSlope = 0;
    // As the table holds them; NaN where it holds no number.
    double storedFixInvert = 0, storedFixSlope = 0, storedFixRSlope = 0;
    double velocity = 0;
    double x = 0, y = 0;
};

// A branch on the walk: the link reached and, while the branches flowing in
// at its node are walked, how many of the node's inflows were looked at.
struct CErfLevelUpdate::Frame {
    Frame(int s, int b) : subnet(s), branch(b) {}
    int subnet, branch;
    int link = 1;
    int record = -1;  // -1: link not yet found
    std::size_t inflowsSeen = 0;
};

CErfLevelUpdate::CErfLevelUpdate(TINIFile* settings, Report report)
    : m_settings(settings), m_report(std::move(report)) {}

CErfLevelUpdate::~CErfLevelUpdate() = default;

std::string CErfLevelUpdate::MakeLinkOrderKey(int subnet, int branch, int link) {
    char key[40];
    std::snprintf(key, sizeof key, "%04d%04d%04d", subnet, branch, link);
    return key;
}

bool CErfLevelUpdate::UpdateLevels(UI_LIST& previous) {
    m_updated.clear();
    m_updatedRecords.clear();
    m_branches.clear();
    ReadSettings();
    ReadSewer(previous);
    if (m_records.empty())
        return false;
    ReadBlockedConnections();
    const int top = GetHighestSubnet();
    if (top == 0) {
        WriteChanges();
        char text[256];
        std::snprintf(
            text, sizeof text, "%s%s", "The highest subnetwork number is zero.\n",
            "Please analyze the Sewer network with the \"Renumber branches and links\" option selected.");
        m_report(text);
        return false;
    }
    for (int s = top; s >= 1; --s) {
        if (FindOutfall(s)) {
            UpdateBranch(s, 1);
            continue;
        }
        char text[256];
        std::snprintf(text, sizeof text, "Could not find the outfall node for subnetwork %d.\n%s", s,
                      "Continuing with the previous subnetwork.");
        m_report(text);
    }
    WriteChanges();
    return true;
}

void CErfLevelUpdate::ReadSettings() {
    m_minimumVelocity = SettingOr(m_settings, "Design Parameters", "Minimum Velocity", 0.7);
    m_fullBore = !ErfIsZero(SettingOr(m_settings, "Design Parameters", "Full Bore Velocity", 0));
    m_increment = SettingOr(m_settings, "ErfConType Increment", "Set1", 0);
    m_minimumSlopes.clear();
}

void CErfLevelUpdate::ReadSewer(UI_LIST& previous) {
    previous.Destroy();
    m_previousByNode.clear();
    m_records.clear();
    m_linkOrder.clear();
    m_nodes.clear();
    m_inflows.clear();
    dbfSewerSetIndex(Name(""));
    for (int at = dbfSewerGetFirstRecord(); at == 0; at = dbfSewerGetNextRecord()) {
        const int index = static_cast<int>(m_records.size());
        Record& r = m_records.emplace_back();
        r.node = SewerText("NODE");
        r.next = SewerText("NEXT_NODE");
        r.type = SewerText("L_TYPE");
        r.bottom = SewerText("MH_BOTTOM");
        // The LINKORDER tag's key is the three fields' texts as they stand.
        const std::string subnet = SewerText("SUBNET", true), branch = SewerText("BRANCH", true);
        m_linkOrder.emplace(subnet + branch + SewerText("LINKNO", true), index);
        r.subnet = netPaddedIntOfText(subnet.c_str());
        r.branch = netPaddedIntOfText(branch.c_str());
        r.size1 = SewerInt("SIZE1");
        r.size2 = SewerInt("SIZE2");
        r.deleted = dbfSewerDeleted() != 0;
        r.selected = dbfSewerGetFieldBool(Name("SELECTED"));
        // A DONE of no number reads as 0 but is written, as every record gets its 0.
        const double done = SewerStored("DONE");
        r.storedDone = std::isnan(done) ? -1 : static_cast<int>(done);
        r.inLevel = SewerDouble("INLEVEL");
        r.outLevel = SewerDouble("OUTLEVEL");
        r.length = SewerDouble("LENGTH");
        r.slope = SewerDouble("SLOPE");
        r.fixInvert = SewerDouble("FIX_INVERT");
        r.fixSlope = SewerDouble("FIX_SLOPE");
        r.storedFixInvert = SewerStored("FIX_INVERT");
        r.storedFixSlope = SewerStored("FIX_SLOPE");
        r.storedFixRSlope = SewerStored("FIX_RSLOPE");
        r.velocity = SewerDouble(m_fullBore ? "FULL_VELOC" : "VELOCITY");
        m_nodes.emplace(r.node, index);
        m_inflows[r.next].push_back(index);
        if (ErfIsZero(r.fixInvert) && ErfIsZero(r.fixSlope))
            continue;
        auto* kept = new FixedParmEle;
        std::strncpy(kept->node, r.node.substr(0, kNodeChars).c_str(), kNodeChars);
        kept->fixInvert = r.fixInvert;
        kept->fixSlope = r.fixSlope;
        previous.Add(kept);
        m_previousByNode[kept->node].push_back(kept);
    }
}

void CErfLevelUpdate::ReadBlockedConnections() {
    m_blocked.clear();
    dbfErfConSetIndex(Name(""));
    for (int at = dbfErfConGetFirstRecord(); at == 0; at = dbfErfConGetNextRecord()) {
        if (dbfErfConDeleted() || ErfText("CON_TYPE") != "Not possible")
            continue;
        m_blocked[ErfText("NODE")].push_back(
            {ErfDouble("IL_CON"), ErfDouble("MAX_ILS"), ErfDouble("DIST_NODE")});
    }
}

int CErfLevelUpdate::GetHighestSubnet() {
    const int record = dbfSewerGetRecordNo();
    dbfSewerSetIndex(Name("LINKORDER"));
    const int highest = dbfSewerBottom() == 0 ? SewerInt("SUBNET") : 0;
    dbfSewerGetRecord(record);
    return highest;
}

bool CErfLevelUpdate::FindOutfall(int subnet) {
    dbfSewerSetIndex(Name("NODE"));
    char key[32];
    std::snprintf(key, sizeof key, "Outfall%d", subnet);
    const std::string outfall =
        std::string(m_settings->ReadString("Analysis", key, "")).substr(0, kNodeChars);
    if (outfall.empty())
        return false;
    dbfSewerGetFirstRecord();
    return dbfSewerGetRecordNode(Name(outfall.c_str())) == 0;
}

// Each link type and size once an update: the settings are read afresh by
// every lookup.
double CErfLevelUpdate::GetMinimumSlope(const Record& r) {
    const std::string key = r.type + '\n' + std::to_string(r.size1) + '\n' + std::to_string(r.size2);
    const auto known = m_minimumSlopes.find(key);
    if (known != m_minimumSlopes.end())
        return known->second;
    const double slope = netGetLinkMinimumSlope(m_settings, r.type.c_str(), r.size1, r.size2);
    m_minimumSlopes.emplace(key, slope);
    return slope;
}

void CErfLevelUpdate::UpdateBranch(int subnet, int branch) {
    if (m_branches.count({subnet, branch}))
        return;  // walked already in this update
    m_branches[{subnet, branch}] = BranchState::Walking;
    std::vector<Frame> walk{Frame(subnet, branch)};
    while (!walk.empty()) {
        Frame& top = walk.back();
        if (top.record < 0 && !FindLink(top)) {
            m_branches[{top.subnet, top.branch}] = BranchState::Walked;
            walk.pop_back();
            continue;
        }
        BranchId inflow;
        if (NextInflow(top, inflow)) {
            m_branches[inflow] = BranchState::Walking;
            walk.emplace_back(inflow.first, inflow.second);
            continue;
        }
        Record& r = m_records[static_cast<std::size_t>(top.record)];
        if (r.selected) {
            if (r.type != "Rising Main" && r.type != "Pump")
                UpdateLink(top.record);
            r.done = 1;
        }
        ++top.link;
        top.record = -1;
        top.inflowsSeen = 0;
    }
}

bool CErfLevelUpdate::FindLink(Frame& frame) {
    if (frame.link > kLastLinkNumber)
        return false;
    const auto found = m_linkOrder.find(MakeLinkOrderKey(frame.subnet, frame.branch, frame.link));
    if (found == m_linkOrder.end())
        return false;  // a gap in the numbers ends the branch
    frame.record = found->second;
    return true;
}

bool CErfLevelUpdate::NextInflow(Frame& frame, BranchId& inflow) {
    const std::string& node = m_records[static_cast<std::size_t>(frame.record)].node;
    if (node.empty())
        return false;  // an empty NEXT_NODE means no next node, not this one
    const auto flowing = m_inflows.find(node);
    if (flowing == m_inflows.end())
        return false;
    const std::vector<int>& records = flowing->second;
    while (frame.inflowsSeen < records.size()) {
        const Record& r = m_records[static_cast<std::size_t>(records[frame.inflowsSeen++])];
        const BranchId id{r.subnet, r.branch};
        if (r.deleted || id == BranchId{frame.subnet, frame.branch} || r.done != 0)
            continue;
        const auto known = m_branches.find(id);
        if (known != m_branches.end()) {
            if (known->second == BranchState::Walking) {
                char text[256];
                std::snprintf(text, sizeof text,
                              "The sewer network runs in a circle: node %s flows into node %s, which lies "
                              "downstream of it.\nThat branch is not walked again.",
                              r.node.c_str(), node.c_str());
                m_report(text);
            }
            continue;
        }
        inflow = id;
        return true;
    }
    return false;
}

void CErfLevelUpdate::UpdateLink(int index) {
    Record& r = m_records[static_cast<std::size_t>(index)];
    ErfLinkLevels link;
    link.inLevel = r.inLevel;
    link.outLevel = r.outLevel;
    link.length = r.length;
    link.slope = r.slope;
    link.fixInvert = r.fixInvert;
    link.minimumSlope = GetMinimumSlope(r);
    link.minimumVelocity = m_minimumVelocity;
    link.velocity = r.velocity;
    link.increment = m_increment;
    Record* next = nullptr;
    if (const auto found = r.next.empty() ? m_nodes.end() : m_nodes.find(r.next); found != m_nodes.end()) {
        next = &m_records[static_cast<std::size_t>(found->second)];
        link.hasNextNode = true;
        link.nextInLevel = next->inLevel;
        link.nextFixInvert = next->fixInvert;
        link.nextBottom = next->bottom;
    }
    static const std::vector<ErfConnectionLevels> kNone;
    const auto blocked = r.node.empty() ? m_blocked.end() : m_blocked.find(r.node);
    const ErfLinkResult result = UpdateLinkLevels(link, blocked != m_blocked.end() ? blocked->second : kNone);
    if (!result.finite) {
        m_report("The levels of the link from node " + r.node +
                 " cannot be worked out from its values; it is left as it was.");
        return;
    }
    static const StoredNumber kStoredInvert("FIX_INVERT"), kStoredSlope("FIX_SLOPE");
    const std::optional<double> invert = kStoredInvert(result.fixInvert), slope = kStoredSlope(result.fixSlope),
                                nextInvert = kStoredInvert(result.nextFixInvert);
    // A level the rules brought to 0.000 would read back as not fixed: the
    // link's own (not its inlet level kept) or its next node's.
    const bool levelLost =
        (invert == 0.0 && result.fixInvert != r.fixInvert && result.fixInvert != r.inLevel) ||
        (next != nullptr && nextInvert == 0.0 && result.nextFixInvert != next->fixInvert);
    if (!invert || !slope || !nextInvert || levelLost) {
        m_report("The fixed levels of the link from node " + r.node +
                 " cannot be held by the sewer table (a number too wide for its field, or a level of 0.000, "
                 "which stands for none); it is left as it was.");
        return;
    }
    r.fixInvert = *invert;
    r.fixSlope = *slope;
    r.fixedWritten = true;
    ReportChanges(index, r.fixInvert, r.fixSlope);
    // The next node's invert is set even where the link leaves it, so that
    // it takes its field's decimals (the write after the walk skips a value
    // the field holds already), but not where they would make it 0.000.
    if (next != nullptr && !ErfIsZero(result.nextFixInvert) && *nextInvert != 0.0) {
        next->fixInvert = *nextInvert;
        next->invertWritten = true;
    }
}

// The values compared and listed are as the fields hold them: a slope of
// more decimals could round apart from the same slope read back, and a run
// again would list a node it left as it was. The row's position is the
// link's record's (the fixed value listed may come from another record of
// the same name), read as that record is written.
void CErfLevelUpdate::ReportChanges(int index, double invert, double slope) {
    const Record& r = m_records[static_cast<std::size_t>(index)];
    const auto kept = m_previousByNode.find(r.node.substr(0, kNodeChars));
    if (kept == m_previousByNode.end())
        return;
    for (const FixedParmEle* before : kept->second)
        if (RoundedDiffer(invert, before->fixInvert) || RoundedDiffer(slope, before->fixSlope)) {
            m_updated.push_back({r.node, before->fixInvert, before->fixSlope, invert, slope, 0, 0});
            m_updatedRecords.push_back(index);
            m_records[static_cast<std::size_t>(index)].listed = true;
        }
}

void CErfLevelUpdate::GoTo(int index) {
    if (dbfSewerGetRecordNo() != index + 1)
        dbfSewerGetRecord(index + 1);
}

void CErfLevelUpdate::WriteChanges() {
    for (std::size_t i = 0; i < m_records.size(); ++i) {
        Record& r = m_records[i];
        // A value the field holds already is not written again: an update run
        // twice rewrites nothing the first left.
        const bool invertDue = (r.fixedWritten || r.invertWritten) && r.fixInvert != r.storedFixInvert;
        const bool slopeDue = r.fixedWritten && (r.fixSlope != r.storedFixSlope || r.storedFixRSlope != 0);
        const bool doneDue = r.storedDone != r.done;
        const bool listed = r.listed;
        r.fixedWritten = r.invertWritten = r.listed = false;
        if (!invertDue && !slopeDue && !doneDue && !listed)
            continue;
        GoTo(static_cast<int>(i));
        if (invertDue)
            dbfSewerSetFieldDouble(Name("FIX_INVERT"), r.fixInvert);
        if (slopeDue) {
            dbfSewerSetFieldDouble(Name("FIX_SLOPE"), r.fixSlope);
            dbfSewerSetFieldDouble(Name("FIX_RSLOPE"), 0);
        }
        if (doneDue)
            dbfSewerSetFieldInt(Name("DONE"), r.done);
        if (listed) {
            r.x = SewerDouble("X_COORD");
            r.y = SewerDouble("Y_COORD");
        }
        r.storedFixInvert = r.fixInvert;
        if (slopeDue) {
            r.storedFixSlope = r.fixSlope;
            r.storedFixRSlope = 0;
        }
        r.storedDone = r.done;
    }
    for (std::size_t row = 0; row < m_updated.size(); ++row) {
        const Record& r = m_records[static_cast<std::size_t>(m_updatedRecords[row])];
        m_updated[row].x = r.x;
        m_updated[row].y = r.y;
    }
}
