#pragma once
// The points one level's walks read, each read from the database once: a
// walk reads every corner of every triangle it crosses several times, and
// each read of the database converts the record's position afresh. Emptied
// at every level, so that it holds one level's neighbourhood at most.

#include <unordered_map>

#include "database/points/point_source.h"

class ContourPointCache final : public tPointSource {
public:
    const SURVCOORD* Find(unsigned ref) override;
    void Clear() { m_points.clear(); }

private:
    std::unordered_map<unsigned, SURVCOORD> m_points;
};
