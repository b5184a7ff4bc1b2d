// Crossing elements filled from a network link and completed from the link
// types of the network's settings.

#include <string>

#include "core/string_functions.h"
#include "database/network/cross_element.h"
#include "database/network/net_records.h"
#include "database/points/database_app.h"
#include "database/points/network_tables.h"
#include "link_types_section.h"
#include "net_record_field.h"
#include "whole_millimetres.h"

void CrossEle::SetFromNetworkRecord(int kind) {
    if (kind != 1 && kind != 2)
        return;
    DATA4St* table = kind == 1 ? dbfSewerTable() : dbfStormTable();
    if (table == nullptr)
        return;
    const auto text = [table](const char* field, char* destination, std::size_t size) {
        coreStrncpy(destination, netrecords::TrimmedText(table, field).c_str(), size);
    };
    // SIZE is the report column, worded by the link's kind.
    char size[netrecords::kTextBytes] = "";
    netGetFieldText(table, kind == 1 ? dbfSewerSettings() : dbfStormSettings(), "SIZE", size);
    coreStrncpy(sizeText, size, sizeof sizeText);
    text("L_TYPE", linkType, sizeof linkType);
    text("NODE", node, sizeof node);
    text("NEXT_NODE", nextNode, sizeof nextNode);
    size1 = netGetInt(table, "SIZE1");
    size2 = netGetInt(table, "SIZE2");
    count = netGetInt(table, "NO");
    name[0] = '\0';
    coreStrncpy(service, kind == 1 ? "Sewer" : "Storm", sizeof service);
}

void netLookupCrossingSizes(TINIFile* settings, CrossEle& crossing) {
    if (settings == nullptr)
        return;
    netlinks::WalkNamedSections(settings, crossing.linkType, [&](const std::string& section) {
        const std::string kind = netlinks::KindText(settings, section);
        coreStrncpy(crossing.shape, kind.c_str(), sizeof crossing.shape);
        const LinkKind linkKind = netlinks::KindOfType(kind);
        if (linkKind == kLinkOpenDrain) {
            return netlinks::WalkSets(settings, section, [&](const netlinks::SetFields& set) {
                if (set.Text(1, std::string::npos) != crossing.sizeText)
                    return false;
                crossing.overallWidth = netsizes::WholeMillimetres(set.Double(3) * set.Double(4));
                crossing.overallHeight = netsizes::WholeMillimetres(set.Double(3) * set.Double(5));
                return true;
            });
        }
        const auto set = netlinks::SizedSet(settings, section, linkKind, crossing.size1, crossing.size2);
        if (!set)
            return false;
        crossing.insideHeight = set->Int(2);
        crossing.overallWidth = set->Int(3);
        crossing.overallHeight = linkKind == kLinkPipe ? 0 : set->Int(4);
        if (linkKind == kLinkPortal) {
            crossing.kneeHeight = set->Int(5);
            crossing.kneeOffset = set->Int(6);
        }
        return true;
    });
}
