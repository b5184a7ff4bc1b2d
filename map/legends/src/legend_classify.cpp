// The class entries made from a field's values: one class per distinct value
// when they are few enough, else equal ranges of a numeric field; the ramps
// then colour, size and mark them and classify the objects.

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/messages.h"
#include "legend_classify_bounds.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/legends/range_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"

namespace {

// The object map's entry index reaches entry 255 only: the classes past it
// are not made, and the user is told how many.
int ClassesToMake(const char* field, int classes) {
    if (classes <= kMaxRangeTableClasses) {
        return classes;
    }
    mapError(("Classifying on " + std::string(field) + " makes " + std::to_string(classes) +
              " classes: the first " + std::to_string(kMaxRangeTableClasses) + " were made and " +
              std::to_string(classes - kMaxRangeTableClasses) + " left out")
                 .c_str());
    return kMaxRangeTableClasses;
}

void ReportTooManyTexts(int distinct) {
    char text[160];
    std::snprintf(
        text, sizeof text,
        "Too many unique Non-Numeric values to classify on this field!\nA minimum of %d is required",
        distinct);
    ErrorMessage(text, nullptr);
}

struct UniqueClass {
    std::string value;  // what the objects are matched by
    std::string label;
};

// A number as its shortest text that reads back as the same number.
std::string ExactNumberText(double number) {
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, number).ptr);
}

// One class per distinct value, labelled as the table lists it; texts that
// differ in their trailing blanks only are listed alike and match the same
// objects, so they make one class. Numbers are
// classified by ranges whose lower bounds the class values are: ascending,
// each value's range is its own, provided the bound is not above the value,
// which a label of seven digits may be (3.141593 for 3.14159265 would put its
// objects in the class below).
std::vector<UniqueClass> UniqueClasses(const CVLField& field, bool numeric) {
    std::vector<UniqueClass> classes;
    if (!numeric) {
        for (const std::string& value : field.m_uniqueValues) {
            if (std::none_of(classes.begin(), classes.end(),
                             [&value](const UniqueClass& made) { return made.value == value; })) {
                classes.push_back({value, value});
            }
        }
        return classes;
    }
    std::vector<std::pair<double, std::string>> numbers;
    for (std::size_t i = 0; i < field.m_uniqueValues.size() && i < field.m_uniqueNumbers.size(); ++i) {
        numbers.emplace_back(field.m_uniqueNumbers[i], field.m_uniqueValues[i]);
    }
    std::stable_sort(numbers.begin(), numbers.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [number, label] : numbers) {
        const bool exact = std::strtod(label.c_str(), nullptr) == number;
        classes.push_back({exact ? label : ExactNumberText(number), label});
    }
    return classes;
}

// The classes made from the described field's distinct values, which the
// table has just found: 0 when a text field has more of them than classes.
int MakeClasses(CLegend& legend, CVLTable& table, CVLField* described, const char* field, int nClasses,
                int histogram, int precision) {
    const int distinct = described->m_uniqueCount;
    const bool numeric = table.IsFieldNumeric(described->m_name.c_str()) != 0;
    legend.GetStartEndColours();
    legend.RemoveRainbowColours();
    if (distinct > nClasses && !numeric) {
        ReportTooManyTexts(distinct);
        table.SetUniqueDataNOT_OK(described->m_name.c_str());
        legend.LegendType = "NotValid";
        return 0;
    }
    if (distinct > nClasses) {
        const double low = std::floor(described->m_minimum);
        const double step = (std::ceil(described->m_maximum) - low) / nClasses;
        double bound = low;
        const int classes = ClassesToMake(field, nClasses);
        for (int c = 1; c <= classes; ++c) {
            legend.CreateColour((nClasses - c - 1) * 240.0 / nClasses, 0.8, 0.5);
            legend.Entries.back()->FieldValue = ClassBoundText(bound, precision);
            bound += step;
        }
    } else {
        legend.LegendType = numeric ? "NumericUnique" : "NonNumericUnique";
        const std::vector<UniqueClass> values = UniqueClasses(*described, numeric);
        const int classes = ClassesToMake(field, std::min(distinct, static_cast<int>(values.size())));
        for (int c = 1; c <= classes; ++c) {
            legend.CreateColour((c - 1) * 240.0 / classes, 0.8, 0.5);
            legend.Entries.back()->FieldValue = values[static_cast<std::size_t>(c - 1)].value;
            legend.Entries.back()->PrettyClass = values[static_cast<std::size_t>(c - 1)].label;
        }
    }
    // Without classes the ramps have nothing to change: the objects are
    // classified, and the user told so, once.
    if (legend.GetColourArraySize() < 2) {
        legend.Modified = 1;
        legend.FillLegendTableIndexArray(field, nClasses, histogram, precision, nullptr);
        return 1;
    }
    // Each ramp classifies the objects as it ends.
    legend.GenerateColourRamp(legend.RampStartColour, legend.RampEndColour, legend.RampHSL,
                              legend.RampOutlineInverse, legend.RampOutlineColour, field, nClasses, histogram,
                              precision);
    legend.GenerateWidthAndSymbolRamp(field, nClasses, histogram, precision);
    return 1;
}

// Otherwise nothing would change and the user not know why.
void ReportMissingField(const CVLTable& table, const char* field) {
    mapError(("The table " + table.m_name + " has no field " + mapDisplayFieldName(field) + " to classify by.")
                 .c_str());
}

}  // namespace

int CLegend::AnalyseRangeStuff(const char* field, int nClasses, int histogram, int precision) {
    ValuesEdited = 0;
    CVLDatabase* database = mapGetDatabase();
    if (database == nullptr) {
        return 1;
    }
    CVLTable* table = nullptr;
    CVLField* described = nullptr;
    int result = 1;
    if (Theme != nullptr && database->GetTableByName(Theme->AttribTable.c_str(), &table) >= 0) {
        if (table->GetFieldByShownName(field, &described) < 0) {
            ReportMissingField(*table, field);
        } else {
            // The search takes the field's own spelling only, while every
            // other look-up ignores case: a name given in another case would
            // find the values of an earlier search, or none.
            table->FindUniqueFieldStuff(described->m_name.c_str(), nClasses);
            // Without the field's distinct values there is nothing to make
            // classes of.
            if (table->UniqueDataIsOK(described->m_name.c_str()) != 0) {
                result = MakeClasses(*this, *table, described, field, nClasses, histogram, precision);
            }
        }
    }
    database->UpdateLegendDisplay();
    return result;
}
