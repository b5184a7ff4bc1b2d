/*
 * Keeps a drawing as a table of virtual drawings, each a byte stream of a header followed by
 * objects, of which one is loaded at a time. The loaded stream runs from m_drawStart to m_top and
 * lies either in the working block or in place in its memory store; other stores are temporary
 * files. Edits set m_changed, and the stream has to be written to its store before loadram brings
 * in another. The current object is built in its own buffer, outside the streams, until addpat
 * closes it and appends it to a changeable drawing. Switching drawings or moving bytes makes
 * pointers into a stream stale, so the code carries offsets across such steps.
 */
#include "cad/store/virtual_drawing.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <new>
#include <thread>

#include "cad/base/app_info.h"
#include "cad/base/message_boxes.h"
#include "cad/base/notices.h"
#include "cad/base/text_trim.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/record_stream.h"
#include "cad/store/temp_files.h"

namespace {

constexpr int kMaxNameChars = 15;
constexpr int kPurgeBatch = 1022;
constexpr std::int32_t kGeometryHeaderLength = 100;
constexpr std::int32_t kGeometryRecordLength = 40;
constexpr std::int32_t kGeometryMargin = 50;
// Stream length of a drawing that holds nothing but one object without elements; DropEmptyDrawings
// counts it as empty.
constexpr std::int32_t kHeaderAndEmptyObject = kDrgHeaderLength + kPatternHeaderLength;

// A null name gives an empty text. The cut to 15 characters comes before the trimming, so a blank
// left at the cut is still seen by the trim.
std::string TrimmedName(const char* name) {
    std::string text = name ? name : "";
    if (text.size() > static_cast<std::size_t>(kMaxNameChars))
        text.resize(kMaxNameChars);
    cadTrimString(text);
    return text;
}

// Reads until wanted bytes are in or the file ends; a redraw loads every file
// store, so there is no stream buffer between the file and the block.
std::size_t ReadUpTo(int file, std::uint8_t* into, std::size_t wanted) {
    std::size_t got = 0;
    while (got < wanted) {
        const ssize_t n = ::read(file, into + got, wanted - got);
        // An interrupted read has delivered nothing and is repeated. A real error and the end of
        // the file both end the loop, and the caller notices them by the short count.
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Lets a drawing split off from another one take over its clip, insertion, scale, rotation and
// level.
tDrawingPlacement PlacementOf(const tDrawingEntry& entry) {
    tDrawingPlacement p;
    std::copy(entry.clip, entry.clip + 4, p.clip);
    p.insertX = entry.insertX;
    p.insertY = entry.insertY;
    p.scale = entry.scale;
    p.rotation = entry.rotation;
    p.seedId = entry.seedId;
    p.level = entry.level;
    p.further = entry.further;
    return p;
}

}  // namespace

tVirtualDrawing::tVirtualDrawing(tDrawingDocument& engine) : m_engine(engine) {
    m_work = cadTakeStoreBlock(true);
    try {
        m_current.assign(static_cast<std::size_t>(cadMaxPatternSize + 200), 0);
        m_scratch.assign(static_cast<std::size_t>(cadMaxPatternSize), 0);
        m_geometry.assign(kGeometryStoreSize, 0);
    } catch (const std::bad_alloc&) {
        // Dropping the working block sends this failure down the same exit as a block that could
        // not be had at all.
        m_work.reset();
    }
    if (!m_work) {
        cadReport(tNoticeKind::Error, "Not enough memory to run %s", GetAppInfo()->GetProduct().c_str());
        std::exit(EXIT_FAILURE);
    }
    // The header in the drawing state is the master copy: new and emptied streams start from it,
    // and it is brought up to date on each write.
    std::uint8_t* header = m_engine.GetDrawingState().GetHeader();
    std::memset(header, 0, kDrgHeaderLength);
    tRecordHeader(header).SetLength(kDrgHeaderLength);
    tRecordHeader(header).SetType(kRecDrgHeader);
    std::memcpy(m_work.get(), header, kDrgHeaderLength);
    m_drawStart = m_work.get();
    m_top = FirstObject();
    adddrg(0, true, "Untitled", tDrawingPlacement{});
    m_currentDrawing = 0;
    MarkChanged();  // its store holds nothing yet
    m_objectCounter = 1;
    ResetPatternPrototype();
    std::memcpy(m_current.data(), m_engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader(m_current.data()).SetSequence(m_objectCounter);
    // The current object starts as a bare header; m_currentEnd is the offset where the next
    // element goes.
    m_currentEnd = kPatternHeaderLength;
    InitGeometryStore();
}

tVirtualDrawing::~tVirtualDrawing() {
    // Releasing each store also removes the temporary files behind the entries.
    for (tDrawingEntry& entry : m_table)
        ReleaseStore(entry);
}

void tVirtualDrawing::Close() {
    m_closing = true;
}

// The prototype is copied into the current object whenever a new one begins, so what is set here
// is the starting state of later objects, apart from the fields InitCurrentPattern overwrites.
void tVirtualDrawing::ResetPatternPrototype() {
    std::uint8_t* p = m_engine.GetPrototype(kRecPatternHeader);
    std::memset(p, 0, kPatternHeaderLength);
    tRecordHeader(p).SetLength(kPatternHeaderLength);
    tRecordHeader(p).SetType(kRecPatternHeader);
    tPatternHeader h(p);
    h.SetObjectLength(kPatternHeaderLength);
    h.SetName("P1");
    h.SetParentName(TrimmedName(m_engine.GetCurrentParentName().c_str()).c_str());
    h.SetEmptyExtents();
    cadPut(p, PatternLayout::kScaleX, 1.0f);
    cadPut(p, PatternLayout::kScaleY, 1.0f);
    h.SetMark(1);
    h.Flags().SetVisible(true);
}

// The largest object size can grow while the program runs, so methods that fill these buffers call
// this first. The buffers only grow. Growth may move m_current, after which pointers a caller took
// into it earlier no longer hold.
void tVirtualDrawing::FollowMaxPatternSize() {
    std::size_t wanted = static_cast<std::size_t>(cadMaxPatternSize) + 200;
    if (m_current.size() < wanted) {
        std::uint8_t* old = m_current.data();
        m_current.resize(wanted, 0);
        // The found object may be the current one; its pointers are carried over to the same
        // offsets in the new buffer.
        if (foundObject == old) {
            foundElement = foundElement ? m_current.data() + (foundElement - old) : nullptr;
            foundObject = m_current.data();
        }
    }
    if (m_scratch.size() < static_cast<std::size_t>(cadMaxPatternSize)) {
        m_scratch.resize(static_cast<std::size_t>(cadMaxPatternSize), 0);
    }
}

// ---- Table of virtual drawings ----

std::uint8_t* tVirtualDrawing::MemoryStore(const tDrawingEntry& entry) const {
    if (!entry.InMemoryStore())
        return nullptr;
    // A memory store is named by a dot and its index, so ".3" means m_memoryStores[3].
    std::size_t index = static_cast<std::size_t>(std::atoi(entry.store + 1));
    return index < m_memoryStores.size() ? m_memoryStores[index].get() : nullptr;
}

// Picks a memory block while the limit allows one for every drawing including the new one, and
// otherwise a temporary file. For a file only the name is fixed here; WriteTempDrawing creates it.
bool tVirtualDrawing::GiveStore(tDrawingEntry& entry) {
    const double allowed = cadVmemSettings().memoryLimit * 1048576.0;
    // Worked out in floating point, so that neither the limit in bytes nor the product can
    // overflow an integer.
    const double needed = static_cast<double>(m_table.size() + 1) * kUsableStreamSize;
    if (allowed >= needed) {
        // Not zero-filled: a store is read only up to its stored length, which
        // the header written by loadram or the stream written by
        // WriteTempDrawing covers first.
        if (tStoreBlock block = cadTakeStoreBlock()) {
            // A slot freed by ReleaseStore is reused before the vector grows. Slots are never
            // erased, because the other entries hold their index as text.
            auto free = std::find(m_memoryStores.begin(), m_memoryStores.end(), nullptr);
            std::size_t index = static_cast<std::size_t>(free - m_memoryStores.begin());
            if (free == m_memoryStores.end()) {
                m_memoryStores.push_back(std::move(block));
            } else {
                *free = std::move(block);
            }
            std::snprintf(entry.store, sizeof entry.store, ".%zu", index);
            return true;
        }
    }
    std::string name = cadNewTempFileName();
    cadPutTextField(reinterpret_cast<std::uint8_t*>(entry.store), 0, kStoreNameSize, name.c_str());
    return true;
}

// The slot is emptied but stays in the vector, so the indices of other entries remain right.
// Clearing the name makes a second release do nothing.
void tVirtualDrawing::ReleaseStore(tDrawingEntry& entry) {
    entry.index.reset();
    if (entry.InMemoryStore()) {
        std::size_t index = static_cast<std::size_t>(std::atoi(entry.store + 1));
        if (index < m_memoryStores.size())
            m_memoryStores[index].reset();
    } else if (entry.store[0]) {
        std::error_code ec;
        std::filesystem::remove(cadTempFilePath(entry.store), ec);
    }
    entry.store[0] = 0;
}

// Inserts an entry at position, which may equal the count to append. It neither loads nor fills
// the new drawing, whose stored length tells loadram that nothing has been written yet. Insertion
// can reallocate the table, so references to entries must not be used across this call.
int tVirtualDrawing::adddrg(int position, bool changeable, const char* name,
                            const tDrawingPlacement& placement) {
    int count = GetDrawingCount();
    if (position < 0 || position > count) {
        cadReport(tNoticeKind::Error, "***adddrg: asked to add drgno %d > than numdrawings=%d", position,
                  count);
        return -1;
    }
    tDrawingEntry entry;
    cadInitDrawingEntry(entry.summary);
    cadPutTextField(reinterpret_cast<std::uint8_t*>(entry.name), 0, kEntryNameSize, name);
    entry.changeable = changeable ? 1 : 0;
    std::copy(placement.clip, placement.clip + 4, entry.clip);
    entry.insertX = placement.insertX;
    entry.insertY = placement.insertY;
    entry.scale = placement.scale;
    entry.rotation = placement.rotation;
    entry.seedId = placement.seedId;
    entry.level = placement.level;
    entry.further = placement.further;
    try {
        if (m_table.size() + 1 >= m_table.capacity())
            m_table.reserve(m_table.capacity() + 10);
        GiveStore(entry);
        m_table.insert(m_table.begin() + position, entry);
    } catch (const std::bad_alloc&) {
        // The store may already have been given out, so it is returned before reporting the
        // failure.
        ReleaseStore(entry);
        cadReport(tNoticeKind::LowMemory, "Vmem Drawing Table");
        return -1;
    }
    // The loaded drawing keeps its stream but moves up one place: with drawing 2 loaded, an
    // insertion at 1 makes it number 3. The count test leaves the index alone when the table was
    // empty.
    if (m_currentDrawing >= position && m_currentDrawing >= 0 && count > 0)
        ++m_currentDrawing;
    if (cadTraceSwitch) {
        char text[96];
        std::snprintf(text, sizeof text, "ADDDRG whereinlist %d currdrg %d and ndrgs %d", position,
                      m_currentDrawing, GetDrawingCount());
        m_engine.Prompts().SetHelpText(text);
    }
    return position;
}

void tVirtualDrawing::deltmpstorage(int n) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***deltmpstorage: asked to delete drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return;
    }
    ReleaseStore(Entry(n));
}

void tVirtualDrawing::deldrg(int n) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***deldrg: asked to delete drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return;
    }
    // The loaded drawing is never removed, since m_drawStart and m_top may point into its store.
    if (n == m_currentDrawing)
        return;
    ReleaseStore(Entry(n));
    m_table.erase(m_table.begin() + n);
    // Entries behind the removed one move down, and the loaded drawing's number has to follow.
    if (n < m_currentDrawing)
        --m_currentDrawing;
}

