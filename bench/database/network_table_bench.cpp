// Stormwater network tables of 5,000 and 50,000 records. Open, save and pack
// as the network does them (the structure check and the 11 tags on open, the
// copy back and the reopen of a save, a pack of the table) beside plain
// reading and writing of the same bytes: the file read for the open; read,
// written and read again for the save (the copy back, the reopen); read and
// written for the pack. The copy back and the pack sync their writes to disk
// before they take the file's name, so the reference syncs its two writes as
// well (ratio); the unsynced reference is shown beside (ratio_unsynced). The
// open, the save and the pack are also timed on their own. Then every field of
// every record read as text, beside OGR reading the same file. And the SWMM
// input rebuilt from the table (subcatchments, their subareas and infiltration
// and outlets included), beside the same walk, reads and lines written
// plainly to a file; the first rebuild, which adds the subcatchments, is
// timed on its own. And the first rebuild of a table whose subcatchments are
// all new, each adding its lines and a rain gage to the settings, beside the
// same text and the settings it leaves written plainly. Counters:
// seconds of each side, their ratio, and microseconds a record (flat when the
// cost per record does not grow with the table).

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/win/windefs.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <ogr_api.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/data_folders.h"
#include "core/file_functions.h"
#include "core/swmm_list.h"
#include "database/network/net_records.h"
#include "database/network/network_table_fields.h"
#include "database/network/swmm_sync.h"
#include "database/network/table_structure.h"
#include "database/points/database_app.h"
#include "database/points/network_tables.h"
#include "platform/xbase/xbase.h"

