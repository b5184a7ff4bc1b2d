/*
 * Carries out the verbs that begin, rename, choose, renew and link drawing objects, and registers
 * them by keyword in a table at the end. Commands ask through the engine's prompts and find
 * objects either by a cursor pick, passed on in the virtual drawing's found registers, or by a
 * ForEachPattern walk whose step function casts the walk back to a larger state struct. Changes
 * are recorded for undo before they are made. Object pointers may go stale when a prompt redraws
 * the view or an object is closed, so the code keeps a tElementPick and reloads it with
 * cadLoadPick.
 */
#include "cad/edit/object_commands.h"

#include <cctype>
#include <cmath>
#include <cstring>
#include <sstream>
#include <string>
#include <string_view>

#include "cad/base/key_polling.h"
#include "cad/base/message_boxes.h"
#include "cad/base/name_correction.h"
#include "cad/base/parent_name_match.h"
#include "cad/edit/edit_primitives.h"
#include "cad/edit/nearest_element.h"
#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/object_content.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/object_marks.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "core/messages.h"

namespace {

// Names stored in an object header; longer answers are cut.
constexpr int kNameChars = PatternLayout::kNameSize - 1;
// A name pattern or the word "Cursor".
constexpr int kPatternAnswerChars = 39;
// Offered as the default answer and compared exactly, case included; an answer that differs in any
// character is used as a name pattern.
constexpr const char* kCursorAnswer = "Cursor";
// The working mark of the copies RENEW makes.
constexpr std::uint8_t kCopyMark = 2;
// Degrees in one radian: header angles are divided by it before the cosine and sine are taken, so
// 90 becomes about 1.5708.
constexpr double kDegrees = 57.29577951308232;

tMacroPrompts& Ask(tCadEngine& engine) {
    return engine.Commands().Prompts();
}

// A name field of the header, read within its 16 bytes: a name that fills the
// field has no terminating zero.
std::string_view NameField(const std::uint8_t* object, std::int32_t offset) {
    return {cadTextField(object, offset), cadTextFieldLength(object, offset, PatternLayout::kNameSize)};
}

bool NamesMatch(tDrawingDocument& engine, const std::uint8_t* object, const std::string& pattern) {
    return cadMatchParentName(NameField(object, PatternLayout::kParentName),
                              NameField(object, PatternLayout::kName), pattern,
                              engine.GetCurrentParentName());
}

// Objects that a name search passes over: deleted ones, and the current
// object while it is only begun.
bool NotAnObject(tVirtualDrawing& vd, std::uint8_t* object) {
    tPatternHeader h(object);
    // An empty object is passed over only while it is current; a stored object without elements
    // still takes part in name searches.
    return h.GetObjectType() == kObjDeleted || (vd.IsCurrentObject(object) && !h.HasElements());
}

// Nothing and Cancelled are kept apart because PickUntilFound asks again after the first and stops
// after the second.
enum class tPickResult { Found, Nothing, Cancelled };

// One point and the element nearest to it; when found, the first pick
// register of the virtual drawing holds its object and element.
tPickResult PickElement(tCadEngine& engine, const char* prompt) {
    double x = 0, y = 0;
    cadCursorPosition(engine, x, y);
    if (cadAskDrawingPoint(engine, prompt, x, y) != 0)
        return tPickResult::Cancelled;
    tElementPicks picks;
    // The protection test comes second because it is only of use once the search has found
    // something; a protected hit counts as Nothing.
    if (cadNearestElement(engine, x, y, 0, picks) >= kNothingFound ||
        engine.GetVirtualDrawing().IsProtectedPattern())
        return tPickResult::Nothing;
    return tPickResult::Found;
}

// Picks until an element is found; false when the point is cancelled.
bool PickUntilFound(tCadEngine& engine, const char* prompt) {
    for (;;) {
        const tPickResult picked = PickElement(engine, prompt);
        if (picked != tPickResult::Nothing)
            return picked == tPickResult::Found;
    }
}

// An object a command created goes into the undo step as its bare header,
// so that undoing the step removes it.
void RecordCreated(tDrawingDocument& engine, const std::uint8_t* object) {
    std::uint8_t header[kPatternHeaderLength];
    std::memcpy(header, object, kPatternHeaderLength);
    // The length is cut on the local copy, so the real object keeps its own length and contents.
    tPatternHeader(header).SetObjectLength(kPatternHeaderLength);
    engine.PushUndo(header);
}

// Begins a new current object with the asked name; false when the question
// was cancelled, result then the name correction's result.
bool BeginNamedObject(tCadEngine& engine, std::int32_t& result) {
    std::string name;
    if (Ask(engine).AskString("Enter new object name", name, kNameChars) != 0)
        return false;
    // The correction's result does not stop the command: the object is begun whatever it is, and
    // the caller gets the value. The cut follows the correction, so the name passed on has at most
    // kNameChars characters even if the correction lengthened it.
    result = cadCorrectName(name, true);
    engine.GetVirtualDrawing().addpat(name.substr(0, kNameChars).c_str());
    engine.SetDataDirty(true);
    return true;
}

// The stored object becomes the current object (one undo step: the stored
// object comes back and the current one goes) and is drawn once in XOR.
std::int32_t MakeCurrent(tCadEngine& engine, std::uint8_t* object, std::int32_t result) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    // Choosing the object that is already current leaves the undo history alone; it is only marked
    // changed and highlighted.
    if (!vd.IsCurrentObject(object)) {
        engine.ClearUndo();
        // The stored object is recorded before MakePatternCurrent takes it away, and the new
        // current object after, because only then does it exist.
        engine.PushUndo(object);
        if (vd.MakePatternCurrent(object) != 0)
            return -1;
        RecordCreated(engine, vd.CurrentObject());
    }
    vd.SetChanged(true);
    engine.SetDataDirty(true);
    // The current object is fetched anew, since the pointer passed in refers to the place the
    // object had before it was made current.
    cadHighlightObject(engine, vd.CurrentObject());
    return result;
}

