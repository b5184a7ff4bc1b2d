#pragma once
// GISTHEMECHECK: a theme's attribute and coordinate tables checked against
// each other and its regions' shapes, each finding listed in the report
// window under a field the user chooses, and what can be mended mended.

void mapThemeCheck();
