// The histogram's moved bounds against a Python reading of the rebalancing
// rule, on random fields: crowded values of both signs, objects of several
// rows, bounds rounded to the precision until they tie or reverse, bounds
// typed out of order and a class count other than the entries'.

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "command_output.h"
#include "legend_classify_fixture.h"

namespace {

// Input: "n precision", the class bounds' texts, then "id value" per row in
// key order. Output: the bounds' texts, the legend type, the passes shown
// (0 for none), then "id|class" per object of a class other than 0.
constexpr const char* kRebalance = R"(
import sys, math
from decimal import Decimal, ROUND_HALF_UP
lines = sys.stdin.read().split('\n')
n, precision = map(int, lines[0].split())
texts = lines[1].split()
values = {}
for line in lines[2:]:
    if line.strip():
        i, v = line.split()
        values[int(i)] = float(v)

def fmt(v):
    return ('%.7g' % v) if abs(v) < 1000000.0 else ('%12.0f' % v).lstrip(' ')

def round_to_precision(v, p):
    try:
        d = -math.log10(abs(v * p / 100.0))
        d = int(d) if math.isfinite(d) else 0
    except ValueError:
        d = 0
    q = Decimal(1).scaleb(-d)
    return float(Decimal(v).quantize(q, rounding=ROUND_HALF_UP))

def class_of(v, b):
    last = len(b)
    found = 0
    for i in range(1, last):
        if b[i - 1] <= v < b[i]:
            found = i
            break
    if v >= b[last - 1]:
        found = last
    if v < b[0]:
        found = 1
    return found

def counts_of(b):
    c = [0] * (len(b) + 1)
    for v in values.values():
        c[class_of(v, b)] += 1
    return c

b = [float(t) for t in texts]
t = len(b) + 1
avg = len(values) // n
kind = 'NumericRainbow'
passes = 0
counts = counts_of(b)
while passes < 7:
    passes += 1
    if not any(c > 2 * avg for c in counts[1:]):
        kind = 'NumericHistogram'
        break
    cum, prev, target, k = counts[1], 0, avg, 2
    for w in range(2, t):
        if target < cum:
            slope = (b[w - 1] - b[w - 2]) / (cum - prev)
            offset = b[w - 1] - cum * slope
        while target < cum and k < t:
            texts[k - 1] = fmt(round_to_precision(target * slope + offset, precision))
            k += 1
            target += avg
        if k >= t:
            break
        prev = cum
        cum += counts[w]
    b = [float(x) for x in texts]
    counts = counts_of(b)
print(' '.join(texts))
print(kind)
print(passes if passes > 5 else 0)
for i in sorted(values):
    c = class_of(values[i], b)
    if c != 0:
        print('%d|%d' % (i, c))
)";

struct Field {
    std::vector<std::pair<int, double>> rows;  // in key order
    std::vector<std::string> bounds;
};

// Values crowded about one point (of either sign) with a tail to one side
// or both, some objects given a second row; the classes equal ranges over
// the whole spread, whole or to a decimal.
Field RandomField(std::mt19937& random, int classes) {
    std::uniform_real_distribution<double> unit(0, 1);
    const double centre = (unit(random) - 0.5) * std::pow(10.0, 1 + 4 * unit(random));
    const double spread = std::pow(10.0, 3 * unit(random) - 1);
    const double tail = spread * (5 + 200 * unit(random));
    const int tails = static_cast<int>(3 * unit(random));  // 0 above, 1 below, 2 both
    const int objects = 20 + static_cast<int>(400 * unit(random));
    Field field;
    double low = 1e300, high = -1e300;
    for (int id = 1; id <= objects; ++id) {
        const int rows = unit(random) < 0.1 ? 2 : 1;
        for (int r = 0; r < rows; ++r) {
            double v = centre + spread * (unit(random) - 0.5);
            if (unit(random) < 0.2) {
                const double sign = tails == 0 ? 1 : tails == 1 ? -1 : (unit(random) < 0.5 ? -1 : 1);
                v = centre + sign * tail * unit(random);
            }
            if (unit(random) < 0.3)
                v = std::round(v);
            field.rows.push_back({id, v});
            low = std::min(low, v);
            high = std::max(high, v);
        }
    }
    const double step = (std::ceil(high) - std::floor(low)) / classes;
    for (int c = 0; c < classes; ++c) {
        char text[32];
        std::snprintf(text, sizeof text, "%.7g", std::floor(low) + c * step);
        field.bounds.push_back(text);
    }
    return field;
}

