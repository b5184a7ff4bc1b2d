/*
 * Defines the shared, writable cadPerimeterTolerance, which starts at 10.
 */
#include "cad/base/perimeter_tolerance.h"

double cadPerimeterTolerance = 10.0;
