#pragma once
// Index sort of strided values.

// Sorts values[first − 1], values[first − 1 + stride] ... (count of them,
// first counted from 1): order receives their 1-based numbers in ascending
// order of value, equal values in their order of appearance. A count of 0
// writes one 0.
void coreSortArray(const double* values, int* order, int first, int count, int stride);
