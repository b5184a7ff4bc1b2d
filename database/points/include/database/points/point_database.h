#pragma once
// The project's point database file: buckets of up to 500 points kept per block
// of a 25 x 25 grid over the site, reached through a page cache. One database is
// open at a time; the state is the library's.

#include <cstdint>

struct RRect;

struct DBASESTATS {
    double blockSize;
    double minX;
    double minY;
    double maxX;
    double maxY;
    std::uint32_t bucketsInUse;
    std::uint32_t blocksPerSide;
    std::int32_t blocksWithPoints;
    std::uint32_t longestChain;
    std::uint32_t mostPoints;
    std::uint32_t fewestPoints;
    std::int32_t totalPoints;
    std::uint8_t unused[4];
};

int dbfMakeDbase(const char* file, double centreY, double centreX, double size);
int dbfOpenDbase(const char* file, int fullOpen);
int dbfCloseDbase();
std::uint16_t dbfBlockNumber(double y, double x);
void dbfGetExtents(RRect* grid, double& blockSize);
double dbfBlockSize();
long dbfApproxPointCount();
// The points the open database can surely still take (0 when none is open):
// the buckets its 32-bit point references can still name, less one partly
// filled bucket for each block, as a block's points share no bucket.
std::uint64_t dbfPointRoom();
void dbfBuckLimit(RRect* limits, int rescan);
int dbfDbaseStats(DBASESTATS& stats);
int dbfSafeBucketChangeMode(int on);
int dbfEdit();
void dbfChanged();
void dbfSaved();
bool dbfBBTreeExists();
// The project's road chainage labels read at open ([RoadLabel] BTC, BC, EC,
// ETC; which 0..3).
const char* dbfRoadLabel(int which);
// How many calls a failed read or write of the file, a damaged bucket list
// or a lack of memory has ended (each with its message) since the library
// loaded: a walk's end reads as the database's, and a caller that must tell
// a short walk from a whole one compares this count across it.
std::uint64_t dbfEndedCalls();
