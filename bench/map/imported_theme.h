#pragma once
// A theme an import benchmark made, with its tables, gone again for the next
// round: the theme NAME with its tables NAME_Crd and NAME_Atr.

#include <string>

#include "map/database/vl_database.h"

inline void RemoveImportedTheme(CVLDatabase& database, const std::string& name) {
    database.RemoveThemeByName(name.c_str());
    database.DropTableByName((name + "_Crd").c_str());
    database.DropTableByName((name + "_Atr").c_str());
    database.ExecSQL(("DELETE FROM Themes WHERE Name = '" + name + "'").c_str());
}
