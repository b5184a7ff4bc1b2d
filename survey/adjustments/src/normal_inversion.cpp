#include <cmath>
#include <vector>

#include "survey/adjustments/network_shared.h"

// The three passes work along rows, which lie together in memory: the
// normal matrices reach some hundreds of unknowns. The sums run in four
// parts, and the row updates take two rows at a time, so that neither
// waits on its previous addition or goes through memory twice.
namespace {

double Dot(const double* a, const double* b, int count) {
    double s0 = 0, s1 = 0, s2 = 0, s3 = 0;
    int k = 0;
    for (; k + 4 <= count; k += 4) {
        s0 += a[k] * b[k];
        s1 += a[k + 1] * b[k + 1];
        s2 += a[k + 2] * b[k + 2];
        s3 += a[k + 3] * b[k + 3];
    }
    for (; k < count; ++k)
        s0 += a[k] * b[k];
    return (s0 + s1) + (s2 + s3);
}

// sum[j] += a * first[j] + b * second[j] for j < count.
void AddTwoRows(double* sum, double a, const double* first, double b, const double* second, int count) {
    for (int j = 0; j < count; ++j)
        sum[j] += a * first[j] + b * second[j];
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
        // Rows k and k + 1 of the inverse reach columns k and k + 1.
        int k = 0;
        for (; k + 1 < i; k += 2) {
            const double* first = n + static_cast<std::ptrdiff_t>(k) * m;
            const double* second = first + m;
            AddTwoRows(sum.data(), row[k], first, row[k + 1], second, k + 1);
            sum[static_cast<std::size_t>(k) + 1] += row[k + 1] * second[k + 1];
        }
        if (k < i) {
            const double* last = n + static_cast<std::ptrdiff_t>(k) * m;
            for (int j = 0; j <= k; ++j)
                sum[j] += row[k] * last[j];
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
        int k = i + 1;
        for (; k + 1 < m; k += 2) {
            const double* first = n + static_cast<std::ptrdiff_t>(k) * m;
            const double* second = first + m;
            AddTwoRows(sum.data(), first[i], first, second[i], second, i + 1);
        }
        if (k < m) {
            const double* below = n + static_cast<std::ptrdiff_t>(k) * m;
            for (int j = 0; j <= i; ++j)
                sum[j] += below[i] * below[j];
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
