#pragma once
// A sewer network and its erf connections opened through the network layer
// from rows the test gives, for the level update: links made from their
// levels, connections from theirs, and fields read back after the update.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/network/network_table_erf.h"
#include "database/network/network_table_records.h"
#include "link_record_fixture.h"

// A link of the update's fields; SELECTED unless told otherwise.
struct SewerLink {
    std::string node, next;
    int subnet = 1, branch = 1, link = 1;
    double inLevel = 0, outLevel = 0, length = 0, slope = 0;
    double fixInvert = 0, fixSlope = 0;
    std::string bottom = "Invert";
    std::string type = "PVC";
    int size1 = 110;
    double velocity = 1.0;
    bool selected = true;
};

struct ErfConnection {
    std::string node;
    double connectionInvert = 0, highestSewerInvert = 0, distance = 0;
    std::string type = "Not possible";
};

// Minimum slopes 0.5 % for PVC 110 and 1.0 % for PVC 160, the increment
// 0.40 m and subnetwork 1 draining to the outfall named.
inline std::string ErfUpdateSettings(const std::string& outfall = "OUT") {
    return "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=110,100,110,0.5\nSet2=160,150,170,1.0\n"
           "[Design Parameters]\nMinimum Velocity=0.7\n[ErfConType "
           "Increment]\nSet1=0.40\n[Analysis]\nOutfall1=" +
           outfall + "\n";
}

class ErfUpdateTest : public LinkRecordTest {
public:
    void TearDown() override {
        dbfErfConCloseFile(false);
        LinkRecordTest::TearDown();
    }

protected:
    // Short enough for the fields, large values included.
    static std::string Number(double v) {
        char text[32];
        std::snprintf(text, sizeof text, "%.10g", v);
        return text;
    }
    static Row LinkRow(const SewerLink& l) {
        auto number = [](double v) { return Number(v); };
        auto padded = [](int v) {
            char text[8];
            std::snprintf(text, sizeof text, "%04d", v);
            return std::string(text);
        };
        return {{"NODE", l.node},
                {"NEXT_NODE", l.next},
                {"SUBNET", padded(l.subnet)},
                {"BRANCH", padded(l.branch)},
                {"LINKNO", padded(l.link)},
                {"INLEVEL", number(l.inLevel)},
                {"OUTLEVEL", number(l.outLevel)},
                {"LENGTH", number(l.length)},
                {"SLOPE", number(l.slope)},
                {"FIX_INVERT", number(l.fixInvert)},
                {"FIX_SLOPE", number(l.fixSlope)},
                {"FIX_RSLOPE", "1.5"},
                {"MH_BOTTOM", l.bottom},
                {"L_TYPE", l.type},
                {"SIZE1", std::to_string(l.size1)},
                {"VELOCITY", number(l.velocity)},
                {"FULL_VELOC", number(l.velocity)},
                {"X_COORD", number(1000 + l.link)},
                {"Y_COORD", number(2000 + l.branch)},
                {"DONE", "7"},
                {"SELECTED", l.selected ? "T" : "F"}};
    }

    // The network of these links and connections, open, with these settings
    // (the links of the rows numbered in deleted marked deleted).
    void OpenNetwork(const std::vector<SewerLink>& links, const std::vector<ErfConnection>& connections,
                     const std::string& settings = ErfUpdateSettings(), const std::vector<int>& deleted = {}) {
        dbfErfConCloseFile(false);
        std::filesystem::remove(m_jobs / "Site.ecn");
        std::vector<Row> erfRows;
        for (const ErfConnection& c : connections)
            erfRows.push_back({{"NODE", c.node},
                               {"CON_TYPE", c.type},
                               {"IL_CON", Number(c.connectionInvert)},
                               {"MAX_ILS", Number(c.highestSewerInvert)},
                               {"DIST_NODE", Number(c.distance)}});
        WriteTable((m_jobs / "Site.ecn").string(), FieldsOf(dbfErfConFieldList()), erfRows);
        std::vector<Row> rows;
        for (const SewerLink& l : links)
            rows.push_back(LinkRow(l));
        OpenSewer(rows, settings.c_str(), deleted);
        std::string path = (m_jobs / "Site.sew").string();
        ASSERT_NE(dbfErfConOpenFile(path.data()), nullptr);
        uiClearAnswers();
    }

    // A field of the node's record, as a number and as the table holds it
    // (without its padding).
    static double Field(const std::string& node, const char* field) {
        EXPECT_EQ(dbfSewerGetRecordNode(const_cast<char*>(node.c_str())), 0) << node;
        return dbfSewerGetFieldDouble(const_cast<char*>(field));
    }
    static std::string FieldText(const std::string& node, const char* field) {
        char text[256] = {};
        if (dbfSewerGetRecordNode(const_cast<char*>(node.c_str())) == 0)
            dbfSewerGetField(const_cast<char*>(field), text, true);
        const std::string trimmed = text;
        return trimmed.substr(std::min(trimmed.find_first_not_of(' '), trimmed.size()));
    }
};
