#pragma once
// The project database's description of a theme's table, as its catalogue
// lists it.

#include <string>

class CVLTable;

// Null when no project database is made or the catalogue does not list it.
CVLTable* mapListedTable(const std::string& name);
