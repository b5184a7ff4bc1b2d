#pragma once
// The steps of the grid computation: the ground perimeter, where the design
// reaches beyond it, the grid file, and the report.

#include <cstdio>
#include <memory>
#include <string>

#include "grid_volume_rows.h"

class AtomicFile;
class tPreparedPolygon;

// Traces the ground surface's outer polygon into the family's perimeter;
// 0 after "No perimeter could be found" with the reason.
int terrainLocateBasePerimeter();
// Asked where design heights at (y, x) lie outside the ground: 1 to go on,
// 0 to stop (terrainConfirmDesignBeyondGround).
using GridBeyondGround = int (*)(double y, double x);
// Asks confirm for each gap between design crossings whose middle lies in the
// sheet's x range, outside the perimeter and off its outline (the same
// polygon, its vertices); false when told to stop.
bool terrainGridCheckDesignInside(const GridRowList& crossings, double y, const RRect& sheet,
                                  const tPreparedPolygon& perimeter, const CArray<PNT_2D_record>& outline,
                                  GridBeyondGround confirm);

// The project grid file, written to a temporary file that replaces the
// project's only once every sheet is in: a stopped or failed computation
// leaves the previous file. Each failure is reported once.
class GridFileWriter {
public:
    GridFileWriter();
    ~GridFileWriter();
    bool WriteHeader(const GRIDHEADER& header);
    bool WriteSheet(const GridBlock& block, const RRect& sheet);
    // True when the new file took the old one's place.
    bool Commit();
    const std::string& Path() const { return m_path; }

private:
    bool Write(const std::uint8_t* bytes, std::size_t size);

    std::string m_path;
    // The stream's buffer, before the file so that it outlives the stream.
    std::unique_ptr<char[]> m_buffer;
    std::unique_ptr<AtomicFile> m_file;
    std::FILE* m_stream = nullptr;
    bool m_failed = false;
};
// A sheet's rectangle and height block as the file holds them.
void terrainGridEncodeSheet(const GridBlock& block, const RRect& sheet, std::uint8_t* image);

// The report of the computation in the output window; a two-surface grid
// repeats its adjusted volumes for each "Calculate" of "Volume Details".
void terrainGridVolumeReport(const GRIDHEADER& header);
