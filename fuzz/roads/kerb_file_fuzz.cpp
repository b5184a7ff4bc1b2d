// A kerb library file read as a kerb group: every kerb's name within its
// length, its shape points finite as read and through a placement transform,
// its quantity lines within their length, its shape inserted into a small
// cross section in both halves leaving finite points within the section's
// capacity; then the first kerb's start point and first quantity line
// written, the kerb renamed, the group saved and opened again, and all of
// that read back. Each kerb's outline also goes into a kerb grid's Geometry
// sheet, and each of its quantity formulas is parsed and evaluated on it
// (CKerbFormula): a region holds outline points only, and picks name an
// edge of the outline or none.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/grid_window.h"
#include "core/string_functions.h"
#include "database/road/kerb_group.h"
#include "templates/kerb_formula.h"
#include "fuzz_support.h"
#include "platform/ui/modal_answers.h"

namespace {

constexpr int kBase = 100;
// Lookups walk the list: bounded reads keep a run short.
constexpr int kKerbsRead = 8;
constexpr int kPointsRead = 32;
constexpr const char* kNewName = "Fuzz kerb";
constexpr const char* kNewQuantity = "1,0.250,Fuzz (m3),1.000";
constexpr PNT_2D_record kNewStart{-0.125, 0.25};

void CheckShape(CKerbGroup& group, int kerb) {
    PNT_2D_record step;
    int flag = 0;
    for (int i = 0; i < kPointsRead; ++i)
        if (group.GetKerbGeom(kerb, i, step, flag) && !(std::isfinite(step.x) && std::isfinite(step.y)))
            std::abort();
}

void CheckQuantities(CKerbGroup& group, int kerb) {
    std::string text;
    for (int line = 0; line < 100; ++line)
        if (group.GetKerbQuantity(kerb, line, text) ? text.empty() || text.size() > 255 : !text.empty())
            std::abort();
}

void CheckInsertion(UI_LIST& groups, int kerb) {
    for (int code : {100, -100, 101})
        for (int frontPart : {1, 0}) {
            XSECTION section{};
            section.capacity = kSectionCapacity;
            const SECTMEM road[] = {
                {-5, 100, 0, -100}, {-1, 100.1, 0, -101}, {0, 100.1, 0, 0}, {5, 100, 0, 100}};
            for (const SECTMEM& p : road)
                section.points[section.count++] = p;
            const int before = section.count;
            const int result = dbfAddKerb(&groups, kerb, code, 2.5, &section, frontPart);
            if (result < 0 || result > section.count || section.count < before ||
                section.count > kSectionCapacity)
                std::abort();
            for (int i = 0; i < section.count; ++i)
                if (!std::isfinite(section.points[i].offset) || !std::isfinite(section.points[i].elevation))
                    std::abort();
        }
}

// The kerb editor's grid: the Geometry sheet of 98 rows, then Quantities.
CGridWindow& KerbGrid() {
    static CWnd* frame = [] {
        auto* made = new CWnd;
        made->Create(nullptr, "kerbs", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0);
        return made;
    }();
    static CGridWindow* grid = [] {
        auto* made = new CGridWindow;
        made->CreateGrid(WS_CHILD, RECT{0, 0, 380, 280}, frame, 1);
        made->SetNumberSheets(2);
        made->SetSheetNumber(0, FALSE);
        made->SetMaxRow(98);
        made->SetMaxCol(3);
        return made;
    }();
    return *grid;
}

bool OnOutline(const CKerbFormula& formula, const PNT_2D_record& p) {
    for (const PNT_2D_record& q : formula.Outline())
        if (q.x == p.x && q.y == p.y)
            return true;
    return false;
}

void CheckFormulas(CKerbGroup& group, int kerb) {
    CGridWindow& grid = KerbGrid();
    grid.SetSheetNumber(0, FALSE);
    grid.Clear();
    PNT_2D_record step;
    int flag = 0;
    for (long row = 1; row <= 98 && group.GetKerbGeom(kerb, static_cast<int>(row), step, flag); ++row) {
        char text[64];
        std::snprintf(text, sizeof text, "%.17g", step.x);
        grid.SetTextRC(row, 1, text);
        std::snprintf(text, sizeof text, "%.17g", step.y);
        grid.SetTextRC(row, 2, text);
    }
    grid.SetSheetNumber(1, FALSE);
    CKerbFormula formula(&grid, 0);
    formula.BuildOutline();
    const std::vector<PNT_2D_record>& outline = formula.Outline();
    if (grid.GetSheetNumber() != 1 || outline.size() < 2 || outline.size() > 100 || outline.front().x != 0 ||
        outline.front().y != 0 || outline.back().x != 0 || outline.back().y != 0)
        std::abort();
    std::string line;
    for (int n = 1; n < 100 && group.GetKerbQuantity(kerb, n, line); ++n) {
        char text[256];
        coreGetField(line.c_str(), "", text, sizeof text, 2, ',');
        const int set = formula.SetFormula(text);
        if (set != 0 && set != 1)
            std::abort();
        for (const PNT_2D_record& p : formula.Region())
            if (!OnOutline(formula, p))
                std::abort();
        double value = 0;
        for (int type = 0; type < 3; ++type)
            formula.Evaluate(type, value);
        if (formula.Evaluate(3, value) || (formula.Region().empty() && formula.Evaluate(2, value)))
            std::abort();
        for (const PNT_2D_record& p : formula.Region()) {
            const int edge = formula.NearestEdge(p);
            if (edge < 0 || edge >= static_cast<int>(outline.size()))
                std::abort();
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("Kerbs.krb", data, size);
    uiClearAnswers();
    std::string name;
    bool written = false;
    bool renamed = false;
    {
        UI_LIST groups;
        auto* group = new CKerbGroup(path.c_str(), kBase);
        groups.Add(group);
        if (group->GetCount() < 0)
            std::abort();
        for (int kerb = kBase; kerb < kBase + kKerbsRead; ++kerb) {
            if (group->GetKerbName(kerb).size() > 20)
                std::abort();
            CheckShape(*group, kerb);
            CheckQuantities(*group, kerb);
            CheckFormulas(*group, kerb);
        }
        group->SetTransform(PNT_2D_record{0.45, 0.2}, kBase);
        CheckShape(*group, kBase);
        CheckInsertion(groups, kBase);
        group->SetTransform(PNT_2D_record{0, 0}, kBase);

        name = group->GetKerbName(kBase);
        written = group->WriteKerbGeom(kBase, 0, kNewStart, 0) == 1;
        if (written != (group->WriteKerbQuantity(kBase, 1, kNewQuantity) == 1))
            std::abort();
        renamed = group->RenameKerb(0, kNewName) == 1;
        if (renamed && !written)
            std::abort();  // a kerb that can be renamed has a section to write
    }
    CKerbGroup again(path.c_str(), kBase);
    if (again.GetKerbName(kBase) != (renamed ? std::string(kNewName) : name))
        std::abort();
    if (written) {
        PNT_2D_record start;
        int flag = 1;
        std::string quantity;
        if (!again.GetKerbGeom(kBase, 0, start, flag) || start.x != kNewStart.x || start.y != kNewStart.y ||
            flag != 0)
            std::abort();
        if (!again.GetKerbQuantity(kBase, 1, quantity) || quantity != kNewQuantity)
            std::abort();
    }
    return 0;
}
