#pragma once
// The histogram of a numeric classification: class bounds moved, pass by
// pass, until no class holds more than twice its share of the objects.

#include <cstdint>
#include <vector>

class CLegend;
class ClassBounds;

// The passes the moving may take.
inline constexpr int kHistogramPasses = 7;

// Rebalances the legend's class bounds over the objects' values (one per
// object), nClasses shares: "NumericHistogram" when a pass finds the classes
// balanced, else the legend's type is left as it is. The passes run, the
// one that found the balance counted; none, the bounds kept, when there are
// fewer objects than classes.
int RebalanceByHistogram(CLegend& legend, const std::vector<double>& values, int nClasses, int precision);

// Bounds 2 on written again into the legend's class entries (rounded to the
// precision) where the running count of objects reaches each multiple of
// average, as if the objects of a class were spread evenly over it; the
// first bound stays.
void MoveBoundsTowardsEqualCounts(CLegend& legend, const ClassBounds& bounds,
                                  const std::vector<std::int64_t>& counts, std::int64_t average,
                                  int precision);
