#include "example_bank.h"

#include <cstdio>

#include "core/ini_file.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "example_site.h"

namespace {

constexpr unsigned short kBankSurface = 3;
// The top runs west to east 6 m north of the building, the toe 4 m south of
// it; the top stands 1.2 m above the ground.
constexpr double kTopNorth = 5031, kToeNorth = 5027;
constexpr double kFirstEast = 4970, kStep = 13;
constexpr int kTopPoints = 4;
constexpr double kHeightAboveGround = 1.2;

bool AddPoint(const char* name, double east, double north, double z, unsigned& ref) {
    char stored[17];
    std::snprintf(stored, sizeof stored, "%s", name);
    SURVCOORD record;
    dbfPackStruct(stored, east, north, z, kBankSurface, record);
    return dbfAddCoord(record, ref) == 1;
}

}  // namespace

bool AddExampleBank() {
    unsigned previousTop = 0;
    for (int i = 0; i < kTopPoints; ++i) {
        const double east = kFirstEast + i * kStep;
        char top[17], toe[17];
        std::snprintf(top, sizeof top, "tb%d", i + 1);
        std::snprintf(toe, sizeof toe, "sb%d", i + 1);
        unsigned topRef = 0, toeRef = 0;
        const double ground = example_site::Height(east, kToeNorth);
        if (!AddPoint(top, east, kTopNorth, example_site::Height(east, kTopNorth) + kHeightAboveGround,
                      topRef) ||
            !AddPoint(toe, east, kToeNorth, ground, toeRef) || dbfAddLine(topRef, toeRef, 0, 0) != 1)
            return false;
        // The line along the top belongs to its western point, which draws
        // the bank symbol of that piece.
        if (previousTop != 0 && dbfAddLine(previousTop, topRef, 0, 0) != 1)
            return false;
        previousTop = topRef;
    }
    return true;
}

void WriteExampleBankSettings(TINIFile& project) {
    // Ticks and lines in pen 10 on surface 3, short ticks half the long,
    // four intervals a piece; the top solid where it stands above its toe,
    // dashed where it would stand below.
    project.WriteString("Plan", "Banks", "10,3,50,4,10,10,10,1,2,10,5");
}
