#pragma once
// The sewer level update for erf connections: every subnetwork of the open
// sewer table walked from the upstream ends of its branches to its outfall,
// each selected link lowered as its "Not possible" erf connections need
// (erf_update_rules.h) and written as FIX_INVERT, FIX_SLOPE and FIX_RSLOPE;
// next nodes that must come down get a lower FIX_INVERT. The nodes whose
// earlier fixed values changed are listed. Works on the open sewer and
// erf-connection tables through the Database library's table calls: each
// is read once, the walk goes through what was read, and the values the
// update changes are written back after it, in record order.

#include <functional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/ui_list.h"
#include "pipes/erf_update_rules.h"

class TINIFile;

// One node's fixed values before the update.
class FixedParmEle : public UI_ELEMENT {
public:
    FixedParmEle();
    ~FixedParmEle() override;

    char node[26];
    double fixInvert;  // m
    double fixSlope;   // percent
};

// A node whose earlier fixed invert or slope the update changed.
struct UpdatedFixedNode {
    std::string node;
    double previousInvert = 0, previousSlope = 0;
    double invert = 0, slope = 0;
    double x = 0, y = 0;  // X_COORD, Y_COORD
};

class CErfLevelUpdate {
public:
    using Report = std::function<void(const std::string& message)>;

    // settings: the sewer network's settings file; report shows a message.
    CErfLevelUpdate(TINIFile* settings, Report report);
    ~CErfLevelUpdate();

    // The whole update. previous is made anew with the fixed values before
    // it. True when the subnetworks were walked; false for an empty table
    // or one whose branches were never numbered.
    bool UpdateLevels(UI_LIST& previous);
    const std::vector<UpdatedFixedNode>& UpdatedNodes() const { return m_updated; }

    // The SUBNET of the last record in link order; 0 for none. The current
    // record stays.
    int GetHighestSubnet();
    // Whether the subnetwork's outfall (from the last analysis) has a record.
    bool FindOutfall(int subnet);
    static std::string MakeLinkOrderKey(int subnet, int branch, int link);

private:
    struct Record;
    struct Frame;
    using BranchId = std::pair<int, int>;
    struct BranchHash {
        std::size_t operator()(const BranchId& b) const {
            return std::hash<long long>()((static_cast<long long>(b.first) << 32) ^
                                          static_cast<unsigned>(b.second));
        }
    };
    enum class BranchState { Walking, Walked };

    void ReadSettings();
    // The tables read once: records, their index keys and the fixed values.
    void ReadSewer(UI_LIST& previous);
    void ReadBlockedConnections();
    // One branch and, before each of its links, every branch flowing in there.
    void UpdateBranch(int subnet, int branch);
    bool FindLink(Frame& frame);
    bool NextInflow(Frame& frame, BranchId& inflow);
    void UpdateLink(int record);
    // The link's minimum slope (percent) from its link type and sizes.
    double GetMinimumSlope(const Record& record);
    void ReportChanges(int record, double invert, double slope);
    void GoTo(int record);
    // What the walk changed written in record order: the fixed values and
    // DONE where the table holds another; the rows' positions read there.
    void WriteChanges();

    TINIFile* m_settings;
    Report m_report;
    double m_minimumVelocity = 0.7;
    bool m_fullBore = false;
    double m_increment = 0;
    std::vector<Record> m_records;
    std::unordered_map<std::string, int> m_linkOrder;                             // key: the first record
    std::unordered_map<std::string, int> m_nodes;                                 // NODE: the first record
    std::unordered_map<std::string, std::vector<int>> m_inflows;                  // NEXT_NODE: its records
    std::unordered_map<std::string, std::vector<ErfConnectionLevels>> m_blocked;  // NODE: "Not possible"
    std::unordered_map<std::string, double> m_minimumSlopes;                      // link type and sizes
    std::unordered_map<std::string, std::vector<const FixedParmEle*>> m_previousByNode;
    std::unordered_map<BranchId, BranchState, BranchHash> m_branches;
    std::vector<UpdatedFixedNode> m_updated;
    std::vector<int> m_updatedRecords;  // each row's link record
};
