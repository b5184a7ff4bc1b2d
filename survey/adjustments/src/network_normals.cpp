/*
 * Does the least-squares arithmetic around the inversion of the normal matrix. surveyFormNormals
 * sums the observation rows into the normal equations, and once the matrix has been inverted
 * surveySolveNormals multiplies it by the right-hand side. The solution then serves the closure
 * test and the residuals, and the residuals serve the deviation. Matrices lie row by row in flat
 * arrays u wide, which the caller provides.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "survey/adjustments/network_shared.h"

void surveyFormNormals(int rows, int u, const double* design, const double* rhs, double* normals, double* g) {
    const std::size_t size = static_cast<std::size_t>(u);
    std::fill(normals, normals + size * size, 0.0);
    std::fill(g, g + size, 0.0);
    // Only the columns that are not zero are multiplied: a row with 4 of them among 200 unknowns
    // takes 16 products instead of 40000.
    std::vector<int> cells;
    cells.reserve(size);
    for (int i = 0; i < rows; ++i) {
        const double* row = design + static_cast<std::size_t>(i) * size;
        cells.clear();
        for (int j = 0; j < u; ++j)
            if (row[j] != 0.0)
                cells.push_back(j);
        for (const int j : cells) {
            double* target = normals + static_cast<std::size_t>(j) * size;
            for (const int k : cells)
                target[k] += row[j] * row[k];
            g[j] += row[j] * rhs[i];
        }
    }
}

void surveySolveNormals(int u, const double* inverse, const double* g, double* solution) {
    for (int i = 0; i < u; ++i) {
        const double* row = inverse + static_cast<std::size_t>(i) * static_cast<std::size_t>(u);
        double sum = 0;
        for (int j = 0; j < u; ++j)
            sum += row[j] * g[j];
        solution[i] = sum;
    }
}

// Unknowns before first are not tested, and an empty range passes.
bool surveyCorrectionsWithin(int u, const double* solution, int first, double closure) {
    // A correction that is no number (an overflow) is not within anything.
    for (int k = first; k < u; ++k)
        if (!(std::fabs(solution[k]) <= closure))
            return false;
    return true;
}

void surveyWeightedResiduals(int rows, int u, const double* design, const double* rhs, const double* solution,
                             double* weighted) {
    for (int i = 0; i < rows; ++i) {
        const double* row = design + static_cast<std::size_t>(i) * static_cast<std::size_t>(u);
        double sum = 0;
        for (int j = 0; j < u; ++j)
            sum += row[j] * solution[j];
        // The sign is computed minus observed.
        weighted[i] = sum - rhs[i];
    }
}

double surveyUnitWeightDeviation(int rows, int u, const double* weighted) {
    double sum = 0;
    for (int i = 0; i < rows; ++i)
        sum += weighted[i] * weighted[i];
    // Without redundant observations there is nothing to divide by, and the plain sum of squares
    // is returned. With 10 rows, 6 unknowns and a sum of 16 the result is 2.
    return rows > u ? std::sqrt(sum / (rows - u)) : sum;
}
