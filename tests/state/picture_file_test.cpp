// The game's pictures: whole JPEG pictures load, anything else is missing or
// damaged, and nothing blocks.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "state/fault.h"
#include "state/new_game.h"
#include "state/picture_file.h"
#include "tests/support/fixture.h"
#include "tests/support/temp_dir.h"
#include "tests/support/tiny_jpeg.h"

namespace kontio {
namespace {

namespace fs = std::filesystem;
using testing::kTinyJpeg;

// Each case changes the tiny JPEG in one place, so a wrong result points to one check in
// isWholeJpeg.
TEST(Pictures, OnlyAWholeJpegIsAPicture) {
    struct Case {
        const char* what;
        std::string bytes;
        bool whole;
    };
    // Drops the last two bytes, which in a whole JPEG are the end-of-image mark FF D9.
    std::string noEnd = kTinyJpeg.substr(0, kTinyJpeg.size() - 2);
    std::string cut = kTinyJpeg.substr(0, kTinyJpeg.size() / 2);
    std::string noScan = kTinyJpeg;
    // Cuts from the start-of-scan mark FF DA onward and then puts the end mark back, so the
    // missing scan is the only fault.
    noScan.erase(noScan.find("\xff\xda"));
    noScan += "\xff\xd9";
    std::string badLength = kTinyJpeg;
    badLength[4] = '\x7f';  // the first segment claims more than the file holds
    // The frame header's precision, height and width, as a picture claims them.
    const std::size_t frame = kTinyJpeg.find("\xff\xc0") + 4;
    // Writes the frame header fields big-endian after the SOF0 mark and its two length bytes; for
    // example, height 1080 is 0x0438, stored as the bytes 0x04 and 0x38.
    const auto sized = [&](int precision, int height, int width) {
        std::string b = kTinyJpeg;
        b[frame] = static_cast<char>(precision);
        b[frame + 1] = static_cast<char>(height >> 8);
        b[frame + 2] = static_cast<char>(height & 0xFF);
        b[frame + 3] = static_cast<char>(width >> 8);
        b[frame + 4] = static_cast<char>(width & 0xFF);
        return b;
    };
    // 4000 x 6000 passes, while 6000 x 4100, 20000 x 10, a zero height or 12-bit samples fail,
    // even though the rest of the file is whole.
    for (const Case& c : {Case{"whole", kTinyJpeg, true},
                          {"no end mark", noEnd, false},
                          {"cut in half", cut, false},
                          {"no scan", noScan, false},
                          {"a segment longer than the file", badLength, false},
                          {"1920 x 1080", sized(8, 1080, 1920), true},
                          {"4000 x 6000", sized(8, 6000, 4000), true},
                          {"65500 x 65500", sized(8, 65500, 65500), false},
                          {"20000 x 10", sized(8, 10, 20000), false},
                          {"6000 x 4100", sized(8, 4100, 6000), false},
                          {"no height", sized(8, 0, 2), false},
                          {"12-bit samples", sized(12, 2, 2), false},
                          {"text", "jpeg", false},
                          {"a PNG", "\x89PNG\r\n\x1a\n", false},
                          {"nothing", "", false}})
        EXPECT_EQ(isWholeJpeg(c.bytes), c.whole) << c.what;
}

using PictureFiles = testing::TempDir;

TEST_F(PictureFiles, AreMissingOrDamagedWithoutBlocking) {
    testing::writeBytes(dir / "hyvä.jpg", kTinyJpeg);
    testing::writeBytes(dir / "rikki.jpg", kTinyJpeg.substr(0, 100));
    testing::writeBytes(dir / "tyhjä.jpg", "");
    // Opening a named pipe for reading waits for a writer unless it is opened without blocking, so
    // a reader that blocks would hang this test instead of reporting Missing.
    ASSERT_EQ(::mkfifo((dir / "putki.jpg").c_str(), 0644), 0);
    fs::create_directories(dir / "kansio.jpg");
    struct Case {
        const char* file;
        PictureResult result;
    };
    // "puuttuu.jpg" is never created, and a pipe or a folder counts as missing rather than
    // damaged.
    for (const Case& c : {Case{"hyvä.jpg", PictureResult::Loaded},
                          {"rikki.jpg", PictureResult::Damaged},
                          {"tyhjä.jpg", PictureResult::Damaged},
                          {"puuttuu.jpg", PictureResult::Missing},
                          {"putki.jpg", PictureResult::Missing},
                          {"kansio.jpg", PictureResult::Missing}}) {
        const PictureFile f = readPictureFile(dir / pathFromUtf8(c.file));
        EXPECT_EQ(f.result, c.result) << c.file;
        // Only a loaded picture carries bytes; a missing or damaged one comes back empty.
        EXPECT_EQ(f.bytes.empty(), c.result != PictureResult::Loaded) << c.file;
    }
}

class PictureFaults : public testing::GameTest {};

TEST_F(PictureFaults, AMissingPictureIsFault53AndADamagedOne481) {
    // The fake host decides which paths are missing or damaged; any other path, such as
    // "hyvä.jpg", loads.
    host.missingPictures = {"\\Kuvat\\puuttuu.jpg"};
    host.damagedPictures = {"\\Kuvat\\rikki.jpg"};
    struct Case {
        const char* picture;
        int fault;  // 0: loaded
    };
    for (const Case& c : {Case{"\\Kuvat\\hyvä.jpg", 0},
                          {"\\Kuvat\\puuttuu.jpg", faults::FileNotFound},
                          {"\\Kuvat\\rikki.jpg", faults::InvalidPicture}}) {
        // A failed load throws a Fault, so reaching the next line means the picture loaded and its
        // expected fault must be 0.
        try {
            loadPicture(game, "Kontio", c.picture);
            EXPECT_EQ(c.fault, 0) << c.picture;
        } catch (const Fault& f) {
            EXPECT_EQ(f.number(), c.fault) << c.picture;
        }
    }
    // Failed loads give the host nothing, so of the three pictures only the loaded one is
    // recorded.
    EXPECT_EQ(host.pictures.size(), 1u);
}

}  // namespace
}  // namespace kontio
