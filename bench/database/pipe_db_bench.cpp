// A pipe database of 100,000 pipes: appended to a new table, read whole and
// upgraded from an older layout (NAME narrower, the inside sizes missing) as
// the pipe table calls do them, beside plain I/O of the same bytes (the file
// written in record-sized pieces, read whole, and for the upgrade read,
// copied to its backup and written again at the new record length). A table
// closed, the backup and the upgraded table are made durable (synced to
// disk) before they are done with, so the reference syncs those three writes
// as well (ratio); the unsynced reference is shown beside (ratio_unsynced).
// Then the append and the read beside OGR writing and reading a dBASE table
// of the same fields and values. Counters: seconds of each side, their
// ratio, and microseconds a record.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include "platform/win/windefs.h"
// After the layer's own TRUE and FALSE, which GDAL defines as macros.
#include <gdal.h>
#include <ogr_api.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "../ratio_rounds.h"
#include "core/string_functions.h"
#include "database/network/pipe_db.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPipeDbRounds = 7;

// A fresh temporary directory for one benchmark run. The destructor removes it with everything in
// it, also when the benchmark returns early through SkipWithError, and the constructor registers
// the GDAL drivers that OgrAppend looks up by name.
struct PipeDbFolder {
    PipeDbFolder() {
        // mkdtemp writes the final name over the X characters in place, so the pattern has to be a
        // writable string.
        std::string pattern = (fs::temp_directory_path() / "pipe_db_bench_XXXXXX").string();
        path = ::mkdtemp(pattern.data());
        GDALAllRegister();
    }
    ~PipeDbFolder() { fs::remove_all(path); }
    std::string File(const char* name) const { return (fs::path(path) / name).string(); }
    std::string path;
};

// The pipe depends on nothing but i, so all the tables and the OGR side hold the same values. For
// i = 4: name P000004, type uPVC (4 % 3 is 1), y1 10002, x1 -1999, y2 10014.5, x2 -2002.75,
// invert1 100.04, outside size 114, count 2.
PipeDbRecord PipeDbPipe(int i) {
    PipeDbRecord pipe;
    std::snprintf(pipe.name, sizeof pipe.name, "P%06d", i);
    coreStrncpy(pipe.type, i % 3 ? "uPVC" : "Concrete", sizeof pipe.type);
    pipe.y1 = 10000.0 + i * 0.5, pipe.x1 = -2000.0 + i * 0.25;
    pipe.y2 = pipe.y1 + 12.5, pipe.x2 = pipe.x1 - 3.75;
    pipe.invert1 = 100.0 + (i % 50) * 0.01, pipe.invert2 = pipe.invert1 - 0.1;
    pipe.outsideSize1 = 110 + i % 400, pipe.count = 1 + i % 3;
    return pipe;
}

// Removes the table with the files that share its stem; one that does not exist is passed over
// without an error.
void RemoveTable(const std::string& path) {
    for (const char* extension : {".dbf", ".mdx", ".DBB"})
        fs::remove(fs::path(path).replace_extension(extension));
}

// The pipes made before the clock starts, as the plain side's bytes are.
const std::vector<PipeDbRecord>& Pipes(int records) {
    // Grows on demand and never shrinks: after a call for 10,000, one for 100,000 makes only the
    // other 90,000. It can hold more than was asked for, so callers go by their own count and not
    // by size().
    static std::vector<PipeDbRecord> pipes;
    for (int i = static_cast<int>(pipes.size()); i < records; ++i)
        pipes.push_back(PipeDbPipe(i));
    return pipes;
}

// Removing the old files first makes every call start from nothing. The table is a local, so its
// destructor runs before the function returns and falls within the caller's timing.
bool AppendPipes(const std::string& path, int records) {
    RemoveTable(path);
    const std::vector<PipeDbRecord>& pipes = Pipes(records);
    CPipeDbTable table(path.c_str(), "Bench", 0);
    bool good = table.Open(1) == 1;
    for (int i = 0; good && i < records; ++i)
        good = table.Append(pipes[static_cast<std::size_t>(i)]) == 1;
    return good;
}

