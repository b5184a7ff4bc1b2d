#pragma once
// The steps of the grid computation: the ground perimeter, the question where
// the design reaches beyond it, the grid file, and the report.

#include <cstdio>
#include <memory>
#include <string>

#include "grid_volume_rows.h"

class AtomicFile;
class COutputWnd;
class tPreparedPolygon;
struct _bsRECT;

// Traces the ground surface's outer polygon into the family's perimeter;
// 0 after "No perimeter could be found" with the reason.
int terrainLocateBasePerimeter();
// 1 to go on with design heights outside the ground; 0 (the "ERROR" marker
// left where it was asked) to stop.
int terrainConfirmDesignBeyondGround(double y, double x);
void terrainGroundErrorMarker(_bsRECT* rect);
// Asks for each gap between design crossings whose middle lies in the
// sheet's x range, outside the perimeter and off its outline (the same
// polygon, its vertices); false when told to stop.
bool terrainGridCheckDesignInside(const GridRowList& crossings, double y, const RRect& sheet,
                                  const tPreparedPolygon& perimeter, const CArray<PNT_2D_record>& outline);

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
// The adjusted lines of a cut and fill report, compaction in per cent and
// topsoil in metres: the cut available, the fill required, their balance and
// the topsoil stripped.
void terrainReportAdjustedVolumes(COutputWnd& out, double cutVolume, double cutArea, double fillVolume,
                                  double fillArea, double compaction, double topsoil);
