// AVI files the layer writes, read back by ffprobe and ffmpeg (independent
// readers) and by a Python reader of the RIFF layout: frame count, size,
// timing and the pictures' orientation for both compressors; the refusals
// of the calls; the options dialog through queued answers.

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "avi_writer.h"
#include "platform/ui/modal_answers.h"
#include "platform/video/vfw.h"

namespace {

// Odd sizes, so that the bitmap's rows are padded.
constexpr int kAviWidth = 37, kAviHeight = 21;

// Channels in the order of ffmpeg's rgb24 output; AviPicture() stores them the other way round.
struct AviColour {
    int r, g, b;
};
// Red top left, green top right, blue bottom left, white bottom right.
constexpr AviColour kAviQuarters[4] = {{230, 20, 20}, {20, 210, 30}, {20, 30, 220}, {240, 240, 240}};

// y counts from the top. Integer halves put the borders at column 18 and row 10, so the right and
// lower parts are one pixel larger. (33, 3) gives 0 + 1, green; (3, 17) gives 2 + 0, blue.
AviColour AviQuarterAt(int x, int y) {
    return kAviQuarters[(y < kAviHeight / 2 ? 0 : 2) + (x < kAviWidth / 2 ? 0 : 1)];
}

// The positive height says that the rows are stored bottom first, as AviPicture() lays them out.
// Fields not assigned here keep what the type itself gives them.
BITMAPINFOHEADER AviHeader() {
    BITMAPINFOHEADER header;
    header.biWidth = kAviWidth;
    header.biHeight = kAviHeight;
    // A row of 37 * 3 = 111 bytes is rounded up to a multiple of four, 112, so the image takes 112
    // * 21 = 2352 bytes.
    header.biSizeImage = ((kAviWidth * 3 + 3) & ~3) * kAviHeight;
    header.biXPelsPerMeter = header.biYPelsPerMeter = 2952;
    return header;
}

// The picture as a device-independent bitmap: rows bottom first, blue, green, red.
std::vector<std::uint8_t> AviPicture() {
    const std::size_t line = (kAviWidth * 3 + 3) & ~3;
    std::vector<std::uint8_t> bits(line * kAviHeight, 0);
    for (int y = 0; y < kAviHeight; ++y)
        for (int x = 0; x < kAviWidth; ++x) {
            const AviColour c = AviQuarterAt(x, y);
            // Picture row 0 goes to the last row in memory, at 112 * 20 = 2240. The one padding
            // byte at the end of each row stays zero.
            std::uint8_t* p = bits.data() + line * (kAviHeight - 1 - y) + x * 3;
            p[0] = static_cast<std::uint8_t>(c.b);
            p[1] = static_cast<std::uint8_t>(c.g);
            p[2] = static_cast<std::uint8_t>(c.r);
        }
    return bits;
}

// Returns what the command prints to its standard output. A command that can't be started gives an
// empty text and the exit status is not looked at, so failures show up when the caller compares
// the text.
std::string AviCommandText(const std::string& command) {
    std::string text;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
        char buffer[4096];
        std::size_t got;
        // Read by count rather than by line, since the output may be raw pixels with zero bytes
        // among them.
        while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
            text.append(buffer, got);
        ::pclose(pipe);
    }
    return text;
}

// The lines of the Python reader, by their first word.
std::map<std::string, std::string> AviChunks(const std::string& path) {
    // The reader's error output is joined in, but its lines land under other keys; the tests' at()
    // then throws for the missing key and the test fails.
    std::istringstream lines(
        AviCommandText("/usr/bin/python3 " TV_TEST_DATA_DIR "/avi_chunks.py '" + path + "' 2>&1"));
    std::map<std::string, std::string> out;
    // A line without a space is its own key, since find() gives npos and substr() takes it whole.
    // If two lines start with the same word, the later one stays.
    for (std::string line; std::getline(lines, line);)
        out[line.substr(0, line.find(' '))] = line;
    return out;
}

