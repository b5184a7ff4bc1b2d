/*
 * Counts points and moves the bar only when the count is a multiple of a step taken from the
 * total.
 */
#include "triangulate_progress.h"

#include <algorithm>
#include <cmath>

#include "database/points/database_utilities.h"

void TriangulateProgress::SetTotal(long total) {
    m_total = total;
    // At least 1, as Step divides by it: 250 points give 2, 40 give 1.
    m_step = std::max(1L, static_cast<long>(std::floor(static_cast<double>(total) * 0.01)));
}

void TriangulateProgress::Begin(const char* text) {
    m_count = 0;
    dbfDispStatus(text, 4);
    dbfDispGraph(0, 0, text);
}

void TriangulateProgress::Step() {
    if (++m_count % m_step == 0)
        dbfDispGraph(static_cast<int>(m_count), static_cast<int>(m_total), nullptr);
}

void TriangulateProgress::End() {
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 5);
}
