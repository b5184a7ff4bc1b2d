#pragma once
// The runners of the terrain commands' settings: each loads its command's
// stored settings into the family's record, shows the command's dialog and
// gives 1 when the dialog ended with OK, else 0. A missing key or field takes
// its default. A runner whose dialog comes with its command loads its
// settings and ends as a Cancel would until then.

#include <string>
#include <vector>

class CVertexEle;
struct BankSlopes;
struct TerraceCommandState;

// Cross sections: the extraction surface, the road layer and its point
// filter with the section ID, the offsets, allowance and search, and the
// chainage range; the extraction without its dialog loads them alone.
void terrainLoadCrossSectionSettings();
int terrainCrossSectionDialog();
// The fast cross sections' interval, 10 first.
int terrainXIntervalDialog();
// The road layer a line chain's levels go to, and whether its chainages
// also go to a text file.
int terrainStringChainageDialog();
// The name of the terrain string a line chain is made into, new to the
// project, as the current string.
int terrainStringLongExtractDialog();

// The job's [Banks] CutSlope and FillSlope, which every bank dialog offers.
void terrainLoadBankSlopes(double& cutSlope, double& fillSlope);
// The banks' spacing, search distance and optimisation, and the volumes'
// compaction, topsoil, bands and exclusions.
void terrainLoadBankDetails(TerraceCommandState& settings);

// The variable-slope banks' spacing, search, optimisation and volumes.
int terrainVariableDetailsDialog();
// The variable-slope banks' cut and fill slopes, side by side round the
// traced perimeter into slopes.
int terrainVariableSlopeDialog(std::vector<BankSlopes>& slopes);
// The polygons left out of the terrace volumes: the job's [DTM Fences] list
// into fences, then the choice among the project's polygons, saved there on
// OK.
int terrainVolumeFenceDialog(std::vector<std::string>* fences);

// The 3D view's (mode 0) or fly-through's (mode 1) surfaces and motion,
// loaded from the project and shown in "View Surface Details"; 1 on OK.
int terrain3DViewSurfaceDialog(int mode);
// The 3D plot's view, pens and layer, the angles in radians.
int terrain3DPlotDialog();
// The pixel size of a saved 3D view image: 1 on OK with the chosen width and
// height and the aspect ratio to render with (width / height as handed in
// while "Maintain current aspect ratio" stays ticked, else the new size's).
int terrainBitmapSizeDialog(int& width, int& height, double& aspectRatio);
// A fly path point's surface elevation typed where none could be found; 1 on OK.
int terrainFlyHeightDialog(double& level);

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
