#pragma once
// What one run made in the project database (tables, views), dropped again
// unless the run keeps it: a name left behind would make the same run fail
// the next time.

#include <string>
#include <vector>

class CVLDatabase;

class MapMadeTables {
public:
    explicit MapMadeTables(CVLDatabase& database) : m_database(database) {}
    // Unless kept: the views, then the tables, each newest first.
    ~MapMadeTables();
    MapMadeTables(const MapMadeTables&) = delete;
    MapMadeTables& operator=(const MapMadeTables&) = delete;

    // A table or view the run has just made.
    void Table(const std::string& name) { m_tables.push_back(name); }
    void View(const std::string& name) { m_views.push_back(name); }
    void Keep() { m_kept = true; }

private:
    CVLDatabase& m_database;
    std::vector<std::string> m_tables, m_views;
    bool m_kept = false;
};