// The first editable object whose names match, kept as a pick.
struct tNameSearch {
    // Must stay the first member: the engine is given the address of walk, and NameSearchStep
    // casts that pointer back to the whole struct.
    tPatternWalk walk;
    std::string pattern;
    // cadFindObjectByName leaves this off, so matches on layers that cannot be edited are counted
    // as well.
    bool editableOnly = false;
    std::int32_t count = 0;
    bool stopAtFirst = false;
    tElementPick first;
};

void NameSearchStep(tPatternWalk* walk) {
    auto& s = *reinterpret_cast<tNameSearch*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    if (NotAnObject(*walk->drawing, object) || !NamesMatch(engine, object, s.pattern))
        return;
    if (s.editableOnly && !cadLayerEditable(engine, object))
        return;
    // Only the match that raises count from 0 is kept. With three matches and no early stop, first
    // stays at the first object and count ends at 3.
    if (s.count++ == 0)
        s.first = cadPickOf(engine, object, object);
    if (s.stopAtFirst)
        walk->continueCode = -1;
}

// Renaming every object whose names match, the new names asked at the first.
struct tRenameWalk {
    // Must stay the first member, as RenameStep casts the walk pointer back to this struct.
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    std::string pattern;
    // Set once the names are given; later matches take the same parent and name without a
    // question.
    bool asked = false;
    char parent[PatternLayout::kNameSize] = {};
    char name[PatternLayout::kNameSize] = {};
};

void RenameStep(tPatternWalk* walk) {
    auto& r = *reinterpret_cast<tRenameWalk*>(walk);
    tCadEngine& engine = *r.engine;
    std::uint8_t* object = walk->object;
    if (NotAnObject(*walk->drawing, object) || !NamesMatch(engine, object, r.pattern))
        return;
    if (!r.asked) {
        // The place is noted before the question because the object pointer may no longer hold
        // after it.
        const tElementPick place = cadPickOf(engine, object, object);
        // A cancel renames nothing: the matches would all take the first one's names.
        if (cadAskParentAndName(engine, object, r.parent, sizeof r.parent, r.name, sizeof r.name) != 0) {
            walk->continueCode = -1;
            return;
        }
        r.asked = true;
        // The question may have let the view draw, which swaps drawings.
        std::uint8_t* element = nullptr;
        if (!cadLoadPick(engine, place, object, element)) {
            walk->continueCode = -1;
            return;
        }
    }
    // Pushed before the names change, so that undo has the old ones. All matches go into the one
    // step that cadRenameObject opened with ClearUndo.
    engine.PushUndo(object);
    tPatternHeader h(object);
    h.SetParentName(r.parent);
    h.SetName(r.name);
    walk->drawing->SetChanged(true);
    engine.SetDataDirty(true);
}

