#pragma once
// The cursor shapes of point input: the resource name of each snap cursor and
// selection-handle cursor, and the platform's standard shape that shows it.

#include "cad/base/cad_export.h"
#include "platform/ui/ui_defs.h"

// The snap cursor of a snap cursor number (0 the system arrow, null name).
CAD_EXPORT const char* cadSnapCursorName(int number);
// The selection-handle cursor of a table index ("Select", "selmove" ...).
CAD_EXPORT const char* cadHandleCursorName(int index);
// The shape standing in for a named cursor (the arrow for a null or unknown name).
CAD_EXPORT HCURSOR cadCursorShape(const char* name);
