#pragma once
// Where the intelli-line settings live in the project file: the job's
// [AutoLine] NameFilt1 to NameFilt4 (a pass's distance and ten names), Fence
// and FenceName, and [Terrain] BaseSurf and LineTypes.

#include <string>

struct AutoLinePass;
struct AutoLineFamily;

// A NameFilt value: the distance (0 when missing), the first name ("ALL"
// when missing) and nine more ("--" when missing).
void terrainParseAutoLinePass(const char* text, AutoLinePass& pass);
// The same value written back: "%.3lf" and each name after a comma.
std::string terrainFormatAutoLinePass(const AutoLinePass& pass);

// The job's settings into the family's passes, surface, line types and fence.
void terrainLoadAutoLineSettings(AutoLineFamily& family);
// The passes, surface and fence written to the job.
void terrainSaveAutoLineSettings(const AutoLineFamily& family);