// Replacing the objects named like the current object by copies of it.
struct tRenewWalk {
    // Must stay the first member, as RenewStep casts the walk pointer back to this struct.
    tPatternWalk walk;
    tCadEngine* engine = nullptr;
    char parent[PatternLayout::kNameSize] = {};
    char name[PatternLayout::kNameSize] = {};
    // The object the copies are made from is not one to renew.
    std::int32_t form = 0;
    bool failed = false;
};

float HeaderFloat(const std::uint8_t* object, std::int32_t offset) {
    return cadGet<float>(object, offset);
}

// A factor from two header scales; a zero scale would give no finite factor.
double ScaleRatio(float to, float from) {
    // Scaling from 4 to 2 gives 0.5, and from 1 to -1 gives -1, so a mirrored object stays
    // mirrored. Dividing by 0 gives infinity or NaN, and a target of 0 gives 0; in these cases 1.0
    // leaves the size unchanged.
    const double ratio = static_cast<double>(to) / static_cast<double>(from);
    return std::isfinite(ratio) && ratio != 0 ? ratio : 1.0;
}

void RenewStep(tPatternWalk* walk) {
    auto& r = *reinterpret_cast<tRenewWalk*>(walk);
    tCadEngine& engine = *r.engine;
    tVirtualDrawing& vd = *walk->drawing;
    std::uint8_t* old = walk->object;
    tPatternHeader h(old);
    // The copies bear the same names as the objects being replaced, so the walk could reach them
    // too. Their mark keeps them from being renewed in turn, and must stay set until the walk is
    // over.
    if (vd.IsCurrentObject(old) || h.GetObjectType() == kObjDeleted || !cadLayerEditable(engine, old) ||
        cadObjectIsEmpty(old) || h.GetMark() == kCopyMark || !h.HasElements() || h.GetSequence() == r.form)
        return;
    if (std::strncmp(h.GetName(), r.name, PatternLayout::kNameSize) != 0 ||
        std::strncmp(h.GetParentName(), r.parent, PatternLayout::kNameSize) != 0)
        return;
    // Position, angle and scales are read by value before the copy is made, because afterwards the
    // old pointer may be stale.
    const double oldX = h.Get(PatternLayout::kHookX), oldY = h.Get(PatternLayout::kHookY);
    const float oldAngle = HeaderFloat(old, PatternLayout::kRotation);
    const float oldScaleX = HeaderFloat(old, PatternLayout::kScaleX);
    const float oldScaleY = HeaderFloat(old, PatternLayout::kScaleY);
    const tElementPick place = cadPickOf(engine, old, old);

    // The source is whatever object is current. After the first renewal that is the previous copy,
    // already moved and turned, not the form the user began with.
    if (vd.reprodpat(vd.CurrentObject(), kCopyMark) != 0) {
        r.failed = true;
        walk->continueCode = -1;
        return;
    }
    std::uint8_t* copy = vd.CurrentObject();
    RecordCreated(engine, copy);
    // The copies are left out of the selection, whatever the form's marks.
    cadForEachElement(copy, [](std::uint8_t* e) { return tRecordFlags(e).SetSelection(0), true; });
    tPatternHeader c(copy);
    const double x = c.Get(PatternLayout::kHookX), y = c.Get(PatternLayout::kHookY);
    // The difference is taken from this copy's own header, because the copy may come from an
    // already transformed one. An old object at 90 degrees and a copy at 30 give 60 degrees, about
    // 1.047 radians.
    const double turn = (oldAngle - HeaderFloat(copy, PatternLayout::kRotation)) / kDegrees;
    // The shift lays the copy's reference point on the old one: from (10, 5) to (110, 25) it is
    // (100, 20).
    engine.TransformPattern(copy, oldX - x, oldY - y, x, y, std::cos(turn), std::sin(turn),
                            ScaleRatio(oldScaleX, HeaderFloat(copy, PatternLayout::kScaleX)),
                            ScaleRatio(oldScaleY, HeaderFloat(copy, PatternLayout::kScaleY)), false);

    // Closing the object before the copy may have moved the drawing in memory.
    std::uint8_t* element = nullptr;
    if (!cadLoadPick(engine, place, old, element)) {
        r.failed = true;
        walk->continueCode = -1;
        return;
    }
    // Erasing and recording both need the old object's data, so DeletePattern has to come after
    // them.
    engine.EraseObject(old);
    engine.DrawObject(copy);
    engine.PushUndo(old);
    engine.SetDataDirty(true);
    if (vd.DeletePattern(old) == 0)
        walk->continueCode = 0;  // the next object has moved into its place
}

