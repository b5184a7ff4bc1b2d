// The table's sections of the SWMM input rebuilt from the storm table. The
// new sections are gathered apart and put into the list only once every
// record has been read, so a record the rebuild stops at leaves the list as
// it was, and the list is not saved over and over while lines are added.

#include <cmath>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/messages.h"
#include "core/swmm_list.h"
#include "database/network/link_types.h"
#include "database/network/swmm_sync.h"
#include "database/points/database_utilities.h"
#include "platform/win/profile.h"
#include "platform/xbase/xbase.h"
#include "swmm_sync_lines.h"
#include "swmm_sync_links.h"
#include "swmm_sync_named_lines.h"
#include "swmm_sync_outfalls.h"
#include "swmm_sync_outlets.h"
#include "swmm_sync_record.h"
#include "swmm_sync_sections.h"
#include "swmm_sync_subcatchments.h"

using swmmsync::Printed;

namespace {

struct Sections {
    std::vector<std::string> junctions;
    std::vector<std::string> outfalls;
    std::vector<std::string> conduits;
    std::vector<std::string> xsections;
    std::vector<std::string> coordinates;
    bool outfallMet = false;
};

void AddHeadings(Sections& s) {
    s.junctions = {";;                 Invert     Max.       Init.      Surcharge  Ponded    ",
                   ";;Name             Elev.      Depth      Depth      Depth      Area      ",
                   ";;------------------------------------------------------------------------"};
    s.xsections = {";;Link             Type         Geom1      Geom2      Geom3      Geom4      Barrels",
                   ";;---------------------------------------------------------------------------------"};
    s.coordinates = {";;Node             X-Coord          Y-Coord"};
}

void AddOutfallHeadings(Sections& s) {
    s.outfallMet = true;
    s.outfalls = {";;                 Invert     Outfall    Stage/Table      Tide",
                  ";;Name             Elev.      Type       Time Series      Gate",
                  ";;------------------------------------------------------------"};
}

void AddConduitHeadings(Sections& s) {
    s.conduits = {
        ";;                 Inlet            Outlet                      Manning    Inlet      Outlet     "
        "Init.      "
        "Maximum",
        ";;Name             Node             Node             Length     N          Height     Height     "
        "Flow       "
        "Flow",
        ";;--------------------------------------------------------------------------------------------------"
        "----------"};
}

bool IsZero(double value) {
    return std::fabs(value) <= 1e-12;
}

// The invert of the node record the table is on (FIX_INVERT, else INLEVEL).
double InvertOfRecord(swmmsync::StormRecord& record) {
    const double fixed = record.Number("FIX_INVERT");
    return IsZero(fixed) ? record.Number("INLEVEL") : fixed;
}

// The outlet offset a full rebuild stores: the link's outlet level above the
// next node's invert; the stored offset when either is unknown.
double OutletOffset(swmmsync::StormRecord& record, const std::string& nextNode, double outletLevel, long at) {
    double offset = record.Number("OUT_OFFSET");
    if (outletLevel == 0.0)
        return offset;
    const bool found = d4seek(record.Table(), nextNode.c_str()) == r4success;
    const double nextInvert = found ? InvertOfRecord(record) : 0.0;
    d4go(record.Table(), at);
    if (!found)
        return offset;
    offset = outletLevel - nextInvert;
    record.PutDouble("OUT_OFFSET", offset);
    return offset;
}

class Rebuild {
public:
    Rebuild(const swmmsync::StormState& storm, swmmsync::ListSections& sections, bool keep)
        : m_storm(storm),
          m_table(storm.table),
          m_keep(keep),
          m_links(storm.settings, keep),
          m_record(storm.table),
          m_oldOutfalls(sections, "OUTFALLS", swmmsync::NamedLines::Match::ListItem) {}

    // false when a record has no node name.
    bool ReadRecords() {
        d4tagSelect(m_table, d4tag(m_table, "NODE"));
        for (int at = d4top(m_table); at == r4success; at = d4skip(m_table, 1))
            if (!d4deleted(m_table) && !ReadRecord())
                return false;
        return true;
    }

