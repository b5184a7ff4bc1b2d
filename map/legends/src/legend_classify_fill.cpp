// The objects put into the legend's classes by their value of the field:
// numbers by the class bounds (moved by the histogram on request), texts by
// the exact class value.

#include <cstdio>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/messages.h"
#include "core/string_functions.h"
#include "core/text_fields.h"
#include "legend_classify_bounds.h"
#include "legend_classify_histogram.h"
#include "legend_classify_rows.h"
#include "map/database/map_app.h"
#include "map/database/map_field_names.h"
#include "map/database/map_messages.h"
#include "map/database/vl_database.h"
#include "map/database/vl_field.h"
#include "map/database/vl_table.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/ui/wait_cursor.h"
#include "platform/ui/wnd.h"

namespace {

constexpr const char* kFillError = "Error in filling the Legend index array!";

ItemSelector InClass(int entry) {
    return ItemSelector{static_cast<std::uint8_t>(entry), 0};
}

// Each object's last value, in the order the objects first came.
struct ObjectValues {
    std::vector<int> ids;
    std::vector<double> values;
};

ObjectValues ReadObjectValues(ObjectValueRows& rows, std::size_t expectedObjects) {
    ObjectValues objects;
    objects.ids.reserve(expectedObjects);
    objects.values.reserve(expectedObjects);
    // The rows come by key, so an ID seen before is the previous row's; only
    // keys out of that order (texts among numbers) need each ID looked up.
    bool ascending = true;
    std::unordered_map<int, std::size_t> slotOf;
    rows.ForEachRow([&](std::size_t row) {
        const int id = rows.Id(row);
        if (ascending && !objects.ids.empty() && id <= objects.ids.back()) {
            if (id == objects.ids.back()) {
                objects.values.back() = rows.Number(row);
                return;
            }
            ascending = false;
            slotOf.reserve(expectedObjects);
            for (std::size_t slot = 0; slot < objects.ids.size(); ++slot) {
                slotOf.emplace(objects.ids[slot], slot);
            }
        }
        if (!ascending) {
            const auto [slot, added] = slotOf.try_emplace(id, objects.ids.size());
            if (!added) {
                objects.values[slot->second] = rows.Number(row);
                return;
            }
        }
        objects.ids.push_back(id);
        objects.values.push_back(rows.Number(row));
    });
    return objects;
}

}  // namespace

void CLegend::FillLegendTableIndexArray(const char* field, int nClasses, int histogram, int precision,
                                        CWnd* wnd) {
    const CWaitCursor wait;
    const HWND owner = wnd != nullptr ? wnd->GetSafeHwnd() : mapMessageOwner();
    // Every object starts on the default entry, so none keeps the index of
    // a class an earlier classification had.
    const std::size_t knownObjects = ObjectEntries.size();
    ObjectEntries.clear();

    CVLDatabase* database = mapGetDatabase();
    CVLTable* table = nullptr;
    CVLField* described = nullptr;
    if (Theme == nullptr || database == nullptr ||
        database->GetTableByName(Theme->AttribTable.c_str(), &table) < 0 ||
        table->GetFieldByShownName(field, &described) < 0) {
        ErrorMessage(kFillError, owner);
        return;
    }
    // The description's spelling: a reserved word given as the user sees it
    // ("Group") would reach the statement bare.
    std::string column = described->m_name;
    mapCheckFieldName(column);
    const std::string key = mapQuotedName(Theme->KeyName);
    const std::string sql = "SELECT " + key + ", " + column + " FROM " + mapQuotedName(table->m_name) +
                            " WHERE " + column + " IS NOT NULL ORDER BY " + key;
    const int entries = GetColourArraySize();

    if (table->IsFieldNumeric(described->m_name.c_str()) == 0) {
        // The first entry of each value wins.
        std::unordered_map<std::string_view, int> entryOf;
        for (int i = entries - 1; i >= 1; --i) {
            entryOf[Entries[static_cast<std::size_t>(i)]->FieldValue] = i;
        }
        ObjectValueRows rows(database->Connection(), sql, false);
        if (!rows.IsReady()) {
            ErrorMessage(kFillError, owner);
            return;
        }
        rows.ForEachRow([&](std::size_t row) {
            const std::string_view value = rows.Text(row);
            auto found = entryOf.find(value);
            // Saving makes a class value's commas blanks, and its file keeps
            // the value without blanks around it: a value with commas takes
            // such a class when none holds it as it is.
            if (found == entryOf.end() && value.find(',') != std::string_view::npos) {
                const std::string blanked = coreStripComma(std::string(value));
                found = entryOf.find(blanked);
                if (found == entryOf.end())
                    found = entryOf.find(coreTrimmedText(blanked));
            }
            if (found != entryOf.end()) {
                ObjectEntries[rows.Id(row)] = InClass(found->second);
            }
        });
        return;
    }

    LegendType = "NumericRainbow";
    if (entries < 2) {
        InfoMessage("The legend has no classes: every object keeps the default look.", owner);
        return;
    }
    ObjectValueRows rows(database->Connection(), sql, true);
    if (!rows.IsReady()) {
        ErrorMessage(kFillError, owner);
        return;
    }
    // No shares to balance without a class count.
    if (histogram == 0 || nClasses <= 0 || described->m_uniqueCount <= nClasses) {
        const ClassBounds bounds(*this);
        rows.ForEachRow([&](std::size_t row) {
            ObjectEntries[rows.Id(row)] = InClass(bounds.ClassOf(rows.Number(row)));
        });
        return;
    }

    const ObjectValues objects = ReadObjectValues(rows, knownObjects);
    const int passes = RebalanceByHistogram(*this, objects.values, nClasses, precision);
    if (passes > 5) {
        char text[96];
        std::snprintf(text, sizeof text,
                      "Tried histogram %d times without generating sufficient unique values", passes);
        InfoMessage(text, owner);
    }
    const ClassBounds bounds(*this);
    for (std::size_t i = 0; i < objects.ids.size(); ++i) {
        ObjectEntries[objects.ids[i]] = InClass(bounds.ClassOf(objects.values[i]));
    }
}