// Objects marked by their reference points.
struct tReferenceWalk {
    // Must stay the first member, as ReferenceStep casts the walk pointer back to this struct.
    tPatternWalk walk;
    // Belongs to the caller and must outlive the walk; it has to be set before the walk starts,
    // since the step dereferences it unchecked.
    const std::vector<tPolygonPoint>* polygon = nullptr;
    std::int32_t count = 0;
};

void ReferenceStep(tPatternWalk* walk) {
    auto& r = *reinterpret_cast<tReferenceWalk*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    if (h.GetObjectType() == kObjDeleted || !h.HasElements() || !cadLayerEditable(engine, object) ||
        !cadPointInPolygon(h.Get(PatternLayout::kHookX), h.Get(PatternLayout::kHookY), *r.polygon))
        return;
    // The walked drawing is marked changed only when a mark really changes, but an object that was
    // marked before is still highlighted and counted.
    if (h.GetMark() != 1)
        walk->drawing->SetChanged(true);
    h.SetMark(1);
    cadHighlightObject(engine, object);
    ++r.count;
}

}  // namespace

// Returns the number of matches, not a yes or no, and leaves the first match in the found
// registers. If that match cannot be reloaded, the count is still returned and the registers are
// not set here.
std::int32_t cadFindObjectByName(tDrawingDocument& engine, const char* pattern) {
    tNameSearch s;
    // A null pattern is searched for as an empty one, since a std::string must not be built from
    // null.
    s.pattern = pattern != nullptr ? pattern : "";
    engine.ForEachPattern(NameSearchStep, &s.walk);
    if (s.count == 0)
        return 0;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::uint8_t *object = nullptr, *element = nullptr;
    if (cadLoadPick(engine, s.first, object, element)) {
        // For a match in the current object, the drawing number comes from the virtual drawing
        // instead of the pick.
        vd.foundDrawing = s.first.inCurrentObject ? vd.GetCurrentDrawing() : s.first.drawing;
        vd.foundObject = object;
        // A name search finds a whole object, so an element left from an earlier pick must not
        // remain beside it.
        vd.foundElement = nullptr;
    }
    return s.count;
}

std::int32_t cadNewObject(tCadEngine& engine) {
    std::int32_t result = 0;
    return BeginNamedObject(engine, result) ? result : -1;
}

// Fills both buffers even on a cancel, then with the present names and a result of -1, so a caller
// may store them in either case. Names come out in upper case.
int cadAskParentAndName(tCadEngine& engine, const std::uint8_t* object, char* parent, int parentSize,
                        char* name, int nameSize) {
    // Copied into strings before the prompt, because they serve again as the default on a repeated
    // question and as the answer on a cancel.
    const std::string presentParent(NameField(object, PatternLayout::kParentName));
    const std::string presentName(NameField(object, PatternLayout::kName));
    std::string first, second;
    int result = 0;
    for (;;) {
        std::string answer = presentParent + " " + presentName;
        if (Ask(engine).PromptInput("Enter new Parent and object names (separated by a space)", answer) !=
            0) {
            first = presentParent;
            second = presentName;
            result = -1;
            break;
        }
        std::istringstream words(answer);
        first.clear();
        second.clear();
        words >> first >> second;
        // One word is enough to leave the loop; words after the second are ignored.
        if (!first.empty())
            break;
        cadAlarm();
        cadInfoBox("You must enter two names: Parent, then object  eg 'BOX  BIT'");
    }
    // A single word is the object's name, and the parent is the current one: "bit" under the
    // current parent BOX gives BOX and BIT.
    if (second.empty()) {
        second = first;
        first = engine.GetCurrentParentName();
    }
    // A null buffer or a size of zero is skipped, so a caller can ask for just one of the names.
    auto put = [](char* out, int size, std::string text) {
        if (out == nullptr || size <= 0)
            return;
        // The cast to unsigned char is needed because toupper is undefined for negative values,
        // which accented characters can have in a plain char.
        for (char& ch : text)
            ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
        text = text.substr(0, static_cast<std::size_t>(size - 1));
        // The text was cut to size - 1, so the extra byte for the terminating zero still fits.
        std::memcpy(out, text.c_str(), text.size() + 1);
    };
    put(parent, parentSize, first);
    put(name, nameSize, second);
    return result;
}

