#pragma once
// The points of the string imports, added one after another on the import's
// destination surface, each joined by a break line to the point added
// before it in its string. A point the database refuses (with its own
// message) is passed over: the next one joins the last point added.

#include <string_view>

class ImportStringPoints {
public:
    // The next point starts a string of its own.
    void Break() { m_previous = 0; }
    // The point named name (cut to 16 characters), joined to the last one
    // added when join holds; added, it is the one the next joins.
    void Add(std::string_view name, double y, double x, double z, bool join);

private:
    unsigned m_previous = 0;
};
