#pragma once
// A Quorvale road file read for its chainages: the chain of chainage records
// walked from the header's record, each with its name, layers and the points
// chained from each layer. Every record named is checked to lie whole in the
// file, every chain to visit no record twice, every value to be a number;
// the first fault stops the reading and is kept as a text naming the file and
// the record.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "exchange/old_road_records.h"

// A layer of an old chainage; points only when the layer record has a first
// point record.
struct OldLayer {
    int layer = 0;  // old layer 1..20
    OldLayerRecord record;
    std::optional<std::vector<OldPoint>> points;
};

struct OldChainage {
    OldChainageRecord record;
    std::optional<std::string> name;
    std::vector<OldLayer> layers;
};

class OldRoadFile {
public:
    // A section holds at most this many points.
    static constexpr int kMostPoints = 200;

    OldRoadFile() = default;
    ~OldRoadFile();
    OldRoadFile(const OldRoadFile&) = delete;
    OldRoadFile& operator=(const OldRoadFile&) = delete;

    // Opens the file for reading; false when it cannot be opened.
    bool Open(const std::string& path);
    void Close();
    // Reads the header and makes its chainage record current; false (with
    // the fault) when the header is not whole.
    bool ReadHeader();

    // The record's 80 bytes; false (with the fault) when it is not whole in
    // the file.
    bool ReadOldRecord(unsigned number, std::uint8_t (&record)[kOldRecordSize]);
    // The first record of the chain at or after the chainage, walked from the
    // current record, or the last when none is; it becomes current and its
    // chainage is given. 0 with kNoChainage when the chain is empty or faulty.
    unsigned FindOldChainage(double target, double& chainage);
    // The record after the current one, made current; 0 at the end of the
    // chain or on a fault.
    unsigned NextOldChainage(double& chainage);
    // The current record whole: its name, its layers and their points.
    std::optional<OldChainage> ReadOldChainage();

    // What stopped the reading, empty while nothing has.
    const std::string& Fault() const { return m_fault; }

private:
    std::optional<OldChainageRecord> ReadChainageRecord(unsigned number);
    std::optional<std::string> ReadOldChainageName(const OldChainageRecord& chainage);
    std::optional<OldLayerRecord> ReadOldLayer(unsigned number);
    std::optional<std::vector<OldPoint>> ReadOldSection(const OldLayerRecord& layer);
    // The records one walk along a chain has visited: each record holds the
    // number of the walk that visited it last.
    struct Walk {
        std::vector<unsigned> visitedIn;
        unsigned number = 0;
        void Start() { ++number; }
        // False when the record was visited in this walk already.
        bool Visit(unsigned record);
        // Whether any walk since the first visited the record.
        bool Seen(unsigned record) const { return record < visitedIn.size() && visitedIn[record] != 0; }
    };
    bool Visit(Walk& walk, unsigned record);
    bool Refuse(unsigned number, const std::string& why);

    std::string m_path;
    std::FILE* m_file = nullptr;
    std::int64_t m_length = 0;
    unsigned m_current = 0;
    double m_currentChainage = 0;
    Walk m_chain;
    // Over the whole file: each point record belongs to one layer, and one
    // chain shared by every layer would be walked once for each of them.
    Walk m_points;
    std::string m_fault;
};
