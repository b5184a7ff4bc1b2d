#pragma once
// Inside the layer: printf formatting into a string of any length, for the
// texts the road window sends its frame.

#include <string>

std::string RoadTextFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
