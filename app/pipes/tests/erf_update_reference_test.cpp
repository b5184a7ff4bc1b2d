// Random sewer networks and their erf connections through the level update,
// each set beside the same update worked out apart in Python from the rules
// as written (erf_update_reference.py): every FIX_INVERT, FIX_SLOPE,
// FIX_RSLOPE and DONE the update leaves, the rows it lists and its messages.
// Some networks are damaged (next nodes in circles or missing, links naming
// themselves, numbers that collide or leave gaps, names shared), some lie
// below the datum, some are updated twice, and some updated again after
// their tables were edited, a record deleted or one added, each later run
// beside a first run of the rules on the tables as they then stood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "erf_update_fixture.h"
#include "pipes/erf_update.h"
#include "script_output.h"

// Builds random sewer networks from a seed, runs CErfLevelUpdate on them and has a Python script
// check the outcome. A network is generated as links, connections and settings text, then opened
// as tables through the fixture; from there on the open tables are the state the helpers share.
// Each update becomes one JSON line holding the tables read before the run, what the run left in
// them, its rows and its messages. The lines are collected in a dump file, and the test passes if
// the script reports no mismatch. The helpers draw from one generator, so adding, removing or
// reordering a draw changes the networks that follow.
class ErfUpdateReference : public ErfUpdateTest {
protected:
    // Reseeded with the network's number when a network is opened; later edits and reopenings
    // continue the same sequence, so they too depend on that number.
    std::mt19937 m_random;
    double Uniform(double low, double high) { return std::uniform_real_distribution<double>(low, high)(m_random); }
    int Whole(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_random); }
    // Three decimals keep the text written to the table short: 1.23456 becomes 1.235.
    double Millimetres(double metres) { return std::round(metres * 1000) / 1000; }

    SewerLink RandomLink(const std::string& node, double datum) {
        SewerLink l;
        l.node = node;
        l.inLevel = Millimetres(datum + Uniform(-5, 5));
        // The outlet lies between 1.0 m below and 0.2 m above the inlet, so some links run uphill.
        l.outLevel = Millimetres(l.inLevel - Uniform(-0.2, 1.0));
        const int length = Whole(0, 9);
        // One link in ten has no length and one in ten is 0.5 m long; the others get 5 to 80 m in
        // whole centimetres.
        l.length = length == 0 ? 0 : length == 1 ? 0.5 : std::round(Uniform(5, 80) * 100) / 100;
        // Slope is in percent: a fall of 0.5 m over 50 m gives 1.0. A link without length, and one
        // in four of the others, gets a slope unrelated to its levels instead. The length is
        // tested first, which also keeps the division from meeting zero.
        l.slope = l.length > 0 && Whole(0, 3) != 0 ? (l.inLevel - l.outLevel) / l.length * 100 : Uniform(-0.5, 3);
        l.slope = std::round(l.slope * 1e6) / 1e6;
        // One link in three starts with a fixed invert, from 0.3 m below to 0.1 m above its inlet;
        // the rest hold zero.
        l.fixInvert = Whole(0, 2) == 0 ? Millimetres(l.inLevel - Uniform(-0.1, 0.3)) : 0;
        l.fixSlope = Whole(0, 4) == 0 ? Millimetres(Uniform(0, 2)) : 0;
        // Words, numbers written as text, one of them negative, and a blank are equally likely.
        const char* bottoms[] = {"Invert", "Soffit", "Drop", "0.3", "", "-0.2"};
        l.bottom = bottoms[Whole(0, 5)];
        // PVC is repeated to make it four picks in nine. Rising Main and Pump have no section in
        // the settings of OpenRandomNetwork, so links of a type without sizes occur as well.
        const char* types[] = {"PVC", "PVC", "PVC", "PVC", "Culvert", "Special", "Arch", "Rising Main", "Pump"};
        l.type = types[Whole(0, 8)];
        // The size is drawn without regard to the type, so a PVC link may get 1800, which none of
        // its sets lists.
        const int sizes[] = {110, 160, 200, 1200, 900, 1800};
        l.size1 = sizes[Whole(0, 5)];
        l.velocity = Uniform(0.3, 1.5);
        l.selected = Whole(0, 5) != 0;
        return l;
    }

    void AddConnections(const SewerLink& l, std::vector<ErfConnection>& connections) {
        // A link gets none to three connections, placed around its own inlet level and along its
        // own length.
        for (int c = Whole(0, 3); c > 0; --c) {
            ErfConnection e;
            e.node = l.node;
            e.connectionInvert = Millimetres(l.inLevel + Uniform(-1, 0.6));
            // The highest sewer invert may fall on either side of the connection invert, from 0.4
            // m below it to 0.3 m above.
            e.highestSewerInvert = Millimetres(e.connectionInvert + Uniform(-0.4, 0.3));
            const int at = Whole(0, 6);
            // Three picks in seven hit the start, the middle and the end of the link exactly. The
            // others reach up to 1.2 times the length, so on a 50 m link a connection can lie at
            // 60 m, past its end. Without a length they all come out at zero.
            e.distance = at == 0   ? 0
                         : at == 1 ? l.length / 2
                         : at == 2 ? l.length
                                   : Millimetres(Uniform(0, 1.2) * l.length);
            e.type = Whole(0, 4) != 0 ? "Not possible" : "Type 1";
            connections.push_back(e);
        }
    }

    // Subnetworks of branches joining earlier branches, branch 1 ending at
    // the outfall; most outfalls named.
    std::string RandomNetwork(double datum, std::vector<SewerLink>& links, std::vector<ErfConnection>& connections) {
        std::string outfalls;
        for (int s = 1, subnets = Whole(1, 3); s <= subnets; ++s) {
            // Holds this subnetwork's nodes so far. A branch draws its join before adding its own
            // nodes, so it can meet earlier branches only, and an undamaged network has no
            // circles.
            std::vector<std::string> nodes;
            for (int b = 1, branches = Whole(1, 4); b <= branches; ++b) {
                // Branch 1 has no earlier node to join, and drawing from an empty list would be
                // out of range; its end is linked to the outfall below.
                const std::string join = b == 1 ? "" : nodes[static_cast<std::size_t>(Whole(0, (int)nodes.size() - 1))];
                const int count = Whole(1, 4);
                for (int i = 1; i <= count; ++i) {
                    const std::string prefix = "s" + std::to_string(s) + "b" + std::to_string(b) + "n";
                    SewerLink l = RandomLink(prefix + std::to_string(i), datum);
                    l.next = i < count ? prefix + std::to_string(i + 1) : join;
                    l.subnet = s;
                    l.branch = b;
                    l.link = i;
                    AddConnections(l, connections);
                    links.push_back(l);
                    nodes.push_back(l.node);
                }
                if (b > 1)
                    continue;
                // The outfall is a link record of its own, without a next node or length, numbered
                // after the last link of branch 1. It is not added to nodes, so no later branch
                // joins at it.
                SewerLink outfall{"s" + std::to_string(s) + "out", "", s, 1, count + 1};
                outfall.inLevel = outfall.outLevel = Millimetres(datum + Uniform(-7, 0));
                outfall.bottom = Whole(0, 1) != 0 ? "Drop" : "Invert";
                // Must come before the outfall is appended, while the last element is still the
                // end of branch 1.
                links.back().next = outfall.node;
                links.push_back(outfall);
                // One outfall in seven goes unnamed, which can leave a gap in the keys, such as
                // Outfall1 and Outfall3 without Outfall2.
                if (Whole(0, 6) != 0)
                    outfalls += "Outfall" + std::to_string(s) + "=" + outfall.node + "\n";
            }
        }
        return outfalls;
    }

    void Damage(std::vector<SewerLink>& links) {
        // Copied before the loop renames anything, so a name drawn later may be one that no link
        // bears any more.
        std::vector<std::string> names;
        for (const SewerLink& l : links)
            names.push_back(l.node);
        auto anyName = [&] { return names[static_cast<std::size_t>(Whole(0, (int)names.size() - 1))]; };
        for (SewerLink& l : links) {
            const int next = Whole(0, 9);
            // Three links in ten lose their proper next node: to a random name, to their own name
            // or to one that does not exist. Seven in ten keep it.
            l.next = next == 0 ? anyName() : next == 1 ? l.node : next == 2 ? "nowhere" : l.next;
            // A redrawn number can repeat another link's, leave a gap or be zero; the same goes
            // for branches and subnetworks below.
            if (Whole(0, 7) == 0)
                l.link = Whole(0, 5);
            if (Whole(0, 7) == 0)
                l.branch = Whole(0, 4);
            if (Whole(0, 15) == 0)
                l.subnet = Whole(0, 3);
            // Comes last, so a link just made to name itself points to its old name after a
            // renaming. The connections already made keep the old name too.
            if (Whole(0, 20) == 0)
                l.node = anyName();
        }
    }

    // Escapes line breaks, quotes and backslashes, so the many-line settings text stays on one
    // line of the dump. Other control characters pass unchanged, so the text must hold none.
    static std::string Quoted(const std::string& text) {
        std::string quoted = "\"";
        for (const char c : text) {
            if (c == '\n') {
                quoted += "\\n";
                continue;
            }
            if (c == '"' || c == '\\')
                quoted += '\\';
            quoted += c;
        }
        return quoted + "\"";
    }
    static std::string Json(double v) {
        char text[40];
        // Seventeen significant digits let the reader restore exactly the same double, so no
        // difference comes from the printing.
        std::snprintf(text, sizeof text, "%.17g", v);
        return text;
    }
    // Reads the current record, so the caller must have selected one. Leading spaces are kept,
    // unlike in FieldText.
    static std::string SewerText(const char* field) {
        char text[256] = {};
        dbfSewerGetField(const_cast<char*>(field), text, true);
        return text;
    }
    static double SewerNumber(const char* field) { return dbfSewerGetFieldDouble(const_cast<char*>(field)); }

    // The records as the table holds them (or what the update left).
    static std::string SewerRecords(bool before) {
        std::string json = "[";
        // Records are numbered from 1. Reading them moves the table's current record.
        for (int i = 1, n = dbfSewerGetRecordCount(); i <= n; ++i) {
            dbfSewerGetRecord(i);
            json += i > 1 ? ",{" : "{";
            // These four fields are written both before and after the update; the others are only
            // needed as input.
            json += "\"fi\":" + Json(SewerNumber("FIX_INVERT")) + ",\"fs\":" + Json(SewerNumber("FIX_SLOPE")) +
                    ",\"frs\":" + Json(SewerNumber("FIX_RSLOPE")) + ",\"done\":" + Json(SewerNumber("DONE"));
            if (before) {
                json += ",\"node\":" + Quoted(SewerText("NODE")) + ",\"next\":" + Quoted(SewerText("NEXT_NODE")) +
                        ",\"bottom\":" + Quoted(SewerText("MH_BOTTOM")) + ",\"type\":" + Quoted(SewerText("L_TYPE"));
                for (const char* f : {"SUBNET", "BRANCH", "LINKNO"})
                    json += std::string(",\"") + (f[0] == 'L' ? "link" : f[0] == 'S' ? "subnet" : "branch") +
                            "\":" + std::to_string(std::atoi(SewerText(f).c_str()));
                const struct {
                    const char* key;
                    const char* field;
                } numbers[] = {{"in", "INLEVEL"}, {"out", "OUTLEVEL"},   {"len", "LENGTH"},  {"slope", "SLOPE"},
                               {"size1", "SIZE1"}, {"size2", "SIZE2"},   {"vel", "VELOCITY"}, {"fvel", "FULL_VELOC"},
                               {"x", "X_COORD"},   {"y", "Y_COORD"}};
                for (const auto& n : numbers)
                    json += std::string(",\"") + n.key + "\":" + Json(SewerNumber(n.field));
                json += std::string(",\"sel\":") + (dbfSewerGetFieldBool(const_cast<char*>("SELECTED")) ? "1" : "0");
                // Deleted records stay in the list with their mark, so the lists before and after
                // match by position.
                json += std::string(",\"del\":") + (dbfSewerDeleted() ? "1" : "0");
            }
            json += "}";
        }
        return json + "]";
    }
    static std::string ErfRecords() {
        std::string json = "[";
        for (int i = 1, n = dbfErfConGetRecordCount(); i <= n; ++i) {
            dbfErfConGetRecord(i);
            char text[256] = {}, node[256] = {};
            dbfErfConGetField(const_cast<char*>("CON_TYPE"), text, true);
            dbfErfConGetField(const_cast<char*>("NODE"), node, true);
            json += std::string(i > 1 ? "," : "") + "{\"node\":" + Quoted(node) + ",\"type\":" + Quoted(text) +
                    ",\"il\":" + Json(dbfErfConGetFieldDouble(const_cast<char*>("IL_CON"))) +
                    ",\"max\":" + Json(dbfErfConGetFieldDouble(const_cast<char*>("MAX_ILS"))) +
                    ",\"dist\":" + Json(dbfErfConGetFieldDouble(const_cast<char*>("DIST_NODE"))) + "}";
        }
        return json + "]";
    }

    // Network number n (its seed) opened with its settings: damaged every
    // third, shuffled.
    std::string OpenRandomNetwork(int n) {
        m_random.seed(static_cast<unsigned>(n));
        // Every fourth network lies around -50 m, its inlets between -55 and -45. Number 11 is
        // both below the datum and damaged, as 11 % 4 is 3 and 11 % 3 is 2.
        const double datum = n % 4 == 3 ? -50 : 100;
        std::vector<SewerLink> links;
        std::vector<ErfConnection> connections;
        const std::string outfalls = RandomNetwork(datum, links, connections);
        if (n % 3 == 2)
            Damage(links);
        // Puts the records in an order unrelated to branch and link numbers, so the update cannot
        // lean on the order of the table.
        std::shuffle(links.begin(), links.end(), m_random);
        char design[160];
        std::snprintf(design, sizeof design,
                      "[Design Parameters]\nMinimum Velocity=%.2f\nFull Bore Velocity=%d\n"
                      "[ErfConType Increment]\nSet1=%.2f\n",
                      Uniform(0.5, 1.0), Whole(0, 1), Uniform(0, 0.5));
        // PVC 200 is given no fourth value, so it has no minimum slope here, and the culvert has
        // two sets that share their first number. The Analysis section must stay last, because the
        // outfall lines are appended to it.
        const std::string settings =
            "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=110,100,110,0.5\nSet2=160,150,170,1.0\nSet3=200,190,220\n"
            "[Link Type 2]\nName=Culvert\nType=Box\nSet1=1200,600,650,800,0.8\nSet2=1200,0,650,800,0.9\n"
            "[Link Type 3]\nName=Special\nType=Custom\nSet1=900,0,500,600,1.3\n"
            "[Link Type 4]\nName=Arch\nType=Portal\nSet1=1800,0,1250,1400,9,9,0.7\n" +
            std::string(design) + "[Analysis]\n" + outfalls;
        OpenNetwork(links, connections, settings);
        return settings;
    }

    // Runs the update `runs` times on the open tables and gives the line the
    // Python compares: the tables as they stood before, what the last run left.
    std::string UpdatedLine(const std::string& settings, int runs) {
        // Both tables must be read before the update runs, as it writes its results into the same
        // sewer records.
        const std::string before = SewerRecords(true), erf = ErfRecords();
        std::vector<std::string> messages;
        // The callback keeps a reference to messages, which is therefore declared first and
        // outlives the update.
        CErfLevelUpdate update(dbfSewerGetIniFile(), [&](const std::string& m) { messages.push_back(m); });
        UI_LIST previous;
        bool walked = false;
        for (int run = 0; run < runs; ++run) {
            // Only the last run's messages are compared, just as walked and the rows are those of
            // the last run.
            messages.clear();
            walked = update.UpdateLevels(previous);
        }
        std::string rows = "[";
        for (const UpdatedFixedNode& r : update.UpdatedNodes())
            rows += std::string(rows.size() > 1 ? "," : "") + "[" + Quoted(r.node) + "," + Json(r.previousInvert) +
                    "," + Json(r.previousSlope) + "," + Json(r.invert) + "," + Json(r.slope) + "," + Json(r.x) +
                    "," + Json(r.y) + "]";
        std::string said = "[";
        for (const std::string& m : messages)
            said += std::string(said.size() > 1 ? "," : "") + Quoted(m);
        // The result is read only here, after the last run, while the links and connections were
        // captured before the first.
        return "{\"settings\":" + Quoted(settings) + ",\"runs\":" + std::to_string(runs) + ",\"links\":" + before +
               ",\"cons\":" + erf + ",\"walked\":" + (walked ? "1" : "0") + ",\"result\":" + SewerRecords(false) +
               ",\"rows\":" + rows + "],\"messages\":" + said + "]}\n";
    }

    void ExpectPythonAgrees(const std::string& dump) {
        const std::string answer =
            CommandOutput("/usr/bin/python3 " TV_SOURCE_DIR "/app/pipes/tests/erf_update_reference.py '" + dump + "'");
        // The text must be present, so a script that fails before its summary fails the test as
        // well. The start of its output is shown to identify the networks that differ.
        EXPECT_NE(answer.find("mismatches 0\n"), std::string::npos) << answer.substr(0, 4000);
    }

    // Edits between two updates, as a user makes them in the tables: inlet
    // levels moved, links selected or not, fixed values set by hand (a rise
    // slope, blanks, more decimals than the field shows), connections
    // made possible or not.
    void EditTables() {
        for (int i = 1, n = dbfSewerGetRecordCount(); i <= n; ++i) {
            dbfSewerGetRecord(i);
            char text[40] = {};
            // Half of the draws, 5 to 9, leave the record as it is.
            switch (Whole(0, 9)) {
            case 0:
                // Outlet and slope are not moved along, so they may no longer agree with the
                // inlet.
                dbfSewerSetFieldDouble(const_cast<char*>("INLEVEL"),
                                       SewerNumber("INLEVEL") + Millimetres(Uniform(-0.4, 0.4)));
                break;
            case 1:
                // Differs from the 1.5 that LinkRow gives every record.
                dbfSewerSetFieldDouble(const_cast<char*>("FIX_RSLOPE"), 2.5);
                break;
            case 2:
                // The text is still empty here, so this blanks the field rather than writing a
                // zero.
                dbfSewerSetField(const_cast<char*>(Whole(0, 1) ? "FIX_SLOPE" : "FIX_INVERT"), text);
                break;
            case 3:
                std::snprintf(text, sizeof text, "%.4f", SewerNumber("INLEVEL") - Uniform(-0.2, 0.4));
                dbfSewerSetField(const_cast<char*>("FIX_INVERT"), text);
                break;
            case 4: {
                char selected[] = "SELECTED";
                dbfSewerSetFieldBool(selected, !dbfSewerGetFieldBool(selected));
                break;
            }
            default:
                break;
            }
        }
        for (int i = 1, n = dbfErfConGetRecordCount(); i <= n; ++i) {
            dbfErfConGetRecord(i);
            char possible[] = "Not possible", other[] = "Type 1";
            // One connection in five is rewritten, two times in three as not possible; it may get
            // the type it already had.
            if (Whole(0, 4) == 0)
                dbfErfConSetField(const_cast<char*>("CON_TYPE"), Whole(0, 2) != 0 ? possible : other);
        }
    }

    // The tables as they stand reopened with a record marked deleted and a
    // new link flowing into one of the nodes.
    void ReopenWithRecordDeletedAndAdded(const std::string& settings) {
        // Everything is copied out first, because OpenNetwork closes the tables and writes new
        // ones. Only what SewerLink carries survives: FIX_RSLOPE and DONE return to the 1.5 and 7
        // of LinkRow.
        std::vector<SewerLink> links;
        for (int i = 1, n = dbfSewerGetRecordCount(); i <= n; ++i) {
            dbfSewerGetRecord(i);
            SewerLink l;
            l.node = SewerText("NODE");
            l.next = SewerText("NEXT_NODE");
            l.subnet = std::atoi(SewerText("SUBNET").c_str());
            l.branch = std::atoi(SewerText("BRANCH").c_str());
            l.link = std::atoi(SewerText("LINKNO").c_str());
            l.inLevel = SewerNumber("INLEVEL");
            l.outLevel = SewerNumber("OUTLEVEL");
            l.length = SewerNumber("LENGTH");
            l.slope = SewerNumber("SLOPE");
            l.fixInvert = SewerNumber("FIX_INVERT");
            l.fixSlope = SewerNumber("FIX_SLOPE");
            l.bottom = SewerText("MH_BOTTOM");
            l.type = SewerText("L_TYPE");
            l.size1 = static_cast<int>(SewerNumber("SIZE1"));
            l.velocity = SewerNumber("VELOCITY");
            l.selected = dbfSewerGetFieldBool(const_cast<char*>("SELECTED"));
            links.push_back(l);
        }
        std::vector<ErfConnection> connections;
        for (int i = 1, n = dbfErfConGetRecordCount(); i <= n; ++i) {
            dbfErfConGetRecord(i);
            char type[256] = {}, node[256] = {};
            dbfErfConGetField(const_cast<char*>("CON_TYPE"), type, true);
            dbfErfConGetField(const_cast<char*>("NODE"), node, true);
            connections.push_back({node, dbfErfConGetFieldDouble(const_cast<char*>("IL_CON")),
                                   dbfErfConGetFieldDouble(const_cast<char*>("MAX_ILS")),
                                   dbfErfConGetFieldDouble(const_cast<char*>("DIST_NODE")), type});
        }
        // A reference into links, so it must not be used after the new link is appended, which may
        // move the elements.
        const SewerLink& into = links[static_cast<std::size_t>(Whole(0, static_cast<int>(links.size()) - 1))];
        SewerLink added = RandomLink("added", into.inLevel + 1);
        added.next = into.node;
        // A damaged link may have subnetwork 0; the new link gets at least 1.
        added.subnet = std::max(into.subnet, 1);
        // The random networks use branches up to 4, so 9 collides with none of them.
        added.branch = 9;
        AddConnections(added, connections);
        links.push_back(added);
        // Drawn after the new link was appended, so the added record may itself be the deleted
        // one.
        const int deleted = Whole(0, static_cast<int>(links.size()) - 1);
        OpenNetwork(links, connections, settings, {deleted});
    }
};

