#pragma once
// What the database layer needs of the themes layer's classes: the project
// database owns a spatial index and its themes, but cannot see their
// classes. The themes layer sets these as the library loads (the index's
// from the index files, the themes' from the theme files); a hook not set
// leaves the database without an index, its theme list unordered and no
// theme found by name. Themes need no deletion hook: the theme list deletes
// them through their list element's virtual destructor.

struct CadRect;
class CGIndex;
class CTheme;
class CVLDatabase;
class UI_ELEMENT;

struct MapIndexHooks {
    // A new, empty spatial index of the database, and its deletion.
    CGIndex* (*makeIndex)(CVLDatabase* database) = nullptr;
    void (*deleteIndex)(CGIndex* index) = nullptr;
    // The index's extents (longitude, latitude), which the GGData row
    // records, and their replacement.
    CadRect (*indexExtents)(CGIndex* index) = nullptr;
    void (*setIndexExtents)(CGIndex* index, const CadRect& extents) = nullptr;
};

struct MapThemeHooks {
    // The theme list's order (UI_LIST's compare: the listed theme, the new
    // one): by draw order, smaller first.
    int (*compareDrawOrder)(void* listed, void* added) = nullptr;
    // The theme a list element is (the list holds themes as their
    // UI_ELEMENT), and its name.
    CTheme* (*themeOf)(UI_ELEMENT* element) = nullptr;
    const char* (*themeName)(const CTheme* theme) = nullptr;
    // What the theme choosers filter by and hand back: the kind (0 point,
    // 1 line, 2 region), whether it is shown, its two tables' names.
    int (*themeType)(const CTheme* theme) = nullptr;
    bool (*themeVisible)(const CTheme* theme) = nullptr;
    const char* (*themeAttribTable)(const CTheme* theme) = nullptr;
    const char* (*themeCoordTable)(const CTheme* theme) = nullptr;
    // The theme's extents computed from its coordinates (and kept with it).
    CadRect (*calcExtents)(CTheme* theme) = nullptr;
};

// What the project layer sets for the opening and closing of a map project:
// its themes loaded once the parameters row has been read, and the theme
// view file written before the themes are freed.
struct MapRegistryHooks {
    void (*loadThemes)(CVLDatabase* database) = nullptr;
    void (*saveThemeView)(CVLDatabase* database) = nullptr;
};

void mapSetIndexHooks(const MapIndexHooks& hooks);
const MapIndexHooks& mapIndexHooks();
void mapSetThemeHooks(const MapThemeHooks& hooks);
const MapThemeHooks& mapThemeHooks();
void mapSetRegistryHooks(const MapRegistryHooks& hooks);
const MapRegistryHooks& mapRegistryHooks();
