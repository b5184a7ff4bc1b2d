#pragma once
// Template files as the template editor saves and imports them: the current
// layout (version 6) written whole from a template record, with each side's
// pavement link kept only while its layers are still the pavement's, and the
// layout older editors wrote read into a record. The Database library reads
// the current layout (dbfRoadGrabTemplate).

#include <string>

#include "database/road/road_templates.h"

// Writes the record as a version-6 template file, replacing the file only
// once it is whole (the file the name finds without regard to case, when it
// does not exist as spelled). 1, or 0 with errno telling why (the file
// untouched).
int roadWriteTemplateFile(const char* path, const TEMPLATE& tpl);

// The file's text as roadWriteTemplateFile writes it.
std::string roadTemplateFileText(const TEMPLATE& tpl);

// Whether the side's layers (row 1 against the pavement's deepest "Lay" key,
// and so on up) still carry the descriptions of their pavement in its file;
// false when the file is missing.
bool roadPavementLinkHolds(const TEMPLATE& tpl, TemplateRange layers, const char* paveFile, int paveNumber);

// Reads a template file of the layout before version 6 into the record,
// cleared first: type, widths, crossfalls, test offsets, medians, compulsory
// points and additions (all limits minimums); there are no layers, kerbs,
// pavement links or floating test there. 1 when its type line was read; 0,
// without a message, for a file of no such line. Rows beyond a table's 800
// entries are left out and noted in cut.
int roadReadOldTemplate(const char* path, TEMPLATE& tpl, TemplateReadCut* cut = nullptr);
