#pragma once
// Seeded random objects of every kind for the grid index's differential
// tests: points, lines and rings from much smaller than a cell to many cells
// across, in the southern hemisphere east of Greenwich.

#include <random>
#include <vector>

#include "gindex_fixture.h"

inline std::vector<tMapObject> RandomObjects(unsigned seed, int count, const CadRect& area) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> lon(area.left, area.right), lat(area.bottom, area.top);
    std::uniform_real_distribution<double> unit(0, 1);
    std::vector<tMapObject> objects;
    for (int i = 0; i < count; ++i) {
        tMapObject o{3 * i + 5, {}};  // IDs neither from 1 nor consecutive
        const double x = lon(random), y = lat(random);
        const double size = (area.Width() / 100) * std::pow(10.0, 2 * unit(random) - 1.2);
        switch (i % 3) {
            case 0:  // a point: its reference point and its one vertex
                o.rows = {{x, y}, {x, y}};
                break;
            case 1: {  // a line, its reference point its first vertex
                const int n = 2 + static_cast<int>(5 * unit(random));
                o.rows.push_back({x, y});
                double px = x, py = y;
                for (int v = 0; v < n; ++v) {
                    o.rows.push_back({px, py});
                    px += size * (unit(random) - 0.3);
                    py += size * (unit(random) - 0.6);
                }
                break;
            }
            default: {  // a ring round its reference point, closed
                const int n = 3 + static_cast<int>(6 * unit(random));
                o.rows.push_back({x, y});
                for (int v = 0; v <= n; ++v) {
                    const double a = 2 * M_PI * (v % n) / n, r = size * (0.5 + unit(random) / 2);
                    o.rows.push_back({x + r * std::cos(a), y + 0.7 * r * std::sin(a)});
                }
                o.rows.back() = o.rows[1];
            }
        }
        objects.push_back(o);
    }
    return objects;
}
