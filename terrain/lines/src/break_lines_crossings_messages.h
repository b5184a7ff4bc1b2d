#pragma once
// The window's side of taking away the lines a new line crosses: the
// question before a feature line goes, and the crossed lines erased.

struct CrossingLineCalls;

const CrossingLineCalls& terrainCrossingLineWindowCalls();
