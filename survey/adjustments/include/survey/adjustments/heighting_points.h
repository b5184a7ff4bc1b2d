#pragma once
// The points the heighting commands work on, found by name.

#include <string>

struct SURVCOORD;

// The stored point of that name into rec, asked for when missing (the user
// may pick another point or type one in); its reference, 0 when refused.
unsigned surveyHeightingLookUp(const std::string& name, SURVCOORD& rec);