// Loads the drawing so that it can be drawn a last time, then selects its neighbour, because
// deldrg refuses the loaded one.
void tVirtualDrawing::removedrg(int n) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***removedrg: asked to delete drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return;
    }
    if (m_changed && WriteTempDrawing() != 0)
        return;
    if (loadram(n) != 0)
        return;
    m_engine.DrawDrawingInMemory(true);
    // The modulo wraps from the last drawing to the first. With a single drawing it yields n
    // itself, so nothing is deleted and the table never becomes empty here.
    SelectDrawing((n + 1) % GetDrawingCount());
    deldrg(n);
}

void tVirtualDrawing::DropEmptyDrawings() {
    // Going backwards keeps the numbers still to be checked unchanged when deldrg erases an entry.
    for (int i = GetDrawingCount() - 1; i >= 0; --i) {
        const tDrawingEntry& e = GetEntry(i);
        bool empty = e.storedLength == kDrgHeaderLength || e.storedLength == kHeaderAndEmptyObject;
        if (i != m_currentDrawing && empty && e.seedId <= 0)
            deldrg(i);
    }
}

int tVirtualDrawing::getdrglevel(int n) const {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***getdrglevel: asked to get level drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return -1;
    }
    return GetEntry(n).level;
}

void tVirtualDrawing::setclip(int n) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***setclip: asked to set clip drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return;
    }
    m_engine.GetViewPort().ExtendWorldRect(GetEntry(n).clip);
}

long tVirtualDrawing::SizeInKilobytes() const {
    long total = 0;
    for (int i = 0; i < GetDrawingCount(); ++i) {
        // The stored length of the loaded drawing dates from its last write, so its present length
        // is measured instead.
        total += i == m_currentDrawing ? StreamLength() : GetEntry(i).storedLength;
    }
    return total / 1024;
}

void tVirtualDrawing::MoveLastToFront() {
    int last = GetDrawingCount() - 1;
    if (last <= 0 || SelectDrawing(last) != 0)
        return;
    // Only the table entries rotate; each takes its store name along, so no stream is copied. The
    // last drawing was selected first, which is why the current number becomes 0.
    std::rotate(m_table.begin(), m_table.end() - 1, m_table.end());
    m_currentDrawing = 0;
}

