#pragma once
// The level and offset reduction of the section book: each chainage's
// stations placed outward from its centre-line point by the height and
// offset differences observed between them, its side shots placed from
// their set-ups, listed and written as one block of an ASCII sections file.
// The command word SURVEYSECTIONREDUCE.

#include <array>
#include <cstdio>
#include <vector>

#include "survey/fieldbooks/section_row.h"

// Indexed by station from 1 (section_row.h); [0] unused.
using SectionValues = std::array<double, kSectionStations + 1>;
// Indexed by the set-up station and the observed station. Each entry holds
// the value of the station of higher index less that of the lower, offsets
// growing to the right.
using SectionTable = std::array<SectionValues, kSectionStations + 1>;

struct SectionSetup {
    int row = 0;
    int station = 0;
    int order = 0;  // lateral
};

// The working values of one chainage; the set-up carries over to the next
// chainage until another set-up row.
struct SectionReduction {
    SectionValues elevation{};
    SectionValues offset{};
    SectionTable heights{};
    SectionTable offsets{};
    SectionSetup setup;
};

struct SectionPoint {
    double offset = 0;
    double elevation = 0;
};

// The most points one section takes.
inline constexpr int kSectionMostPoints = 200;

void surveyReduceSection();

// Row r into the tables, or taken as the set-up; rows naming no station are
// passed over.
void surveySectionObserve(int r, SectionReduction& reduction);
// The height difference from the set-up row's station to row r's target and
// their horizontal distance, with the curvature and refraction.
void surveySectionMeasure(double& heightDifference, double& horizontal, int r, int setupRow);
// The entry takes value, or the mean of it and value once it holds one.
void surveySectionStore(double value, int setupStation, int observedStation, SectionTable& table);
// The stations carried from the known ones until nothing changes; false on Esc.
bool surveySectionPropagate(SectionReduction& reduction);
// Lists the chainage of row chainageRow (its rows up to endRow) and gathers
// its points: side shots in book order, then the known stations by index.
// Side shots from a set-up whose station has no height are listed but not
// gathered. False on Esc (no points).
bool surveySectionList(int chainageRow, int endRow, const SectionReduction& reduction,
                       std::vector<SectionPoint>& points);
// One block of the sections file; false when a write failed (nothing said).
bool surveySectionWrite(double chainage, const std::vector<SectionPoint>& points, FILE* file);
