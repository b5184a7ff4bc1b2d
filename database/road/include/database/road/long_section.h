#pragma once
// A long section: points of chainage and level kept in chainage order.

#include <cstdint>
#include <utility>
#include <vector>

#include "core/geometry_records.h"
#include "core/ui_list.h"

// The code of a point where no ground was found; its elevation is 0.
constexpr std::int16_t kNoGroundCode = 'n';

class LSECTION : public UI_ELEMENT {
public:
    ~LSECTION() override;

    double chainage = 0;
    double elevation = 0;
    std::int16_t code = 0;
};

class LongSection {
public:
    LongSection();
    ~LongSection();
    LongSection(const LongSection&) = delete;
    LongSection& operator=(const LongSection&) = delete;
    // Hands the points over, the source left empty.
    LongSection(LongSection&&) noexcept = default;
    LongSection& operator=(LongSection&&) noexcept = default;

    LSECTION* AddOffsetElevation(double chainage, double elevation, short code);
    // As AddOffsetElevation of each (chainage, elevation) in turn with code 0
    // would leave the section.
    void AddOffsetElevations(const std::vector<std::pair<double, double>>& points);
    // In chainage order; the list owns the point from now on.
    LSECTION* Add(LSECTION* point);
    // Just before reference (at the end when null), order not kept.
    LSECTION* Add(LSECTION* reference, LSECTION* point);
    int Count() const;
    LSECTION* First() const;
    LSECTION* Last() const;
    LSECTION* Current() const;
    void SetCurrent(LSECTION* point);
    LSECTION* Get(int index) const;
    LSECTION* Get(UI_COMPARE match, void* key) const;
    int Index(const LSECTION* point) const;
    // Unlinks the point (the caller owns it again); the point after it.
    LSECTION* Subtract(LSECTION* point);
    void Sort();
    void Destroy();

private:
    UI_LIST m_list;
};

// The segment (its first point's number from 1) holding the chainage; 0 when
// none, also at the last chainage itself.
int dbfLSectTrav(double chainage, LongSection* section);
// The level at the chainage between points i and i + 1; 0 when either is missing.
double dbfLInterpElevation(double chainage, int i, LongSection* section);
int dbfLongSectElevation(double chainage, LongSection* section, double& elevation);
void dbfLongSectLimits(_bsRECT& limits, LongSection* section);