std::size_t ReadPipes(const std::string& path) {
    CPipeDbTable table(path.c_str(), "Bench");
    std::size_t seen = 0;
    if (table.Open() != 1)
        return 0;
    // Any result but r4success ends the walk, the end of the table as well as an error. A walk
    // broken off early shows only in the count, which the callers compare with the number of
    // records.
    for (int at = d4top(table.Table()); at == r4success; at = d4skip(table.Table(), 1)) {
        PipeDbRecord pipe;
        seen += table.Read(pipe);
    }
    return seen;
}

// A table of the older layout holding the same pipes.
bool MakeOlderTable(const std::string& path, int records) {
    // The field list is copied up to its null name, without the fields whose names start with
    // INSIZE.
    std::vector<FIELD4INFO> older;
    for (const FIELD4INFO* f = kPipeDbFields; f->name; ++f)
        if (std::string(f->name).rfind("INSIZE", 0) != 0)
            older.push_back(*f);
    // Relies on NAME being the first field of kPipeDbFields. The names are seven characters long
    // and still fit in 20.
    older[0].len = 20;
    // The null name ends the list for d4create; without it the call would read past the vector.
    older.push_back({nullptr, 0, 0, 0});
    CODE4 code;
    code4initLow(&code, 6401, 1300);
    // With safety off, d4create may replace a file that already exists.
    code.safety = 0;
    DATA4St* data = d4create(&code, path.c_str(), older.data(), nullptr);
    bool good = data != nullptr;
    for (int i = 0; good && i < records; ++i) {
        const PipeDbRecord pipe = PipeDbPipe(i);
        good = d4appendStart(data, 0) == r4success;
        // Blanks the record buffer before the fields are set, so the fields not assigned below
        // stay empty and do not carry over earlier contents. Nothing joins the table until
        // d4append.
        d4blank(data);
        f4assign(d4field(data, "NAME"), pipe.name);
        f4assignDouble(d4field(data, "Y1"), pipe.y1);
        f4assignDouble(d4field(data, "X1"), pipe.x1);
        f4assignDouble(d4field(data, "OUTSIZE1"), pipe.outsideSize1);
        good = good && d4append(data) == r4success;
    }
    // Closes the table and frees what the CODE4 holds, after a failure too, so there is no d4close
    // of its own.
    code4initUndo(&code);
    return good;
}

std::string PipeDbFileBytes(const std::string& path) {
    std::error_code error;
    std::string bytes(fs::file_size(path, error), '\0');
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        // Cut to what fread delivered, so a short read shows as a smaller size, which
        // PlainAppendReadUpgrade checks.
        bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
        std::fclose(in);
    }
    return bytes;
}

// The bytes written a record at a time, as a table grows, and made durable
// when synced.
bool WriteInPieces(const std::string& path, const std::string& bytes, std::size_t piece, bool synced) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    bool good = true;
    // The last piece is only what remains: 250 bytes in pieces of 100 go out as 100, 100 and 50.
    for (std::size_t at = 0; good && at < bytes.size(); at += piece)
        good = std::fwrite(bytes.data() + at, 1, std::min(piece, bytes.size() - at), file) > 0;
    // fflush has to come first, since fsync reaches only what has left the stdio buffer. Both
    // stand before good in the condition, as fclose does below, so an earlier failure does not
    // leave the file open.
    if (synced)
        good = std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0 && good;
    return std::fclose(file) == 0 && good;
}

// Follows the table's three steps: append, read, then the upgrade as a read of the older file, its
// backup and a rewrite. Passing the whole size as the piece makes each of the last two writes a
// single fwrite. Each call stands before good, so all the steps run even after one has failed.
bool PlainAppendReadUpgrade(const std::string& plain, const std::string& older, const std::string& backup,
                            const std::string& bytes, std::size_t recordLength, bool synced) {
    bool good = WriteInPieces(plain, bytes, recordLength, synced);
    good = PipeDbFileBytes(plain).size() == bytes.size() && good;
    const std::string old = PipeDbFileBytes(older);
    good = WriteInPieces(backup, old, old.size(), synced) && good;
    return WriteInPieces(plain, bytes, bytes.size(), synced) && good;
}

