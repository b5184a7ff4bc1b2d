#pragma once
// The Terrain tests' include path names this folder, not fixtures/.

#include "fixtures/drawn_lines.h"
