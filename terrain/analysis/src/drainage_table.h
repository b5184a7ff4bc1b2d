#pragma once
// The network's height table: one record per node (R_IDX, C_IDX and HGT, the
// node's height in metres) with a descending tag on HGT, through which the
// nodes are visited highest first. The table is left in the work folder; its
// index file goes when the table is closed.

#include <functional>
#include <string>

#include "drainage_grid.h"
#include "platform/xbase/xbase.h"

// "drainage.dra" in the folder of the database's work file.
std::string terrainDrainageTablePath();

class DrainageHeightTable {
public:
    DrainageHeightTable() = default;
    ~DrainageHeightTable() { Close(); }
    DrainageHeightTable(const DrainageHeightTable&) = delete;
    DrainageHeightTable& operator=(const DrainageHeightTable&) = delete;

    // Replaces any table of that name with one record per node of the
    // matrix, row by row; false when it could not be made.
    bool Write(const std::string& path, const DrainageGrid& grid);
    // Each record's row and column, highest HGT first.
    void VisitHighestFirst(const std::function<void(int, int)>& visit);
    void Close();

private:
    CODE4 m_code;
    DATA4St* m_data = nullptr;
    std::string m_path;
};
