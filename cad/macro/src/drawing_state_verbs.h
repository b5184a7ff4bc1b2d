#pragma once
// Handlers of the macro language's drawing-state verbs: filled and hatched
// objects and the macro compile setting.

#include <cstdint>

class tCadEngine;

// STARTHAT: a new object hatched with a pattern number, or filled when the
// number lies in 200 to 65000.
std::int32_t cadStartHatchedObject(tCadEngine& engine);
// STARTSOLID: a new object filled with an RGB colour.
std::int32_t cadStartSolidObject(tCadEngine& engine);
// STARTHATCHEX: a new hatched object with its pen override, pen and scale,
// which become the hatch defaults.
std::int32_t cadStartHatchedObjectEx(tCadEngine& engine);
// SETMACAUTOCOMP: whether macros are compiled before they run; saved at once.
std::int32_t cadSetMacroAutoCompile(tCadEngine& engine);
