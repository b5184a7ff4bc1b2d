#pragma once
// GDAL loaded by its file name on the first use of one of its functions, not
// with every program that links a library standing on it: loading GDAL and the
// hundred libraries below it costs each start of a program a tenth of a second.
//
// A library lists the GDAL functions it calls, FUNCTIONS(FUNCTION), and
// declares its table with TV_GDAL_MEMBER and fills a table named api with
// TV_GDAL_LOAD; the members have the types of GDAL's own declarations.

// The address of GDAL's function name, GDAL loaded on the first call. A GDAL
// that cannot be loaded, or one without the function, ends the program with
// the loader's reason, as a missing library would have kept it from starting.
void* gdalFunction(const char* name);

#define TV_GDAL_MEMBER(name) decltype(&::name) name;
#define TV_GDAL_LOAD(name) api.name = reinterpret_cast<decltype(api.name)>(gdalFunction(#name));