namespace {

namespace fs = std::filesystem;

constexpr int kNetworkTableRounds = 3;

struct NetworkTableFolder {
    NetworkTableFolder() {
        std::string pattern = (fs::temp_directory_path() / "network_bench_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        code4initLow(dbfCodeBase(), 6401, 1300);
        coreSetVirtualPath(path.c_str());
        OGRRegisterAll();
    }
    ~NetworkTableFolder() {
        code4initUndo(dbfCodeBase());
        fs::remove_all(path);
    }
    std::string File(const std::string& name) const { return path + "/" + name; }
    std::string path;
};

NetworkTableFolder& TheNetworkTableFolder() {
    static NetworkTableFolder folder;
    return folder;
}

// A storm table of the expected fields, records filled as a network is.
bool MakeTable(const std::string& path, int records) {
    fs::remove(path);
    CODE4* code = dbfCodeBase();
    code->safety = 0;
    DATA4St* table = d4create(code, path.c_str(), dbfStormFieldList(), nullptr);
    if (!table)
        return false;
    char text[64];
    for (int i = 0; i < records; ++i) {
        d4appendBlank(table);
        std::snprintf(text, sizeof text, "MH%06d", i);
        f4assign(d4field(table, "NODE"), text);
        f4assign(d4field(table, "LINK_NAME"), text);
        std::snprintf(text, sizeof text, "MH%06d", i + 1);
        f4assign(d4field(table, "NEXT_NODE"), text);
        std::snprintf(text, sizeof text, "%04d", i / 1000);
        f4assign(d4field(table, "SUBNET"), text);
        std::snprintf(text, sizeof text, "%04d", i / 100 % 10);
        f4assign(d4field(table, "BRANCH"), text);
        std::snprintf(text, sizeof text, "%04d", i % 100);
        f4assign(d4field(table, "LINKNO"), text);
        f4assign(d4field(table, "NODE_TYPE"), i % 10 ? "Junction" : "Outfall");
        f4assign(d4field(table, "L_TYPE"), "Concrete");
        f4assignInt(d4field(table, "SIZE1"), 300 + 75 * (i % 8));
        f4assignDouble(d4field(table, "X_COORD"), 1000.0 + i);
        f4assignDouble(d4field(table, "Y_COORD"), 2000.0 - i);
        f4assignDouble(d4field(table, "LINK_ROUGH"), 0.013);
        f4assignInt(d4field(table, "SELECTED"), i % 3 == 0);
    }
    return d4close(table) == r4success;
}

std::vector<char> NetworkTableFileBytes(const std::string& path) {
    std::vector<char> bytes(fs::file_size(path));
    if (FILE* in = std::fopen(path.c_str(), "rb")) {
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    return bytes;
}

// The bytes written, and made durable when synced (as the copy back and the
// pack make theirs).
bool WriteAll(const std::vector<char>& bytes, const std::string& path, bool synced) {
    FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size();
    if (synced)
        written = std::fflush(out) == 0 && ::fsync(::fileno(out)) == 0 && written;
    return std::fclose(out) == 0 && written;
}

bool PlainOpenSaveAndPack(const std::string& work, const std::string& project, const std::string& plain,
                          bool synced) {
    bool good = !NetworkTableFileBytes(work).empty();                       // the open
    good = WriteAll(NetworkTableFileBytes(work), project, synced) && good;  // the save's copy back
    good = !NetworkTableFileBytes(work).empty() && good;                    // the save's reopen
    return WriteAll(NetworkTableFileBytes(work), plain, synced) && good;    // the pack
}

DATA4St* Open(const std::string& work) {
    return dbfOpenNetworkTable(work.c_str(), dbfStormFieldList(), dbfStormTagList(), NetworkTableKind::Storm);
}

void BM_OpenSaveAndPack(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    NetworkTableFolder& folder = TheNetworkTableFolder();
    const std::string work = folder.File("Site.STT"), project = folder.File("Site.stw"),
                      plain = folder.File("plain.dbf");
    if (!MakeTable(work, records))
        return state.SkipWithError("the table was not made");
    std::vector<double> ours, theirs, synced, opens, saves, packs;
    bool good = true;
    for (auto _ : state) {
        AlternateRounds(
            kNetworkTableRounds,
            [&] {
                // A network's open copies the project's table first, so it never
                // opens the very file just closed, whose tags the engine keeps for
                // a reopening: the file's time moves on to tell it apart.
                fs::last_write_time(work, fs::file_time_type::clock::now());
                DATA4St* table = nullptr;
                const double open = Seconds([&] { table = Open(work); });
                const double save = Seconds([&] {
                    good &= table && d4close(table) == r4success;
                    good &= coreFileCopyWhole(work.c_str(), project.c_str());
                    table = Open(work);
                });
                const double pack = Seconds([&] { good &= table && d4pack(table) == r4success; });
                good &= table && d4close(table) == r4success;
                opens.push_back(open);
                saves.push_back(save);
                packs.push_back(pack);
                ours.push_back(open + save + pack);
            },
            [&] {
                theirs.push_back(Seconds([&] { good &= PlainOpenSaveAndPack(work, project, plain, false); }));
                synced.push_back(Seconds([&] { good &= PlainOpenSaveAndPack(work, project, plain, true); }));
            });
    }
    if (!good)
        state.SkipWithError("a run failed");
    state.counters["MB"] = static_cast<double>(fs::file_size(work)) / 1e6;
    state.counters["ours_s"] = Median(ours);
    state.counters["plain_s"] = Median(theirs);
    state.counters["synced_s"] = Median(synced);
    state.counters["open_s"] = Median(opens);
    state.counters["save_s"] = Median(saves);
    state.counters["pack_s"] = Median(packs);
    state.counters["ratio"] = Median(ours) / Median(synced);
    state.counters["ratio_unsynced"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
BENCHMARK(BM_OpenSaveAndPack)->Arg(5000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);

// Every field of every record as text; the bytes seen, so that nothing is
// left out.
std::size_t ReadEveryField(DATA4St* table) {
    std::vector<FIELD4St*> fields;
    for (const FIELD4INFO* f = dbfStormFieldList(); f->name; ++f)
        fields.push_back(d4field(table, f->name));
    std::size_t seen = 0;
    for (int at = d4top(table); at == r4success; at = d4skip(table, 1))
        for (FIELD4St* field : fields)
            seen += f4str(field)[0] != '\0';
    return seen;
}

std::size_t OgrEveryField(const std::string& path) {
    OGRDataSourceH source = OGROpen(path.c_str(), FALSE, nullptr);
    if (!source)
        return 0;
    OGRLayerH layer = OGR_DS_GetLayer(source, 0);
    const int count = OGR_FD_GetFieldCount(OGR_L_GetLayerDefn(layer));
    std::size_t seen = 0;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        for (int i = 0; i < count; ++i)
            seen += OGR_F_GetFieldAsString(feature, i) != nullptr;
        OGR_F_Destroy(feature);
    }
    OGR_DS_Destroy(source);
    return seen;
}

void BM_ReadEveryFieldBesideOgr(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    NetworkTableFolder& folder = TheNetworkTableFolder();
    const std::string path = folder.File("every.dbf");
    if (!MakeTable(path, records))
        return state.SkipWithError("the table was not made");
    std::vector<double> ours, theirs;
    std::size_t oursSeen = 0, ogrSeen = 0;
    for (auto _ : state) {
        AlternateRounds(
            kNetworkTableRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    DATA4St* table = d4open(dbfCodeBase(), path.c_str());
                    oursSeen += table ? ReadEveryField(table) : 0;
                    d4close(table);
                }));
            },
            [&] { theirs.push_back(Seconds([&] { ogrSeen += OgrEveryField(path); })); });
    }
    if (oursSeen != ogrSeen || oursSeen == 0)
        state.SkipWithError("the two readers saw different fields");
    state.counters["ours_s"] = Median(ours);
    state.counters["ogr_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
BENCHMARK(BM_ReadEveryFieldBesideOgr)->Arg(5000)->Arg(50000)->Unit(benchmark::kSecond)->Iterations(1);

// The SWMM side of the table: most records drain a subcatchment, some share
// one with the record before (its line then follows the later outlet), a few
// have none or "None".
bool FillSubcatchments(DATA4St* table, int records) {
    char text[64];
    for (int i = 0; i < records; ++i) {
        if (d4go(table, i + 1) != r4success)
            return false;
        if (i % 13 == 5)
            std::snprintf(text, sizeof text, "%s", i % 2 ? "None" : "");
        else
            std::snprintf(text, sizeof text, "S%06d", i % 7 == 3 ? i - 1 : i);
        f4assign(d4field(table, "SUBCATCH"), text);
        f4assignDouble(d4field(table, "AREA"), 0.5 + i % 9 * 0.25);
        f4assignDouble(d4field(table, "SWMM_LEN"), i % 11 ? 40.0 + i % 5 * 10.0 : 0.0);
        f4assignDouble(d4field(table, "SWMM_SLOPE"), 0.5 + i % 4 * 0.5);
    }
    return d4top(table) == r4success;  // the last record written
}

// The settings: a pipe link type with its sets, subcatchment and
// infiltration defaults, and a gage of its own for every third subcatchment
// (none when all are new).
bool WriteSwmmSettings(const std::string& path, int records, bool allNew = false) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fputs("[Link Type 1]\nName=Concrete\nType=Pipe\nManning=0.013\n", out);
    for (int size = 0; size < 8; ++size)
        std::fprintf(out, "Set%d=%d,%d\n", size + 1, 300 + 75 * size, 290 + 75 * size);
    std::fputs(
        "[SwmmSubcatchmentDefaults]\nSwmmDefaultRaingage=RG1\nImperviousArea=35\n"
        "ImperviousRoughness=0.015\nPerviousRoughness=0.24\nImperviousDepressionStorage=1.5\n"
        "PerviousDepressionStorage=5\nPercentageZeroImperv=25\nSubAreaRouting=PERVIOUS\n"
        "PercentageRouted=80\n",
        out);
    std::fputs(
        "[SwmmInfiltrationDefaults]\nMaxInfiltration=75\nMinInfiltration=6\nDecayConstant=4\n"
        "HortonDryingTime=7\nMaxinfiltrationVolume=0\n",
        out);
    if (!allNew) {
        std::fputs("[SwmmSubcatchRainGages]\n", out);
        for (int i = 0; i < records; i += 3)
            std::fprintf(out, "S%06d=RG2\n", i);
    }
    return std::fclose(out) == 0;
}

// The input before the first rebuild: gages, outlets of the old syntax, and
// subcatchment lines (none when all are new) of which some drain elsewhere,
// with a gage column and without.
bool WriteSwmmInput(const std::string& path, int records, bool allNew = false) {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    if (!out)
        return false;
    std::fputs(
        "[TITLE]\nBench\n\n[OPTIONS]\nFLOW_UNITS  CMS\nINFILTRATION  HORTON\n\n[RAINGAGES]\n"
        "RG1  INTENSITY 0:05 1.0 TIMESERIES TS1\nRG2  INTENSITY 0:05 1.0 TIMESERIES TS1\n\n"
        "[SUBCATCHMENTS]\n;;Name  Raingage  Outlet  Area  %Imperv  Width  %Slope  CurbLen  SnowPack\n",
        out);
    for (int i = 0; !allNew && i < records; i += 17)
        std::fprintf(out,
                     i % 2 ? "  S%06d  RG1  OLD%06d  1.0  30  100  1.0  0\n"
                           : "  S%06d  OLD%06d  1.0  30  100  1.0  0\n",
                     i, i);
    std::fputs("\n[SUBAREAS]\n\n[INFILTRATION]\n\n[OUTLETS]\n", out);
    for (int i = 0; i < records; i += 10)
        std::fprintf(out,
                     i % 20 ? "  O%06d  MH%06d  MH%06d  0.5  TABULAR  C1  NO\n"
                            : "  O%06d  MH%06d  MH%06d  0.5  FUNCTIONAL  1.5  0.5  YES\n",
                     i, i, i + 1);
    std::fputs("\n[REPORT]\nINPUT  NO\n", out);
    return std::fclose(out) == 0;
}

// The rebuild's sections written plainly: the same walk in node order, the
// same reads and lines, straight into a file.
bool PlainSwmmText(DATA4St* table, SWMM_LIST& list, const std::string& path) {
    std::string junctions = "[JUNCTIONS]\n", conduits = "\n[CONDUITS]\n", xsections = "\n[XSECTIONS]\n",
                coordinates = "\n[COORDINATES]\n", subcatchments = "\n[SUBCATCHMENTS]\n",
                subareas = "\n[SUBAREAS]\n", infiltration = "\n[INFILTRATION]\n", outlets = "\n[OUTLETS]\n";
    char line[512];
    char node[64], next[64], link[64], subcatchment[64], gage[64];
    d4tagSelect(table, d4tag(table, "NODE"));
    for (int at = d4top(table); at == r4success; at = d4skip(table, 1)) {
        netGetString(table, "NODE", node, 1);
        netGetString(table, "NEXT_NODE", next, 1);
        netGetString(table, "LINK_NAME", link, 1);
        double invert = netGetDouble(table, "FIX_INVERT");
        if (invert == 0.0)
            invert = netGetDouble(table, "INLEVEL");
        std::snprintf(line, sizeof line, "  %-16s %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f \n\n", node, invert,
                      netGetDouble(table, "MH_DEPTH"), netGetDouble(table, "INIT_DEPTH"),
                      netGetDouble(table, "SUR_DEPTH"), netGetDouble(table, "POND_AREA"));
        junctions += line;
        std::snprintf(line, sizeof line,
                      "  %-16s %-16s %-16s %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f\n\n", link, node,
                      next, netGetDouble(table, "LENGTH"), netGetDouble(table, "LINK_ROUGH"),
                      netGetDouble(table, "IN_OFFSET"), netGetDouble(table, "OUT_OFFSET"),
                      netGetDouble(table, "INIT_FLOW"), netGetDouble(table, "MAX_FLOW"));
        conduits += line;
        std::snprintf(line, sizeof line, "  %-16s %-12s %-10.3f %-10.3f %-10.3f %-10.3f %-10d\n\n", link,
                      "CIRCULAR", netGetInt(table, "SIZE1") / 1000.0, netGetInt(table, "FIX_SIZE2") / 1000.0,
                      netGetInt(table, "FIX_SIZE3") / 1000.0, netGetInt(table, "FIX_SIZE4") / 1000.0,
                      netGetInt(table, "NO"));
        xsections += line;
        std::snprintf(line, sizeof line, "  %-16s %-16.3f %-16.3f\n\n", node, netGetDouble(table, "X_COORD"),
                      netGetDouble(table, "Y_COORD"));
        coordinates += line;
        netGetString(table, "SUBCATCH", subcatchment, 1);
        if (subcatchment[0] == '\0' || std::string(subcatchment) == "None")
            continue;
        netGetString(table, "RAIN_GAGE", gage, 1);
        const double area = netGetDouble(table, "AREA"), length = netGetDouble(table, "SWMM_LEN");
        std::snprintf(line, sizeof line, "  %-16s  %-16s %-16s %-8.3f %-8.3f %-8.3f %-8.3f %-8.3f\n",
                      subcatchment, gage, node, area, 35.0, length != 0.0 ? area * 10000.0 / length : 0.0,
                      netGetDouble(table, "SWMM_SLOPE"), 0.0);
        subcatchments += line;
        std::snprintf(line, sizeof line, "  %-16s  %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f %-10s %-10.3f\n",
                      subcatchment, 0.015, 0.24, 1.5, 5.0, 25.0, "PERVIOUS", 80.0);
        subareas += line;
        std::snprintf(line, sizeof line, "  %-16s  %-10.3f %-10.3f %-10.3f %-10.3f %-10.3f\n", subcatchment,
                      75.0, 6.0, 4.0, 7.0, 0.0);
        infiltration += line;
    }
    // The outlets as the list holds them.
    int first = 0, last = 0;
    if (list.GetSectionLimits("OUTLETS", &first, &last))
        for (UI_ELEMENT* e = list.Get(first)->Next(); first < last; ++first, e = e->Next())
            outlets += static_cast<SWMM_LINE*>(e)->Text() + "\n";
    std::vector<char> bytes;
    for (const std::string* part : {&subcatchments, &subareas, &infiltration, &junctions, &conduits, &outlets,
                                    &xsections, &coordinates})
        bytes.insert(bytes.end(), part->begin(), part->end());
    return WriteAll(bytes, path, false);
}

void BM_SwmmRebuildBesidePlainText(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    NetworkTableFolder& folder = TheNetworkTableFolder();
    const std::string work = folder.File("Swmm.STT"), settings = folder.File("Swmm.std"),
                      input = folder.File("Swmm.inp"), plain = folder.File("plain.inp");
    if (!MakeTable(work, records))
        return state.SkipWithError("the table was not made");
    if (!WriteSwmmSettings(settings, records) || !WriteSwmmInput(input, records))
        return state.SkipWithError("no settings or input file");
    dbfSetStormSettings(settings.c_str());
    dbfSetSwmmList(input.c_str());
    DATA4St* table = Open(work);
    dbfStormTable() = table;
    std::vector<double> ours, theirs;
    bool good = table != nullptr && FillSubcatchments(table, records);
    // The first rebuild also fills the records' empty link types and shapes,
    // brings the outlets to the current syntax and adds the subcatchments,
    // their subareas and infiltration.
    const double first = Seconds([&] { good &= dbfSwmmUpdateFileFromDB(false) == 1; });
    for (auto _ : state) {
        AlternateRounds(
            kNetworkTableRounds,
            [&] { ours.push_back(Seconds([&] { good &= dbfSwmmUpdateFileFromDB(false) == 1; })); },
            [&] {
                theirs.push_back(
                    Seconds([&] { good &= table && PlainSwmmText(table, *dbfSwmmList(), plain); }));
            });
    }
    dbfStormTable() = nullptr;
    d4close(table);
    dbfSetSwmmList("");
    if (!good)
        return state.SkipWithError("a rebuild failed");
    state.counters["MB"] = static_cast<double>(fs::file_size(input)) / 1e6;
    state.counters["first_s"] = first;
    state.counters["ours_s"] = Median(ours);
    state.counters["plain_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
BENCHMARK(BM_SwmmRebuildBesidePlainText)->Arg(2000)->Arg(20000)->Unit(benchmark::kSecond)->Iterations(1);

// Every round starts from the same table, settings and input, none of whose
// subcatchments the settings or the input know.
void BM_SwmmFirstRebuildOfNewSubcatchments(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    NetworkTableFolder& folder = TheNetworkTableFolder();
    const std::string pristine = folder.File("New.dbf"), work = folder.File("New.STT"),
                      settings = folder.File("New.std"), input = folder.File("New.inp"),
                      plain = folder.File("plain.inp"), plainSettings = folder.File("plain.std");
    if (!MakeTable(pristine, records))
        return state.SkipWithError("the table was not made");
    std::vector<double> ours, theirs;
    bool good = true;
    const auto fresh = [&] {
        good &= coreFileCopyWhole(pristine.c_str(), work.c_str()) &&
                WriteSwmmSettings(settings, records, true) && WriteSwmmInput(input, records, true);
        dbfSetStormSettings(settings.c_str());
        dbfSetSwmmList(input.c_str());
        DATA4St* table = Open(work);
        dbfStormTable() = table;
        good &= table != nullptr && FillSubcatchments(table, records);
        return table;
    };
    const auto done = [&](DATA4St* table) {
        dbfStormTable() = nullptr;
        d4close(table);
        dbfSetSwmmList("");
    };
    for (auto _ : state) {
        AlternateRounds(
            kNetworkTableRounds,
            [&] {
                DATA4St* table = fresh();
                ours.push_back(Seconds([&] { good &= table && dbfSwmmUpdateFileFromDB(false) == 1; }));
                done(table);
            },
            [&] {
                // The text and the settings the rebuild leaves, written plainly.
                DATA4St* table = fresh();
                good &= table && dbfSwmmUpdateFileFromDB(false) == 1;
                const std::vector<char> settingsBytes = NetworkTableFileBytes(settings);
                theirs.push_back(Seconds([&] {
                    good &= table && PlainSwmmText(table, *dbfSwmmList(), plain) &&
                            WriteAll(settingsBytes, plainSettings, false);
                }));
                done(table);
            });
    }
    if (!good)
        return state.SkipWithError("a rebuild failed");
    state.counters["ours_s"] = Median(ours);
    state.counters["plain_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
BENCHMARK(BM_SwmmFirstRebuildOfNewSubcatchments)
    ->Arg(2000)
    ->Arg(20000)
    ->Unit(benchmark::kSecond)
    ->Iterations(1);

}  // namespace
