// Operations on whole objects and on the elements inside them: deleting,
// moving elements into the current object, marks, and rewriting texts.

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string>

#include "cad/base/notices.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"

namespace {

constexpr int kGatherMark = 2;
constexpr int kMaxObjectName = 15;

bool PointInPolygon(double x, double y, const std::vector<tPolygonPoint>& polygon) {
    if (polygon.size() < 2)
        return false;
    double minX = polygon[0].x, maxX = minX, minY = polygon[0].y, maxY = minY;
    for (const tPolygonPoint& p : polygon) {
        minX = std::min(minX, p.x);
        maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y);
        maxY = std::max(maxY, p.y);
    }
    if (x < minX || x > maxX || y < minY || y > maxY)
        return false;
    if (polygon.size() == 2)
        return true;  // two corners of a rectangle
    bool inside = false;
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const tPolygonPoint& a = polygon[i];
        const tPolygonPoint& b = polygon[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

bool Inside(const std::uint8_t* e, std::int32_t xOffset, const std::vector<tPolygonPoint>& polygon) {
    return PointInPolygon(cadGet<double>(e, xOffset), cadGet<double>(e, xOffset + 8), polygon);
}

bool IsSeedDataItem(const std::uint8_t* e) {
    if (cadRecordType(e) != kRecDataItem)
        return false;
    int kind = cadGet<std::int16_t>(e, DataItemLayout::kItemFlags) & 0x1F;
    return kind >= 3 && kind <= 5;
}

enum class MoveAnswer { Everything, ElementsOnly, FinishesOnly };

struct MoveFilter {
    MoveAnswer answer = MoveAnswer::Everything;
    int lineType = 0, pen = 0, width = 0;
    std::vector<tPolygonPoint> polygon;
};

bool LineFiltersPass(const std::uint8_t* e, std::int32_t penOffset, std::int32_t typeOffset,
                     std::int32_t widthOffset, const MoveFilter& f) {
    if (f.lineType && e[typeOffset] != f.lineType)
        return false;
    if (f.pen && cadGet<std::int32_t>(e, penOffset) != f.pen)
        return false;
    if (f.width && static_cast<int>(cadGet<float>(e, widthOffset)) != f.width)
        return false;
    return true;
}

bool ElementToMove(const std::uint8_t* e, const MoveFilter& f) {
    const bool notF = f.answer != MoveAnswer::FinishesOnly;
    const bool notL = f.answer != MoveAnswer::ElementsOnly;
    switch (cadRecordType(e)) {
        case kRecLine:
            return notF && Inside(e, LineLayout::kX1, f.polygon) && Inside(e, LineLayout::kX2, f.polygon) &&
                   LineFiltersPass(e, LineLayout::kPen, LineLayout::kLineType, LineLayout::kWidth, f);
        case kRecArrow:
            return notL && Inside(e, ArrowLayout::kX1, f.polygon) && Inside(e, ArrowLayout::kX2, f.polygon);
        case kRecArc:
            return notF && Inside(e, ArcLayout::kStartX, f.polygon) &&
                   Inside(e, ArcLayout::kEndX, f.polygon) &&
                   LineFiltersPass(e, ArcLayout::kPen, ArcLayout::kLineType, ArcLayout::kWidth, f);
        case kRecLinearDim:
        case kRecAngularDim:
        case kRecRadialDim:
            return notL && Inside(e, 12, f.polygon) && Inside(e, 28, f.polygon) && Inside(e, 44, f.polygon);
        case kRecText:
            return notL && Inside(e, TextLayout::kX, f.polygon) &&
                   (!f.pen || cadGet<std::int32_t>(e, TextLayout::kPen) == f.pen);
        case kRecDataItem:
            return notL && !IsSeedDataItem(e) && Inside(e, DataItemLayout::kX, f.polygon);
        default:
            return false;
    }
}

struct GatherWalk {
    tPatternWalk walk;
    MoveFilter filter;
    bool bySelection = false;  // move the elements of mark 1 instead of those in the polygon
    int moved = 0;
};

// Whether an object may give up elements to the current object.
bool MayGiveElements(tDrawingDocument& engine, std::uint8_t* object) {
    tPatternHeader h(object);
    return engine.GetLayerTable().IsEditable(h.GetLayer()) && h.GetMark() != kGatherMark && h.GetHatch() == 0;
}

void GatherElements(tPatternWalk* walk) {
    auto* g = reinterpret_cast<GatherWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    tPatternHeader current(vd.CurrentObject());
    current.SetMark(kGatherMark);
    if (g->bySelection)
        current.Flags().SetGroup(true);
    if (vd.IsCurrentObject(object) || !MayGiveElements(engine, object))
        return;
    tPatternHeader h(object);
    if (g->bySelection) {
        if (h.GetMark() != 1)
            return;
        engine.PushUndo(object);
    }
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        std::int32_t length = cadCheckedLength(e, h.End());
        if (length == 0)
            break;
        bool move =
            g->bySelection ? cadRecordMark(e) == 1 && !IsSeedDataItem(e) : ElementToMove(e, g->filter);
        if (!move) {
            e += length;
            continue;
        }
        std::vector<std::uint8_t> copy(e, e + length);
        if (g->bySelection)
            tRecordFlags(copy.data()).SetSelection(0);
        std::uint8_t* added = engine.AddRecord(copy.data());
        if (!added)
            break;
        if (cadRecordType(added) != kRecDataItem)
            engine.DrawElement(added);
        vd.RemoveElement(object, e);
        ++g->moved;
    }
    if (!h.HasElements()) {
        vd.DeletePattern(object);
        walk->continueCode = 0;
    } else {
        engine.UpdateObjectExtents(object);
    }
}

struct MarkWalk {
    tPatternWalk walk;
    int from = 0, to = 0;
    bool confirm = false;
    bool erase = false;
};

void ChangeMarks(tPatternWalk* walk) {
    auto* m = reinterpret_cast<MarkWalk*>(walk);
    tVirtualDrawing& vd = *walk->drawing;
    tPatternHeader h(walk->object);
    const bool current = vd.IsCurrentObject(walk->object);
    if (m->from == 0 && m->to == 0) {
        if (h.GetMark() == 0)
            return;
        h.SetMark(0);
        cadForEachElement(walk->object,
                          [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(0), true; });
        if (!current)
            vd.SetChanged(true);
        return;
    }
    if (h.GetMark() != m->from || m->from == m->to)
        return;
    vd.SetChanged(true);
    h.SetMark(static_cast<std::uint8_t>(m->to));
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) != m->from)
            return true;
        tRecordFlags(e).SetSelection(m->to);
        if (m->from != 0 && m->to == 0)
            walk->document->DrawElement(e);
        return true;
    });
}

