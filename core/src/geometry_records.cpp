/*
 * Creates zero-filled geometry records on the C heap, frees them, and moves plain values into and
 * out of records. A created record belongs to the caller until it is freed or handed on. The
 * setters and getters write through their pointers without checking them, so a null result from a
 * create call must be caught before the record is filled.
 */
#include "core/geometry_records.h"

#include <cstdlib>

namespace {

// Records live on the C heap so that the list purges can free any of them.
template <typename Record>
Record* createZeroed() {
    // No constructor runs; the record starts as zero bytes, which suits plain data only. A failed
    // allocation returns null instead of throwing.
    return static_cast<Record*>(std::calloc(1, sizeof(Record)));
}

}  // namespace

CIRCLE_2D_record* tg_create_circle_2d() {
    return createZeroed<CIRCLE_2D_record>();
}
PM_LINE_2D_record* tg_create_ple_2d() {
    return createZeroed<PM_LINE_2D_record>();
}
PM_LINE_3D_record* tg_create_ple_3d() {
    return createZeroed<PM_LINE_3D_record>();
}
POLY_2D_record* tg_create_poly_2d() {
    return createZeroed<POLY_2D_record>();
}
POLY_3D_record* tg_create_poly_3d() {
    return createZeroed<POLY_3D_record>();
}
RECT_2D_record* tg_create_rect_2d() {
    return createZeroed<RECT_2D_record>();
}
TRIAG_3D_record* tg_create_triag_3d() {
    return createZeroed<TRIAG_3D_record>();
}

// Releases just this one record and follows nothing inside it. Null is accepted, as free ignores
// it.
void tg_purge_poly_2d(POLY_2D_record* record) {
    std::free(record);
}
void tg_purge_poly_3d(POLY_3D_record* record) {
    std::free(record);
}
void tg_delete_triag_3d(TRIAG_3D_record* record) {
    std::free(record);
}
// The type is lost here, so no destructor can run; the pointer must come from the C heap, not from
// new.
void tg_free_record(void* record) {
    std::free(record);
}

void tg_set_pnt_2d(double x, double y, PNT_2D_record* point) {
    point->x = x;
    point->y = y;
}

void tg_set_pnt_3d(double x, double y, double z, PNT_3D_record* point) {
    point->x = x;
    point->y = y;
    point->z = z;
}

void tg_set_line_2d(double startX, double startY, double endX, double endY, LINE_2D_record* line) {
    line->start = {startX, startY};
    line->end = {endX, endY};
}

void tg_set_circle(double centreX, double centreY, double radius, CIRCLE_2D_record* circle) {
    // The radius is stored as given, so a negative one stays negative.
    circle->centre = {centreX, centreY};
    circle->radius = radius;
}

void tg_set_circle_2d(double centreX, double centreY, double radius, CIRCLE_2D_record* circle) {
    tg_set_circle(centreX, centreY, radius, circle);
}

void tg_get_circle_2d(double* centreX, double* centreY, double* radius, const CIRCLE_2D_record* circle) {
    *centreX = circle->centre.x;
    *centreY = circle->centre.y;
    *radius = circle->radius;
}

// Arguments go axis by axis, position then direction, and since all are doubles a wrong order
// still compiles. (1, 3, 2, 4) gives the point (1,2) with direction (3,4).
void tg_set_ple(double x0, double dx, double y0, double dy, PM_LINE_2D_record* line) {
    line->x0 = x0;
    line->y0 = y0;
    line->dx = dx;
    line->dy = dy;
}

// Returns the values in the order tg_set_ple takes them, so the two calls mirror each other.
void tg_get_ple(double* x0, double* dx, double* y0, double* dy, const PM_LINE_2D_record* line) {
    *x0 = line->x0;
    *dx = line->dx;
    *y0 = line->y0;
    *dy = line->dy;
}

// Same pairing per axis: (1, 4, 2, 5, 3, 6) gives the point (1,2,3) and direction (4,5,6).
void tg_set_ples(double x0, double dx, double y0, double dy, double z0, double dz, PM_LINE_3D_record* line) {
    line->x0 = x0;
    line->y0 = y0;
    line->z0 = z0;
    line->dx = dx;
    line->dy = dy;
    line->dz = dz;
}

void tg_set_ple_3d(double x0, double dx, double y0, double dy, double z0, double dz,
                   PM_LINE_3D_record* line) {
    tg_set_ples(x0, dx, y0, dy, z0, dz, line);
}

void tg_get_ple_3d(double* x0, double* dx, double* y0, double* dy, double* z0, double* dz,
                   const PM_LINE_3D_record* line) {
    *x0 = line->x0;
    *dx = line->dx;
    *y0 = line->y0;
    *dy = line->dy;
    *z0 = line->z0;
    *dz = line->dz;
}

void tg_set_poly_2d(double x, double y, int number, POLY_2D_record* vertex) {
    // The number is kept as passed; nothing here checks it for duplicates or gaps.
    vertex->number = number;
    vertex->x = x;
    vertex->y = y;
}

void tg_set_polypnt_2d(double x, double y, int number, POLY_2D_record* vertex) {
    tg_set_poly_2d(x, y, number, vertex);
}

void tg_get_poly_2d(double* x, double* y, int* number, const POLY_2D_record* vertex) {
    *x = vertex->x;
    *y = vertex->y;
    *number = vertex->number;
}

void tg_get_polypnt_2d(double* x, double* y, int* number, const POLY_2D_record* vertex) {
    tg_get_poly_2d(x, y, number, vertex);
}

void tg_set_poly_3d(double x, double y, double z, int number, POLY_3D_record* vertex) {
    vertex->number = number;
    vertex->x = x;
    vertex->y = y;
    vertex->z = z;
}

void tg_get_poly_3d(double* x, double* y, double* z, int* number, const POLY_3D_record* vertex) {
    *x = vertex->x;
    *y = vertex->y;
    *z = vertex->z;
    *number = vertex->number;
}

void tg_get_polypnt_3d(double* x, double* y, double* z, int* number, const POLY_3D_record* vertex) {
    tg_get_poly_3d(x, y, z, number, vertex);
}

void tg_set_rect_2d(double firstX, double firstY, double secondX, double secondY, RECT_2D_record* rect) {
    // The corners are not sorted, while tg_in_rectangle needs the smaller values in minCorner.
    // Passing (5, 5, 0, 0) makes it reject (2,2); tg_line_rect, by contrast, orders its corners.
    rect->minCorner = {firstX, firstY};
    rect->maxCorner = {secondX, secondY};
}

void tg_get_rect_2d(double* firstX, double* firstY, double* secondX, double* secondY,
                    const RECT_2D_record* rect) {
    *firstX = rect->minCorner.x;
    *firstY = rect->minCorner.y;
    *secondX = rect->maxCorner.x;
    *secondY = rect->maxCorner.y;
}
