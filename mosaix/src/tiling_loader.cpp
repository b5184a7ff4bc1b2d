// LoadBMP: finds the image's tile file, decides whether it can be used, and
// when it cannot builds it, level by level, with the progress dialog.

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cmath>
#include <cstdio>
#include <memory>
#include <mutex>
#include <thread>

#include "byte_size.h"
#include "debug_log.h"
#include "mosaix/mosaix_api.h"
#include "mosaix_pic.h"
#include "platform/imaging/kit_file.h"
#include "platform/ui/message_box.h"
#include "platform/ui/wnd.h"
#include "progress_dlg.h"

namespace {

// The 512 extra bytes are for the format's own text; anything beyond the buffer is cut off by
// snprintf. A format with a single %s simply ignores b.
std::string Format(const char* format, const std::string& a, const std::string& b = {}) {
    std::vector<char> text(a.size() + b.size() + 512);
    std::snprintf(text.data(), text.size(), format, a.c_str(), b.c_str());
    return text.data();
}

// The tile file being written: closed, and deleted unless finished, on every way out.
class tTileWriter {
public:
    // Mode "wb" empties an existing file at once, so from here on the old tiles are gone whatever
    // happens next.
    explicit tTileWriter(std::string path)
        : m_path(std::move(path)), m_file(std::fopen(m_path.c_str(), "wb")) {}
    ~tTileWriter() {
        if (m_file != nullptr)
            std::fclose(m_file);
        if (!m_finished)
            std::remove(m_path.c_str());
    }
    explicit operator bool() const { return m_file != nullptr; }
    bool Write(const void* bytes, std::size_t length) {
        return std::fwrite(bytes, 1, length, m_file) == length;
    }
    // Leaves the file position just after the bytes written, so a plain Write that follows would
    // overwrite what comes next in the file.
    bool WriteAt(long offset, const void* bytes, std::size_t length) {
        return std::fseek(m_file, offset, SEEK_SET) == 0 && Write(bytes, length);
    }
    // Buffered bytes may reach the disk only in fclose, so its result decides whether the file
    // counts as finished; after a failed close the destructor still deletes it. Clearing m_file
    // keeps the destructor from closing twice, and no write may follow.
    bool Finish() {
        m_finished = std::fclose(m_file) == 0;
        m_file = nullptr;
        return m_finished;
    }

private:
    // Has to be declared before m_file: members are initialised in declaration order, and opening
    // the file reads m_path.
    std::string m_path;
    std::FILE* m_file;
    bool m_finished = false;
};

HWND OwnerOf(CWnd* parent) {
    return parent != nullptr ? parent->GetSafeHwnd() : nullptr;
}

// The bits per pixel a tile is stored with: eight-bit colour goes to 24 in
// the compressed formats, 16 bits to 24 and 4 bits to 8.
int StoredBitsPerPixel(int bits, int tileFormat, bool grey) {
    // Only images that start with 8 bits are raised to 24 here. A 4-bit image passes this test and
    // leaves below with 8, even in a compressed format.
    if (tileFormat >= FILE_CMP && tileFormat <= FILE_CMP_LAST && bits == 8 && !grey)
        bits = 24;
    if (bits == 16)
        return 24;
    if (bits == 4)
        return 8;
    return bits;
}

// What a tile is cut from and how it is stored.
struct tTileJob {
    // Shared by all workers of a row, which only read it. It may be resized only while no worker
    // is running.
    const BITMAPHANDLE* whole;  // the image at the level's size, or null to read windows of the file
    std::string imagePath;
    int tileFormat, bitsPerPixel, quality;
};

// One tile cut from the whole image (or read from the file) and encoded.
struct tMadeTile {
    int status = SUCCESS;
    // Name of the last kit call tried, so that the log can say which one gave the status.
    const char* step = "";
    std::vector<std::uint8_t> bytes;
};

// Runs on worker threads and touches only its own tile besides the shared job. The rectangle t is
// in full-resolution pixels and reduction is 2^L. For a 700-pixel-wide image with T = 128, column
// 1 of level 1 spans 256 to 700; divided by 2 that is left 128 and w 222, ending at 350, the width
// of the halved image.
tMadeTile MakeTile(const tTileJob& job, const RECT& t, long long reduction) {
    tMadeTile made;
    int left = static_cast<int>(t.left / reduction), top = static_cast<int>(t.top / reduction);
    // A strip image's reduced levels are narrower than a tile has pixels to
    // divide: each tile keeps at least one pixel of the reduced image.
    int w = std::max(static_cast<int>(t.right / reduction) - left, 1);
    int h = std::max(static_cast<int>(t.bottom / reduction) - top, 1);
    BITMAPHANDLE tile;
    if (job.whole != nullptr) {
        // Moves the tile back inside the image when its one-pixel minimum would push it over the
        // edge. The inner max keeps the upper bound from falling below 0, which std::clamp does
        // not allow.
        left = std::clamp(left, 0, std::max(job.whole->Width - w, 0));
        top = std::clamp(top, 0, std::max(job.whole->Height - h, 0));
        // Rows are counted in the bitmap's own perspective.
        int right = left + w, bottom = top + h;
        // The corners are passed by address, and the copy below starts from the left and top they
        // hold afterwards; the size stays w x h.
        L_RectToBitmap(job.whole, TOP_LEFT, &left, &top, &right, &bottom);
        made.status = L_CopyBitmapRect(&tile, job.whole, left, top, w, h);
        made.step = "L_CopyBitmapRect";
    } else {
        // The window is given in full-resolution pixels and the result size in reduced ones, so
        // the loader does the scaling and no level needs the whole image in memory.
        made.status = L_LoadBitmapWindow(job.imagePath.c_str(), &tile, t.left, t.top, t.right - t.left,
                                         t.bottom - t.top, w, h);
        made.step = "L_LoadBitmap";
    }
    // After a failed cut or load nothing is encoded, and step keeps the name of the call that
    // failed.
    if (made.status == SUCCESS) {
        made.status = L_SaveBitmapMemory(&tile, job.tileFormat, job.bitsPerPixel, job.quality, made.bytes);
        made.step = "L_SaveBitmap";
    }
    L_FreeBitmap(&tile);
    return made;
}

// A row's tiles made by workers while the caller's thread stores them in
// order: it waits for one tile at a time and polls meanwhile, so Cancel and
// repaints are answered while a tile is being made.
class tRowOfTiles {
public:
    template <class F>
    tRowOfTiles(int count, F make) : m_made(static_cast<std::size_t>(count)), m_ready(count, false) {
        // hardware_concurrency may return 0, which becomes one worker. At most 8 run, and never
        // more than there are tiles: 5 tiles on 16 cores get 5 workers. The count must be at least
        // 1 for the bounds to be in order, which GetGrid guarantees.
        const int workers = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, std::min(count, 8));
        for (int k = 0; k < workers; ++k)
            m_workers.emplace_back([this, count, make] {
                // The atomic increment hands each index to one worker. A stop is noticed only
                // between tiles, so a tile already begun is completed.
                for (int i; !m_stop && (i = m_next++) < count;) {
                    // Made outside the lock, otherwise the workers would take turns instead of
                    // running side by side.
                    tMadeTile tile = make(i);
                    // The lock is needed although each worker writes its own index: vector<bool>
                    // packs its flags, so neighbouring ones share memory.
                    const std::lock_guard<std::mutex> lock(m_mutex);
                    m_made[i] = std::move(tile);
                    m_ready[i] = true;
                    m_done.notify_all();
                }
            });
    }
    // Blocks until each worker has finished its current tile. The workers use this object and,
    // through make, the caller's variables, so none may outlive it.
    ~tRowOfTiles() {
        m_stop = true;
        for (std::thread& worker : m_workers)
            worker.join();
    }
    tRowOfTiles(const tRowOfTiles&) = delete;
    tRowOfTiles& operator=(const tRowOfTiles&) = delete;

