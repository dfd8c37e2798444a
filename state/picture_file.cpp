// Reading and checking the game's JPEG pictures.
#include "state/picture_file.h"

#include "state/codec.h"

namespace kontio {

bool isWholeJpeg(std::string_view b) {
    const auto at = [&](std::size_t i) { return static_cast<unsigned char>(b[i]); };
    if (b.size() < 4 || at(0) != 0xFF || at(1) != 0xD8) return false;
    bool frame = false, scan = false;
    std::size_t i = 2;
    while (i < b.size()) {
        if (at(i) != 0xFF) return false;
        while (i < b.size() && at(i) == 0xFF) ++i;  // fill bytes before a marker
        if (i >= b.size()) return false;
        const unsigned char marker = at(i++);
        if (marker == 0xD9) return frame && scan;                            // end of picture
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no length
        if (marker == 0x00 || marker == 0xD8) return false;
        if (i + 2 > b.size()) return false;
        const std::size_t length = (std::size_t{at(i)} << 8) | at(i + 1);
        if (length < 2 || i + length > b.size()) return false;
        const bool sof =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (sof) {
            // Precision, height, width, components: a picture of no size is
            // none (the decoder takes no height from a later mark), and one
            // too large to show is none either.
            if (length < 8) return false;
            const std::size_t height = (std::size_t{at(i + 3)} << 8) | at(i + 4);
            const std::size_t width = (std::size_t{at(i + 5)} << 8) | at(i + 6);
            if (at(i + 2) != 8 || width == 0 || height == 0 || at(i + 7) == 0) return false;
            if (width > kPictureMaxSide || height > kPictureMaxSide ||
                width * height > kPictureMaxPixels)
                return false;
            frame = true;
        }
        i += length;
        if (marker == 0xDA) {
            if (!frame) return false;
            scan = true;
            // The coded data runs to the next marker that is not a stuffed 0
            // or a restart mark.
            while (i + 1 < b.size()) {
                if (at(i) == 0xFF && at(i + 1) != 0x00 && !(at(i + 1) >= 0xD0 && at(i + 1) <= 0xD7))
                    break;
                ++i;
            }
            if (i + 1 >= b.size()) return false;
        }
    }
    return false;
}

PictureFile readPictureFile(const std::filesystem::path& file) {
    FileRead read = readFileBytes(file, kPictureMaxBytes);
    PictureFile out;
    switch (read.problem) {
        case ReadProblem::None:
            out.result = isWholeJpeg(read.bytes) ? PictureResult::Loaded : PictureResult::Damaged;
            if (out.result == PictureResult::Loaded) out.bytes = std::move(read.bytes);
            break;
        case ReadProblem::Empty:
        case ReadProblem::TooLarge:
            out.result = PictureResult::Damaged;
            break;
        case ReadProblem::Missing:
        case ReadProblem::NotAFile:
        case ReadProblem::Unreadable:
            out.result = PictureResult::Missing;
            break;
    }
    return out;
}

}  // namespace kontio
