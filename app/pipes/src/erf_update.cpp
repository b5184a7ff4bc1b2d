// The walk of the level update over the open sewer table. Branches are
// walked with a stack of their own rather than by recursion, so a damaged
// table whose NEXT_NODE values run in a circle is named, not followed.

#include "pipes/erf_update.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/ini_file.h"
#include "core/numeric_functions.h"
#include "database/network/link_types.h"
#include "database/network/network_table_records.h"
#include "pipes/erf_update_rules.h"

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

std::string SewerText(const char* field) {
    char buffer[256] = {};
    dbfSewerGetField(Name(field), buffer, true);
    return buffer;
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

bool RoundedDiffer(double a, double b) {
    const double ra = coreDoubleRound(a, 3), rb = coreDoubleRound(b, 3);
    return std::fabs(ra - rb) > std::fabs(ra) * 1e-12 + 1e-12;
}

// The "Not possible" connections on the node's outgoing link.
std::vector<ErfConnectionLevels> BlockedConnections(const std::string& node) {
    std::vector<ErfConnectionLevels> connections;
    if (node.empty())
        return connections;
    dbfErfConSetIndex(Name("NODE"));
    for (int at = dbfErfConSeekRecord(Name(node.c_str()), Name("NODE")); at == 0 && ErfText("NODE") == node;
         at = dbfErfConGetNextRecord()) {
        if (ErfText("CON_TYPE") != "Not possible" || dbfErfConDeleted())
            continue;
        connections.push_back({ErfDouble("IL_CON"), ErfDouble("MAX_ILS"), ErfDouble("DIST_NODE")});
    }
    return connections;
}

}  // namespace

FixedParmEle::FixedParmEle() : node{}, fixInvert(0), fixSlope(0) {}

FixedParmEle::~FixedParmEle() = default;

// A branch on the walk: the link reached and, while the branches flowing in
// at its node are walked, the last of them taken.
struct CErfLevelUpdate::Frame {
    Frame(int s, int b) : subnet(s), branch(b) {}
    int subnet, branch;
    int link = 1;
    std::string node;
    int linkRecord = 0;    // 0: link not yet found
    int inflowRecord = 0;  // 0: no inflow taken yet
};

CErfLevelUpdate::CErfLevelUpdate(TINIFile* settings, Report report)
    : m_settings(settings), m_report(std::move(report)) {}

std::string CErfLevelUpdate::MakeLinkOrderKey(int subnet, int branch, int link) {
    char key[40];
    std::snprintf(key, sizeof key, "%04d%04d%04d", subnet, branch, link);
    return key;
}

