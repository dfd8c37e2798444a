// Picture files of the installation: read within a cap, never blocking, and
// checked to be whole JPEG pictures before any window shows them.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace kontio {

// What loading a picture came to.
enum class PictureResult {
    Loaded,
    Missing,  // no such file, or one that cannot be read at all
    Damaged,  // a file is there, but it is no whole picture
};

// The largest picture the game shows: no side over 16384 pixels and at most
// 24 million pixels in all, so that a decoded picture (4 bytes a pixel) stays
// well within what a window's picture reader allocates. A larger one is
// damaged in the game and in the headless player alike.
inline constexpr std::size_t kPictureMaxSide = 16384;
inline constexpr std::size_t kPictureMaxPixels = 24'000'000;

// Whether bytes make a whole JPEG picture the game shows: the start mark, a
// frame header of 8-bit samples and of a size within the limits above, a
// scan, and the end mark, every segment within the bytes.
bool isWholeJpeg(std::string_view bytes);

// A picture file's bytes, read as every file of the game is (regular files
// only, within kPictureMaxBytes); Missing when nothing could be read, Damaged
// when the bytes are not a whole JPEG picture.
struct PictureFile {
    std::string bytes;
    PictureResult result = PictureResult::Missing;
};
PictureFile readPictureFile(const std::filesystem::path& file);

}  // namespace kontio