    // Tile i once made; null when stop() said so while waiting.
    template <class Stop>
    const tMadeTile* Wait(int i, Stop stop) {
        for (;;) {
            {
                std::unique_lock<std::mutex> lock(m_mutex);
                // The pointer stays valid after the lock is released: m_made is never resized, and
                // slot i is written once, before its flag is set. It lives as long as this object.
                if (m_done.wait_for(lock, std::chrono::milliseconds(20), [&] { return m_ready[i]; }))
                    return &m_made[i];
            }
            // Called without the lock, so workers can go on storing tiles while stop() has a
            // message box open. A tile that is ready within 20 ms is returned without asking
            // stop() at all.
            if (stop())
                return nullptr;
        }
    }

private:
    std::vector<tMadeTile> m_made;
    std::vector<bool> m_ready;
    std::mutex m_mutex;
    std::condition_variable m_done;
    std::atomic<int> m_next{0};
    std::atomic<bool> m_stop{false};
    std::vector<std::thread> m_workers;
};

}  // namespace

int CMosaixPic::LoadBMP(const std::string& imagePath, const std::string& tileFolder, int tileSize,
                        int tileFormat, int quality, CWnd* parent, tTileSource source) {
    tMosaixLog log("LoadBMP");
    // A tile size of 0 spans no pixels, so there would be no grid to cut.
    if (tileSize == 0) {
        log.Line("Tile size is set to 0\n");
        return log.End(kMosaixTileSizeZero);
    }
    m_tileSize = tileSize;
    const std::string beside = MakeTileFilePath(imagePath, ".");
    m_tilePath = MakeTileFilePath(imagePath, tileFolder);
    log.Line("Checking for bbf file %s\n", beside.c_str());
    if (m_tilePath != beside) {
        log.Line("Could not find bbf file %s\n", beside.c_str());
        log.Line("Setting bbf file path to %s\n", m_tilePath.c_str());
    }
    // Codes 0 and 1 use the file as it is, 4 lets the user decide, and any other value goes
    // straight to building.
    const int needtotile = CheckTileFile(imagePath, m_tilePath);
    log.Line("needtotile is now %d\n", needtotile);
    if (needtotile == 0 || needtotile == 1)
        return log.End(ReuseTileFile(log));
    if (needtotile == 4) {
        const std::string older =
            Format("Tiled bitmap file %s is older than orig file %s.\n", m_tilePath, imagePath);
        // Without write permission the file cannot be replaced, so the older tiles are used after
        // a warning instead of the question.
        if (access(m_tilePath.c_str(), W_OK) != 0) {
            log.Line("Compiled older or differently but BBF file in use\n");
            MessageBox(OwnerOf(parent),
                       (older + "However file is currently being used so cannot be updated. The file will be "
                                "used as-is.")
                           .c_str(),
                       "", MB_OK | MB_ICONWARNING);
            return log.End(ReuseTileFile(log));
        }
        const std::string question = Format(
                                         "Tiled bitmap file %s is older than orig file %s.\n Rebuild tiles? "
                                         "(May take several minutes)",
                                         m_tilePath, imagePath) +
                                     "\n\nDo NOT select Yes if there is a possibility that the tiled bitmap "
                                     "is currently being shared !";
        // Anything but Yes, including a closed box, keeps the older tiles.
        if (MessageBox(OwnerOf(parent), question.c_str(), "", MB_YESNO | MB_ICONINFORMATION) != IDYES) {
            log.Line("User replied NO to tile rebuild request\n");
            return log.End(ReuseTileFile(log));
        }
    }
    return log.End(BuildTileFile(imagePath, tileFormat, quality, parent, source, log));
}