bool tVirtualDrawing::DrawingIsEmpty() const {
    return IsEmpty() && GetDrawingCount() == 1 &&
           m_currentEnd == static_cast<std::size_t>(kPatternHeaderLength);
}

int tVirtualDrawing::AddChangeableDrawing() {
    // A changeable drawing is selected first because the new one takes over that property from the
    // current entry.
    if (SelectChangeableDrawing() != 0)
        return -1;
    return AddDrawingLikeCurrent();
}

// ---- Swapping ----

void tVirtualDrawing::RebuildSummary(tDrawingEntry& entry) {
    tDrawingSummary summary;
    cadInitDrawingEntry(summary);
    for (std::uint8_t* p = FirstObject(); p < m_top;) {
        std::int32_t length = cadCheckedObjectLength(p, m_top);
        // A length of 0 means the chain is broken: without a usable length the next object cannot
        // be found.
        if (length == 0)
            break;
        cadGrowExtents(summary, p);
        p += length;
    }
    cadClipSummary(summary, entry.clip);
    entry.summary = summary;
}

// To be called for the loaded drawing after selecting it, as it acts on m_currentDrawing. The
// index goes because its offsets and boxes describe the stream as it was written.
void tVirtualDrawing::MarkChanged() {
    m_changed = true;
    if (m_currentDrawing >= 0 && m_currentDrawing < GetDrawingCount())
        Entry(m_currentDrawing).index.reset();
}

// Returns an index only if it describes the stream as it is now. For the loaded drawing that also
// rules out pending changes and a length that differs from the stored one; null means that the
// caller must read the objects themselves.
const tObjectIndex* tVirtualDrawing::ValidIndex(int n) const {
    if (n < 0 || n >= GetDrawingCount())
        return nullptr;
    const tDrawingEntry& entry = GetEntry(n);
    if (!entry.index || entry.index->StreamLength() != entry.storedLength)
        return nullptr;
    if (n == m_currentDrawing && (m_changed || StreamLength() != entry.storedLength))
        return nullptr;
    return entry.index.get();
}

void tVirtualDrawing::BuildIndex(tDrawingEntry& entry) {
    entry.index.reset();
    std::vector<tObjectBox> boxes;
    bool purgeable = false;
    try {
        std::uint8_t* p = FirstObject();
        while (p < m_top) {
            const std::int32_t length = cadCheckedObjectLength(p, m_top);
            if (length == 0)
                return;  // a broken chain: walks read every object
            tPatternHeader h(p);
            // What the purge before each redraw walk would remove or report.
            if (length > cadMaxPatternSize || h.GetObjectType() == kObjDeleted || h.Flags().HasDeleted() ||
                IsEmptyObject(p))
                purgeable = true;
            // The position is stored as an offset from the start of the stream, so it holds
            // whichever block the stream is loaded into later.
            boxes.push_back({static_cast<std::int32_t>(p - m_drawStart), h.Get(PatternLayout::kMinX),
                             h.Get(PatternLayout::kMinY), h.Get(PatternLayout::kMaxX),
                             h.Get(PatternLayout::kMaxY)});
            p += length;
        }
        entry.index = std::make_shared<const tObjectIndex>(std::move(boxes), StreamLength(), purgeable);
    } catch (const std::bad_alloc&) {
        entry.index.reset();  // walks read every object
    }
}

int tVirtualDrawing::WriteTempDrawing() {
    return WriteTempDrawing(false);
}

int tVirtualDrawing::WriteTempDrawingAndLeave() {
    return WriteTempDrawing(true);
}

// Stores the loaded drawing. The summary goes into the master header, the header to the front of
// the stream, then the index is built and the whole is stored. With leaving set, the caller is
// about to load or build another drawing, which allows blocks to be exchanged instead of copied;
// otherwise a stream kept in memory ends up in the working block. On failure m_changed stays as it
// was, so changes still count as unsaved.
int tVirtualDrawing::WriteTempDrawing(bool leaving) {
    tDrawingEntry& entry = Entry(m_currentDrawing);
    std::uint8_t* header = m_engine.GetDrawingState().GetHeader();
    // The summary has to be ready before the header is copied to the front of the stream, as the
    // header contains it.
    RebuildSummary(entry);
    std::memcpy(header + DrgHeaderLayout::kSummary, entry.summary.bytes, SummaryLayout::kSize);
    const std::int32_t length = StreamLength();
    cadPut(header, DrgHeaderLayout::kStreamLength, length);
    entry.storedLength = length;
    std::memcpy(m_drawStart, header, kDrgHeaderLength);
    BuildIndex(entry);
    if (std::uint8_t* store = MemoryStore(entry)) {
        if (store == m_drawStart) {
            // In place the store already holds the stream; one that stays in
            // memory is detached into the working block.
            if (!leaving) {
                std::memcpy(m_work.get(), store, static_cast<std::size_t>(length));
                m_drawStart = m_work.get();
                m_top = m_drawStart + length;
            }
        } else if (leaving && m_drawStart == m_work.get()) {
            // The drawing stays in memory, in place in its store, as loadram leaves it.
            std::size_t index = static_cast<std::size_t>(std::atoi(entry.store + 1));
            // Exchanging the two blocks stores the stream without copying it. The store's former
            // block becomes the working block, so m_drawStart and m_top have to be set anew.
            std::swap(m_memoryStores[index], m_work);
            m_drawStart = store = m_memoryStores[index].get();
            m_top = m_drawStart + length;
        } else {
            std::memcpy(store, m_drawStart, static_cast<std::size_t>(length));
        }
        m_changed = false;
        return 0;
    }
    std::string path = cadTempFilePath(entry.store);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        cadReport(tNoticeKind::Error, "Unable to open temporary drawing file '%s' for writing", path.c_str());
        // The index describes a stream that did not reach its store, so it must not be offered for
        // this entry.
        entry.index.reset();
        return -1;
    }
    std::size_t written = std::fwrite(m_drawStart, 1, static_cast<std::size_t>(length), file);
    // Buffered bytes may be written only on closing, so a full disk can first show up here.
    bool closed = std::fclose(file) == 0;
    if (written != static_cast<std::size_t>(length) || !closed) {
        cadReport(tNoticeKind::Information,
                  "Hard disk (or virtual memory path) full. Clean up your hard disk");
        entry.index.reset();
        return -1;
    }
    m_changed = false;
    return 0;
}

