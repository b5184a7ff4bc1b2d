// A sewer network and its erf connections built from the input, then the
// level update for erf connections run over them (CErfLevelUpdate). Every
// 12 bytes make a link record (next node, subnetwork,
// branch and link number, levels, length, slope, fixed invert, selection,
// link type, manhole bottom, size, velocity), every 5 bytes after those an
// erf connection. Whatever the bytes, the update ends; every fixed value it
// leaves is a number a field holds (no NaN, no infinity); DONE is 0 or 1;
// links it must not change (unselected, rising mains, pumps) keep their
// fixed slopes; and a circle it reports is one of the table's records
// flowing into the node named.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/ini_file.h"
#include "core/ui_list.h"
#include "database/network/network_table_fields.h"
#include "database/network/network_table_records.h"
#include "database/points/network_tables.h"
#include "fuzz_support.h"
#include "pipes/erf_update.h"
#include "platform/ui/modal_answers.h"
#include "platform/xbase/xbase.h"

namespace {

constexpr std::size_t kLinkBytes = 12;
constexpr std::size_t kErfBytes = 5;
// With 48 links the link records end at byte 576, and whatever follows becomes erf connections.
constexpr int kMostLinks = 48;

const char* const kTypes[] = {"PVC", "Rising Main", "Pump", "Culvert"};
const char* const kBottoms[] = {"Invert", "Soffit", "Drop", "0.2", "", "x1"};
const int kSizes[] = {110, 160, 1200, 300};

// One CODE4 serves all inputs. The static flag runs the set-up on the first call only, before any
// table is made.
CODE4& Code() {
    static CODE4 code;
    static const bool started = [] {
        code4initLow(&code, 6401, 1300);
        code.errOpen = 0;
        code.safety = 0;  // each input's tables replace the last one's
        return true;
    }();
    (void)started;
    return code;
}

// The settings file is written and read once and then kept for the life of the process. The
// temporary stream closes at the end of its statement, so the file is complete before TINIFile
// opens it. The outfalls N0 to N2 are names NodeName gives to the first records.
TINIFile& Settings() {
    static TINIFile* settings = [] {
        const std::string path = tvfuzz::PathOf("Sewer.sed");
        std::ofstream(path) << "[Link Type 1]\nName=PVC\nType=Pipe\nSet1=110,100,110,0.5\nSet2=160,150,170,1.0\n"
                               "[Link Type 2]\nName=Culvert\nType=Box\nSet1=1200,600,1400,800,0.2\n"
                               "[Design Parameters]\nMinimum Velocity=0.7\n[ErfConType Increment]\nSet1=0.4\n"
                               "[Analysis]\nOutfall1=N0\nOutfall2=N1\nOutfall3=N2\n";
        return new TINIFile(path.c_str());
    }();
    return *settings;
}

std::string NodeName(int i) {
    return "N" + std::to_string(i);
}

void Put(DATA4St* table, const char* field, const std::string& text) {
    f4assign(d4field(table, field), text.c_str());
}

void PutNumber(DATA4St* table, const char* field, double value) {
    f4assignDouble(d4field(table, field), value);
}

// Pads with zeros, so 3 is stored as 0003 and text order agrees with number order.
void PutPadded(DATA4St* table, const char* field, int value) {
    char text[8];
    std::snprintf(text, sizeof text, "%04d", value);
    Put(table, field, text);
}

// What a link record held before the update, for Check to compare with afterwards. The entries are
// in record order, so record n is entry n - 1.
struct Kept {
    bool changeable = true;  // selected and neither a rising main nor a pump
    std::string fixSlope, fixRslope;
    std::string next;
};

std::string Text(DATA4St* table, const char* field) {
    std::string text = f4str(d4field(table, field));
    // For a field of blanks the search returns npos and the whole text is erased. In the next line
    // npos + 1 wraps to 0, so the text stays empty.
    text.erase(0, text.find_first_not_of(' '));
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}

// Appends one record per 12 bytes and notes in kept what the update may not change. There must be
// at least one link, since node numbers are taken modulo the count.
DATA4St* MakeSewer(const std::uint8_t* data, int links, std::vector<Kept>& kept) {
    DATA4St* table = d4create(&Code(), tvfuzz::PathOf("Sewer.sew").c_str(), dbfSewerFieldList(), dbfSewerTagList());
    if (!table)
        std::abort();
    for (int i = 0; i < links; ++i) {
        const std::uint8_t* b = data + i * kLinkBytes;
        d4appendBlank(table);
        Put(table, "NODE", NodeName(i));
        // Byte 255 leaves the next node blank, and others wrap onto a record that exists: 50 with
        // 48 links gives N2. Links can thus run in circles or into their own node.
        Put(table, "NEXT_NODE", b[0] == 255 ? "" : NodeName(b[0] % links));
        // The small ranges let several records share the same subnetwork, branch and link number.
        PutPadded(table, "SUBNET", b[1] % 4);
        PutPadded(table, "BRANCH", b[2] % 6);
        PutPadded(table, "LINKNO", b[3] % 8);
        // The byte is read as signed, so levels run from 93.6 to 106.35; byte 200 is -56 and gives
        // 97.2.
        const double in = 100 + static_cast<std::int8_t>(b[4]) * 0.05;
        PutNumber(table, "INLEVEL", in);
        // A negative byte puts the outlet above the inlet: -10 gives a link that rises by 0.1.
        PutNumber(table, "OUTLEVEL", in - static_cast<std::int8_t>(b[5]) * 0.01);
        PutNumber(table, "LENGTH", b[6]);
        PutNumber(table, "SLOPE", b[7] * 0.02);
        // Half of the byte values give 0, and the rest give inverts from 95 to 101.35.
        PutNumber(table, "FIX_INVERT", b[8] < 128 ? 0 : 95 + (b[8] - 128) * 0.05);
        PutNumber(table, "FIX_SLOPE", (b[9] >> 6) * 0.25);
        PutNumber(table, "FIX_RSLOPE", 1.5);
        const bool selected = b[9] & 1;
        // One byte holds several choices: bit 0 is the selection, bits 1 and 2 the type, bits 6
        // and 7 the fixed slope, and the manhole bottom comes from bits 3 to 7. Byte 0x4B gives a
        // selected rising main with bottom 0.2 and fixed slope 0.25.
        const char* type = kTypes[(b[9] >> 1) & 3];
        f4assign(d4field(table, "SELECTED"), selected ? "T" : "F");
        Put(table, "L_TYPE", type);
        Put(table, "MH_BOTTOM", kBottoms[(b[9] >> 3) % 6]);
        PutNumber(table, "SIZE1", kSizes[b[10] & 3]);
        PutNumber(table, "SIZE2", (b[10] >> 2) % 2 ? 600 : 0);
        PutNumber(table, "VELOCITY", b[11] * 0.01);
        PutNumber(table, "X_COORD", i);
        PutNumber(table, "Y_COORD", -i);
        Kept k;
        k.changeable = selected && std::strcmp(type, "Rising Main") != 0 && std::strcmp(type, "Pump") != 0;
        // The values are read back from the table rather than kept as doubles, so the later
        // comparison sees the same rounding and width as the field.
        k.fixSlope = Text(table, "FIX_SLOPE");
        k.fixRslope = Text(table, "FIX_RSLOPE");
        k.next = Text(table, "NEXT_NODE");
        kept.push_back(k);
    }
    return table;
}

DATA4St* MakeErf(const std::uint8_t* data, std::size_t count, int links) {
    DATA4St* table = d4create(&Code(), tvfuzz::PathOf("Sewer.ecn").c_str(), dbfErfConFieldList(), dbfErfConTagList());
    if (!table)
        std::abort();
    for (std::size_t i = 0; i < count; ++i) {
        const std::uint8_t* b = data + i * kErfBytes;
        d4appendBlank(table);
        // Wraps onto the link records, so a connection names a node that is in the sewer table.
        Put(table, "NODE", NodeName(b[0] % links));
        Put(table, "CON_TYPE", b[1] % 2 ? "Type 1" : "Not possible");
        PutNumber(table, "IL_CON", 100 + static_cast<std::int8_t>(b[2]) * 0.05);
        PutNumber(table, "MAX_ILS", 100 + static_cast<std::int8_t>(b[3]) * 0.05);
        PutNumber(table, "DIST_NODE", b[4]);
    }
    return table;
}

// A fixed value is blank or a finite number, as the field holds it.
bool HoldsNumber(const std::string& text) {
    if (text.empty())
        return true;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be read as a number. The finite check is needed as well, because strtod
    // also accepts "nan" and "inf".
    return end != text.c_str() && *end == '\0' && std::isfinite(value);
}

// Aborts when the tables or messages break one of the promises, which the fuzzer reports as a
// crash. It reads the sewer table, so it has to run before the table is closed.
void Check(DATA4St* sewer, const std::vector<Kept>& kept, const std::vector<std::string>& messages) {
    for (long n = 1; n <= dfile4recCount(sewer); ++n) {
        // Records are numbered from 1, and going to them by number gives the order in which
        // MakeSewer appended them.
        d4go(sewer, n);
        for (const char* field : {"FIX_INVERT", "FIX_SLOPE", "FIX_RSLOPE"})
            if (!HoldsNumber(Text(sewer, field)))
                std::abort();
        const std::string done = Text(sewer, "DONE");
        if (done != "0" && done != "1")
            std::abort();
        const Kept& k = kept[static_cast<std::size_t>(n - 1)];
        if (!k.changeable && (Text(sewer, "FIX_SLOPE") != k.fixSlope || Text(sewer, "FIX_RSLOPE") != k.fixRslope))
            std::abort();
    }
    constexpr const char* kCircle = "The sewer network runs in a circle: node ";
    for (const std::string& m : messages) {
        // Looks for the prefix at position 0 only, so messages of other kinds are passed over.
        if (m.rfind(kCircle, 0) != 0)
            continue;
        const std::size_t from = std::strlen(kCircle);
        const std::size_t into = m.find(" flows into node ", from);
        const std::size_t end = m.find(", which", into);
        if (into == std::string::npos || end == std::string::npos)
            std::abort();
        const std::string node = m.substr(from, into - from);
        // 17 is the length of " flows into node ". From "node N3 flows into node N5, which" the
        // two names come out as N3 and N5.
        const std::string next = m.substr(into + 17, end - into - 17);
        if (node.size() < 2 || node[0] != 'N')
            std::abort();
        // The digits after N are the entry's index, so for N3 entry 3 must have N5 as its next
        // node.
        const std::size_t index = std::strtoul(node.c_str() + 1, nullptr, 10);
        if (index >= kept.size() || kept[index].next != next)
            std::abort();  // the record named flows into the node named
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Without one full link record the node numbers would be taken modulo zero.
    if (size < kLinkBytes)
        return 0;
    const int links = std::min<int>(kMostLinks, static_cast<int>(size / kLinkBytes));
    const std::size_t linkEnd = static_cast<std::size_t>(links) * kLinkBytes;
    // An input of 700 bytes gives 48 links from 576 bytes and 24 connections from 120, and the
    // last 4 bytes are not used.
    const std::size_t erfs = (size - linkEnd) / kErfBytes;
    uiClearAnswers();
    std::vector<Kept> kept;
    DATA4St* sewer = MakeSewer(data, links, kept);
    DATA4St* erf = MakeErf(data + linkEnd, erfs, links);
    // The update is not handed the tables; it finds them through these shared pointers, so they
    // are set before it runs.
    dbfSewerTable() = sewer;
    dbfErfConTable() = erf;
    std::vector<std::string> messages;
    UI_LIST previous;
    // The callback keeps a reference to messages, which is declared earlier and so outlives the
    // update.
    CErfLevelUpdate update(&Settings(), [&messages](const std::string& m) { messages.push_back(m); });
    update.UpdateLevels(previous);
    for (const UpdatedFixedNode& node : update.UpdatedNodes())
        if (!std::isfinite(node.invert) || !std::isfinite(node.slope))
            std::abort();
    Check(sewer, kept, messages);
    // The shared pointers are cleared before the tables close, so they do not point at closed
    // tables when the next input starts.
    dbfSewerTable() = nullptr;
    dbfErfConTable() = nullptr;
    d4close(sewer);
    d4close(erf);
    uiClearAnswers();
    return 0;
}
