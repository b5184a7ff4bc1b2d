#pragma once
// One row of a road's long-section table: a chainage with its label, a kind
// code, a datum level and one elevation for each long-section line. Kept in
// UI_LISTs, which delete their elements.

#include <cstdint>
#include <memory>

#include "core/ui_list.h"

class RoadEle : public UI_ELEMENT {
public:
    // count zero-filled elevations (none when they cannot be had).
    explicit RoadEle(int count);
    // The other row's values and count elevations; those the other row has
    // not are 0, so a table of more lines never reads past a shorter row.
    RoadEle(const RoadEle& other, int count);
    RoadEle(const RoadEle&) = delete;
    RoadEle& operator=(const RoadEle&) = delete;

    // How many elevations the row holds (0 when they could not be had).
    int Count() const { return m_count; }

    double chainage = 0;
    std::int32_t kind = 0;  // set by the long-section code
    char label[28] = "";    // as shown in the table
    std::unique_ptr<double[]> elevations;
    double datum = -999.999;
    std::int32_t endFlag = 0;

private:
    int m_count = 0;
};