void DeleteMarked(tPatternWalk* walk) {
    auto* m = reinterpret_cast<MarkWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* object = walk->object;
    if (tPatternHeader(object).GetMark() != m->from || vd.IsCurrentObject(object))
        return;
    engine.EraseObject(object);
    if (m->confirm && !engine.Prompts().Confirm("Correct deletion?")) {
        engine.DrawObject(object);
        return;
    }
    engine.SetDataDirty(true);
    if (vd.DeletePattern(object) == 0)
        walk->continueCode = 0;
}

void DeleteMarkedElementsOf(tPatternWalk* walk) {
    auto* m = reinterpret_cast<MarkWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != m->from)
        return;
    cadForEachElement(walk->object, [&](std::uint8_t* e) {
        if (cadRecordMark(e) == m->from && cadRecordType(e) != kRecDeleted)
            walk->document->DeleteElement(walk->object, e);
        return true;
    });
}

void DrawMarked(tPatternWalk* walk) {
    auto* m = reinterpret_cast<MarkWalk*>(walk);
    if (tPatternHeader(walk->object).GetMark() != m->from)
        return;
    m->erase ? walk->document->EraseObject(walk->object) : walk->document->DrawObject(walk->object);
}

void FindSelection(tPatternWalk* walk) {
    if (tPatternHeader(walk->object).GetMark() == 1 && !walk->drawing->IsCurrentObject(walk->object)) {
        *static_cast<bool*>(walk->data) = true;
        walk->continueCode = -1;
    }
}

// Upper case, at most 15 characters of letters, digits and $ _ - |; "_" when empty.
std::string CorrectObjectName(const std::string& name) {
    std::string out;
    for (char c : name.substr(0, kMaxObjectName)) {
        unsigned char u = static_cast<unsigned char>(c);
        out += std::isalnum(u) || c == '$' || c == '_' || c == '-' || c == '|'
                   ? static_cast<char>(std::toupper(u))
                   : '_';
    }
    std::size_t first = out.find_first_not_of(' ');
    return first == std::string::npos || out.empty() ? std::string("_") : out;
}

}  // namespace

