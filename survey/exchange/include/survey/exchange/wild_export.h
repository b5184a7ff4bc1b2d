#pragma once
// SURVEYEXPORTWILD: the points of the point database that pass the point
// filter, in the database's order, as a text file of Wild GSI records, one
// point a line numbered from 1 (wild_gsi_line.h). The file is chosen before
// the filter sheet; cancelling the sheet leaves it empty. The file replaces
// the chosen one whole at the end, holding the lines written up to Escape;
// after a failed write the old file stays. Records wider than GSI-8 are
// written all the same, and the user is warned once with their count.

void surveyExportWild();
