/*
 * Keeps the cells of a sheet sparsely: each column holds its rows in blocks that are made on the
 * first write, and a record carries a text plus a number naming its property set in the sheet's
 * shared props list. Reading merges downwards, from the defaults to the cell's own set; storing
 * goes the other way and keeps only what differs from the defaults. Column operations that discard
 * records can't reach the shared list, so they hand the numbers back in dropped, and these must go
 * to Release for the slots to be used again.
 */
#include "cell_store.h"

#include <algorithm>

namespace tvgrid {

// Takes the corners in either order: (3, 5) and (1, 2) give columns 1 to 3, rows 2 to 5. The range
// is filled in even when the result is false; headings (-1) count as outside.
bool OrderedRangeInSheet(int col1, long row1, int col2, long row2, int cols, long rows, Range* range) {
    *range = Range{std::min(col1, col2), std::min(row1, row2), std::max(col1, col2), std::max(row1, row2)};
    return range->startCol >= 0 && range->startRow >= 0 && range->endCol < cols && range->endRow < rows;
}

namespace {

// Takes the properties set in source into target.
void Overlay(CUGCell& target, const CUGCell& source) {
    // CopyInfoFrom also takes the source's text, so the target's own is put back afterwards.
    const std::string text = target.Text();
    target.CopyInfoFrom(source);
    target.SetText(text);
}

}  // namespace

const CellRec* ColumnCells::Find(long row) const {
    const long block = row / kBlockRows;
    // The sign needs its own test, as division rounds towards zero and a small negative row could
    // land in block 0. A null block means that nothing was written there.
    if (row < 0 || block >= static_cast<long>(m_blocks.size()) || !m_blocks[block]) {
        return nullptr;
    }
    return &(*m_blocks[block])[row % kBlockRows];
}

CellRec* ColumnCells::FindMutable(long row) {
    return const_cast<CellRec*>(Find(row));
}

// Makes the row's block when it is missing, so callers that only look or clear use Find or
// FindMutable instead.
CellRec& ColumnCells::At(long row) {
    const auto block = static_cast<std::size_t>(row / kBlockRows);
    if (block >= m_blocks.size()) {
        m_blocks.resize(block + 1);
    }
    if (!m_blocks[block]) {
        m_blocks[block] = std::make_unique<Block>();
    }
    return (*m_blocks[block])[row % kBlockRows];
}

void ColumnCells::Insert(long row, long limit, std::vector<std::uint32_t>& dropped) {
    const long end = std::min(Extent(), limit);
    if (row < 0 || row >= end) {
        return;
    }
    // The column is full up to limit, so its last record is pushed out and its property number
    // must be reported.
    if (end == limit) {
        if (const CellRec* last = Find(limit - 1); last != nullptr && last->props != 0) {
            dropped.push_back(last->props);
        }
    }
    // Runs from the bottom up so that each record is moved on before its place is overwritten:
    // with row 1 and limit 4, row 2 goes to 3, then 1 to 2. An empty source only clears its
    // target, which avoids making blocks for nothing.
    for (long r = std::min(end, limit - 1); r > row; --r) {
        if (CellRec* source = FindMutable(r - 1); source != nullptr && !source->Empty()) {
            At(r) = std::move(*source);
            *source = CellRec{};
        } else if (CellRec* target = FindMutable(r)) {
            *target = CellRec{};
        }
    }
}

void ColumnCells::Erase(long row, std::vector<std::uint32_t>& dropped) {
    const long end = Extent();
    if (row < 0 || row >= end) {
        return;
    }
    if (CellRec* gone = FindMutable(row)) {
        if (gone->props != 0) {
            dropped.push_back(gone->props);
        }
        *gone = CellRec{};
    }
    // Runs from the top down, the reverse of Insert, as each record moves up into a place already
    // vacated.
    for (long r = row; r + 1 < end; ++r) {
        if (CellRec* source = FindMutable(r + 1); source != nullptr && !source->Empty()) {
            At(r) = std::move(*source);
            *source = CellRec{};
        } else if (CellRec* target = FindMutable(r)) {
            *target = CellRec{};
        }
    }
}

// Property numbers are gathered before any block is freed, since the records holding them go with
// it.
void ColumnCells::Truncate(long rows, std::vector<std::uint32_t>& dropped) {
    rows = std::max(rows, 0L);
    for (long r = rows; r < Extent(); ++r) {
        if (const CellRec* cell = Find(r); cell != nullptr && cell->props != 0) {
            dropped.push_back(cell->props);
        }
    }
    // Rounded up, so a partly used last block stays; the loop below clears its rows from the cut
    // on.
    const auto keep = static_cast<std::size_t>((rows + kBlockRows - 1) / kBlockRows);
    if (m_blocks.size() > keep) {
        m_blocks.resize(keep);
    }
    for (long r = rows; r < Extent(); ++r) {
        if (CellRec* cell = FindMutable(r)) {
            *cell = CellRec{};
        }
    }
}

// order[i] is the old row that comes to place i: {2, 0, 1} puts row 2 first. All records are
// lifted out before any is written back, so none is overwritten; each row must be named once, as a
// second mention would find it already emptied. Property numbers travel with their records.
void ColumnCells::Permute(const std::vector<long>& order) {
    std::vector<CellRec> moved(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (CellRec* cell = FindMutable(order[i])) {
            moved[i] = std::move(*cell);
            *cell = CellRec{};
        }
    }
    for (std::size_t i = 0; i < moved.size(); ++i) {
        if (!moved[i].Empty()) {
            At(static_cast<long>(i)) = std::move(moved[i]);
        }
    }
}

Sheet::Sheet() {
    headingDefault.SetAlignment(UG_ALIGNCENTER | UG_ALIGNVCENTER);
    headingDefault.SetBackColor(RGB(224, 224, 224));
}

Column* Sheet::ColumnOf(int col) {
    if (col == -1) {
        return &side;
    }
    return col >= 0 && col < cols ? &columns[static_cast<std::size_t>(col)] : nullptr;
}

const Column* Sheet::ColumnOf(int col) const {
    return const_cast<Sheet*>(this)->ColumnOf(col);
}

bool Sheet::InRange(int col, long row) const {
    return col >= -1 && col < cols && row >= -thRows && row < rows;
}

// Heading rows count upwards from -1 and are kept apart in heads: row -1 has index 0, row -2 index
// 1. Null means out of range, with index left untouched.
ColumnCells* Sheet::CellsOf(int col, long row, long* index) {
    Column* column = InRange(col, row) ? ColumnOf(col) : nullptr;
    if (column == nullptr) {
        return nullptr;
    }
    *index = row >= 0 ? row : -1 - row;
    return row >= 0 ? &column->cells : &column->heads;
}

const ColumnCells* Sheet::CellsOf(int col, long row, long* index) const {
    return const_cast<Sheet*>(this)->CellsOf(col, row, index);
}

const CellRec* Sheet::Find(int col, long row) const {
    long index = 0;
    const ColumnCells* cells = CellsOf(col, row, &index);
    return cells != nullptr ? cells->Find(index) : nullptr;
}

// The cell must be in range; unlike Find, this has no answer for one outside.
CellRec& Sheet::At(int col, long row) {
    long index = 0;
    return CellsOf(col, row, &index)->At(index);
}

// Headings take the heading default alone, without their column's. Text is never inherited, so it
// is emptied last.
void Sheet::Inherited(int col, long row, CUGCell* cell) const {
    if (col < 0 || row < 0) {
        *cell = headingDefault;
    } else {
        *cell = gridDefault;
        if (const Column* column = ColumnOf(col)) {
            Overlay(*cell, column->def);
        }
    }
    cell->SetText(std::string());
}

void Sheet::Merged(int col, long row, CUGCell* cell) const {
    Inherited(col, row, cell);
    if (const CellRec* own = Find(col, row)) {
        if (own->props != 0) {
            // Property numbers start at 1, as 0 means the cell has none; hence the -1 at each
            // access.
            Overlay(*cell, props[own->props - 1]);
        }
        cell->SetText(own->text);
    }
}

std::uint32_t Sheet::NewProps(const CUGCell& cell) {
    if (!freeProps.empty()) {
        const std::uint32_t index = freeProps.back();
        freeProps.pop_back();
        props[index - 1] = cell;
        return index;
    }
    props.push_back(cell);
    return static_cast<std::uint32_t>(props.size());
}

// Each number may be released only once, and no record may still use it, or two cells would end up
// sharing a slot.
void Sheet::Release(const std::vector<std::uint32_t>& dropped) {
    for (std::uint32_t index : dropped) {
        props[index - 1] = CUGCell();
        freeProps.push_back(index);
    }
}

// Replaces what the cell had: a property not flagged in the given cell is lost. A flagged one
// equal to the inherited value isn't kept either, so a merged cell can be read, changed and stored
// without freezing the defaults into it; it goes on following later changes to them.
void Sheet::Store(int col, long row, const CUGCell& cell) {
    CUGCell inherited;
    Inherited(col, row, &inherited);
    CUGCell own;
    const std::uint32_t flags = cell.GetPropertyFlags();
    auto differs = [&](std::uint32_t flag, bool different) { return (flags & flag) != 0 && different; };
    if (differs(CUGCell::kNumberDecimals, cell.GetNumberDecimals() != inherited.GetNumberDecimals()))
        own.SetNumberDecimals(cell.GetNumberDecimals());
    if (differs(CUGCell::kDataType, cell.GetDataType() != inherited.GetDataType()))
        own.SetDataType(cell.GetDataType());
    if (differs(CUGCell::kAlignment, cell.GetAlignment() != inherited.GetAlignment()))
        own.SetAlignment(cell.GetAlignment());
    if (differs(CUGCell::kTextColor, cell.GetTextColor() != inherited.GetTextColor()))
        own.SetTextColor(cell.GetTextColor());
    if (differs(CUGCell::kBackColor, cell.GetBackColor() != inherited.GetBackColor()))
        own.SetBackColor(cell.GetBackColor());
    if (differs(CUGCell::kFont, cell.GetFontIndex() != inherited.GetFontIndex()))
        own.SetFontIndex(cell.GetFontIndex());
    if (differs(CUGCell::kCellType, cell.GetCellType() != inherited.GetCellType()))
        own.SetCellType(cell.GetCellType());
    // Compared as a string, because two char pointers would compare by address.
    if (differs(CUGCell::kLabelText, std::string(cell.GetLabelText()) != inherited.GetLabelText()))
        own.SetLabelText(cell.GetLabelText());
    if (differs(CUGCell::kReadOnly, cell.GetReadOnly() != inherited.GetReadOnly()))
        own.SetReadOnly(cell.GetReadOnly());
    if (differs(CUGCell::kFormat, cell.GetFormatClass() != inherited.GetFormatClass()))
        own.SetFormatClass(cell.GetFormatClass());
    if (differs(CUGCell::kMultiLine, cell.GetMultiLine() != inherited.GetMultiLine()))
        own.SetMultiLine(cell.GetMultiLine());
    if (differs(CUGCell::kCellTypeEx, cell.GetCellTypeEx() != inherited.GetCellTypeEx()))
        own.SetCellTypeEx(cell.GetCellTypeEx());

    const CellRec* existing = Find(col, row);
    if (own.GetPropertyFlags() == 0 && cell.Text().empty()) {
        // Nothing of its own: no cell needs to exist.
        if (existing != nullptr) {
            CellRec& rec = At(col, row);
            if (rec.props != 0) {
                Release({rec.props});
            }
            rec = CellRec{};
        }
        return;
    }
    CellRec& rec = At(col, row);
    rec.text = cell.Text();
    if (own.GetPropertyFlags() == 0) {
        if (rec.props != 0) {
            Release({rec.props});
            rec.props = 0;
        }
    } else if (rec.props != 0) {
        // The slot belongs to this cell alone, so it is overwritten in place and the number stays.
        props[rec.props - 1] = own;
    } else {
        rec.props = NewProps(own);
    }
}

}  // namespace tvgrid