// With ask off, the caller's polygon is used as it stands. Returns the number of objects marked,
// or -1 on a cancel, before undo or marks are touched.
std::int32_t cadSelectByReferencePoints(tCadEngine& engine, bool ask, std::vector<tPolygonPoint>& polygon) {
    cadShowPatternHandles(engine);
    if (ask && Ask(engine).GetPolygon("Enter polygon to contain object reference points", polygon) != 0)
        return -1;
    engine.GetVirtualDrawing().SetChanged(true);
    engine.ClearUndo();
    tReferenceWalk r;
    r.polygon = &polygon;
    r.walk.useRectangle = 1;
    r.walk.changeableOnly = 1;
    // The bounding box only narrows the walk; ReferenceStep then tests each reference point
    // against the polygon itself.
    cadPolygonBox(polygon).CopyTo(r.walk.rectangle);
    engine.ForEachPattern(ReferenceStep, &r.walk);
    return r.count;
}

std::int32_t cadBeginFileblock(tCadEngine& engine) {
    std::int32_t result = 0;
    if (!BeginNamedObject(engine, result))
        return -1;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    tPatternHeader(vd.CurrentObject()).SetObjectType(kObjFileblock);
    double x = 0, y = 0;
    cadCursorPosition(engine, x, y);
    // A cancelled point leaves the reference point where the object began it.
    if (cadAskDrawingPoint(engine, "Click on the point to place the Fileblock", x, y) == 0) {
        tPatternHeader(vd.CurrentObject()).Set(PatternLayout::kHookX, x);
        tPatternHeader(vd.CurrentObject()).Set(PatternLayout::kHookY, y);
    }
    // Only the answer 1 sets the flag; no or a cancel clears it, and the object remains a
    // fileblock through its type.
    const bool clipped = Ask(engine).AskYesNo("Is this fileblock clipped? (Y/N)", 1) == 1;
    tPatternHeader(vd.CurrentObject()).Flags().SetFileblock(clipped);
    return result;
}

std::int32_t cadBeginGroup(tCadEngine& engine) {
    std::int32_t result = 0;
    if (!BeginNamedObject(engine, result))
        return -1;
    tPatternHeader(engine.GetVirtualDrawing().CurrentObject()).Flags().SetGroup(true);
    return 0;
}

std::int32_t cadSetCurrentObject(tCadEngine& engine) {
    std::string answer = kCursorAnswer;
    if (Ask(engine).AskString("Enter object name to become current object or select object with cursor",
                              answer, kPatternAnswerChars) != 0)
        return -1;
    std::uint8_t *object = nullptr, *element = nullptr;
    if (answer != kCursorAnswer) {
        tNameSearch s;
        s.pattern = answer;
        s.editableOnly = true;
        // One object can become current, so the first editable match ends the search.
        s.stopAtFirst = true;
        s.walk.changeableOnly = 1;
        engine.ForEachPattern(NameSearchStep, &s.walk);
        if (s.count == 0 || !cadLoadPick(engine, s.first, object, element))
            return -1;
        return MakeCurrent(engine, object, 1);
    }
    // Picks just once: a point with nothing near it ends the command, unlike the repeated picking
    // in cadRenameObject.
    if (PickElement(engine, "Select object to become current object") != tPickResult::Found)
        return -1;
    object = engine.GetVirtualDrawing().foundObject;
    if (cadCheckLayerEditable(engine, object) != 0)
        return -1;
    return MakeCurrent(engine, object, 0);
}

