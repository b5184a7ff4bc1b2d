#pragma once
// Sizes of the hash table that maps object IDs to masks while a theme is
// reindexed: 51 sizes, each about 1.2 times the one before, used exactly as
// listed (a few of them are not prime).

class CPrimes {
public:
    // The first size greater than n; the largest when none is.
    static int GetNextBiggestPrime(int n);
};
