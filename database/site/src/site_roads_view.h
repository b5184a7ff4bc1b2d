#pragma once
// One road's section file as the site reads it: the file read into memory at
// once and viewed there, its chainages in chainage order, each with its plain
// neighbours and the direction across it, and a layer's cross sections loaded
// at first use. The road lines, banks and marks walk it many times over, so
// none of them reads the file chainage by chainage, and a repaint takes the
// view of the last one while the file is unchanged.

#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "core/geometry_records.h"
#include "database/road/road_records.h"
#include "database/strings/xsection.h"

// Within the drawn stretch: the rounded chainage between the rounded limits,
// each widened by its own tolerance.
bool dbfInRoadStretch(double chainage, double lower, double upper);

class tRoadView {
public:
    tRoadView() = default;
    ~tRoadView();
    tRoadView(const tRoadView&) = delete;
    tRoadView& operator=(const tRoadView&) = delete;

    // The file's bytes (taken over); false when they hold no header.
    bool Load(std::unique_ptr<char[]> bytes, std::size_t size);
    bool Holds(const char* bytes, std::size_t size) const;
    int Count() const { return static_cast<int>(m_records.size()); }
    const CHGBASE& Record(int i) const { return m_records[i]; }
    // The first chainage at or after from (switched-off ones only with all); -1 when none.
    int Find(double from, bool all) const;
    int Next(int i, bool all) const;
    bool IsLast(int i) const { return i + 1 == Count(); }
    // The nearest chainages before and after i that are plain (label kind 0
    // or 6) and switched on; -1 when none.
    int PlainBefore(int i) const { return m_plain[i].before; }
    int PlainAfter(int i) const { return m_plain[i].after; }
    // The plan point at the offset across chainage i: positive to the right of
    // increasing chainage, both sides turned by the section's skew.
    PNT_2D_record OffsetPoint(int i, double offset) const;
    // Chainage i's cross section of the layer (no points when it has none),
    // valid until the next call.
    const XSECTION& Section(int i, int layer);

private:
    struct Plain {
        int before;
        int after;
    };
    // The chainages of the viewer file, in order.
    void ReadChainages();
    void Link();

    std::unique_ptr<char[]> m_bytes;
    std::size_t m_size = 0;
    FILE* m_file = nullptr;  // on m_bytes
    SECHEAD m_header{};
    std::vector<CHGBASE> m_records;
    std::vector<unsigned> m_recordNumbers;
    std::vector<Plain> m_plain;
    // The unit step (x, y) to the right of increasing chainage along the
    // section; the left side is its opposite.
    std::vector<PNT_2D_record> m_right;
    // A layer's sections as loaded, only their points kept; -1 marks one
    // not loaded yet.
    struct Kept {
        int count = -1;
        double chainage = 0;
        std::vector<SECTMEM> points;
    };
    std::map<int, std::vector<Kept>> m_sections;
    XSECTION m_section{};
};

// How a road file that exists but cannot be opened is told: a repaint lists
// it once in the report window, since a box would come back at every
// repaint; the export shows the open's box.
enum class RoadOpenFailure { kReportOnce, kBox };

// Road n's section file (the active road's work copy while it exists, else
// the project's): the view kept from before while the file is unchanged and
// no one else is using it, else read afresh; null when the road has no file
// or it cannot be read.
std::shared_ptr<tRoadView> dbfRoadView(int road, RoadOpenFailure failure);
// Drops the kept views of roads not asked for since the last call.
void dbfForgetUnusedRoadViews();