void tDrawingDocument::DeleteElement(std::uint8_t* object, std::uint8_t* element) {
    tRecordHeader(element).SetType(kRecDeleted);
    tPatternHeader(object).Flags().SetHasDeleted(true);
    m_drawing->SetChanged(true);
    m_drawing->SetTouched(true);
}

void tDrawingDocument::MarkPatternDeleted(std::uint8_t* object) {
    tPatternHeader(object).SetObjectType(kObjDeleted);
    m_drawing->SetChanged(true);
    m_drawing->SetTouched(true);
}

void tDrawingDocument::ChangePatternMarks(int from, int to) {
    MarkWalk m;
    m.from = from;
    m.to = to;
    m.walk.changeableOnly = 1;
    m.walk.kindFilter = from == 0 && to == 0 ? 100 : from;
    ForEachPattern(ChangeMarks, &m.walk);
    tPatternHeader(m_drawing->CurrentObject()).SetMark(1);
}

namespace {
// Draws (or erases) the visible changeable objects of one mark inside the view.
void DrawMarkedInView(tDrawingDocument& engine, int mark, bool erase) {
    MarkWalk m;
    m.from = mark;
    m.erase = erase;
    m.walk.useRectangle = 1;
    engine.GetViewPort().WorldClip().CopyTo(m.walk.rectangle);
    m.walk.visibleLayersOnly = 1;
    m.walk.kindFilter = mark;
    m.walk.changeableOnly = 1;
    engine.ForEachPattern(DrawMarked, &m.walk);
}
}  // namespace

void tDrawingDocument::DrawMarkedPatterns(int mark) {
    DrawMarkedInView(*this, mark, false);
}

void tDrawingDocument::RedrawMarkedPatterns(int mark) {
    DrawMarkedInView(*this, mark, true);
}

void tDrawingDocument::DeleteMarkedPatterns(int mark, bool confirm) {
    m_drawing->addpat("_");
    MarkWalk m;
    m.from = mark;
    m.confirm = confirm;
    m.walk.kindFilter = mark;
    m.walk.changeableOnly = 1;
    ForEachPattern(DeleteMarked, &m.walk);
}

void tDrawingDocument::DeleteMarkedElements(int mark) {
    m_drawing->addpat("_");
    MarkWalk m;
    m.from = mark;
    m.walk.kindFilter = mark;
    m.walk.changeableOnly = 1;
    ForEachPattern(DeleteMarkedElementsOf, &m.walk);
}

int tDrawingDocument::DeletePreviousElements(void (*place)(tDrawingDocument& document, double x, double y)) {
    int deleted = 0;
    while (m_prompts->Confirm("Press Enter to delete previous element")) {
        std::uint8_t* current = m_drawing->CurrentObject();
        std::uint8_t* last = cadLastElement(current);
        if (!last) {
            cadReport(tNoticeKind::Error, "current object empty");
            break;
        }
        DrawElement(last, true);
        SetDataDirty(true);
        m_drawing->RemoveElement(current, last);
        UpdateObjectExtents(current);
        std::uint8_t* now = cadLastElement(current);
        if (now && cadRecordType(now) == kRecLine) {
            const double x = cadGet<double>(now, LineLayout::kX2), y = cadGet<double>(now, LineLayout::kY2);
            if (place)
                place(*this, x, y);
            else
                SetCursorPosition(x, y);
        }
        ++deleted;
    }
    return deleted;
}