using LegendHistogramTest = LegendClassifyTest;

}  // namespace

TEST_F(LegendHistogramTest, MovedBoundsTypeMessageAndClassesAreThoseOfTheRuleOnRandomFields) {
    std::mt19937 random(2811);
    int balanced = 0, unbalanced = 0;
    for (int round = 0; round < 40; ++round) {
        const int classes = 2 + static_cast<int>(random() % 8);
        const int precision = std::vector<int>{0, 1, 5, 10, 25}[random() % 5];
        Field field = RandomField(random, classes);
        // Bounds the user typed out of order, and a class count the entries
        // no longer have, now and then.
        if (round % 4 == 3)
            std::swap(field.bounds[0], field.bounds[field.bounds.size() - 1]);
        const int wanted = round % 3 == 2 ? classes + 1 : classes;
        std::ostringstream sql, input;
        sql.precision(17);
        input.precision(17);
        sql << "CREATE TABLE Zones_Atr (GG_ID LONG, Height DOUBLE);";
        for (const auto& [id, value] : field.rows)
            sql << "INSERT INTO Zones_Atr VALUES (" << id << ", " << value << ");";
        input << wanted << " " << precision << "\n";
        for (const std::string& bound : field.bounds)
            input << bound << " ";
        input << "\n";
        for (const auto& [id, value] : field.rows)
            input << id << " " << value << "\n";

        OpenZones(sql.str());
        Attributes()->FindUniqueFieldStuff("Height", wanted);
        SetClasses(field.bounds);
        Legend().FillLegendTableIndexArray("Height", wanted, 1, precision, nullptr);

        const std::string folder = m_folder.Path();
        std::ofstream(folder + "/rebalance.py") << kRebalance;
        std::ofstream(folder + "/rebalance.txt") << input.str();
        std::istringstream answer(
            CommandOutput("/usr/bin/python3 " + folder + "/rebalance.py < " + folder + "/rebalance.txt"));
        std::string bounds, kind, passes, line, objects;
        std::getline(answer, bounds);
        std::getline(answer, kind);
        std::getline(answer, passes);
        while (std::getline(answer, line))
            objects += line + "\n";
        ASSERT_FALSE(kind.empty()) << "python3 did not answer";

        std::string ours;
        for (const std::string& value : ClassValues())
            ours += (ours.empty() ? "" : " ") + value;
        SCOPED_TRACE("round " + std::to_string(round) + ", " + std::to_string(classes) + " classes at " +
                     std::to_string(precision) + "%, first bounds " + input.str().substr(0, 200));
        EXPECT_EQ(ours, bounds);
        EXPECT_EQ(Legend().LegendType, kind);
        const std::vector<std::string> messages = Messages();
        EXPECT_EQ(messages.empty() ? std::string("0") : messages.back(),
                  passes == "0" ? std::string("0")
                                : "Tried histogram " + passes +
                                      " times without generating sufficient unique values");
        EXPECT_EQ(ClassifiedObjects(), objects);
        (kind == "NumericHistogram" ? balanced : unbalanced) += 1;
        mapGetDatabase()->Close();
        m_theme.reset();
        std::filesystem::remove(File(std::string(kProject) + ".sqlite"));
    }
    // Both outcomes were compared.
    EXPECT_GT(balanced, 3);
    EXPECT_GT(unbalanced, 0);
}
