#pragma once
// The reference of the classification benchmark: the same column read with
// SQLite itself, the values sorted once (std::sort) and counted per class by
// searching the sorted values for each bound, the bounds moved pass by pass
// by the legend's rule (a bound put where the running count reaches each
// share, as if a class's objects were spread evenly over it), and every
// object's class taken from the final bounds in one sorted walk.

#include <sqlite3.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "../ratio_rounds.h"
#include "map/database/map_numbers.h"

struct tSortedClasses {
    std::vector<int> ids;               // the objects, in key order
    std::vector<std::uint8_t> classes;  // each object's class entry
    std::vector<std::string> bounds;    // entries 1 on, after the passes
    std::vector<std::int64_t> counts;   // objects per class (index 1 on) under the final bounds
    int passes = 0;
    int passesMovingBounds = 0;  // passes after which some bound text changed
    bool balanced = false;
    double readSeconds = 0, sortSeconds = 0, passSeconds = 0, assignSeconds = 0;
};

class tSortedClassifier {
public:
    // statement: the key and the value of the rows with a value, by key.
    tSortedClassifier(std::string file, std::string statement)
        : m_file(std::move(file)), m_statement(std::move(statement)) {}

    // The classification of the bounds' texts into nClasses shares, at most
    // kPasses passes; false with the reason when the file does not read or
    // the bounds are out of order (a sorted walk has no answer for those).
    bool Classify(std::vector<std::string> bounds, int nClasses, int precision, tSortedClasses& out,
                  std::string& error) {
        out = tSortedClasses{};
        out.bounds = std::move(bounds);
        out.readSeconds = Seconds([&] { error = Read(out.ids); });
        if (!error.empty())
            return false;
        if (out.bounds.empty() || nClasses <= 0) {
            error = "no classes";
            return false;
        }
        out.sortSeconds = Seconds([&] { std::sort(m_sorted.begin(), m_sorted.end()); });
        bool ordered = true;
        out.passSeconds = Seconds([&] { ordered = Rebalance(out, nClasses, precision); });
        if (!ordered) {
            error = "class bounds out of order";
            return false;
        }
        out.assignSeconds = Seconds([&] { Assign(out); });
        return true;
    }

private:
    static constexpr int kPasses = 7;

    // Each object's last value (rows of one key come together), and the
    // values with their object's place, to sort.
    std::string Read(std::vector<int>& ids) {
        std::vector<double> values;
        sqlite3* db = nullptr;
        sqlite3_stmt* rows = nullptr;
        std::string error;
        if (sqlite3_open_v2(m_file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK ||
            sqlite3_prepare_v2(db, m_statement.c_str(), -1, &rows, nullptr) != SQLITE_OK) {
            error = sqlite3_errmsg(db);
        }
        int step = SQLITE_DONE;
        while (error.empty() && (step = sqlite3_step(rows)) == SQLITE_ROW) {
            const int id = sqlite3_column_int(rows, 0);
            const double value = sqlite3_column_double(rows, 1);
            if (!ids.empty() && ids.back() == id) {
                values.back() = value;
            } else {
                ids.push_back(id);
                values.push_back(value);
            }
        }
        if (error.empty() && step != SQLITE_DONE)
            error = sqlite3_errmsg(db);
        sqlite3_finalize(rows);
        sqlite3_close(db);
        m_sorted.clear();
        m_sorted.reserve(values.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            m_sorted.emplace_back(values[i], static_cast<int>(i));
        return error;
    }

    static std::string BoundText(double value, int precision) {
        std::string text;
        mapFormatNumber(text, mapRoundToPrecision(value, precision));
        return text;
    }

    // b[1..m] from the texts, as strtod reads them; false when out of order.
    static bool ReadBounds(const std::vector<std::string>& texts, std::vector<double>& b) {
        b.assign(texts.size() + 1, 0);
        for (std::size_t i = 1; i <= texts.size(); ++i) {
            b[i] = std::strtod(texts[i - 1].c_str(), nullptr);
            if (b[i] != b[i] || (i > 1 && b[i] < b[i - 1]))
                return false;
        }
        return true;
    }

    // How many values lie below the bound.
    std::int64_t Below(double bound) const {
        const auto at =
            std::lower_bound(m_sorted.begin(), m_sorted.end(), bound,
                             [](const std::pair<double, int>& v, double b) { return v.first < b; });
        return at - m_sorted.begin();
    }

    // Class 1 takes everything below bound 2, the last class everything from
    // its bound up, class i the values from bound i to below bound i + 1.
    std::vector<std::int64_t> Count(const std::vector<double>& b) const {
        const std::size_t m = b.size() - 1;
        std::vector<std::int64_t> counts(m + 1, 0);
        std::int64_t from = 0;
        for (std::size_t i = 1; i < m; ++i) {
            const std::int64_t to = Below(b[i + 1]);
            counts[i] = to - from;
            from = to;
        }
        counts[m] = static_cast<std::int64_t>(m_sorted.size()) - from;
        return counts;
    }

    bool Rebalance(tSortedClasses& out, int nClasses, int precision) const {
        const std::int64_t average = static_cast<std::int64_t>(m_sorted.size()) / nClasses;
        const std::size_t t = out.bounds.size() + 1;  // entries, the default one included
        std::vector<double> b;
        if (!ReadBounds(out.bounds, b))
            return false;
        out.counts = Count(b);
        while (out.passes < kPasses) {
            ++out.passes;
            if (std::none_of(out.counts.begin() + 1, out.counts.end(),
                             [&](std::int64_t c) { return c > 2 * average; })) {
                out.balanced = true;
                break;
            }
            const std::vector<std::string> before = out.bounds;
            std::int64_t cum = out.counts[1], prev = 0, target = average;
            std::size_t k = 2;
            for (std::size_t w = 2; w < t && k < t; ++w) {
                const double slope = (b[w] - b[w - 1]) / static_cast<double>(cum - prev);
                const double offset = b[w] - static_cast<double>(cum) * slope;
                for (; target < cum && k < t; ++k, target += average)
                    out.bounds[k - 1] = BoundText(static_cast<double>(target) * slope + offset, precision);
                prev = cum;
                cum += out.counts[w];
            }
            out.passesMovingBounds += out.bounds != before;
            if (!ReadBounds(out.bounds, b))
                return false;
            out.counts = Count(b);
        }
        return true;
    }

    // One walk of the sorted values, the class rising at each bound.
    void Assign(tSortedClasses& out) const {
        std::vector<double> b;
        ReadBounds(out.bounds, b);
        const std::size_t m = b.size() - 1;
        out.classes.assign(m_sorted.size(), 0);
        std::size_t c = 1;
        for (const auto& [value, slot] : m_sorted) {
            while (c < m && value >= b[c + 1])
                ++c;
            out.classes[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(c);
        }
    }

    std::string m_file, m_statement;
    std::vector<std::pair<double, int>> m_sorted;  // value, the object's place in key order
};