// codec, width, height, frames counted, frame rate and duration, as ffprobe reads them.
std::string AviProbe(const std::string& path) {
    // With -count_frames ffprobe reads through the stream, so nb_read_frames is what it found
    // there and not the count stated in the header. The Python step puts the chosen fields on one
    // line, which the tests compare whole, newline included.
    return AviCommandText(
        "ffprobe -v error -count_frames -show_streams -of json '" + path +
        "' | /usr/bin/python3 -c \"import json,sys; s=json.load(sys.stdin)['streams'][0]; "
        "print(s['codec_name'], s['width'], s['height'], s['nb_read_frames'], s['r_frame_rate'], "
        "s['duration'])\" 2>&1");
}

// The tests fill this by position, as in {path, handler, 4, 10, true}, so the order of the members
// matters.
struct AviCapture {
    std::string path;
    FOURCC handler;
    int frames;
    // Positions between frames. At 15 positions a second, 10 makes 1.5 frames a second in the
    // file.
    LONG step = 10;
    bool fileReleasedFirst = false;
};

// Records as the 3D view does: a stream of 15 per second, the frames at
// positions 0, step, 2 step ... as key frames; the streams and the file
// released in the view's order (or the file first).
void AviRecord(const AviCapture& c) {
    AVIFileInit();
    std::FILE* stream = std::fopen(c.path.c_str(), "wb");
    // A failed ASSERT returns from this function alone, which is why it is void; the calling test
    // goes on and then fails on what it reads back.
    ASSERT_NE(stream, nullptr);
    PAVIFILE file = nullptr;
    ASSERT_EQ(AVIFileOpen(&file, stream, OF_WRITE | OF_CREATE, nullptr), AVIERR_OK);
    const BITMAPINFOHEADER header = AviHeader();
    AVISTREAMINFO info;
    info.fccType = streamtypeVIDEO;
    info.dwScale = 1;
    info.dwRate = 15;
    // The writer reports the larger of this and its biggest frame, so 2352 is the buffer size
    // expected in both headers.
    info.dwSuggestedBufferSize = header.biSizeImage;
    info.rcFrame = RECT{0, 0, kAviWidth, kAviHeight};
    PAVISTREAM plain = nullptr, compressed = nullptr;
    ASSERT_EQ(AVIFileCreateStream(file, &plain, &info), AVIERR_OK);
    AVICOMPRESSOPTIONS options;
    options.fccHandler = c.handler;
    ASSERT_EQ(AVIMakeCompressedStream(&compressed, plain, &options, nullptr), AVIERR_OK);
    ASSERT_EQ(AVIStreamSetFormat(compressed, 0, &header, sizeof header), AVIERR_OK);
    const std::vector<std::uint8_t> bits = AviPicture();
    // Each frame is the same picture, so whichever one a test decodes can be checked against
    // AviQuarterAt(). The step is not passed to the layer; it shows in the positions 0, 10, 20.
    for (int i = 0; i < c.frames; ++i)
        ASSERT_EQ(AVIStreamWrite(compressed, i * c.step, 1, bits.data(), static_cast<LONG>(bits.size()),
                                 AVIIF_KEYFRAME, nullptr, nullptr),
                  AVIERR_OK)
            << i;
    if (c.fileReleasedFirst)
        AVIFileRelease(file);
    AVIStreamRelease(plain);
    AVIStreamRelease(compressed);
    if (!c.fileReleasedFirst)
        AVIFileRelease(file);
    AVIFileExit();
    // The error flag of a stdio stream stays set after a failed write, so one look after all the
    // releases also covers the earlier frames. The test opened the stream and closes it itself,
    // after the layer is done with it.
    ASSERT_EQ(std::ferror(stream), 0);
    std::fclose(stream);
}

}  // namespace

