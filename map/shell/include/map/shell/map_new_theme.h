#pragma once
// A new, empty theme made in the open project: its coordinate table (the
// name and "_Crd"), its attribute table (the name and "_Atr": "GG_ID", then
// the fields in order) and its THEMES row, loaded on top of the draw order.

#include <string>

#include "core/ui_list.h"

// Under the prompt "Creating new theme...", the name without the blanks
// around it. fields: FieldElements. False
// when a table or the row was refused (the database said why); what was
// made for the theme is dropped again, so no half-made theme keeps the name.
bool mapMakeNewTheme(const std::string& name, int type, const UI_LIST& fields);