bool CErfLevelUpdate::UpdateLevels(UI_LIST& previous) {
    m_updated.clear();
    m_branches.clear();
    ReadSettings();
    KeepFixedValues(previous);
    if (dbfSewerGetFirstRecord() != 0)
        return false;
    const int top = GetHighestSubnet();
    if (top == 0) {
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
    return true;
}

void CErfLevelUpdate::ReadSettings() {
    m_minimumVelocity = SettingOr(m_settings, "Design Parameters", "Minimum Velocity", 0.7);
    m_fullBore = !ErfIsZero(SettingOr(m_settings, "Design Parameters", "Full Bore Velocity", 0));
    m_increment = SettingOr(m_settings, "ErfConType Increment", "Set1", 0);
}

void CErfLevelUpdate::KeepFixedValues(UI_LIST& previous) {
    previous.Destroy();
    m_previousByNode.clear();
    dbfSewerSetIndex(Name(""));
    for (int at = dbfSewerGetFirstRecord(); at == 0; at = dbfSewerGetNextRecord()) {
        dbfSewerSetFieldInt(Name("DONE"), 0);
        const double invert = SewerDouble("FIX_INVERT"), slope = SewerDouble("FIX_SLOPE");
        if (ErfIsZero(invert) && ErfIsZero(slope))
            continue;
        auto* kept = new FixedParmEle;
        std::strncpy(kept->node, SewerText("NODE").substr(0, kNodeChars).c_str(), kNodeChars);
        kept->fixInvert = invert;
        kept->fixSlope = slope;
        previous.Add(kept);
        m_previousByNode[kept->node].push_back(kept);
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

double CErfLevelUpdate::GetMinimumSlope() {
    return netGetLinkMinimumSlope(m_settings, SewerText("L_TYPE").c_str(), SewerInt("SIZE1"),
                                  SewerInt("SIZE2"));
}

void CErfLevelUpdate::UpdateBranch(int subnet, int branch) {
    if (m_branches.count({subnet, branch}))
        return;  // walked already in this update
    m_branches[{subnet, branch}] = BranchState::Walking;
    std::vector<Frame> walk{Frame(subnet, branch)};
    while (!walk.empty()) {
        Frame& top = walk.back();
        if (top.linkRecord == 0 && !FindLink(top)) {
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
        dbfSewerGetRecord(top.linkRecord);
        if (dbfSewerGetFieldBool(Name("SELECTED"))) {
            const std::string type = SewerText("L_TYPE");
            if (type != "Rising Main" && type != "Pump")
                UpdateLink(top.node);
            dbfSewerGetRecord(top.linkRecord);
            dbfSewerSetFieldInt(Name("DONE"), 1);
        }
        ++top.link;
        top.linkRecord = top.inflowRecord = 0;
    }
}

bool CErfLevelUpdate::FindLink(Frame& frame) {
    if (frame.link > kLastLinkNumber)
        return false;
    dbfSewerSetIndex(Name("LINKORDER"));
    const std::string key = MakeLinkOrderKey(frame.subnet, frame.branch, frame.link);
    if (dbfSewerSeekRecord(Name(key.c_str()), Name("LINKORDER")) != 0)
        return false;  // a gap in the numbers ends the branch
    frame.node = SewerText("NODE");
    frame.linkRecord = dbfSewerGetRecordNo();
    return true;
}

bool CErfLevelUpdate::NextInflow(Frame& frame, BranchId& inflow) {
    if (frame.node.empty())
        return false;  // an empty NEXT_NODE means no next node, not this one
    dbfSewerSetIndex(Name("NEXT_NODE"));
    int at = 0;
    if (frame.inflowRecord == 0) {
        at = dbfSewerSeekRecord(Name(frame.node.c_str()), Name("NEXT_NODE"));
    } else {
        dbfSewerGetRecord(frame.inflowRecord);
        at = dbfSewerGetNextRecord();
    }
    for (; at == 0 && SewerText("NEXT_NODE") == frame.node; at = dbfSewerGetNextRecord()) {
        const BranchId id{SewerInt("SUBNET"), SewerInt("BRANCH")};
        if (dbfSewerDeleted() || id == BranchId{frame.subnet, frame.branch} || SewerInt("DONE") != 0)
            continue;
        const auto known = m_branches.find(id);
        if (known != m_branches.end()) {
            if (known->second == BranchState::Walking) {
                char text[256];
                std::snprintf(text, sizeof text,
                              "The sewer network runs in a circle: node %s flows into node %s, which lies "
                              "downstream of it.\nThat branch is not walked again.",
                              SewerText("NODE").c_str(), frame.node.c_str());
                m_report(text);
            }
            continue;
        }
        frame.inflowRecord = dbfSewerGetRecordNo();
        inflow = id;
        return true;
    }
    return false;
}

void CErfLevelUpdate::UpdateLink(const std::string& node) {
    const int record = dbfSewerGetRecordNo();
    ErfLinkLevels link;
    link.inLevel = SewerDouble("INLEVEL");
    link.outLevel = SewerDouble("OUTLEVEL");
    link.length = SewerDouble("LENGTH");
    link.slope = SewerDouble("SLOPE");
    link.fixInvert = SewerDouble("FIX_INVERT");
    link.minimumSlope = GetMinimumSlope();
    link.minimumVelocity = m_minimumVelocity;
    link.velocity = SewerDouble(m_fullBore ? "FULL_VELOC" : "VELOCITY");
    link.increment = m_increment;
    const std::string next = SewerText("NEXT_NODE");
    if (!next.empty() && dbfSewerGetRecordNode(Name(next.c_str())) == 0) {
        link.hasNextNode = true;
        link.nextInLevel = SewerDouble("INLEVEL");
        link.nextFixInvert = SewerDouble("FIX_INVERT");
        link.nextBottom = SewerText("MH_BOTTOM");
    }
    const ErfLinkResult result = UpdateLinkLevels(link, BlockedConnections(node));
    dbfSewerGetRecord(record);
    if (!result.finite) {
        m_report("The levels of the link from node " + node +
                 " cannot be worked out from its values; it is left as it was.");
        return;
    }
    dbfSewerSetFieldDouble(Name("FIX_INVERT"), result.fixInvert);
    dbfSewerSetFieldDouble(Name("FIX_SLOPE"), result.fixSlope);
    dbfSewerSetFieldDouble(Name("FIX_RSLOPE"), 0);
    ReportChanges(node, result.fixInvert, result.fixSlope);
    if (link.hasNextNode && !ErfIsZero(result.nextFixInvert) &&
        dbfSewerGetRecordNode(Name(next.c_str())) == 0) {
        dbfSewerSetFieldDouble(Name("FIX_INVERT"), result.nextFixInvert);
        dbfSewerGetRecord(record);
    }
}

void CErfLevelUpdate::ReportChanges(const std::string& node, double invert, double slope) {
    const auto kept = m_previousByNode.find(node.substr(0, kNodeChars));
    if (kept == m_previousByNode.end())
        return;
    const double x = SewerDouble("X_COORD"), y = SewerDouble("Y_COORD");
    for (const FixedParmEle* before : kept->second)
        if (RoundedDiffer(invert, before->fixInvert) || RoundedDiffer(slope, before->fixSlope))
            m_updated.push_back({node, before->fixInvert, before->fixSlope, invert, slope, x, y});
}
