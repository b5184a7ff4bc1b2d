#pragma once
// Plain geometry records of the tg_ toolkit and the functions that make, fill,
// read and free them. Coordinates are world units: x is drawn across the
// screen, y up and down it, z is the height. Directions run from +x towards +y.
// Records made here live on the Core heap and are freed only by Core.

#include <cstdint>

struct PNT_2D_record {
    double x;
    double y;
};

struct PNT_3D_record {
    double x;
    double y;
    double z;
};

// A segment; also an axis-parallel window or box (start = minimum corner,
// end = maximum corner).
struct LINE_2D_record {
    PNT_2D_record start;
    PNT_2D_record end;
};

// Angles in degrees from +x towards +y; the arc runs from startAngle to
// endAngle in the increasing sense, through direction 0 when endAngle is the
// smaller; equal angles stand for the full circle.
struct ARC_2D_record {
    PNT_2D_record centre;
    double radius;
    double startAngle;
    double endAngle;
};

struct CIRCLE_2D_record {
    PNT_2D_record centre;
    double radius;
};

// Axis-parallel rectangle; the operations expect minCorner to hold the smaller
// x and y, but the setter stores what it is given.
struct RECT_2D_record {
    PNT_2D_record minCorner;
    PNT_2D_record maxCorner;
};

struct TRIAG_3D_record {
    PNT_3D_record first;
    PNT_3D_record second;
    PNT_3D_record third;
};

// The plane a·x + b·y + c·z + d = 0; (a, b, c) need not be of unit length.
struct PLANEEQ_record {
    double a;
    double b;
    double c;
    double d;
};

// The plan line a·x + b·y + c = 0.
struct implineeq_record {
    double a;
    double b;
    double c;
};

// The plan line (x0 + t·dx, y0 + t·dy).
struct PM_LINE_2D_record {
    double x0;
    double y0;
    double dx;
    double dy;
};

struct PM_LINE_3D_record {
    double x0;
    double y0;
    double z0;
    double dx;
    double dy;
    double dz;
};

// A numbered plan vertex: the item of the toolkit's point lists (LL_TYPE_POLY_2D).
struct POLY_2D_record {
    std::int32_t number;
    double x;
    double y;
};

struct POLY_3D_record {
    std::int32_t number;
    double x;
    double y;
    double z;
};

// One end of a piece of a line clipped by a polygon; edge is the polygon edge
// that cut the line there, 0 for an end of the line itself.
struct clipsegrecord_record {
    double x;
    double y;
    std::int32_t edge;
};

// The extents rectangle of the suite, its pairs in this order.
struct RRect {
    double maxY = 0;  // the initialisers zero a default-made window and keep brace forms valid
    double minY = 0;
    double minX = 0;
    double maxX = 0;

    double SizeY() const { return maxY > minY ? maxY - minY : minY - maxY; }
    double SizeX() const { return maxX > minX ? maxX - minX : minX - maxX; }
};

// The repaint rectangle handed to paint hooks (filled as left, right, bottom,
// top); the tests accept each pair in either order.
struct _bsRECT {
    double left;
    double right;
    double bottom;
    double top;
};

// Each returns one zeroed record on the Core heap, or null when memory runs out.
CIRCLE_2D_record* tg_create_circle_2d();
PM_LINE_2D_record* tg_create_ple_2d();
PM_LINE_3D_record* tg_create_ple_3d();
POLY_2D_record* tg_create_poly_2d();
POLY_3D_record* tg_create_poly_3d();
RECT_2D_record* tg_create_rect_2d();
TRIAG_3D_record* tg_create_triag_3d();

// Free one record made by the matching create function; null is ignored.
void tg_purge_poly_2d(POLY_2D_record* record);
void tg_purge_poly_3d(POLY_3D_record* record);
void tg_delete_triag_3d(TRIAG_3D_record* record);
// Frees a circle, parametric-line or rectangle record made above; null is ignored.
void tg_free_record(void* record);

void tg_set_pnt_2d(double x, double y, PNT_2D_record* point);
void tg_set_pnt_3d(double x, double y, double z, PNT_3D_record* point);
void tg_set_line_2d(double startX, double startY, double endX, double endY, LINE_2D_record* line);
void tg_set_circle(double centreX, double centreY, double radius, CIRCLE_2D_record* circle);
void tg_set_circle_2d(double centreX, double centreY, double radius, CIRCLE_2D_record* circle);
void tg_get_circle_2d(double* centreX, double* centreY, double* radius, const CIRCLE_2D_record* circle);
// The parametric-line setters and getters interleave the fields (x0, dx, y0, dy ...).
void tg_set_ple(double x0, double dx, double y0, double dy, PM_LINE_2D_record* line);
void tg_get_ple(double* x0, double* dx, double* y0, double* dy, const PM_LINE_2D_record* line);
void tg_set_ples(double x0, double dx, double y0, double dy, double z0, double dz, PM_LINE_3D_record* line);
void tg_set_ple_3d(double x0, double dx, double y0, double dy, double z0, double dz, PM_LINE_3D_record* line);
void tg_get_ple_3d(double* x0, double* dx, double* y0, double* dy, double* z0, double* dz,
                   const PM_LINE_3D_record* line);
void tg_set_poly_2d(double x, double y, int number, POLY_2D_record* vertex);
void tg_set_polypnt_2d(double x, double y, int number, POLY_2D_record* vertex);
void tg_get_poly_2d(double* x, double* y, int* number, const POLY_2D_record* vertex);
void tg_get_polypnt_2d(double* x, double* y, int* number, const POLY_2D_record* vertex);
void tg_set_poly_3d(double x, double y, double z, int number, POLY_3D_record* vertex);
void tg_get_poly_3d(double* x, double* y, double* z, int* number, const POLY_3D_record* vertex);
void tg_get_polypnt_3d(double* x, double* y, double* z, int* number, const POLY_3D_record* vertex);
void tg_set_rect_2d(double firstX, double firstY, double secondX, double secondY, RECT_2D_record* rect);
void tg_get_rect_2d(double* firstX, double* firstY, double* secondX, double* secondY,
                    const RECT_2D_record* rect);
