/*
 * Defines the shared, changeable distance within which perimeter points count as meeting.
 */
#include "cad/draw/perimeter_tolerance.h"

double cadPerimeterTolerance = 10.0;