bool OgrAppend(const std::string& path, int records) {
    fs::remove(path);
    GDALDriverH driver = GDALGetDriverByName("ESRI Shapefile");
    GDALDatasetH data = GDALCreate(driver, path.c_str(), 0, 0, 0, GDT_Unknown, nullptr);
    if (data == nullptr)
        return false;
    // wkbNone asks for a layer without geometry, so the Shapefile driver writes just the dBASE
    // table.
    OGRLayerH layer = GDALDatasetCreateLayer(data, fs::path(path).stem().c_str(), nullptr, wkbNone, nullptr);
    for (const FIELD4INFO* f = kPipeDbFields; f->name; ++f) {
        // Characters become a string field, numbers with decimals a real one and numbers without
        // decimals an integer.
        OGRFieldDefnH field = OGR_Fld_Create(f->name, f->type == 'C' ? OFTString
                                                      : f->dec > 0   ? OFTReal
                                                                     : OFTInteger);
        OGR_Fld_SetWidth(field, f->len);
        OGR_Fld_SetPrecision(field, f->dec);
        OGR_L_CreateField(layer, field, TRUE);
        // The layer keeps its own copy of the definition, so this one is freed here.
        OGR_Fld_Destroy(field);
    }
    bool good = true;
    OGRFeatureDefnH definition = OGR_L_GetLayerDefn(layer);
    for (int i = 0; good && i < records; ++i) {
        const PipeDbRecord pipe = PipeDbPipe(i);
        // The indexes below follow the order of kPipeDbFields, 0 to 12. A field added or moved
        // there has to be matched here and in the loop of OgrRead.
        OGRFeatureH feature = OGR_F_Create(definition);
        OGR_F_SetFieldString(feature, 0, pipe.name);
        const double values[] = {pipe.y1, pipe.x1, pipe.y2, pipe.x2, pipe.invert1, pipe.invert2};
        for (int v = 0; v < 6; ++v)
            OGR_F_SetFieldDouble(feature, 1 + v, values[v]);
        OGR_F_SetFieldString(feature, 7, pipe.type);
        OGR_F_SetFieldDouble(feature, 8, 0);
        OGR_F_SetFieldDouble(feature, 9, 0);
        OGR_F_SetFieldDouble(feature, 10, pipe.outsideSize1);
        OGR_F_SetFieldDouble(feature, 11, pipe.outsideSize2);
        OGR_F_SetFieldInteger(feature, 12, pipe.count);
        good = OGR_L_CreateFeature(layer, feature) == OGRERR_NONE;
        OGR_F_Destroy(feature);
    }
    // Closing writes out what the driver still holds, so it belongs to the measured time.
    GDALClose(data);
    return good;
}

// Every field of every record, as our read takes each record's fields.
std::size_t OgrRead(const std::string& path) {
    GDALDatasetH data =
        GDALOpenEx(path.c_str(), GDAL_OF_VECTOR | GDAL_OF_READONLY, nullptr, nullptr, nullptr);
    if (data == nullptr)
        return 0;
    OGRLayerH layer = GDALDatasetGetLayer(data, 0);
    std::size_t seen = 0;
    OGR_L_ResetReading(layer);
    while (OGRFeatureH feature = OGR_L_GetNextFeature(layer)) {
        seen += OGR_F_GetFieldAsString(feature, 0) != nullptr;
        // Each record adds 1 for its name and 12 for fields that differ from 12345.678, a value no
        // pipe here has; taking 12 off again leaves 1 a record. The comparison makes use of every
        // value fetched.
        for (int i = 1; i < 13; ++i)
            seen += OGR_F_GetFieldAsDouble(feature, i) != 12345.678;
        OGR_F_Destroy(feature);
        seen -= 12;
    }
    GDALClose(data);
    return seen;
}

