#pragma once
// The project file (".tvp") as the shell reads and writes it: the value of a
// component that is not part of the project, the kind of a drawing, the
// hemisphere flags of the project drawing, the stored view and the user stamp.
// Everything but ProjectFileDamaged works on the open job file.

#include <string>

// A component key holding this is not part of the project (compared exactly).
inline constexpr const char* kNoComponent = "<none>";

// The extension of a path with its dot (".dwg"), empty when it has none.
std::string GetFileExtension(const char* path);
// The path without its extension: folder and base name (either separator).
std::string WithoutExtension(const std::string& path);
// [Global] DrawingType of a drawing's path: 1 ".drg", 2 ".dwg", 3 ".dxf",
// 4 ".zdx" (any case), 0 for another extension.
int DrawingTypeOf(const char* path);

struct tHemisphereFlags {
    bool southern = false;
    bool northern = false;
};
// UTM projects pass neither flag; others the one of their hemisphere.
tHemisphereFlags ProjectHemisphereFlags();

// The view stored at the last close: true with the four numbers when it was
// stored and is at most 2,000,000 units wide and high.
bool StoredZoomRect(double rect[4]);
void StoreZoomRect(double x1, double y1, double x2, double y2);

// A file that is no readable project file: unreadable, holding NUL bytes, or
// with a line that is no section, key, comment or blank line.
bool ProjectFileDamaged(const char* path);

// The stamp of this machine and the logged-on user differs from the one stored.
bool ProjectUserChanged();
void StampProjectUser();
