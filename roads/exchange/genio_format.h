#pragma once
// The numbers of the GENIO files as they are written: printf's "%W.Nf",
// however wide the value.

#include <string>

std::string roadGenioFixed(double value, int decimals, int width = 0);
