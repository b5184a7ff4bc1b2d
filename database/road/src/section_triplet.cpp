#include <cmath>
#include <cstdio>
#include <numbers>

#include "core/messages.h"
#include "core/survey_functions.h"
#include "database/road/section_at_chainage.h"
#include "database/road/section_file.h"

namespace {

bool isKeyPoint(const CHGBASE& record) {
    return record.labelKind != 0 && record.labelKind != 6;
}

bool hasCoordinates(const CHGBASE& record) {
    return std::fabs(record.y) > 1e-12 || std::fabs(record.x) > 1e-12;
}

// Walks from the link past key points to the first plain chainage and puts
// it in the row when it has coordinates. A walk no longer than the file
// ends even on damaged links.
bool connection(std::uint32_t link, bool towardsNext, double row[5]) {
    const std::uint32_t records = dbfRoadSectionHeader().count;
    CHGBASE record{};
    for (std::uint32_t steps = 0; link != 0 && steps < records && dbfGrabChg(link, &record); ++steps) {
        if (!isKeyPoint(record)) {
            if (!hasCoordinates(record))
                return false;
            row[kTripletY] = record.y;
            row[kTripletX] = record.x;
            return true;
        }
        link = towardsNext ? record.next : record.previous;
    }
    return false;
}

// The missing row, the far one's mirror through the chainage's row.
void mirror(double (*triplet)[5], int missing, int far) {
    for (int column : {kTripletY, kTripletX})
        triplet[missing][column] = 2 * triplet[kTripletChainage][column] - triplet[far][column];
}

}  // namespace

int dbfTriplet(CHGBASE& chainage, double triplet[5][5]) {
    double(*t)[5] = triplet;
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < 5; ++column)
            t[row][column] = 0;
    t[kTripletChainage][kTripletY] = chainage.y;
    t[kTripletChainage][kTripletX] = chainage.x;
    const bool previous = connection(chainage.previous, false, t[kTripletPrevious]);
    const bool next = connection(chainage.next, true, t[kTripletNext]);
    if (!previous && !next) {
        char text[64];
        std::snprintf(text, sizeof text, "No connections for %.lf", chainage.chainage);
        ErrorMessage(text);
        return 0;
    }
    if (!previous)
        mirror(t, kTripletPrevious, kTripletNext);
    if (!next)
        mirror(t, kTripletNext, kTripletPrevious);
    return 1;
}

void dbfSkewTriplet(double triplet[5][5], int skewDegrees) {
    const double* centre = triplet[kTripletChainage];
    for (int row : {kTripletPrevious, kTripletNext}) {
        double* side = triplet[row];
        double distance = 0, direction = 0;
        coreSurvJoin(centre[kTripletY], centre[kTripletX], side[kTripletY], side[kTripletX], distance,
                     direction);
        coreSurvPolar(centre[kTripletY], centre[kTripletX], direction + skewDegrees * std::numbers::pi / 180.0,
                      distance, side[kTripletY], side[kTripletX]);
    }
}
