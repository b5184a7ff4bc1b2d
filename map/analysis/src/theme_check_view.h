#pragma once
// A view the consistency check makes for itself. Its name is the stem and a
// token drawn for this run, so that a view left behind by a run that was
// stopped, or made by another user's check of the same project, never makes
// this one fail; it is dropped however the check ends.

#include <string>

class CVLDatabase;

class tCheckView {
public:
    tCheckView(CVLDatabase& database, const std::string& stem);
    ~tCheckView();
    tCheckView(const tCheckView&) = delete;
    tCheckView& operator=(const tCheckView&) = delete;

    const std::string& Name() const { return m_name; }
    // CREATE VIEW over the select; false, told by the database, when refused.
    bool Create(const std::string& select);
    // Once made, dropped; again does nothing.
    void Drop();

private:
    CVLDatabase& m_database;
    std::string m_name;
    bool m_made = false;
};
