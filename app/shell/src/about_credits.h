#pragma once
// The about box's credits: a Rich Text Format document held in the program.

#include <cstddef>

extern const char kCreditsDocument[];
extern const std::size_t kCreditsDocumentSize;
