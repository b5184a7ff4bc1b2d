#pragma once
// A name handed to an ODBC catalogue call (SQLColumns, SQLTables ...), which
// reads it as a search pattern: "_" and "%" are wildcards there, so the
// table "Roads_Crd" would also match "RoadsXCrd". The pattern matches the
// name alone.

#include <string>

class CDatabase;

// The name with "_", "%" and the escape itself preceded by the driver's
// search-pattern escape; unchanged when the driver has none.
std::string mapCataloguePattern(const CDatabase& database, const std::string& name);