class AviFileTest : public testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test processes that run at the same time out of each other's
        // files.
        m_dir = std::filesystem::temp_directory_path() / ("tvvideo_" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
        uiClearAnswers();
    }
    // Runs after a failed ASSERT as well, so neither the files nor a version set by a test reach
    // the next one.
    void TearDown() override {
        std::filesystem::remove_all(m_dir);
        tvvideoSetVersion(0);
    }
    std::string Path(const char* name) const { return (m_dir / name).string(); }
    std::filesystem::path m_dir;
};

TEST_F(AviFileTest, TenFramesAtEveryTenthPositionPlayAsTenFramesAtOneAndAHalfPerSecond) {
    const struct {
        FOURCC handler;
        const char* codec;
        const char* chunk;
        const char* handlerName;
        // 2352 counts the padded rows, 112 * 21; 2331 is 37 * 21 * 3, without padding.
        const char* compression;  // and the image size the format gives
    } cases[] = {{kAviUncompressed, "rawvideo", "00db", "DIB ", "RGB image=2352"},
                 {kAviMotionJpeg, "mjpeg", "00dc", "MJPG", "MJPG image=2331"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.codec);
        const std::string path = Path("capture.avi");
        AviRecord({path, c.handler, 10});
        // 15 positions a second with 10 between frames give 15/10 = 3/2, and ten frames at that
        // rate last 10 / 1.5 = 6.666667 seconds.
        EXPECT_EQ(AviProbe(path), std::string(c.codec) + " 37 21 10 3/2 6.666667\n");
        const auto chunks = AviChunks(path);
        EXPECT_EQ(chunks.at("riff"), "riff RIFF AVI  size_ok=1");
        // The suggested buffer is the bitmap's size, which the JPEG frames stay under.
        EXPECT_EQ(chunks.at("avih"),
                  "avih usec=666667 flags=16 frames=10 streams=1 buffer=2352 width=37 height=21");
        // The stream was created with scale 1; the 10 comes from the step between frames, while
        // the rate stays 15.
        EXPECT_EQ(chunks.at("strh"), std::string("strh type=vids handler=") + c.handlerName +
                                         " scale=10 rate=15 start=0 length=10 buffer=2352 frame=0,0,37,21");
        EXPECT_EQ(
            chunks.at("strf"),
            std::string("strf size=40 chunk=40 width=37 height=21 bits=24 compression=") + c.compression);
        EXPECT_EQ(chunks.at("movi"), std::string("movi chunks=10 ids=") + c.chunk);
        EXPECT_EQ(chunks.at("idx1"), "idx1 entries=10 keyframes=10 consistent=1");
    }
}

// The four corners have different colours, so a picture upside down would swap red with blue, a
// mirrored one red with green, and exchanged channels would show as well.
TEST_F(AviFileTest, PicturesComeOutUprightInBothCompressors) {
    for (const FOURCC handler : {kAviUncompressed, kAviMotionJpeg}) {
        SCOPED_TRACE(handler == kAviUncompressed ? "uncompressed" : "Motion-JPEG");
        const std::string path = Path(handler == kAviUncompressed ? "plain.avi" : "jpeg.avi");
        AviRecord({path, handler, 3});
        // Frame 2 is the last of the three, counted from 0. The backslash keeps the comma inside
        // eq(), where ffmpeg would otherwise take it as the start of another filter. Error output
        // is not joined in, as it would mix with the pixels.
        const std::string rgb =
            AviCommandText("ffmpeg -v error -i '" + path +
                           "' -vf 'select=eq(n\\,2)' -frames:v 1 -f rawvideo -pix_fmt rgb24 -");
        // Must hold before the pixels are indexed below: rgb24 comes without row padding, 37 * 21
        // * 3 = 2331 bytes, and a failed ffmpeg may give none.
        ASSERT_EQ(rgb.size(), static_cast<std::size_t>(kAviWidth * kAviHeight * 3));
        // Uncompressed pixels must come back exactly; JPEG is lossy and may be off by up to 16 in
        // a channel.
        const int tolerance = handler == kAviUncompressed ? 0 : 16;
        // One point in each quarter, three pixels in from the outer edges and well away from the
        // colour borders at column 18 and row 10, where JPEG blurs.
        for (const auto& [x, y] : {std::pair{3, 3}, {33, 3}, {3, 17}, {33, 17}}) {
            const auto* p = reinterpret_cast<const std::uint8_t*>(rgb.data()) + (y * kAviWidth + x) * 3;
            const AviColour want = AviQuarterAt(x, y);
            EXPECT_NEAR(p[0], want.r, tolerance) << x << "," << y;
            EXPECT_NEAR(p[1], want.g, tolerance) << x << "," << y;
            EXPECT_NEAR(p[2], want.b, tolerance) << x << "," << y;
        }
    }
}

