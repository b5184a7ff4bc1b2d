#pragma once
// What the sight check and the sight profile share: the road's chainages
// read once with each section's points kept while some sight line may
// cross it, and the tests of one sight line against a section.

#include <cstddef>
#include <memory>
#include <vector>

#include "core/ui_list.h"
#include "database/road/road_records.h"
#include "database/site/road_tin_export.h"

// A section's points in plan, left to right.
struct SightSection {
    UI_LIST list;
    std::vector<CTinPnt*> points;
};

// Eye and object, and their distance in plan.
struct SightLine {
    SightLine(const double eye[3], const double object[3]);
    double eye[3];
    double object[3];
    double length;
};

// The line tested where it passes the current section: -1 seen past it, 0
// hidden by the section or by the surface joining it to the previous one
// (vertical), 1 off the section in plan (horizontal).
int SightLineFails(const SightLine& line, const SightSection& previous, const SightSection& current,
                   bool dual);

// The open road's chainages in order (switched-off ones passed over), their
// records and section point lists (layer over base out to the reserve)
// read at most once: a run asks for the same section from every position
// in sight of it.
class SightRoad {
public:
    static constexpr size_t kNone = static_cast<size_t>(-1);
    SightRoad(short layer, double left, double right, short base);
    size_t Count() const { return m_chainages.size(); }
    double Chainage(size_t i) const { return m_chainages[i]; }
    // The chainage, else the next higher, else the last, as the road
    // finds one; kNone on a road without chainages.
    size_t Find(double chainage) const;
    // Null when the record cannot be read.
    const CHGBASE* Record(size_t i);
    // Null when the section's points cannot be built (the library has told
    // why, once).
    const SightSection* Section(size_t i);
    // No sight line reaches back before i from now on.
    void Forget(size_t before);
    bool Reads(short layer, double left, double right, short base) const;

private:
    struct Entry {
        signed char record = 0;  // 0 unread, 1 read, -1 unreadable
        signed char section = 0;
        CHGBASE chg{};
        std::unique_ptr<SightSection> points;
    };
    std::vector<double> m_chainages;
    std::vector<unsigned> m_numbers;
    std::vector<Entry> m_entries;
    size_t m_forgotten = 0;
    short m_layer;
    double m_left;
    double m_right;
    short m_base;
};
