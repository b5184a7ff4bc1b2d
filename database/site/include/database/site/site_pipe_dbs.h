#pragma once
// The project's pipe databases on the site: each listed database that is
// shown draws its pipes as lines between node circles, with node and pipe
// labels built from templates. Drawn after the drawing's own objects, with or
// without a terrain; the site DXF export has no counterpart.

#include <string>

#include "database/network/pipe_db.h"
#include "database/network/pipe_db_style.h"

// Every database of [PipeDatabase] Line1, Line2 ... up to the first empty
// entry whose [name] Show is 1, on the layer "Z_PIPE_" and its name. A table
// that is missing or does not open is passed over quietly. escape is set to
// 0, and to 1 when Escape ends the current table and the databases after it.
void dbfPlotPipeDbs(int& escape);

// Every record of the open table, the table locked meanwhile; nothing
// without a CAD window or an open table. mirror: the drawing's coordinates
// are negated, so node labels go west of their nodes.
void dbfPlotPipeRecords(CPipeDbTable& table, int& escape, const PipeDbStyle& node, const PipeDbStyle& link,
                        const char* layer, int mirror);
// The labels of a pipe's two nodes, one circle diameter beside each node.
void dbfPlotNodeLabels(const PipeDbRecord& pipe, const PipeDbStyle& node, const char* layer, int mirror);
// The pipe's label at its middle, turned along it and kept upright.
void dbfPlotLinkLabel(const PipeDbRecord& pipe, const PipeDbStyle& link, const char* layer);

// Replaces each "{KEY}" or "{KEY.n}" of text (n decimals, 3 by default) by
// the pipe's value at its first node (firstNode 1) or its second (0): YCOORD,
// XCOORD, INVERT, NAME, TYPE and SIZE (the outside sizes, with the number of
// pipes side by side when more than one); another key gives nothing, and a
// "{" left open ends the text.
void dbfExpandPipeLabel(std::string& text, const PipeDbRecord& pipe, int firstNode);
