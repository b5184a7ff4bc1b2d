#pragma once
// MapInfo TAB and MIF/MID files, read and written through the C calls the
// map library's importer and writers use. Handles are opaque; a null handle
// is a failure, and mitab_c_getlasterrormsg tells why.

typedef void* mitab_handle;
typedef void* mitab_feature;

// Feature kinds (mitab_c_get_type, mitab_c_create_feature).
enum {
    TABFC_NoGeom = 0,
    TABFC_Point = 1,
    TABFC_FontPoint = 2,
    TABFC_CustomPoint = 3,
    TABFC_Text = 4,
    TABFC_Polyline = 5,
    TABFC_Arc = 6,
    TABFC_Region = 7,
    TABFC_Rectangle = 8,
    TABFC_Ellipse = 9,
    TABFC_MultiPoint = 10
};

// Field kinds (mitab_c_add_field, mitab_c_get_field_type).
enum {
    TABFT_Char = 1,
    TABFT_Integer = 2,
    TABFT_SmallInt = 3,
    TABFT_Decimal = 4,
    TABFT_Float = 5,
    TABFT_Date = 6,
    TABFT_Logical = 7
};

// The text of the last failure of a call on this thread, "" when none.
const char* mitab_c_getlasterrormsg();
int mitab_c_getlasterrorno();

// Reading: a ".tab" or ".mif" file (the extension decides).
mitab_handle mitab_c_open(const char* filename);
void mitab_c_close(mitab_handle handle);
// The id after last (-1 for the first); -1 when there is none.
int mitab_c_next_feature_id(mitab_handle handle, int last_feature_id);
mitab_feature mitab_c_read_feature(mitab_handle handle, int feature_id);
void mitab_c_destroy_feature(mitab_feature feature);
int mitab_c_get_feature_id(mitab_feature feature);
int mitab_c_get_type(mitab_feature feature);
// Parts: the rings of a region, the sections of a polyline, 1 for a point.
int mitab_c_get_parts(mitab_feature feature);
int mitab_c_get_vertex_count(mitab_feature feature, int part);
double mitab_c_get_vertex_x(mitab_feature feature, int part, int vertex);
double mitab_c_get_vertex_y(mitab_feature feature, int part, int vertex);

int mitab_c_get_field_count(mitab_handle handle);
int mitab_c_get_field_type(mitab_handle handle, int field);
const char* mitab_c_get_field_name(mitab_handle handle, int field);
int mitab_c_get_field_width(mitab_handle handle, int field);
int mitab_c_get_field_precision(mitab_handle handle, int field);
// Valid until the next call on the same feature.
const char* mitab_c_get_field_as_string(mitab_feature feature, int field);

// Writing: mif_or_tab is "mif" or "tab"; an empty or null projection text
// writes a file without a coordinate system, the bounds given.
mitab_handle mitab_c_create(const char* filename, const char* mif_or_tab, const char* mif_projection,
                            double north, double south, double east, double west);
// The field's index, -1 on failure.
int mitab_c_add_field(mitab_handle handle, const char* field_name, int field_type, int width,
                      int precision, int indexed, int unique);
mitab_feature mitab_c_create_feature(mitab_handle handle, int feature_type);
void mitab_c_set_field(mitab_feature feature, int field_index, const char* field_value);
// Adds part number part (0 the first) with vertex_count vertices.
void mitab_c_set_points(mitab_feature feature, int part, int vertex_count, double* x, double* y);
// Colours as 0xRRGGBB.
void mitab_c_set_pen(mitab_feature feature, int width, int pattern, int color);
void mitab_c_set_brush(mitab_feature feature, int fg_color, int bg_color, int pattern, int transparent);
void mitab_c_set_symbol(mitab_feature feature, int symbol_no, int symbol_size, int symbol_color);
// 1 written, 0 failed.
int mitab_c_write_feature(mitab_handle handle, mitab_feature feature);