    const Sections& Result() const { return m_sections; }

private:
    bool ReadRecord();
    void NodeLines(const std::string& name, const std::string& next, std::string& nodeType, double invert);
    void ConduitLine(const std::string& name, const std::string& next, const std::string& linkName,
                     double invert, const swmmsync::LinkTypeOfRecord& linkType);
    std::string LinkName(const std::string& name);
    void AssignLinkKind(std::string& nodeType, std::string& linkKind);

    swmmsync::StormState m_storm;
    DATA4St* m_table;
    bool m_keep;
    swmmsync::LinkSettings m_links;
    swmmsync::StormRecord m_record;
    swmmsync::NamedLines m_oldOutfalls;
    Sections m_sections;
    int m_processed = 0;
    bool m_overflow = false;
    char m_base[26] = {};
};

void Rebuild::AssignLinkKind(std::string& nodeType, std::string& linkKind) {
    switch (m_links.Kind(m_record.Text("L_TYPE"))) {
        case kLinkReservoir:
            linkKind = "Conduit";
            nodeType = "Storage";
            m_record.PutText("NODE_TYPE", nodeType.c_str());
            break;
        case kLinkPump:
        case kLinkRisingMain:
            linkKind = "Pump";
            break;
        default:
            linkKind = "Conduit";
            break;
    }
    m_record.PutText("LINK_TYPE", linkKind.c_str());
}

std::string Rebuild::LinkName(const std::string& name) {
    std::string linkName = m_record.Text("LINK_NAME");
    if (linkName.empty()) {
        linkName = "L" + name.substr(0, 26);
        m_record.PutText("LINK_NAME", linkName.c_str());
    }
    return linkName;
}

void Rebuild::NodeLines(const std::string& name, const std::string& next, std::string& nodeType,
                        double invert) {
    const long record = d4recNo(m_table);
    if (!next.empty()) {
        const double depth = m_record.Number("MH_DEPTH");
        const double initial = m_record.Number("INIT_DEPTH");
        const double surcharge = m_record.Number("SUR_DEPTH");
        const double ponded = m_record.Number("POND_AREA");
        m_overflow = dbfSwmmCheckOverflowNode(name.c_str(), static_cast<int>(record), m_base);
        if (!m_overflow)
            m_sections.junctions.push_back(Printed("  %-16s %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f \n",
                                                   name.c_str(), invert, depth, initial, surcharge, ponded));
        if (nodeType.empty()) {
            nodeType = "Junction";
            m_record.PutText("NODE_TYPE", nodeType.c_str());
        }
        return;
    }
    if (!m_sections.outfallMet)
        AddOutfallHeadings(m_sections);
    m_sections.outfalls.push_back(swmmsync::OutfallLine(m_oldOutfalls, name, invert));
    nodeType = "Outfall";
    m_record.PutText("NODE_TYPE", nodeType.c_str());
}

void Rebuild::ConduitLine(const std::string& name, const std::string& next, const std::string& linkName,
                          double invert, const swmmsync::LinkTypeOfRecord& linkType) {
    const double length = m_record.Number("LENGTH");
    const double slope = m_record.Number("FIX_SLOPE");
    const double outletLevel =
        IsZero(invert) || slope == 0.0 ? m_record.Number("OUTLEVEL") : invert - slope / 100.0 * length;
    const double inletOffset = m_record.Number("IN_OFFSET");
    const double outletOffset =
        m_keep ? m_record.Number("OUT_OFFSET") : OutletOffset(m_record, next, outletLevel, d4recNo(m_table));
    const double initialFlow = m_record.Number("INIT_FLOW");
    const double maximumFlow = m_record.Number("MAX_FLOW");
    const double roughness = swmmsync::ConduitRoughness(m_record, linkType, m_links);
    const std::string inlet = m_overflow ? std::string(m_base) : name;
    m_sections.conduits.push_back(Printed(
        "  %-16s %-16s %-16s %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f\n", linkName.c_str(),
        inlet.c_str(), next.c_str(), length, roughness, inletOffset, outletOffset, initialFlow, maximumFlow));
}

bool Rebuild::ReadRecord() {
    if (m_processed == 0)
        AddHeadings(m_sections);
    const std::string name = m_record.Text("NODE");
    if (name.empty()) {
        ErrorMessage(Printed("Record %ld has no Node name.", d4recNo(m_table)).c_str());
        return false;
    }
    const std::string next = m_record.Text("NEXT_NODE");
    std::string nodeType = m_record.Text("NODE_TYPE");
    std::string linkKind = m_record.Text("LINK_TYPE");
    if (linkKind.empty() || !m_keep)
        AssignLinkKind(nodeType, linkKind);

    double invert = m_record.Number("FIX_INVERT");
    if (IsZero(invert)) {
        invert = m_record.Number("INLEVEL");
        m_record.PutDouble("FIX_INVERT", invert);
    }

    m_overflow = false;
    if (nodeType.empty() || nodeType == "Junction" || nodeType == "Outfall")
        NodeLines(name, next, nodeType, invert);
    else if ((nodeType == "Divider" || nodeType == "Storage") && !next.empty())
        m_overflow = dbfSwmmCheckOverflowNode(name.c_str(), static_cast<int>(d4recNo(m_table)), m_base);

    const swmmsync::LinkTypeOfRecord& linkType =
        m_links.Type(m_record.Text("L_TYPE"), m_record.Text("L_REF"));
    std::string linkName;
    if (linkKind.empty() || linkKind == "Conduit") {
        if (m_processed == 0)
            AddConduitHeadings(m_sections);
        if (!next.empty()) {
            linkName = LinkName(name);
            ConduitLine(name, next, linkName, invert, linkType);
        }
    } else if (!next.empty()) {
        linkName = LinkName(name);
    }

    if (!next.empty() && linkKind != "Pump" && linkKind != "Outlet")
        m_sections.xsections.push_back(
            swmmsync::CrossSectionLine(m_record, m_links, linkType, linkName, linkKind));

    if (!m_overflow) {
        double x = m_record.Number("X_COORD");
        double y = m_record.Number("Y_COORD");
        if (dbfGetHemisphere() == 0) {
            const double southX = -y;
            y = -x;
            x = southX;
        }
        m_sections.coordinates.push_back(Printed("  %-16s %-16.3f %-16.3f\n", name.c_str(), x, y));
    }
    ++m_processed;
    return true;
}

void PutSections(swmmsync::ListSections& list, const Sections& sections) {
    if (SWMM_LINE* report = list.HeaderMade("REPORT"))
        for (const char* key : {"SUBCATCHMENTS", "NODES", "LINKS"})
            list.List().SetInSection(report, key, "ALL");
    swmmsync::CurrentOutletSyntax(list);
    list.Replace("JUNCTIONS", sections.junctions);
    list.Replace("CONDUITS", sections.conduits);
    list.Replace("COORDINATES", sections.coordinates);
    list.Replace("XSECTIONS", sections.xsections);
    if (sections.outfallMet)
        list.Replace("OUTFALLS", sections.outfalls);
}

}  // namespace

int dbfSwmmUpdateFileFromDB(bool keep) {
    const swmmsync::StormState storm = swmmsync::OpenStorm();
    if (!storm.table)
        return 0;
    swmmsync::ListSections sections(*storm.list);
    Rebuild rebuild(storm, sections, keep);
    if (!rebuild.ReadRecords())
        return 0;
    PutSections(sections, rebuild.Result());
    // The subcatchments follow the records in the same order once the nodes
    // are in; a deleted record's subcatchment too. Their new rain gages reach
    // the settings file in one write, not one rewrite of the file each.
    bool gagesWritten = true;
    if (!keep) {
        tProfileWriteBatch gages(storm.settings->FileName());
        swmmsync::SubcatchmentSync subcatchments(storm, sections);
        for (int at = d4top(storm.table); at == r4success; at = d4skip(storm.table, 1))
            subcatchments.Update();
        gagesWritten = gages.Flush() != FALSE;
    }
    swmmsync::SaveChanged(*storm.list);
    if (!gagesWritten) {
        ErrorMessage(
            Printed("The subcatchments' rain gages could not be written to %s.", storm.settings->FileName())
                .c_str());
        return 0;
    }
    return 1;
}
