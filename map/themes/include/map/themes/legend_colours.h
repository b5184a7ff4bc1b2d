#pragma once
// The generator the legends' default colours are drawn from: one std::mt19937
// for the library, starting from seed 1 as the C library's rand does, so a
// run's colours repeat unless it is seeded; a test seeds it to know them.

void mapSeedLegendColours(unsigned seed);
// The generator's next value modulo n (n > 0).
int mapLegendRandom(int n);