std::int32_t cadBlinkCurrentObject(tCadEngine& engine) {
    cadHighlightObject(engine, engine.GetVirtualDrawing().CurrentObject());
    return 0;
}

std::int32_t cadRenameObject(tCadEngine& engine) {
    std::string answer = kCursorAnswer;
    if (Ask(engine).AskString("Enter object name to be changed or select object with cursor", answer,
                              kPatternAnswerChars) != 0)
        return -1;
    // Opens one undo step for the whole command, so every object renamed by pattern or by
    // successive picks comes back together.
    engine.ClearUndo();
    if (answer != kCursorAnswer) {
        tRenameWalk r;
        r.engine = &engine;
        r.pattern = answer;
        r.walk.changeableOnly = 1;
        engine.ForEachPattern(RenameStep, &r.walk);
        return 0;
    }
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    while (PickUntilFound(engine, "Select object for name change")) {
        std::uint8_t* object = vd.foundObject;
        if (cadCheckLayerEditable(engine, object) != 0)
            continue;
        engine.PushUndo(object);
        // Drawn in XOR, so the second call after the renaming takes the highlight away again.
        cadHighlightObject(engine, object);
        vd.SetChanged(true);
        const tElementPick place = cadPickOf(engine, object, object);
        char parent[PatternLayout::kNameSize] = {};
        char name[PatternLayout::kNameSize] = {};
        // The result is not needed: a cancel fills in the present names, and the loop goes on to
        // the next pick.
        cadAskParentAndName(engine, object, parent, sizeof parent, name, sizeof name);
        std::uint8_t* element = nullptr;
        if (!cadLoadPick(engine, place, object, element))
            break;
        tPatternHeader(object).SetParentName(parent);
        tPatternHeader(object).SetName(name);
        engine.SetDataDirty(true);
        cadHighlightObject(engine, object);
    }
    return 0;
}

// The name set here is also the parent that cadAskParentAndName supplies when only one word is
// entered.
std::int32_t cadSetParentName(tCadEngine& engine) {
    std::string name = engine.GetCurrentParentName();
    if (Ask(engine).AskString("Enter new parent name (all new objects will have this parent name)", name,
                              kNameChars) != 0)
        return -1;
    const int result = cadCorrectName(name, true);
    engine.SetCurrentParentName(name.substr(0, kNameChars));
    return result;
}

std::int32_t cadRenewObjects(tCadEngine& engine) {
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    if (cadObjectIsEmpty(vd.CurrentObject())) {
        ErrorMessage("Current object is empty.\nSelect using Objects/Select Current Object");
        return -1;
    }
    if (Ask(engine).AskYesNo("Sure you want to update all objects with same name as current object", 1) != 1)
        return -1;
    tPatternHeader current(vd.CurrentObject());
    double x = current.Get(PatternLayout::kHookX), y = current.Get(PatternLayout::kHookY);
    if (tCadView* view = cadViewOf(engine))
        view->Cursor().SetPosition(x, y);
    // The cursor starts on the present reference point, so accepting the prompt unchanged keeps
    // that point.
    engine.SetCursorPosition(x, y);
    if (cadAskDrawingPoint(
            engine, "Enter point on current object where reference points on old objects must be", x, y) != 0)
        return -1;
    engine.ClearUndo();
    // Recorded before the reference point moves, so that undo also restores the old point.
    engine.PushUndo(vd.CurrentObject());
    tPatternHeader form(vd.CurrentObject());
    // Must be set before the walk: the copies inherit this point, and RenewStep lays it over the
    // reference point of each object it replaces.
    form.Set(PatternLayout::kHookX, x);
    form.Set(PatternLayout::kHookY, y);

    tRenewWalk r;
    r.engine = &engine;
    // The arrays start zero-filled and the last byte is never written, so a name that fills its
    // field is still terminated.
    std::strncpy(r.parent, form.GetParentName(), PatternLayout::kNameSize - 1);
    std::strncpy(r.name, form.GetName(), PatternLayout::kNameSize - 1);
    // Kept as a sequence number because the form stops being the current object at the first copy,
    // and its address may change.
    r.form = form.GetSequence();
    r.walk.changeableOnly = 1;
    engine.ForEachPattern(RenewStep, &r.walk);
    // Clears the working mark once the walk no longer needs it to tell the copies apart.
    engine.ChangePatternMarks(kCopyMark, 0);
    cadUpdateHandles(engine, 1);
    return 0;
}