void BM_AppendReadUpgradeBesidePlainIo(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    PipeDbFolder folder;
    const std::string path = folder.File("pipes.dbf"), older = folder.File("older.dbf"),
                      upgraded = folder.File("upgraded.dbf"), plain = folder.File("plain.dbf"),
                      backup = folder.File("plain.DBB");
    if (!AppendPipes(path, records) || !MakeOlderTable(older, records))
        return state.SkipWithError("the tables were not made");
    const std::string bytes = PipeDbFileBytes(path), olderBytes = PipeDbFileBytes(older);
    // Whole-number division drops the header as long as it has fewer bytes than there are records.
    // With 100,000 records of 150 bytes and a header of 450, 15,000,450 / 100,000 gives 150. A
    // small record count would make the piece too long.
    const std::size_t recordLength = (bytes.size() - 1) / static_cast<std::size_t>(records);
    std::vector<double> ours, theirs, synced, appends, reads, upgrades;
    bool good = true;
    for (auto _ : state) {
        AlternateRounds(
            kPipeDbRounds,
            [&] {
                const double append = Seconds([&] { good &= AppendPipes(path, records); });
                const double read =
                    Seconds([&] { good &= ReadPipes(path) == static_cast<std::size_t>(records); });
                // Each round needs an older table again, since the upgrade changes it in place.
                // copy_file refuses an existing target, so the last one goes first; neither step
                // is timed.
                RemoveTable(upgraded);
                fs::copy_file(older, upgraded);
                const double upgrade = Seconds([&] {
                    // The table lives inside the timed lambda, so closing it counts as part of the
                    // upgrade.
                    CPipeDbTable table(upgraded.c_str(), "Bench");
                    good &= table.Open(1) == 1;
                });
                appends.push_back(append);
                reads.push_back(read);
                upgrades.push_back(upgrade);
                ours.push_back(append + read + upgrade);
            },
            [&] {
                theirs.push_back(Seconds([&] {
                    good &= PlainAppendReadUpgrade(plain, older, backup, bytes, recordLength, false);
                }));
                synced.push_back(Seconds([&] {
                    good &= PlainAppendReadUpgrade(plain, older, backup, bytes, recordLength, true);
                }));
            });
    }
    // The runs only gather failures in good, and the error is reported once here, after all the
    // rounds.
    if (!good || olderBytes.empty())
        state.SkipWithError("a run failed");
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
    state.counters["ours_s"] = Median(ours);
    state.counters["append_s"] = Median(appends);
    state.counters["read_s"] = Median(reads);
    state.counters["upgrade_s"] = Median(upgrades);
    state.counters["plain_s"] = Median(theirs);
    state.counters["synced_s"] = Median(synced);
    // A ratio of two medians, not the median of each round's ratio; above 1 the table calls are
    // the slower side.
    state.counters["ratio"] = Median(ours) / Median(synced);
    state.counters["ratio_unsynced"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
// One iteration is enough, as the rounds inside it give the repeated measurements.
BENCHMARK(BM_AppendReadUpgradeBesidePlainIo)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

// Append and read are timed as one figure on both sides, with no upgrade. Each side checks that it
// reads back as many records as it wrote.
void BM_AppendAndReadBesideOgr(benchmark::State& state) {
    const int records = static_cast<int>(state.range(0));
    PipeDbFolder folder;
    const std::string path = folder.File("pipes.dbf"), ogr = folder.File("ogr.dbf");
    std::vector<double> ours, theirs;
    bool good = true;
    for (auto _ : state) {
        AlternateRounds(
            kPipeDbRounds,
            [&] {
                ours.push_back(Seconds([&] {
                    good &= AppendPipes(path, records);
                    good &= ReadPipes(path) == static_cast<std::size_t>(records);
                }));
            },
            [&] {
                theirs.push_back(Seconds([&] {
                    good &= OgrAppend(ogr, records);
                    good &= OgrRead(ogr) == static_cast<std::size_t>(records);
                }));
            });
    }
    if (!good)
        state.SkipWithError("a run failed");
    state.counters["ours_s"] = Median(ours);
    state.counters["ogr_s"] = Median(theirs);
    state.counters["ratio"] = Median(ours) / Median(theirs);
    state.counters["us_per_record"] = Median(ours) / records * 1e6;
}
BENCHMARK(BM_AppendAndReadBesideOgr)->Arg(10000)->Arg(100000)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