int tDrawingDocument::MoveToCurrentObject(bool interactive, std::vector<tPolygonPoint> polygon) {
    GatherWalk g;
    if (interactive) {
        int answer =
            m_prompts->AskMenu("move to current object   &Everything,e&Lements only, &Finishes only");
        int upper = answer > 0 && answer < 256 ? std::toupper(answer) : answer;
        if (upper == 'L')
            g.filter.answer = MoveAnswer::ElementsOnly;
        if (upper == 'F' || answer == 2)
            g.filter.answer = MoveAnswer::FinishesOnly;
        if (g.filter.answer != MoveAnswer::FinishesOnly) {
            m_prompts->AskThreeInts("Enter linetype, pen and width to be moved to current pat(0 to move all)",
                                    g.filter.lineType, g.filter.pen, g.filter.width);
        }
        if (m_prompts->GetPolygon("Enter polygon about elements to be transferred to current pat", polygon) !=
            0) {
            return 0;
        }
    }
    if (polygon.empty())
        return 0;
    g.filter.polygon = polygon;
    m_moving = true;
    g.walk.changeableOnly = 1;
    g.walk.visibleLayersOnly = 1;
    g.walk.useRectangle = 1;
    g.walk.rectangle[0] = g.walk.rectangle[2] = polygon[0].x;
    g.walk.rectangle[1] = g.walk.rectangle[3] = polygon[0].y;
    for (const tPolygonPoint& p : polygon) {
        g.walk.rectangle[0] = std::min(g.walk.rectangle[0], p.x);
        g.walk.rectangle[1] = std::min(g.walk.rectangle[1], p.y);
        g.walk.rectangle[2] = std::max(g.walk.rectangle[2], p.x);
        g.walk.rectangle[3] = std::max(g.walk.rectangle[3], p.y);
    }
    ForEachPattern(GatherElements, &g.walk);
    ChangePatternMarks(kGatherMark, 1);
    m_moving = false;
    return g.moved;
}

bool tDrawingDocument::RequireSelection() {
    bool selected = false;
    tPatternWalk walk;
    walk.kindFilter = 1;
    walk.data = &selected;
    ForEachPattern(FindSelection, &walk);
    if (!selected)
        m_prompts->SetPrompt("No Entities Selected. Please Select required entities to continue");
    return selected;
}

int tDrawingDocument::NewObjectFromSelection(const char* name) {
    std::string text = name ? name : "";
    tPatternHeader(m_drawing->CurrentObject()).SetName(text.substr(0, kMaxObjectName).c_str());
    if (!RequireSelection())
        return -1;
    ClearUndo();
    m_moving = true;
    GatherWalk g;
    g.bySelection = true;
    g.walk.changeableOnly = 1;
    g.walk.visibleLayersOnly = 1;
    g.walk.kindFilter = 1;
    ForEachPattern(GatherElements, &g.walk);
    ChangePatternMarks(kGatherMark, 1);
    m_moving = false;
    return 0;
}

int tDrawingDocument::NewObjectCommand() {
    std::string name;
    if (m_prompts->AskString("Enter name for new object", name, kMaxObjectName + 1) == -1)
        return -1;
    name = CorrectObjectName(name);
    m_drawing->addpat("_");
    int result = NewObjectFromSelection(name.c_str());
    m_drawing->addpat("_");
    return result;
}

int tDrawingDocument::ReplaceRecordText(std::uint8_t* object, std::uint8_t* element,
                                        std::int32_t prototypeLength, const char* text,
                                        std::int32_t textOffset, bool keepSize) {
    const std::int32_t elementLength = cadRecordLength(element);
    const std::int32_t fieldSize = prototypeLength - textOffset;  // text and its terminator
    if (fieldSize < 1 || elementLength < textOffset)
        return -1;
    const std::size_t oldLength = cadTextFieldLength(element, textOffset, elementLength - textOffset);
    std::string replacement = text ? text : "";
    if (replacement.size() == oldLength &&
        std::memcmp(replacement.data(), element + textOffset, oldLength) == 0) {
        return 0;
    }
    // The record keeps the length rule of text records and a whole, terminated text.
    if (replacement.size() > static_cast<std::size_t>(fieldSize - 1))
        replacement.resize(static_cast<std::size_t>(fieldSize - 1));
    const std::int32_t needed = ((textOffset + static_cast<std::int32_t>(replacement.size()) + 1) + 1) & ~1;
    if (keepSize) {
        if (needed > elementLength)
            replacement.resize(std::min(oldLength, replacement.size()));
        cadPutTextField(element, textOffset, elementLength - textOffset, replacement.c_str());
        m_drawing->SetChanged(true);
        return 0;
    }
    if (needed != elementLength && m_drawing->ResizeElement(object, element, needed) != 0)
        return -1;
    cadPutTextField(element, textOffset, needed - textOffset, replacement.c_str());
    m_drawing->SetChanged(true);
    return 0;
}
