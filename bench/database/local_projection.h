#pragma once
// The projection settings of a benchmark without a project: every integer key
// takes its default but the projection, which is local.

#include <cstring>

inline int LocalProjection(const char*, const char* key, int defaultValue) {
    return std::strcmp(key, "Projection") == 0 ? -1 : defaultValue;
}
