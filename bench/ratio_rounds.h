#pragma once
// Timing of the ratio benchmarks: a run's wall time and the median of rounds
// that alternate with their reference in the same process.

#include <algorithm>
#include <chrono>
#include <vector>

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

template <class F>
double Seconds(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Rounds of a run and its reference, each going first every other round so
// that neither always finds the caches warmed by the other.
template <class Ours, class Theirs>
void AlternateRounds(int rounds, Ours&& ours, Theirs&& theirs) {
    for (int round = 0; round < rounds; ++round) {
        if (round % 2 == 0) {
            ours();
            theirs();
        } else {
            theirs();
            ours();
        }
    }
}
