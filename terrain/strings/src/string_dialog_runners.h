#pragma once
// The runners of the string commands' settings: each loads its command's
// stored settings into the family's record, shows the command's dialog and
// gives 1 when the dialog ended with OK, else 0. A missing key or field takes
// its default.

class CVertexEle;

// The job's [Banks] CutSlope and FillSlope, which every bank dialog offers.
void terrainLoadBankSlopes(double& cutSlope, double& fillSlope);

// The string commands' settings (the current string is the selected one,
// empty when none is).
// The define dialog's mode: 0 polyline, 1 reheight, 2 define, 3 entities.
int terrainDefineStringDialog(int mode = 2);
int terrainCreateChildStringDialog();
// name follows the dialog's caption when it is not empty.
int terrainConvStrDtmDialog(const char* name = "");
// The cut and fill slopes of a range, written to [Banks] on OK.
int terrainStringVarSlopeDialog();
int terrainStringCopyDialog();
// The range edit of the named string. A toe line's range starts at the
// first child operation on the work surface, an offset string's at the stored one (a stored 3 opening on 2, one outside the
// dialog's three on the first). The command hands in each end's horizontal
// offset (secondChildValue at the start, endSecondChildValue at the end) and
// grade as height change per unit of offset (firstChildValue,
// endFirstChildValue). On OK it gets back the offsets and, for types 0 and 1,
// the grades; for type 2 the dialog shows and hands back the ends' vertical
// offsets, which the command divides by the horizontal ones (never 0 for
// that type) once. A toe line's range gets back its surface, slopes and
// search distance, also written to the job.
int terrainStringRangeEditDialog(const char* name, bool toeline);
// Which way round a ring the range from vertex start to vertex end runs
// (count vertices): 1 on OK with option 0 for the range crossing the ring's
// start and end, 1 for the one avoiding them; 0 when left with Escape.
int terrainStringRangeChoiceDialog(int start, int end, int count, const char* name, const char* path, int& option);
// One vertex of the named string in "Edit Vertex"; absolute (in and out)
// is non-zero for a string edited by absolute values (a master or chainage
// string), whose offsets and slope are not offered. 1 on OK, when the
// dialog has written its changes into the vertex.
int terrainStringEditVertexDialog(const char* name, CVertexEle* vertex, int& absolute);
// "Grade String Range" for two vertices length apart in plan: 1 and the
// grade in per cent on OK, 0 and a grade of 0 on Cancel.
int terrainStringGradientDialog(double length, double startZ, double endZ, double& grade);