// Loads just the header into m_header, which stays unchanged on failure. A file shorter than a
// header counts as one that cannot be opened.
int CMosaixPic::ReuseTileFile(tMosaixLog& log) {
    std::FILE* file = std::fopen(m_tilePath.c_str(), "rb");
    std::uint8_t bytes[kBbfHeaderSize];
    const bool read = file != nullptr && std::fread(bytes, 1, sizeof bytes, file) == sizeof bytes;
    if (file != nullptr)
        std::fclose(file);
    if (!read) {
        log.Line("Cannot open file with OF_READ | OF_SHARE_DENY_WRITE\n");
        return kMosaixCannotOpen;
    }
    m_header = DecodeBbfHeader(bytes);
    return kMosaixOk;
}

// Writes a provisional header, then every level's tiles, then the index, and last the header again
// with its final values. Any return before Finish makes tTileWriter delete the file. Results are
// either Mosaix codes or the kit's own status, passed on unchanged.
int CMosaixPic::BuildTileFile(const std::string& imagePath, int tileFormat, int quality, CWnd* parent,
                              tTileSource source, tMosaixLog& log) {
    CProgressDlg progress(0);
    progress.Open(parent);
    // Cancel stays off while the image is examined and loaded, since nothing polls for it until
    // the tiling loop.
    progress.EnableCancel(false);
    const HCURSOR previousCursor = SetCursor(LoadStandardCursor(IDC_WAIT));
    // Undoes the shared state on every return. The workers of a row belong to an inner scope and
    // are joined earlier, so m_whole is not freed while they read it.
    struct tEnd {
        CMosaixPic& pic;
        HCURSOR cursor;
        ~tEnd() {
            L_FreeBitmap(&pic.m_whole);
            pic.m_index.clear();
            SetCursor(cursor);
        }
    } end{*this, previousCursor};

    tTileWriter tiles(m_tilePath);
    if (!tiles) {
        log.Line("Could not create file %s\n", m_tilePath.c_str());
        return kMosaixCannotCreate;
    }
    if (source == tTileSource::kMrSid) {
        // No open decoder: said once, naming the format.
        log.Line("MrSIDImageReader.initialize returned %d\n", kMosaixFormatNotAvailable);
        MessageBox(OwnerOf(parent), kitUnsupportedMessage("MrSID").c_str(), "", MB_OK | MB_ICONWARNING);
        return kMosaixFormatNotAvailable;
    }
    if (const int status = L_FileInfo(imagePath.c_str(), &m_info); status != SUCCESS) {
        if (source == tTileSource::kJpeg2000)
            log.Line("J2KImageReader.initialize returned %d\n", status);
        else
            log.Line("L_FileInfo on %s returned %d\n", imagePath.c_str(), status);
        return status;
    }
    // Checked before any tile is made, so such a file costs no tiling time.
    if (source == tTileSource::kJpeg2000 && kitColorSpace(imagePath.c_str()) == KIT_COLORSPACE_OTHER) {
        // Bands of no colour meaning would be drawn as if they were red, green and blue.
        log.Line("J2KImageReader.getColorSpace returned not RGB/GRAYSCALE/CMYK/YIQ\n");
        MessageBox(OwnerOf(parent), "JPEG2000 file is not in RGB or related format", "",
                   MB_OK | MB_ICONWARNING);
        return kMosaixNotRgb;
    }
    m_bitsPerPixel = m_info.BitsPerPixel;
    progress.SetLine1(Format("Loading large bitmap %s\n", imagePath));
    progress.SetLine2(Format("File size: %s\n", FormatByteSize(m_info.SizeDisk)));
    progress.SetLine3(Format("Uncompressed size: %s\n", FormatByteSize(m_info.SizeMem)));
    // Only this source holds the whole image in memory; for the others m_whole stays unused and
    // MakeTile reads windows of the file.
    if (source == tTileSource::kKit) {
        if (const int status = L_LoadBitmap(imagePath.c_str(), &m_whole, nullptr); status != SUCCESS) {
            log.Line("L_LoadBitmap on %s returned %d\n", imagePath.c_str(), status);
            return status;
        }
    }
    m_width = m_info.Width;
    m_height = m_info.Height;
    m_header = BBFHEADER{};
    m_header.sourcePath = imagePath.substr(0, kBbfPathSize - 1);
    m_header.width = m_width;
    m_header.height = m_height;
    m_header.sourceFormat = m_info.Format;
    m_header.tileSize = m_tileSize;
    m_header.tileFormat = tileFormat;
    m_header.quality = quality;
    // Holds the place of the header so that the tiles start at kBbfHeaderSize. The level count,
    // record count and index offset are not known yet, and complete is set only at the end.
    if (!tiles.Write(EncodeBbfHeader(m_header).data(), kBbfHeaderSize)) {
        log.Line("Error writing BBF file header\n");
        return kMosaixCannotWrite;
    }
    m_index.clear();
    m_index.reserve(100);
    progress.EnableCancel(true);
    // True only when Cancel was pressed and then confirmed; a No lets the tiling go on. The
    // question holds up this thread alone, while workers continue with the row.
    const auto cancelled = [&] {
        if (!progress.PollCancel())
            return false;
        if (MessageBox(progress.GetSafeHwnd(), "Are you sure you want to Cancel?", "", MB_YESNO) != IDYES)
            return false;
        log.Line("User cancelled tiling operation\n");
        return true;
    };

    if (source == tTileSource::kKit && m_info.ViewPerspective != TOP_LEFT &&
        m_info.ViewPerspective != BOTTOM_LEFT) {
        log.Line("Unsupported view perspective %d\n", m_info.ViewPerspective);
        return kMosaixBadPerspective;
    }
    // Decides whether 8-bit tiles stay at 8 bits in a compressed format or grow to 24.
    const bool grey = source == tTileSource::kKit
                          ? L_IsGrayScaleBitmap(&m_whole) != 0
                          : kitColorSpace(imagePath.c_str()) == KIT_COLORSPACE_GRAYSCALE;
    // The job points at m_whole itself, so resampling it below changes what the next level is cut
    // from without a new job.
    const tTileJob job{source == tTileSource::kKit ? &m_whole : nullptr, imagePath, tileFormat,
                       StoredBitsPerPixel(m_bitsPerPixel, tileFormat, grey), quality};
    // Kept in 64 bits, so that the limit of the index's 32-bit fields can be tested before it is
    // passed.
    std::uint64_t offset = kBbfHeaderSize;
    int level = 0, pass = 0;
    long long reduction = 1;
    int reducedWidth = m_width, reducedHeight = m_height;
    m_xcol = m_ycol = 0;
    for (;;) {
        if (cancelled())
            return kMosaixCannotWrite;
        CTileGeometry::GetGrid(level, m_width, m_height, m_tileSize, m_xcol, m_ycol);
        const int count = m_xcol * m_ycol;
        // The index stores a tile's number in 16 bits, so 65535 is the highest: a grid of 256 x
        // 256 just fits.
        if (count > 65536) {
            log.Line("Level %d has %d tiles, more than a tile file holds\n", level, count);
            return kMosaixCannotWrite;
        }
        for (int row = 0; row < m_ycol; ++row) {
            // The lambda reads level and reduction by reference from the workers. Both may change
            // only after made has gone out of scope at the end of the row, which joins the
            // workers.
            tRowOfTiles made(m_xcol, [&, row](int column) {
                const RECT t = CTileGeometry::GetTileRect(level, column, row, m_width, m_height, m_tileSize);
                return MakeTile(job, t, reduction);
            });
            for (int column = 0; column < m_xcol; ++column) {
                const int number = row * m_xcol + column;
                char line[96];
                std::snprintf(line, sizeof line, "Creating Tile %d/%d Pass %d", number + 1, count, pass + 1);
                progress.SetLine1(line);
                // The bar starts again with each pass. With 8 tiles the first shows 13 (12.5
                // rounded) and the last 100.
                progress.SetBarPos(static_cast<int>(std::lround((number + 1) * 100.0 / count)));
                // Wait asks about Cancel only while a tile is missing, so this poll is what
                // answers it when tiles are ready at once.
                if (cancelled())
                    return kMosaixCannotWrite;
                const tMadeTile* tile = made.Wait(column, cancelled);
                if (tile == nullptr)
                    return kMosaixCannotWrite;
                // Tiles are taken in order, so the failure reported is the leftmost in the row,
                // whichever worker failed first.
                if (tile->status != SUCCESS) {
                    log.Line("%s returned %d\n", tile->step, tile->status);
                    return tile->status;
                }
                const std::vector<std::uint8_t>& bytes = tile->bytes;
                // Keeps the tile's offset and size within 32 bits, and also the offset of the
                // index, which begins where the last tile ends.
                if (offset + bytes.size() > 0xFFFFFFFFull) {
                    log.Line("Error writing buffer to %s\n", m_tilePath.c_str());
                    return kMosaixCannotWrite;
                }
                // Has to come before offset is advanced, as the entry records where the tile
                // begins.
                m_index.push_back({static_cast<std::uint16_t>(number), static_cast<std::uint16_t>(level),
                                   static_cast<std::uint32_t>(offset),
                                   static_cast<std::uint32_t>(bytes.size())});
                offset += bytes.size();
                if (!tiles.Write(bytes.data(), bytes.size())) {
                    log.Line("Error writing buffer to %s\n", m_tilePath.c_str());
                    return kMosaixCannotWrite;
                }
            }
        }
        ++level;
        reducedWidth /= 2;
        reducedHeight /= 2;
        // The level that fits in one tile is the last. An image smaller than two tiles each way
        // therefore has level 0 alone.
        if (m_xcol == 1 && m_ycol == 1) {
            progress.SetBarPos(100);
            break;
        }
        if (source == tTileSource::kKit) {
            progress.SetLine1("Resampling .. Patience");
            // Each level is resampled from the one before, not from the original. Halving with
            // rounding down, 700, 350, 175, 87, matches MakeTile's 700 / 8 = 87. A thin image
            // reaches 0, hence the minimum of 1 pixel.
            if (const int status =
                    L_SizeBitmap(&m_whole, std::max(reducedWidth, 1), std::max(reducedHeight, 1));
                status != SUCCESS) {
                log.Line("L_SizeBitmap returned %d\n", status);
                return status;
            }
        }
        reduction *= 2;
        ++pass;
    }
    std::vector<std::uint8_t> table(m_index.size() * kBbfEntrySize);
    for (std::size_t i = 0; i < m_index.size(); ++i)
        EncodeBbfEntry(m_index[i], table.data() + i * kBbfEntrySize);
    // The number of the highest level, not how many there are: 2048 x 2048 with T = 64 has grids
    // of 32, 16, 8, 4, 2 and 1, levels 0 to 5, and stores 5.
    m_header.num_levels = level - 1;
    m_header.records = static_cast<std::int32_t>(m_index.size());
    m_header.indexOffset = static_cast<std::uint32_t>(offset);
    m_header.complete = 1;
    // The index goes right after the last tile, where the file position already is. The header
    // marked complete follows only if that succeeded, and a failure in any of the three steps
    // discards the file.
    if (!tiles.Write(table.data(), table.size()) ||
        !tiles.WriteAt(0, EncodeBbfHeader(m_header).data(), kBbfHeaderSize) || !tiles.Finish()) {
        log.Line("Error writing buffer to %s\n", m_tilePath.c_str());
        return kMosaixCannotWrite;
    }
    return kMosaixOk;
}