std::int32_t cadLinkToCurrentObject(tCadEngine& engine) {
    if (Ask(engine).AskYesNo("Enclose elements in polygon to current object ?(else single elements)", 1) == 1)
        return engine.MoveToCurrentObject(true, {});
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    std::int32_t moved = 0;
    bool recorded = false;
    while (PickUntilFound(engine, "Select element to go to current object")) {
        std::uint8_t* object = vd.foundObject;
        std::uint8_t* element = vd.foundElement;
        // An element already in the current object has nowhere to go, so the next pick is asked
        // for.
        if (vd.IsCurrentObject(object))
            continue;
        if (!cadLayerEditable(engine, object)) {
            cadErrorBox("Element not in current layer. It is in layer %d", tPatternHeader(object).GetLayer());
            continue;
        }
        // Both objects change: the step brings both back.
        if (!recorded) {
            // The step is opened at the first real move, so cancelling at once leaves the earlier
            // undo history in place.
            engine.ClearUndo();
            engine.PushUndo(vd.CurrentObject());
            recorded = true;
        }
        engine.PushUndo(object);
        // The former state is saved and put back after each element, so a suspension set by a
        // caller stays in force.
        const bool suspended = cadBreakSuspended();
        cadSetBreakSuspended(true);
        cadHighlightElement(engine, element);
        // AddRecord gets a private copy, because the element lies in drawing memory that may move
        // while the record is being appended.
        const std::vector<std::uint8_t> record(element, element + cadRecordLength(element));
        const tElementPick place = cadPickOf(engine, object, element);
        // Appended first, so that the element is never lost; closing a full
        // current object may move the drawing in memory, so its place is
        // found again before it is removed.
        if (engine.AddRecord(record.data()) != nullptr && cadLoadPick(engine, place, object, element)) {
            vd.RemoveElement(object, element);
            // The source object may have shrunk, so its extents are worked out again after the
            // removal.
            engine.UpdateObjectExtents(object);
            engine.SetDataDirty(true);
            ++moved;
        }
        cadSetBreakSuspended(suspended);
    }
    if (moved > 0)
        cadUpdateHandles(engine, 1);
    return moved;
}

std::int32_t cadBoxToWorkspace(tCadEngine& engine) {
    std::vector<tPolygonPoint> polygon;
    return cadSelectByReferencePoints(engine, true, polygon);
}

std::int32_t cadClearWorkspace(tCadEngine& engine) {
    // Begins a new current object under a fixed name, without the question that BeginNamedObject
    // asks.
    engine.GetVirtualDrawing().addpat("_");
    engine.ChangePatternMarks(0, 0);
    return 0;
}

std::int32_t cadLinkSelection(tCadEngine& engine) {
    return engine.NewObjectCommand();
}

namespace {

// Built during static initialisation. Several keywords share a function, such as BEGINOBJ with
// STARTPAT and LINKSEL with GROUPSEL, so a change to one of these functions alters both verbs.
const tVerbRegistration kObjectVerbs{
    {"BEGINOBJ", cadNewObject},
    {"STARTPAT", cadNewObject},
    {"BEGINFILEBLOCK", cadBeginFileblock},
    {"BEGINGROUP", cadBeginGroup},
    {"SETCUROBJ", cadSetCurrentObject},
    {"NEWCURP", cadSetCurrentObject},
    {"BLNKCUROBJ", cadBlinkCurrentObject},
    {"BLNKCURP", cadBlinkCurrentObject},
    {"RENAMPAT", cadRenameObject},
    {"PARENT", cadSetParentName},
    {"RENEW", cadRenewObjects},
    {"LINK", cadLinkToCurrentObject},
    {"BOXPTOWS", cadBoxToWorkspace},
    {"CLEARWS", cadClearWorkspace},
    {"LINKSEL", cadLinkSelection},
    {"GROUPSEL", cadLinkSelection},
};

}  // namespace
