#pragma once
// The fields the Add Calculated, Add Text and Add Multimedia buttons of the
// theme field grids put in. Each goes through the caller's step, which
// answers 0 when a field of that name is there already.

#include <functional>

using MapAddField = std::function<int(const char* name, const char* type, const char* size)>;

// The measures the importers and the geometry editor fill in: LENGTH for a
// line theme, AREA and PERIM for a region theme, none for points.
void mapAddCalculatedFields(int themeType, const MapAddField& add);
// The fields the themes place and style their labels by.
void mapAddTextFields(const MapAddField& add);
// MM_MEDIA, or the first of MM_MEDIA_1, MM_MEDIA_2 ... not there yet: a
// theme may show several media.
void mapAddMultimediaField(const MapAddField& add);