// Makes drawing n the loaded one without saving the one before it; SelectDrawing does that first.
// A memory store is used in place, so edits then act directly on the store, while a file is read
// into the working block. Pointers into the former stream are no longer valid afterwards.
int tVirtualDrawing::loadram(int n) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error, "***loadram: asked to load drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return -1;
    }
    const tDrawingEntry& entry = GetEntry(n);
    // A drawing that was never written has a stored length of 0 but still counts as a stream
    // consisting of its header.
    std::int32_t length = std::max(entry.storedLength, kDrgHeaderLength);
    if (entry.storedLength + cadMaxPatternSize > kUsableStreamSize) {
        cadReport(tNoticeKind::Error, "Warning: Ram free space not enough to hold temp drg.");
        cadReport(tNoticeKind::Information,
                  "Store drawing immediately, then rubout everything and reload it");
    }
    if (std::uint8_t* store = MemoryStore(entry)) {
        m_drawStart = store;
        // A store that was never written holds no header yet, and its block is not cleared, so the
        // master header is put in.
        if (entry.storedLength < kDrgHeaderLength) {
            std::memcpy(store, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
        }
    } else {
        m_drawStart = m_work.get();
        std::string path = cadTempFilePath(entry.store);
        // Nothing stored yet means no file to open, which is not an error; the header is supplied
        // further down.
        const int file = entry.storedLength > 0 ? ::open(path.c_str(), O_RDONLY | O_CLOEXEC) : -1;
        if (entry.storedLength > 0 && file < 0) {
            cadReport(tNoticeKind::Error,
                      "Temporary drawing file '%s' not found. Number=%d, drawep=%p, drawtabstart=%p",
                      path.c_str(), n, static_cast<const void*>(&entry),
                      static_cast<const void*>(m_table.data()));
            return -1;
        }
        std::size_t got = 0;
        if (file >= 0) {
            got = ReadUpTo(file, m_drawStart, static_cast<std::size_t>(std::min(length, kWorkingBlockSize)));
            ::close(file);
        }
        if (entry.storedLength > 0 &&
            (got != static_cast<std::size_t>(length) || length > kWorkingBlockSize)) {
            cadReport(tNoticeKind::Error, "Error reading temp drg %d, bytesread %ld, bytes wanted %ld", n,
                      static_cast<long>(got), static_cast<long>(length));
            // After a short read the block may end within an object, so it is cut back to a bare
            // header before any walk can meet the broken end.
            std::memcpy(m_drawStart, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
            m_top = FirstObject();
            m_currentDrawing = n;
            m_changed = false;
            return -1;
        }
        if (entry.storedLength == 0)
            std::memcpy(m_drawStart, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
    }
    m_top = m_drawStart + length;
    m_changed = false;
    m_currentDrawing = n;
    return 0;
}

// The usual way to switch drawings: stores pending changes, then loads. Selecting the loaded
// drawing does nothing, so pointers into it survive; in other cases they do not. When storing
// fails, the old drawing stays loaded.
int tVirtualDrawing::SelectDrawing(int n) {
    if (n == m_currentDrawing)
        return 0;
    if (m_changed && m_currentDrawing >= 0 && WriteTempDrawingAndLeave() != 0)
        return -1;
    return loadram(n);
}

// Keeps the loaded drawing if it is changeable, which avoids a swap, and otherwise takes the first
// changeable one in the table.
int tVirtualDrawing::SelectChangeableDrawing() {
    if (m_currentDrawing >= 0 && GetEntry(m_currentDrawing).changeable)
        return 0;
    for (int i = 0; i < GetDrawingCount(); ++i) {
        if (GetEntry(i).changeable)
            return SelectDrawing(i);
    }
    cadReport(tNoticeKind::Error, "Changeable drawing not found");
    return -1;
}

bool tVirtualDrawing::IsNearlyFull() const {
    // Leaves room for cadKeepSpace objects of the greatest size and 600 bytes more, so the answer
    // turns true well before the stream is full.
    return kUsableStreamSize < StreamLength() + cadKeepSpace * cadMaxPatternSize + 600;
}

// Returns 1 when drawing n is loaded and to be walked, 0 when the walk can pass over it, and -1 on
// failure. The tests use only the entry and its summary, so a drawing that is passed over costs no
// load.
int tVirtualDrawing::throw_and_load(int n, int /*pass*/, const tPatternWalk& walk) {
    if (n < 0 || n >= GetDrawingCount()) {
        cadReport(tNoticeKind::Error,
                  "***throw_and_load: asked to throw_and_load drgno %d > than numdrawings=%d", n,
                  GetDrawingCount());
        return -1;
    }
    const tDrawingEntry& entry = GetEntry(n);
    // The summary of the loaded drawing may be older than its objects, so the rectangle, layer and
    // kind tests are not applied to it.
    if (n == m_currentDrawing)
        return walk.changeableOnly && !entry.changeable ? 0 : 1;
    if (entry.storedLength == 0)
        return 0;
    const double extents[4] = {entry.summary.MinX(), entry.summary.MinY(), entry.summary.MaxX(),
                               entry.summary.MaxY()};
    if (walk.useRectangle && !cadRectsOverlap(walk.rectangle, extents))
        return 0;
    if (walk.visibleLayersOnly && !m_engine.AnyVisibleLayerInSet(entry.summary.LayerBits()))
        return 0;
    if (walk.kindFilter &&
        !cadKindFilterMatches(static_cast<std::uint8_t>(walk.kindFilter), entry.summary.MarkBits()))
        return 0;
    if (walk.changeableOnly && !entry.changeable)
        return 0;
    const tDrawingEntry& current = GetEntry(m_currentDrawing);
    // The length has changed although nobody called MarkChanged. Marking it now lets the write
    // below store the stream of a changeable drawing.
    if (!m_changed && current.storedLength != StreamLength()) {
        MarkChanged();
        cadReport(tNoticeKind::Information, "Setting VIEWVDOC(mreadedit) to 1");
        cadReport(tNoticeKind::Error,
                  "VIEWVDOC(mReadedit) is zero !BUT  drawep(length) is %ld toppat-startdr %ld",
                  static_cast<long>(current.storedLength), static_cast<long>(StreamLength()));
    }
    // A drawing that is not changeable is not written back here, except while plotting, when the
    // loaded drawing is written whether it changed or not.
    if ((m_changed && current.changeable) || cadPlotRunning) {
        if (WriteTempDrawing() != 0)
            return -1;
    }
    return loadram(n) == 0 ? 1 : -1;
}

// ---- The current object and its elements ----

bool tVirtualDrawing::IsEmptyObject(std::uint8_t* object) const {
    tPatternHeader h(object);
    std::uint8_t type = h.GetObjectType();
    if (type == 9)
        return true;
    // Without elements only these types count as empty; an object of another type is kept as it
    // is.
    if (!h.HasElements())
        return type == 0 || type == 4 || type == 5 || type == 11;
    std::uint8_t* first = h.FirstElement();
    std::int32_t length = cadCheckedLength(first, h.End());
    if (length == 0)
        return false;
    if (first + length == h.End()) {
        return cadRecordType(first) == kRecExtrusion && length == kExtrusionLength;
    }
    std::uint8_t* second = first + length;
    std::int32_t secondLength = cadCheckedLength(second, h.End());
    if (secondLength == 0 || second + secondLength != h.End())
        return false;
    auto kindOne = [](const std::uint8_t* e) {
        // The kind sits in the low five bits, so a word of 0x21 still gives 1.
        return cadRecordType(e) == kRecDataItem && (cadGet<std::int16_t>(e, 28) & 0x1F) == 1;
    };
    return kindOne(first) && kindOne(second);
}

std::uint8_t* tVirtualDrawing::addel(int type) {
    std::uint8_t* prototype = m_engine.GetPrototype(type);
    return prototype ? AppendElement(prototype) : nullptr;
}

// Copies the record behind the last element of the current object. Only m_currentEnd moves; the
// length in the header follows when addpat closes the object. The returned pointer holds until the
// buffer grows or elements before it are removed or resized.
std::uint8_t* tVirtualDrawing::AppendElement(const std::uint8_t* record) {
    FollowMaxPatternSize();
    std::int32_t length = cadRecordLength(record);
    if (length < RecordHeaderLayout::kSize ||
        m_currentEnd + static_cast<std::size_t>(length) > static_cast<std::size_t>(cadMaxPatternSize)) {
        cadReport(tNoticeKind::Error, "addel: object size overflow");
        return nullptr;
    }
    std::uint8_t* element = m_current.data() + m_currentEnd;
    std::memcpy(element, record, static_cast<std::size_t>(length));
    m_currentEnd += static_cast<std::size_t>(length);
    return element;
}

// Neither checks for room nor marks the drawing as changed; both are left to the callers. The move
// allows an overlap because ResyncWalk may pass bytes that lie further on in the same block.
void tVirtualDrawing::AppendAtTop(const std::uint8_t* object, std::int32_t length) {
    std::memmove(m_top, object, static_cast<std::size_t>(length));
    m_top += length;
}

// Closes the gap by moving the rest of the stream down, so what followed the removed bytes now
// starts at the same address.
void tVirtualDrawing::RemoveFromStream(std::uint8_t* at, std::int32_t length) {
    std::memmove(at, at + length, static_cast<std::size_t>(m_top - (at + length)));
    m_top -= length;
}

// Closes the current object and begins the next. An object with content goes to the end of a
// changeable drawing, opening a further one when room runs short; an empty one is just started
// again. Since this may load another drawing, pointers into the stream must not be kept across the
// call. On failure the current object remains in its buffer.
int tVirtualDrawing::addpat(const char* name) {
    FollowMaxPatternSize();
    m_engine.SetDrawLayer(m_engine.GetLayerTable().GetCurrentLayer());
    ++m_objectCounter;
    std::uint8_t* current = m_current.data();
    if (IsEmptyObject(current)) {
        std::string next = name ? name : "";
        if (next.empty())
            next = "P" + std::to_string(m_objectCounter);
        // Here "_" is passed on, so an empty object that is started again keeps its name; once an
        // object has been stored, "_" gives a new name such as P12 instead.
        InitCurrentPattern(next.c_str());
        return 0;
    }
    if (SelectChangeableDrawing() != 0)
        return -1;
    std::int32_t length = static_cast<std::int32_t>(m_currentEnd);
    // AppendElement left the header length alone, and in the stream that length is what leads to
    // the next object.
    tPatternHeader(current).SetObjectLength(length);
    // Besides the object itself, room for one more of the greatest size is kept free; otherwise
    // the object goes to another drawing.
    if (kUsableStreamSize < StreamLength() + cadMaxPatternSize + length &&
        NewDrawingForOverflow(length) != 0) {
        return -1;
    }
    if (StreamLength() + length > kUsableStreamSize) {
        cadReport(tNoticeKind::Error, "addpat: no room for the object in the drawing");
        return -1;
    }
    // Comes after the drawing has been chosen, as the mark applies to whichever one is loaded.
    MarkChanged();
    AppendAtTop(current, length);
    std::string next = TrimmedName(name);
    if (next.empty() || next == "_")
        next = "P" + std::to_string(m_objectCounter);
    InitCurrentPattern(next.c_str());
    return 0;
}

// Turns the buffer into a bare header taken from the prototype. Old element bytes stay behind it
// but are cut off by m_currentEnd. The sequence number comes from m_objectCounter, which the
// caller must have raised if the object is to count as a new one.
void tVirtualDrawing::InitCurrentPattern(const char* name) {
    FollowMaxPatternSize();
    // The name is saved before the prototype overwrites it, because "_" asks to keep it.
    char previous[PatternLayout::kNameSize];
    std::memcpy(previous, m_current.data() + PatternLayout::kName, sizeof previous);
    previous[sizeof previous - 1] = 0;
    std::memcpy(m_current.data(), m_engine.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
    tPatternHeader h(m_current.data());
    h.SetLayer(static_cast<std::int16_t>(m_engine.GetLayerTable().GetCurrentLayer()));
    if (name && std::strcmp(name, "_") == 0) {
        h.SetName(previous);
    } else {
        std::string text = name ? name : "";
        h.SetName(text.substr(0, kMaxNameChars).c_str());
    }
    h.SetParentName(m_engine.GetCurrentParentName().substr(0, kMaxNameChars).c_str());
    h.SetSequence(m_objectCounter);
    h.SetMark(0);
    h.SetObjectLength(kPatternHeaderLength);
    m_currentEnd = kPatternHeaderLength;
}

// Closes the current object and makes a copy of a stored one current, with the given mark and a
// sequence number of its own. The stored object stays where it is; MakePatternCurrent deletes it
// afterwards. A plain object without elements is passed over with success.
int tVirtualDrawing::reprodpat(std::uint8_t* object, int mark) {
    FollowMaxPatternSize();
    tPatternHeader stored(object);
    if (!stored.HasElements() && stored.GetObjectType() == 0)
        return 0;
    MarkChanged();
    m_touched = true;
    std::int32_t length = stored.GetObjectLength();
    if (length > cadMaxPatternSize) {
        cadReport(tNoticeKind::Error, "Warning: object '%s' '%s' too long. Split it using linK>curpat",
                  stored.GetParentName(), stored.GetName());
        return -1;
    }
    if (length < kPatternHeaderLength || kUsableStreamSize < StreamLength() + length + 20) {
        cadReport(tNoticeKind::Error, "reprodpat: memory overflow");
        return -1;
    }
    // The stored copy may move when the current object is closed; work from a copy.
    std::memcpy(m_scratch.data(), object, static_cast<std::size_t>(length));
    // Read before addpat, after which the stored header may no longer be at this address.
    const int storedMark = stored.GetMark();
    if (addpat("_") != 0)
        return -1;
    // addpat has just numbered the new object; the number is kept because the copy below
    // overwrites the header with that of the stored object.
    std::int32_t sequence = tPatternHeader(m_current.data()).GetSequence();
    m_engine.PushUndo(m_scratch.data());
    std::memcpy(m_current.data(), m_scratch.data(), static_cast<std::size_t>(length));
    tPatternHeader h(m_current.data());
    h.SetSequence(sequence);
    m_currentEnd = static_cast<std::size_t>(length);
    h.SetMark(static_cast<std::uint8_t>(mark));
    const bool linesAndArcs = cadTransformMode == kTransformLinesArcs;
    if (cadSingleEntityMark == 0 && !linesAndArcs)
        return 0;
    for (std::uint8_t* e = h.FirstElement(); e < CurrentObjectEnd();) {
        std::int32_t elementLength = cadCheckedLength(e, CurrentObjectEnd());
        if (elementLength == 0)
            break;
        const int type = cadRecordType(e);
        // With single entities marked, only elements bearing the object's own mark stay; in the
        // lines-and-arcs mode only those two types stay.
        if ((cadSingleEntityMark != 0 && cadRecordMark(e) != storedMark) ||
            (linesAndArcs && type != kRecLine && type != kRecArc)) {
            RemoveElement(m_current.data(), e);
            // The removal has moved the next element to e, so e must not advance.
            continue;
        }
        if (cadSingleEntityMark != 0)
            tRecordFlags(e).SetSelection(mark);
        e += elementLength;
    }
    return 0;
}

int tVirtualDrawing::MakePatternCurrent(std::uint8_t* object) {
    if (IsCurrentObject(object))
        return 0;
    // Normal mode turns off the filter for lines and arcs, which would lose elements here as the
    // original is deleted afterwards.
    cadTransformMode = kTransformNormal;
    const int drawing = m_currentDrawing;
    // reprodpat may switch drawings and blocks, so the object is remembered by drawing number and
    // offset. The offset stays right because closing an object only adds bytes at the end of a
    // stream.
    const std::ptrdiff_t offset = object - m_drawStart;
    if (reprodpat(object, 1) != 0)
        return -1;
    if (SelectDrawing(drawing) != 0)
        return -1;
    return DeletePattern(m_drawStart + offset);
}

// The current object is only reset to a bare header and keeps its name. A stored one is cut out of
// the loaded stream, after which the same address holds the next object, or m_top if it was the
// last.
int tVirtualDrawing::DeletePattern(std::uint8_t* object) {
    if (IsCurrentObject(object)) {
        InitCurrentPattern("_");
        return 0;
    }
    if (object >= m_top) {
        cadReport(tNoticeKind::Error, "object delete above top of objects");
        return -1;
    }
    // The address must lie behind the drawing header and start an object whose length fits below
    // m_top; otherwise the cut would tear the chain.
    std::int32_t length = object >= FirstObject() ? cadCheckedObjectLength(object, m_top) : 0;
    if (length == 0) {
        cadReport(tNoticeKind::Error, "object delete of non object");
        return -1;
    }
    MarkChanged();
    RemoveFromStream(object, length);
    return 0;
}

// Takes one element out and shortens the object's length to match. For a stored object the whole
// rest of the stream moves down, so pointers to later objects are stale as well. A broken length,
// or an address within the object header, changes nothing.
void tVirtualDrawing::RemoveElement(std::uint8_t* object, std::uint8_t* element) {
    tPatternHeader h(object);
    const bool current = IsCurrentObject(object);
    std::uint8_t* objectEnd = current ? CurrentObjectEnd() : h.End();
    std::int32_t length = cadCheckedLength(element, objectEnd);
    if (length == 0 || element < h.FirstElement())
        return;
    std::uint8_t* end = current ? CurrentObjectEnd() : m_top;
    std::memmove(element, element + length, static_cast<std::size_t>(end - (element + length)));
    if (current) {
        m_currentEnd -= static_cast<std::size_t>(length);
    } else {
        m_top -= length;
    }
    h.SetObjectLength(h.GetObjectLength() - length);
    MarkChanged();
    m_touched = true;
}

// Makes an element longer or shorter in place, moving everything behind it and correcting the
// element length, the object length and the end of the buffer or stream. Room is checked before
// any byte moves, so a refusal leaves the data as it was.
int tVirtualDrawing::ResizeElement(std::uint8_t* object, std::uint8_t* element, std::int32_t newLength) {
    tPatternHeader h(object);
    const bool current = IsCurrentObject(object);
    // What has to move ends with the object in the current buffer, but with the last object of the
    // stream for a stored one.
    std::uint8_t* end = current ? CurrentObjectEnd() : m_top;
    const std::int32_t length = cadCheckedLength(element, current ? CurrentObjectEnd() : h.End());
    const std::ptrdiff_t toMove = end - (element + length);
    if (length == 0 || toMove < 0) {
        cadReport(tNoticeKind::Error, "Bad memory operation: Bytes to move can't be negative!");
        return -1;
    }
    const std::int32_t diff = newLength - length;
    const bool fits = current ? h.GetObjectLength() + diff <= cadMaxPatternSize
                              : StreamLength() + diff <= kUsableStreamSize;
    if (!fits) {
        cadReport(tNoticeKind::Error, "addel: object size overflow");
        return -1;
    }
    // Growing from 40 to 60 bytes moves the rest up by 20 and clears bytes 40 to 59 of the
    // element; shrinking from 40 to 30 clears the 10 bytes vacated at the end.
    std::memmove(element + newLength, element + length, static_cast<std::size_t>(toMove));
    if (diff > 0)
        std::memset(element + length, 0, static_cast<std::size_t>(diff));
    if (diff < 0)
        std::memset(end + diff, 0, static_cast<std::size_t>(-diff));
    if (current) {
        m_currentEnd = static_cast<std::size_t>(static_cast<std::int32_t>(m_currentEnd) + diff);
    } else {
        m_top += diff;
    }
    cadPut(element, RecordHeaderLayout::kLength, newLength);
    h.SetObjectLength(h.GetObjectLength() + diff);
    MarkChanged();
    m_touched = true;
    return 0;
}

// True for a found object stored in a drawing that is not changeable; the current object is exempt
// because it lies in its own buffer.
bool tVirtualDrawing::IsProtectedPattern() const {
    if (foundDrawing < 0 || foundDrawing >= GetDrawingCount())
        return false;
    return !GetEntry(foundDrawing).changeable && foundObject != m_current.data();
}

void tVirtualDrawing::ReportCorrupted() {
    char text[200];
    std::snprintf(text, sizeof text, "Drawing %s is corrupted. Save it and run File/Repair",
                  m_engine.GetDrawingName().c_str());
    m_engine.Prompts().SetPrompt(text);
    cadBeep();
    // Holds up the calling thread for a second, so the prompt is seen before the work goes on.
    std::this_thread::sleep_for(std::chrono::seconds(1));
}

void tVirtualDrawing::CheckTopElement() {
    if (tPatternHeader(m_current.data()).GetObjectLength() != static_cast<std::int32_t>(m_currentEnd)) {
        ReportCorrupted();
    }
}

void tVirtualDrawing::CheckTopPattern() {
    std::uint8_t* p = FirstObject();
    while (p < m_top) {
        std::int32_t length = cadCheckedObjectLength(p, m_top);
        if (length == 0)
            break;
        p += length;
    }
    // In a sound stream the object lengths add up exactly to m_top; a chain that breaks off
    // earlier ends elsewhere.
    if (p != m_top)
        ReportCorrupted();
}

void tVirtualDrawing::CheckStoreNames() {
    const char* prefix = cadVmemSettings().prefix;
    for (int i = 0; i < GetDrawingCount(); ++i) {
        const tDrawingEntry& e = GetEntry(i);
        // Memory stores have names beginning with a dot, so only file names are compared with the
        // prefix now in force.
        if (!e.InMemoryStore() && std::strncmp(e.store, prefix, 4) != 0) {
            cadReport(tNoticeKind::Error, "Bad Tempory drawing file '%s' not found. Number=%d", e.store, i);
        }
    }
}

// ---- Objects between drawings ----

int tVirtualDrawing::AddDrawingLikeCurrent() {
    // A copy, not a reference: adddrg may reallocate the table while it is still reading the name.
    const tDrawingEntry like = GetEntry(m_currentDrawing);
    if (m_changed && WriteTempDrawingAndLeave() != 0)
        return -1;
    int position = adddrg(GetDrawingCount(), like.changeable, like.name, PlacementOf(like));
    if (position < 0)
        return -1;
    m_currentDrawing = position;
    // The new stream begins in the working block even if it was given a memory store; its first
    // write brings it there.
    m_drawStart = m_work.get();
    std::memcpy(m_drawStart, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
    m_top = FirstObject();
    // The store holds nothing yet, so the drawing must count as changed to be written before the
    // next switch.
    MarkChanged();
    return position;
}

// Finds a place for an object of the given length. Only the last changeable drawing in the table
// is tried; if that lacks room, a new one is added instead of searching the earlier ones. On
// success the drawing to use is loaded.
int tVirtualDrawing::NewDrawingForOverflow(std::int32_t objectLength) {
    // Another drawing takes the working block next, or this one stays in place in its store.
    if (m_changed && WriteTempDrawingAndLeave() != 0)
        return -1;
    // Only a changeable drawing may take the object: a seed level is never stored.
    for (int i = GetDrawingCount() - 1; i >= 0; --i) {
        const tDrawingEntry& e = GetEntry(i);
        if (!e.changeable)
            continue;
        if (e.storedLength + cadMaxPatternSize + objectLength <= kUsableStreamSize)
            return SelectDrawing(i);
        break;
    }
    if (SelectChangeableDrawing() != 0)
        return -1;
    return AddDrawingLikeCurrent() < 0 ? -1 : 0;
}

// Relieves a nearly full drawing by moving objects off its end, one at a time, into one new
// drawing. The target is created for the first object only, and stays loaded at the end.
void tVirtualDrawing::MoveOverFlowPatsToNewDrg() {
    const int start = m_currentDrawing;
    int target = -1;
    while (IsNearlyFull()) {
        std::uint8_t* last = nullptr;
        // Objects carry only their own length, so the last one can be found only by walking from
        // the front each time.
        for (std::uint8_t* p = FirstObject(); p < m_top;) {
            std::int32_t length = cadCheckedObjectLength(p, m_top);
            if (length == 0)
                break;
            last = p;
            p += length;
        }
        if (!last)
            break;
        std::int32_t length = tPatternHeader(last).GetObjectLength();
        std::memcpy(m_scratch.data(), last, static_cast<std::size_t>(length));
        RemoveFromStream(last, length);
        MarkChanged();
        if (target < 0) {
            // The target goes to the end of the table, so start remains the right number for the
            // drawing being emptied.
            target = AddDrawingLikeCurrent();
            if (target < 0) {
                AppendAtTop(m_scratch.data(), length);  // keep the object where it was
                return;
            }
        } else if (SelectDrawing(target) != 0) {
            return;
        }
        AppendAtTop(m_scratch.data(), length);
        MarkChanged();
        if (IsNearlyFull()) {
            cadReport(tNoticeKind::Warning, "MoveOverFlowPatsToNewDrg .. out of space");
            return;
        }
        if (SelectDrawing(start) != 0)
            return;
    }
    if (target >= 0)
        SelectDrawing(target);
}

// On entry object must point into the loaded stream or be the current object. On success from,
// object and element are changed to the new place, which is the end of drawing to. The current
// object belongs to no stream, so for it only the drawing is selected.
int tVirtualDrawing::MovePatternBetweenDrawings(int to, int /*position*/, int& from, std::uint8_t*& object,
                                                std::uint8_t*& element) {
    if (to < 0 || to >= GetDrawingCount() || from < 0 || from >= GetDrawingCount())
        return -1;
    if (!GetEntry(to).changeable || !GetEntry(from).changeable)
        return -1;
    if (to == from || IsCurrentObject(object))
        return SelectDrawing(to);
    const std::ptrdiff_t objectOffset = object - m_drawStart;
    // Taken relative to the object, so it still applies wherever the copy ends up; -1 stands for
    // no element.
    const std::ptrdiff_t elementOffset = element ? element - object : -1;
    if (SelectDrawing(from) != 0)
        return -1;
    std::uint8_t* source = m_drawStart + objectOffset;
    std::int32_t length = cadCheckedObjectLength(source, m_top);
    if (length == 0)
        return -1;
    // The bytes need a buffer of their own because loading the target may overwrite the working
    // block they came from.
    std::vector<std::uint8_t> buffer;
    try {
        buffer.assign(source, source + length);
        buffer.resize(static_cast<std::size_t>(length) + 200);
    } catch (const std::bad_alloc&) {
        cadReport(tNoticeKind::Error, "Not enough free ram for this operation");
        return -1;
    }
    if (DeletePattern(source) != 0 || WriteTempDrawing() != 0 || loadram(to) != 0)
        return -1;
    if (StreamLength() + length > kUsableStreamSize) {
        cadReport(tNoticeKind::Error, "Not enough free ram for this operation");
        return -1;
    }
    AppendAtTop(buffer.data(), length);
    MarkChanged();
    from = to;
    object = m_top - length;
    element = elementOffset >= 0 ? object + elementOffset : nullptr;
    return 0;
}

// ---- Purging ----

void tVirtualDrawing::Purge() {
    std::vector<std::ptrdiff_t> found;
    do {
        found.clear();
        for (std::uint8_t* p = FirstObject(); p < m_top && found.size() < kPurgeBatch;) {
            std::int32_t length = cadCheckedObjectLength(p, m_top);
            if (length == 0)
                break;
            tPatternHeader h(p);
            if (length > cadMaxPatternSize) {
                m_engine.Prompts().SetHelpText("Drawing contains objects that are too long. Run File/Repair");
            }
            if (h.GetObjectType() == kObjDeleted || h.Flags().HasDeleted() || IsEmptyObject(p)) {
                found.push_back(p - m_drawStart);
            }
            p += length;
        }
        // From the back, so that earlier offsets stay right: with finds at 500 and 900, removing
        // the one at 900 leaves 500 where it was.
        for (auto it = found.rbegin(); it != found.rend(); ++it)
            PurgePattern(m_drawStart + *it);
    } while (found.size() == kPurgeBatch);
}

// Removes a deleted or empty object as a whole, or else takes out only its deleted elements. An
// empty current object is left alone, as it is merely waiting for its first element.
void tVirtualDrawing::PurgePattern(std::uint8_t* object) {
    tPatternHeader h(object);
    const bool current = IsCurrentObject(object);
    if (h.GetObjectType() == kObjDeleted || (!current && IsEmptyObject(object))) {
        DeletePattern(object);
        return;
    }
    if (!h.Flags().HasDeleted())
        return;
    for (std::uint8_t* e = h.FirstElement(); e < h.End();) {
        std::int32_t length = cadCheckedLength(e, h.End());
        if (length == 0)
            break;
        if (cadRecordType(e) == kRecDeleted) {
            RemoveElement(object, e);
        } else {
            e += length;
        }
    }
    h.Flags().SetHasDeleted(false);
    // Losing its deleted elements may have emptied the object; one that remains may have become
    // smaller, so its extents are worked out again.
    if (!current && IsEmptyObject(object)) {
        DeletePattern(object);
    } else {
        m_engine.UpdateObjectExtents(object);
    }
}

// ---- Keeping a walk valid ----

int tVirtualDrawing::StartWalk() {
    if (GetCurrentDrawing() < 0 && loadram(0) != 0)
        return -1;
    if (SelectDrawing(0) != 0)
        return -1;
    for (int i = 0; i < GetDrawingCount(); ++i)
        Entry(i).visited = 0;
    Entry(GetCurrentDrawing()).visited = 1;
    return 0;
}

// Splits a nearly full drawing in two while a walk is under way. It returns 0 when the walk goes
// on as before, 2 when it continues at the same object in the front part, and 1 when it continues
// with the first object of the new drawing. The position may be changed with 0 as well, because
// the stream can move to another block.
int tVirtualDrawing::ResyncWalk(int& drawingNumber, std::uint8_t*& position) {
    if (!IsNearlyFull() || IsCurrentObject(position))
        return 0;
    const std::ptrdiff_t offset = position - m_drawStart;
    if (WriteTempDrawingAndLeave() != 0 || loadram(m_currentDrawing) != 0)
        return 0;
    position = m_drawStart + offset;
    const std::ptrdiff_t objects = m_top - FirstObject();
    const bool firstHalf = (position - FirstObject()) < objects / 2;
    std::uint8_t* split = nullptr;
    if (firstHalf) {
        for (std::uint8_t* p = FirstObject(); p < m_top;) {
            // For a position in the first half the cut falls at the first object starting at or
            // beyond the middle: of 1000 bytes of objects, with the walk at 200, those from 500 on
            // move away.
            if (p - FirstObject() >= objects / 2) {
                split = p;
                break;
            }
            std::int32_t length = cadCheckedObjectLength(p, m_top);
            if (length == 0)
                return 0;
            p += length;
        }
    } else {
        std::int32_t length = cadCheckedObjectLength(position, m_top);
        if (length == 0)
            return 0;
        // In the second half the cut falls right behind the object at the position, so this object
        // stays in the front part and the walk resumes with the one after it.
        split = position + length;
    }
    if (!split || split >= m_top)
        return 0;
    // The objects from the split point on stay where they are while the front
    // is written: a write that leaves copies nothing, so they move only once.
    const std::ptrdiff_t tailOffset = split - m_drawStart;
    const std::int32_t tailLength = static_cast<std::int32_t>(m_top - split);
    const int n = m_currentDrawing;
    const tDrawingEntry like = GetEntry(n);
    // Lowering the top cuts the stream off at the split; the bytes beyond it remain in the block
    // until they are appended to the new drawing.
    m_top = split;
    MarkChanged();
    if (WriteTempDrawingAndLeave() != 0)
        return 0;
    const std::uint8_t* tail = m_drawStart + tailOffset;
    // Placed directly behind the first part, so a walk in table order meets the objects in their
    // old sequence.
    int added = adddrg(n + 1, like.changeable, like.name, PlacementOf(like));
    if (added < 0)
        return 0;
    m_currentDrawing = added;
    m_drawStart = m_work.get();
    std::memcpy(m_drawStart, m_engine.GetDrawingState().GetHeader(), kDrgHeaderLength);
    m_top = FirstObject();
    // With a file store the tail still lies in the same working block, further up, so source and
    // target can overlap.
    AppendAtTop(tail, tailLength);
    MarkChanged();
    if (WriteTempDrawingAndLeave() != 0)
        return 0;
    if (firstHalf) {
        SelectDrawing(n);
        drawingNumber = n;
        // The front part kept its bytes, so the old offset still leads to the same object, counted
        // from wherever the stream is now loaded.
        position = m_drawStart + offset;
        return 2;
    }
    drawingNumber = added;
    // Worked out after the write, which may have exchanged the block that holds the stream.
    position = FirstObject();
    return 1;
}

// ---- Construction geometry ----

void tVirtualDrawing::InitGeometryStore() {
    std::fill(m_geometry.begin(), m_geometry.end(), 0);
    std::uint8_t* header = m_geometry.data();
    cadPut(header, RecordHeaderLayout::kLength, kGeometryHeaderLength);
    cadPut<std::int16_t>(header, RecordHeaderLayout::kType, 51);
    std::uint8_t* defaults = m_engine.GetDrawingState().GetDrawingDefaults();
    cadPut(header, 27, cadGet<double>(defaults, DrawingDefaultsLayout::kScale));
    cadPut(header, 35,
           static_cast<double>(cadGet<std::int16_t>(defaults, DrawingDefaultsLayout::kPaperSize)));
    m_geometryBase = kGeometryHeaderLength;
    m_geometryTop = kGeometryHeaderLength;
}

// Returns the new record for the caller to fill in, or null for an unknown type or a full store.
// The store is not resized here, so pointers to earlier records stay valid.
std::uint8_t* tVirtualDrawing::AddGeometryRecord(int type) {
    if (type < 51 || type > 53)
        return nullptr;
    std::int32_t length = type == 51 ? kGeometryHeaderLength : kGeometryRecordLength;
    // The last 50 bytes of the store are never given out.
    if (m_geometryTop + length > kGeometryStoreSize - kGeometryMargin) {
        cadReport(tNoticeKind::Information, "Geom overflow");
        cadBeep();
        return nullptr;
    }
    std::uint8_t* record = m_geometry.data() + m_geometryTop;
    if (type == 51) {
        // A record of type 51 starts as a copy of the first one in the store, so it takes over the
        // values found there; the other types start cleared.
        std::memcpy(record, m_geometry.data(), static_cast<std::size_t>(length));
    } else {
        std::memset(record, 0, static_cast<std::size_t>(length));
        cadPut(record, RecordHeaderLayout::kLength, length);
        cadPut<std::int16_t>(record, RecordHeaderLayout::kType, static_cast<std::int16_t>(type));
    }
    m_geometryTop += length;
    return record;
}

// Takes over a complete store image, with base marking a position within it. An impossible length
// or base is refused before anything is changed.
bool tVirtualDrawing::ReplaceGeometryStore(const std::uint8_t* bytes, std::int32_t length,
                                           std::int32_t base) {
    if (length < base || base < 0 || length > static_cast<std::int32_t>(m_geometry.size()))
        return false;
    std::memcpy(m_geometry.data(), bytes, static_cast<std::size_t>(length));
    // Clears what the former content left beyond the new end.
    std::fill(m_geometry.begin() + length, m_geometry.end(), 0);
    m_geometryBase = base;
    m_geometryTop = length;
    return true;
}
