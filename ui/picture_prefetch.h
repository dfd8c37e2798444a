// Pictures decoded ahead of need on a thread of their own: while the player
// is on the start screen, the pictures its loaders will load one by one. A
// loader still reads and checks each file when it comes to it, in its order;
// it only takes the decoded picture instead of decoding it again when the
// file still holds the very bytes that were decoded.
#pragma once

#include <QImage>
#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "state/installation.h"

namespace kontio {

class PicturePrefetch {
  public:
    explicit PicturePrefetch(const Installation& install) : install_(install) {}
    ~PicturePrefetch();
    PicturePrefetch(const PicturePrefetch&) = delete;
    PicturePrefetch& operator=(const PicturePrefetch&) = delete;

    // How soon the pictures are wanted. The start-up's are waited for; the
    // day's are wanted some days later, and their thread gives way to the
    // game's own and the display's so that no press waits on it.
    enum class Pace { Soon, Background };
    // Decodes the pictures, by the game's names, in this order, after those
    // asked before; a thread starts when none is at work, at this pace (a
    // thread at work goes on at its own).
    void start(const std::vector<std::string>& gamePaths, Pace pace = Pace::Soon);
    // The decoded picture of a file read as `bytes`, when it was decoded ahead
    // from the same bytes: waits while the thread is at it, and hands it over
    // once (a null image for bytes that decode to no picture). None when the
    // thread has not come to it yet or the file has changed since; the caller
    // decodes it itself.
    std::optional<QImage> take(const std::filesystem::path& file, const std::string& bytes);
    // Waits until the thread has gone through every picture.
    void finish();
    // Lets go of the pictures no one took and stops; pictures asked for
    // later start it again.
    void drop();
    // Whether the picture of this file is asked for or decoded, and not taken yet.
    bool holds(const std::filesystem::path& file);
    // How many pictures `take` has handed over decoded.
    int handedOver();

  private:
    enum class State { Waiting, Decoding, Done };
    struct Entry {
        State state = State::Waiting;
        std::string bytes;
        QImage image;
        bool read = false;
    };
    // Decodes the first picture no one has taken or begun, the lock let go
    // meanwhile; false when there is none.
    bool decodeNext(std::unique_lock<std::mutex>& lock);

    const Installation& install_;
    std::mutex mutex_;
    std::condition_variable decoded_;
    std::map<std::filesystem::path, Entry> entries_;
    std::vector<std::filesystem::path> order_;
    int handedOver_ = 0;
    bool running_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

// Decodes a picture file's bytes as the game decodes every picture.
QImage decodePicture(const std::string& bytes);

}  // namespace kontio
