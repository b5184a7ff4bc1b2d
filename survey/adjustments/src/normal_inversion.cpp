#include <cmath>
#include <vector>

#include "survey/adjustments/network_shared.h"

// The three passes work along rows, which lie together in memory: the
// normal matrices reach some hundreds of unknowns.
namespace {

double Dot(const double* a, const double* b, int count) {
    double sum = 0;
    for (int k = 0; k < count; ++k)
        sum += a[k] * b[k];
    return sum;
}

// N = L Lt into the lower triangle; false on a pivot that is not positive
// (NaN included).
bool Factor(int m, double* n) {
    for (int i = 0; i < m; ++i) {
        double* row = n + static_cast<std::ptrdiff_t>(i) * m;
        for (int j = 0; j < i; ++j) {
            const double* pivotRow = n + static_cast<std::ptrdiff_t>(j) * m;
            row[j] = (row[j] - Dot(row, pivotRow, j)) / pivotRow[j];
        }
        const double pivot = row[i] - Dot(row, row, i);
        if (!(pivot > 0))
            return false;
        row[i] = std::sqrt(pivot);
    }
    return true;
}

// L replaced by its inverse: row i of the inverse is -(1 / Lii) times the
// sum over k < i of Lik times row k of the inverse, with 1 / Lii on the
// diagonal.
void InvertFactor(int m, double* n, std::vector<double>& sum) {
    for (int i = 0; i < m; ++i) {
        double* row = n + static_cast<std::ptrdiff_t>(i) * m;
        sum.assign(static_cast<std::size_t>(i), 0.0);
        for (int k = 0; k < i; ++k) {
            const double lik = row[k];
            const double* inverseRow = n + static_cast<std::ptrdiff_t>(k) * m;
            for (int j = 0; j <= k; ++j)
                sum[j] += lik * inverseRow[j];
        }
        const double diagonal = 1.0 / row[i];
        for (int j = 0; j < i; ++j)
            row[j] = -diagonal * sum[j];
        row[i] = diagonal;
    }
}

// N-1 = L-t L-1: element (i, j), j <= i, sums L-1(k, i) L-1(k, j) over k >= i.
// Row i is written only once rows past it are no longer needed for it, and
// those rows are still the factor's, so the pass goes down the rows.
void MultiplyTransposed(int m, double* n, std::vector<double>& sum) {
    for (int i = 0; i < m; ++i) {
        double* row = n + static_cast<std::ptrdiff_t>(i) * m;
        const double lii = row[i];
        sum.assign(row, row + i + 1);
        for (int j = 0; j <= i; ++j)
            sum[j] *= lii;
        for (int k = i + 1; k < m; ++k) {
            const double* below = n + static_cast<std::ptrdiff_t>(k) * m;
            const double lki = below[i];
            for (int j = 0; j <= i; ++j)
                sum[j] += lki * below[j];
        }
        for (int j = 0; j <= i; ++j)
            row[j] = sum[j];
    }
    for (int i = 0; i < m; ++i)
        for (int j = 0; j < i; ++j)
            n[static_cast<std::ptrdiff_t>(j) * m + i] = n[static_cast<std::ptrdiff_t>(i) * m + j];
}

}  // namespace

int surveyInvertNormals(int m, double* matrix) {
    if (m <= 0 || matrix == nullptr)
        return 0;
    if (!Factor(m, matrix))
        return 0;
    std::vector<double> sum;
    sum.reserve(static_cast<std::size_t>(m));
    InvertFactor(m, matrix, sum);
    MultiplyTransposed(m, matrix, sum);
    return 1;
}