TEST_F(ErfUpdateReference, RandomNetworksAgreeWithTheRulesWorkedOutApart) {
    const std::string dump = (m_folder / "networks.jsonl").string();
    std::ofstream out(dump);
    for (int network = 0; network < 400; ++network) {
        const std::string settings = OpenRandomNetwork(network);
        // Every fifth network is updated twice by the same object; its line says so, and the
        // tables in it are those before the first run.
        out << UpdatedLine(settings, network % 5 == 4 ? 2 : 1);
    }
    // Closing writes out what is still buffered; otherwise the script could read an incomplete
    // file.
    out.close();
    ExpectPythonAgrees(dump);
}

// Each later run is compared with one run of the rules on the tables as they
// stood before it: what an earlier run left must not change what a run does.
TEST_F(ErfUpdateReference, RunsAfterTheTablesChangedAgreeWithAFreshUpdateOfThem) {
    const std::string dump = (m_folder / "changed.jsonl").string();
    std::ofstream out(dump);
    for (int network = 0; network < 300; ++network) {
        const std::string settings = OpenRandomNetwork(network);
        out << UpdatedLine(settings, 1);
        EditTables();
        // Each line comes from a new update object, so anything carried over from an earlier run
        // must be in the tables or in state outside the object.
        out << UpdatedLine(settings, 1);
        // Even networks are reopened with a record added and one deleted, odd ones are edited a
        // second time in the tables already open.
        if (network % 2 == 0)
            ReopenWithRecordDeletedAndAdded(settings);
        else
            EditTables();
        out << UpdatedLine(settings, 1);
        out << UpdatedLine(settings, 1);  // nothing changed since
    }
    out.close();
    ExpectPythonAgrees(dump);
}
