#pragma once
// The rescale's new database: laid out beside the work copy, so that the old
// one stays whole until every point and line is carried, and renamed over
// the work copy only then. Not committed, it is dropped and the old database
// opened again.

#include <string>

class RescaleLayout {
public:
    RescaleLayout() = default;
    RescaleLayout(const RescaleLayout&) = delete;
    RescaleLayout& operator=(const RescaleLayout&) = delete;
    ~RescaleLayout();

    // Closes the open database and opens a new, empty one laid out about the
    // centre; false (the old one open again) when that fails.
    bool Begin(double centreY, double centreX, double diameter);
    // The new database in the work copy's place, open; false when it cannot
    // take it, the old one then open again.
    bool Commit();

private:
    void Abandon();

    std::string m_work;
    std::string m_new;
    bool m_begun = false;
    // The old database's unsaved changes, still to be asked about at its close.
    bool m_hadChanges = false;
};
