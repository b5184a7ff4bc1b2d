#pragma once
// The project's list of pipe databases, [PipeDatabase] Line1, Line2 ...:
// each value a database's name and its table file, "name,path". Every
// reader takes it from here, so all see the same entries.

#include <string>
#include <vector>

class TINIFile;

struct PipeDatabaseEntry {
    std::string name;  // at most 24 characters
    std::string path;  // at most 259 characters, as stored
};

// The entries in key order, up to the first empty value and at most
// kMaxPipeDatabases: entry n (from 1) is Line<n>. The open project's, or
// a project file's.
constexpr int kMaxPipeDatabases = 20;
std::vector<PipeDatabaseEntry> dbfPipeDatabaseList();
std::vector<PipeDatabaseEntry> dbfPipeDatabaseList(TINIFile& project);

// A name as the list gives it back: commas made blanks, cut to 24
// characters. Names are told apart in this form, as only it is kept.
std::string dbfPipeDatabaseListedName(const std::string& name);

// The value an entry is stored as: a comma in the name or the path would
// split it, so each becomes a blank.
std::string dbfPipeDatabaseValue(const std::string& name, const std::string& path);