// Both streams are still held when the file is released, and the result must be as in the usual
// order: all four frames indexed, lasting 4 / 1.5 = 2.666667 seconds.
TEST_F(AviFileTest, TheFileMayBeReleasedBeforeItsStreams) {
    const std::string path = Path("early.avi");
    AviRecord({path, kAviUncompressed, 4, 10, true});
    EXPECT_EQ(AviProbe(path), "rawvideo 37 21 4 3/2 2.666667\n");
}

// Without a second frame there is no step, and Scale() counts it as 1: the rate stays 15/1 and the
// one frame lasts 1/15 second.
TEST_F(AviFileTest, OneFrameKeepsTheStreamsOwnRate) {
    const std::string path = Path("one.avi");
    AviRecord({path, kAviUncompressed, 1});
    EXPECT_EQ(AviProbe(path), "rawvideo 37 21 1 15/1 0.066667\n");
}

TEST_F(AviFileTest, SamplesOutOfTurnAreRefused) {
    const struct {
        // In turn: a first frame not at 0, a second that doesn't advance, and, after 0 and 10 have
        // set the step to 10, a third at 25, 30 or 10 where 20 is due.
        std::vector<LONG> positions;  // the last is refused
    } cases[] = {{{5}}, {{0, 0}}, {{0, 10, 25}}, {{0, 10, 30}}, {{0, 10, 10}}};
    const BITMAPINFOHEADER header = AviHeader();
    const std::vector<std::uint8_t> bits = AviPicture();
    for (const auto& c : cases) {
        std::FILE* stream = std::fopen(Path("turns.avi").c_str(), "wb");
        ASSERT_NE(stream, nullptr);
        tAviWriter writer(stream);
        AVISTREAMINFO info;
        info.dwScale = 1;
        info.dwRate = 15;
        writer.SetStream(info);
        ASSERT_EQ(writer.SetFormat(header, {}, kAviUncompressed), AVIERR_OK);
        // All but the last position must be accepted; for the list with one position the loop
        // doesn't run.
        for (std::size_t i = 0; i + 1 < c.positions.size(); ++i)
            EXPECT_EQ(writer.Write(c.positions[i], bits.data(), bits.size(), true), AVIERR_OK);
        EXPECT_EQ(writer.Write(c.positions.back(), bits.data(), bits.size(), true), AVIERR_BADPARAM)
            << c.positions.back();
        std::fclose(stream);
    }
}

