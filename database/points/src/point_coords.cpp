#include "point_coords.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

#include "cad/store/byte_io.h"
#include "database/points/point_database.h"
#include "platform/proj/projection.h"
#include "point_changes.h"
#include "point_database_state.h"

namespace {

constexpr short kLocalProjection = -1;

struct GridCell {
    int column;
    int row;
};

double clampInto(double v, double low, double high) {
    return std::max(low, std::min(v, high - 1));
}

int blockOf(GridCell cell) {
    return 1 + cell.column % kBlocksPerSide + kBlocksPerSide * (cell.row % kBlocksPerSide);
}

// The row or column of an offset into the grid. Positions are clamped a unit
// inside the grid first, which no longer moves them once the grid's far edge
// passes 2^53: its edge would then count as the next row, one past the last.
int cellOf(double offset, double blockSize) {
    // Clamped as a number before it is an int: an offset beyond any int
    // (or none at all) has no int of its own.
    const double cell = std::floor(offset / blockSize);
    if (!(cell > 0))
        return 0;
    return cell < kBlocksPerSide - 1 ? static_cast<int>(cell) : kBlocksPerSide - 1;
}

// The offset with half a millimetre added, as a stored position is rounded;
// an offset whose millimetres pass the largest double has none to round.
double roundedOffset(double offset) {
    const double millimetres = offset * 1000 + 0.5;
    return std::isfinite(millimetres) ? millimetres / 1000 : offset;
}

}  // namespace

void dbfTakeProjection() {
    dbfNotePointsChanged();
    LOLATCONST& p = dbfDbaseState().projection;
    p.southern = projGetHemisphere() == 0 ? 1 : 0;
    p.projection = projGetProjectionNumber();
    p.datum = projGetDatumNumber();
    p.centralMeridian = projGetLO();
    p.latitudeOrigin = projGetLatitudeOrigin();
    p.scaleFactor = projGetScaleFactor();
    p.falseEasting = projGetFalseEasting();
    p.falseNorthing = projGetFalseNorthing();
}

// The projection is held by the database, so that a record's conversion
// does not go back to the project's settings every time.
bool dbfLocalProjection() {
    return dbfDbaseState().projection.projection == kLocalProjection;
}

void dbfStoredToProjected(double latitude, double longitude, double& y, double& x) {
    LOLATCONST& p = dbfDbaseState().projection;
    projLatLongToLO(latitude, longitude, p.centralMeridian, y, x, &p);
}

void dbfCoordToProjected(SURVCOORD& rec) {
    double y = 0;
    double x = 0;
    dbfStoredToProjected(rec.x, rec.y, y, x);
    rec.y = y;
    rec.x = x;
}

void dbfImagePosition(const unsigned char* image, double& y, double& x) {
    const auto latitude = cadGet<double>(image, 17);
    const auto longitude = cadGet<double>(image, 25);
    if (dbfLocalProjection()) {
        y = longitude;
        x = latitude;
    } else {
        dbfStoredToProjected(latitude, longitude, y, x);
    }
}

double dbfImageHeight(const unsigned char* image) {
    return cadGet<double>(image, 33);
}

std::uint16_t dbfImageSurface(const unsigned char* image) {
    return cadGet<std::uint16_t>(image, 41);
}

void dbfReadImage(const unsigned char* image, SURVCOORD& rec) {
    dbfDecodeCoord(image, rec);
    dbfCoordToProjected(rec);
    // Few names hold a comma: looked for first, as every walk reads names.
    if (std::memchr(rec.name, ',', sizeof rec.name) != nullptr)
        std::replace(std::begin(rec.name), std::end(rec.name), ',', '_');
}

void dbfCoordToStored(SURVCOORD& rec) {
    double latitude = 0;
    double longitude = 0;
    LOLATCONST& p = dbfDbaseState().projection;
    projLOToLatLong(rec.y, rec.x, p.centralMeridian, latitude, longitude, &p);
    rec.x = latitude;
    rec.y = longitude;
}

bool dbfStoredCoordValid(const SURVCOORD& rec, const SURVCOORD& stored) {
    std::uint16_t block = 0;
    return dbfStoredCoordPlaced(rec, stored, block);
}

bool dbfStoredCoordPlaced(const SURVCOORD& rec, const SURVCOORD& stored, std::uint16_t& block) {
    constexpr double kReadBack = 0.001;
    if (!projValidateGeoCoord(stored.x, stored.y, &dbfDbaseState().projection))
        return false;
    SURVCOORD back = stored;
    dbfCoordToProjected(back);
    if (std::fabs(back.y - rec.y) > kReadBack || std::fabs(back.x - rec.x) > kReadBack)
        return false;
    block = dbfRoundedBlock(back.y, back.x);
    return true;
}

std::uint16_t dbfBlockNumber(double y, double x) {
    const DbfHeader& h = dbfDbaseState().header;
    y = clampInto(y, h.minY, h.maxY);
    x = clampInto(x, h.minX, h.maxX);
    return static_cast<std::uint16_t>(
        blockOf({cellOf(y - h.minY, h.blockSize), cellOf(x - h.minX, h.blockSize)}));
}

std::uint16_t dbfRoundedBlock(double y, double x) {
    const DbfHeader& h = dbfDbaseState().header;
    y = clampInto(y, h.minY, h.maxY);
    x = clampInto(x, h.minX, h.maxX);
    return static_cast<std::uint16_t>(
        blockOf({cellOf(roundedOffset(y - h.minY), h.blockSize), cellOf(roundedOffset(x - h.minX), h.blockSize)}));
}

std::uint16_t dbfStoredBlock(const SURVCOORD& stored) {
    SURVCOORD projected = stored;
    dbfCoordToProjected(projected);
    return dbfRoundedBlock(projected.y, projected.x);
}
