#pragma once
// The toolbox every civil library uses: project file names and work copies,
// the status-line stack and progress bar of long operations, the set-up of a
// new project drawing, point names, point in polygon and Bezier smoothing,
// angles, axis names, the current road's design file, the project and file
// dialogs, and fences.

#include <cstdio>
#include <string>
#include <string_view>

#include "core/geometry_records.h"
#include "platform/win/array.h"

struct SURVCOORD;
class CComboBox;
class INI_LIST;

// Work copies: kind 32 the road sections ("rbk"), 33 the road strings
// ("sbk"), 1024 the point database ("tbk"); empty when not open.
inline constexpr unsigned kWorkRoadSections = 32;
inline constexpr unsigned kWorkRoadStrings = 33;
inline constexpr unsigned kWorkPointDatabase = 1024;
// Other kinds give "".
void dbfWorkFileName(char* buf, unsigned kind);
// Set by the code that opens the road or terrain data (null or "" clears).
void dbfSetWorkFileName(unsigned kind, const char* name);
void dbfClearWorkFileNames();

// A project file name from [Global] Quorvale (default "untitled") without its
// extension; inSwap puts it in the swap folder when one is set. Kinds: 2 and 4
// "base.ext", 32 "base.<road>.ext", 256 "base.ext.sec", 512 "base.ext.des",
// 768 "base.ext.str"; any other reports "Illegal file open" and leaves buf.
void dbfFileName(char* buf, const char* ext, unsigned kind, int inSwap);

// The status stack of at most five texts (80 characters) on the CAD window's
// help line. kind 1 push, 2 pop, 3 clear and push (text may be null), 4 as 3
// and a long operation (wait cursor), 5 clear and end the long operation.
void dbfDispStatus(const char* text, int kind);
// The CAD window's progress bar; total <= 0 ends it with the text.
void dbfDispGraph(int position, int total, const char* text);

// Sets the CAD drawing up for the project (units, scale, hemisphere, origin),
// unless force is 0 and the project has a drawing.
void dbfSetupDrawing(int force);

// Point names: at most 16 characters, trimmed of blanks.
void dbfNameCopy(char* dst, const char* src);
// As dbfNameCopy, of the name's first 16 characters (none of them NUL), so
// that blanks before a longer name still count.
void dbfCutNameCopy(char* dst, std::string_view name);
// Trims both in place; 1 when equal (case-sensitive).
int dbfNameCmp(char* a, char* b);
// The name's first number plus one, the text after it dropped ("P19A" -> "P20").
void dbfIncrString(char* name);

// Reads and drops n text lines.
void dbfSkipLines(int n, FILE* file);
// Rewinds the file; 1 when a line contains text, the file then after it.
int dbfSeekFlag(const char* text, FILE* file);

// 1 when the point lies inside the closed polygon (its last vertex repeats
// its first); points on the edges of larger x count as inside.
int dbfPointInPoly(PNT_2D_record p, CArray<PNT_2D_record>& poly);
int dbfPointInPoly(const SURVCOORD& rec, CArray<PNT_2D_record>& poly);
// count points of the Bezier curve of one segment of four consecutive
// vertices: segment 1 p0->p1, 2 p1->p2, 3 p2->p3; straight (2 points, count
// set to 2) when the segment is shorter than minLength.
void dbfBezSmooth(int segment, int& count, double tension, PNT_2D_record pts[4], CArray<PNT_2D_record>& out,
                  double minLength);
// The angle from b to a turning forwards, in 0..2 pi.
double dbfAngleSubtract(double a, double b);

// The projection's hemisphere value (0 southern).
int dbfGetHemisphere();
// The names of axis 0, 1, 2 for the hemisphere, and their short labels; a
// library buffer valid until the next call.
char* dbfAxisName(int axis);
char* dbfShortAxisName(int axis);

// The project's active road: [Global] RoadId, put back to 1 (and written to
// the project) when it is not 1..[Vazuv] MaxRoads.
int dbfCurrentRoadNumber();
// The project's name of the active road, [RoadList] Road<n> (the key itself
// by default).
std::string dbfCurrentRoadName();

// The current road's design file "base.<road>.des", bound on each access.
INI_LIST* dbfGetDesFile();
void dbfResetDesFile();
void dbfGetRoadDefault(const char* section, const char* key, const char* def, char* buf, int size);
int dbfGetRoadDefaultInt(const char* section, const char* key, int def);
double dbfGetRoadDefaultDouble(const char* section, const char* key, double def);
void dbfDeleteRoadSection(const char* section);
void dbfSetRoadDefault(const char* section, const char* key, const char* value);
void dbfSetRoadDefaultInt(const char* section, const char* key, int value);
void dbfSetRoadDefaultDouble(const char* section, const char* key, double value);

// Makes path the project ([Main] JobPath) and opens it.
void dbfNewProject(const char* path);

// File dialogs over the main frame, starting in the project's folder for the
// extension; 1 with the chosen path in buf, 0 when cancelled (buf unchanged).
// fixExt replaces another typed extension by ext.
int dbfSelectOpenFile(char* buf, int size, const char* title, const char* typeName, const char* ext,
                      int fixExt);
int dbfSelectOpenFile(char* buf, int size, const char* title, const char* type1, const char* ext1,
                      const char* type2, const char* ext2);
int dbfSelectSaveFile(char* buf, const char* title, const char* typeName, const char* ext, int fixExt);

// Fences: project sections of keys Node1, Node2 ... ("y,x"), listed in
// [Fence Names] Item1, Item2 ...
// The fence's nodes (x, y) and their count; empty when it is not closed or
// has fewer than three nodes.
int dbfGrabFence(const char* fence, CArray<PNT_2D_record>& poly);
// Adds the fence names to the box; their number.
int dbfFenceCombo(CComboBox* box);
// Shows the fence in the CAD window in the default pen (not stored).
void dbfDisplayFence(CArray<PNT_2D_record>& poly);