TEST_F(AviFileTest, AFrameThatWouldOutgrowTheFileIsRefusedAndTheFileStaysWhole) {
    const std::string path = Path("limit.avi");
    std::FILE* stream = std::fopen(path.c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    const BITMAPINFOHEADER header = AviHeader();
    const std::vector<std::uint8_t> bits = AviPicture();
    // Room for the headers, three frames and their index, not a fourth.
    const std::uint64_t frame = 8 + bits.size();
    // 224 is the header block without colours: 12 for RIFF, 12 + 64 for the header list and avih,
    // 12 + 64 + 48 for the stream list, strh and strf, 12 for the movie list. The limit is 7368,
    // with 8 bytes to spare: the third frame needs 4944 + 2360 + 56 = 7360, a fourth would need
    // 7304 + 2360 + 72 = 9736.
    tAviWriter writer(stream, 224 + 3 * frame + 8 + 3 * 16 + 8);
    AVISTREAMINFO info;
    info.dwScale = 1;
    info.dwRate = 15;
    writer.SetStream(info);
    ASSERT_EQ(writer.SetFormat(header, {}, kAviUncompressed), AVIERR_OK);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(writer.Write(i * 10, bits.data(), bits.size(), true), AVIERR_OK) << i;
    // Position 30 is in turn, so the size alone is the reason. The check comes before the chunk is
    // written, which leaves the three earlier frames and their index entries as they were for
    // Finish().
    EXPECT_EQ(writer.Write(30, bits.data(), bits.size(), true), AVIERR_FILEWRITE);
    ASSERT_TRUE(writer.Finish());
    std::fclose(stream);
    EXPECT_EQ(AviProbe(path), "rawvideo 37 21 3 3/2 2.000000\n");
}

TEST_F(AviFileTest, CallsOutOfOrderOrOfOtherKindsAreRefused) {
    std::FILE* stream = std::fopen(Path("refused.avi").c_str(), "wb");
    ASSERT_NE(stream, nullptr);
    PAVIFILE file = nullptr;
    EXPECT_EQ(AVIFileOpen(&file, stream, OF_WRITE | OF_CREATE, nullptr), AVIERR_ERROR);  // not started
    AVIFileInit();
    // Writing alone is not enough; the layer wants OF_CREATE with it.
    EXPECT_EQ(AVIFileOpen(&file, stream, OF_WRITE, nullptr), AVIERR_UNSUPPORTED);
    ASSERT_EQ(AVIFileOpen(&file, stream, OF_WRITE | OF_CREATE, nullptr), AVIERR_OK);
    AVISTREAMINFO info;
    info.fccType = mmioFOURCC('a', 'u', 'd', 's');
    info.dwScale = 1;
    info.dwRate = 15;
    PAVISTREAM plain = nullptr, compressed = nullptr;
    // A refused stream doesn't use up the file's one place: the video stream below is still
    // accepted.
    EXPECT_EQ(AVIFileCreateStream(file, &plain, &info), AVIERR_UNSUPPORTED);
    info.fccType = streamtypeVIDEO;
    ASSERT_EQ(AVIFileCreateStream(file, &plain, &info), AVIERR_OK);
    EXPECT_EQ(AVIFileCreateStream(file, &compressed, &info), AVIERR_UNSUPPORTED);  // one stream only
    AVICOMPRESSOPTIONS options;
    options.fccHandler = mmioFOURCC('c', 'v', 'i', 'd');
    EXPECT_EQ(AVIMakeCompressedStream(&compressed, plain, &options, nullptr), AVIERR_NOCOMPRESSOR);
    options.fccHandler = kAviMotionJpeg;
    ASSERT_EQ(AVIMakeCompressedStream(&compressed, plain, &options, nullptr), AVIERR_OK);
    const std::vector<std::uint8_t> bits = AviPicture();
    EXPECT_EQ(
        AVIStreamWrite(compressed, 0, 1, bits.data(), static_cast<LONG>(bits.size()), 0, nullptr, nullptr),
        AVIERR_BADFORMAT);  // no format yet
    BITMAPINFOHEADER header = AviHeader();
    header.biBitCount = 32;
    EXPECT_EQ(AVIStreamSetFormat(compressed, 0, &header, sizeof header), AVIERR_BADFORMAT);
    header = AviHeader();
    // 20 bytes is less than the 40 of a BITMAPINFOHEADER, so the size is refused although the
    // header itself is a good one.
    EXPECT_EQ(AVIStreamSetFormat(compressed, 0, &header, 20), AVIERR_BADPARAM);
    ASSERT_EQ(AVIStreamSetFormat(compressed, 0, &header, sizeof header), AVIERR_OK);
    // Bitmaps of another size, as of a window resized during the capture.
    EXPECT_EQ(AVIStreamWrite(compressed, 0, 1, bits.data(), 100, 0, nullptr, nullptr), AVIERR_BADPARAM);
    // Four more bytes in each row, 116 instead of 112, are what a picture 38 pixels wide would
    // take: 2436 bytes in place of 2352.
    const std::vector<std::uint8_t> larger(bits.size() + 4 * kAviHeight, 0);
    EXPECT_EQ(AVIStreamWrite(compressed, 0, 1, larger.data(), static_cast<LONG>(larger.size()), 0, nullptr,
                             nullptr),
              AVIERR_BADPARAM);
    // The buffer has the right size here; what is refused is the sample count of 2, as a call
    // carries one frame.
    EXPECT_EQ(
        AVIStreamWrite(compressed, 0, 2, bits.data(), static_cast<LONG>(bits.size()), 0, nullptr, nullptr),
        AVIERR_BADPARAM);
    LONG samples = 0, bytes = 0;
    // Position 0 is still free, since none of the refused writes above counted as a frame.
    EXPECT_EQ(AVIStreamWrite(compressed, 0, 1, bits.data(), static_cast<LONG>(bits.size()), AVIIF_KEYFRAME,
                             &samples, &bytes),
              AVIERR_OK);
    EXPECT_EQ(samples, 1);
    EXPECT_EQ(AVIStreamSetFormat(compressed, 0, &header, sizeof header),
              AVIERR_UNSUPPORTED);  // after a frame
    AVIStreamRelease(plain);
    AVIStreamRelease(compressed);
    AVIFileRelease(file);
    AVIFileExit();
    std::fclose(stream);
}

// The high word holds the version, major byte then minor: 0x010A is 1.10 and 0x0109 is 1.09. The
// low word is not compared for the default. Setting 0 brings the default back, which TearDown()
// relies on.
TEST_F(AviFileTest, TheVersionIsOneTenUnlessATestAsksAnother) {
    EXPECT_EQ(VideoForWindowsVersion() >> 16, 0x010Au);
    tvvideoSetVersion(0x01090000);
    EXPECT_EQ(VideoForWindowsVersion(), 0x01090000u);
    tvvideoSetVersion(0);
    EXPECT_EQ(VideoForWindowsVersion() >> 16, 0x010Au);
}

TEST_F(AviFileTest, TheOptionsDialogChoosesTheCompressor) {
    PAVISTREAM stream = reinterpret_cast<PAVISTREAM>(this);  // only passed through
    AVICOMPRESSOPTIONS options;
    // The call takes an array of pointers to options, one for each stream; here the count is 1.
    AVICOMPRESSOPTIONS* list[] = {&options};
    // The answer is queued before the call, which would otherwise have nobody to close the dialog.
    // Checking 1102 picks Motion-JPEG and 1101 uncompressed, as the expectations show.
    uiQueueAnswer(IDOK, "check 1102");
    ASSERT_TRUE(AVISaveOptions(nullptr, 0, 1, &stream, list));
    EXPECT_EQ(options.fccHandler, kAviMotionJpeg);
    EXPECT_EQ(options.fccType, streamtypeVIDEO);
    // It starts at the choice made; OK keeps it.
    uiQueueAnswer(IDOK, "");
    ASSERT_TRUE(AVISaveOptions(nullptr, 0, 1, &stream, list));
    EXPECT_EQ(options.fccHandler, kAviMotionJpeg);
    uiQueueAnswer(IDOK, "check 1101");
    ASSERT_TRUE(AVISaveOptions(nullptr, 0, 1, &stream, list));
    EXPECT_EQ(options.fccHandler, kAviUncompressed);
    // The other compressor is checked before the cancel, so this shows that the choice is dropped
    // and the caller's options stay as they were.
    uiQueueAnswer(IDCANCEL, "check 1102");
    EXPECT_FALSE(AVISaveOptions(nullptr, 0, 1, &stream, list));
    EXPECT_EQ(options.fccHandler, kAviUncompressed);
    // One record for each of the four calls, the cancelled one included.
    ASSERT_EQ(uiModalRecords().size(), 4u);
    EXPECT_EQ(uiModalRecords()[0].caption, "Video Compression");
}
