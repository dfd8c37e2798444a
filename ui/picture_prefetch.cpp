// The pictures decoded ahead.
#include "ui/picture_prefetch.h"

#include <QBuffer>
#include <QByteArray>
#include <QImageReader>

#if defined(__linux__)
#include <sys/resource.h>
#include <unistd.h>
#endif

#include "state/picture_file.h"
#include "state/translation.h"

namespace kontio {

namespace {

// The calling thread runs only on what the other threads leave over: the
// lowest priority an ordinary user may choose. Where threads have no nice
// value of their own, it runs as before.
void giveWay() {
#if defined(__linux__)
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), 19);
#endif
}

}  // namespace

QImage decodePicture(const std::string& bytes) {
    QByteArray data = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    QBuffer buffer(&data);
    QImageReader reader(&buffer, "jpeg");
    reader.setAutoTransform(true);
    return reader.read();
}

PicturePrefetch::~PicturePrefetch() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) thread_.join();
}

void PicturePrefetch::start(const std::vector<std::string>& gamePaths, Pace pace) {
    {
        const std::lock_guard lock(mutex_);
        if (stopping_) return;
        // Those taken since are gone from the order too.
        std::erase_if(order_, [this](const auto& file) { return !entries_.count(file); });
        for (const std::string& p : gamePaths) {
            const std::filesystem::path file = install_.resolvePicture(p, currentLanguage());
            if (entries_.emplace(file, Entry{}).second) order_.push_back(file);
        }
        // The thread at work goes on to these too.
        if (running_) return;
        running_ = true;
    }
    // A thread that has run out of pictures has ended, or is ending.
    if (thread_.joinable()) thread_.join();
    thread_ = std::thread([this, pace] {
        if (pace == Pace::Background) giveWay();
        std::unique_lock lock(mutex_);
        while (!stopping_ && decodeNext(lock)) {
        }
        running_ = false;
    });
}

bool PicturePrefetch::decodeNext(std::unique_lock<std::mutex>& lock) {
    for (const std::filesystem::path& file : order_) {
        const auto it = entries_.find(file);
        // Taken already, or decoded or being decoded.
        if (it == entries_.end() || it->second.state != State::Waiting) continue;
        it->second.state = State::Decoding;
        lock.unlock();
        PictureFile read;
        QImage image;
        try {
            read = readPictureFile(file);
            if (read.result == PictureResult::Loaded) image = decodePicture(read.bytes);
        } catch (...) {
            // Out of memory, say: the loader decodes this one itself.
            read = PictureFile{};
            image = QImage();
        }
        lock.lock();
        Entry& e = entries_[file];
        e.state = State::Done;
        e.read = read.result == PictureResult::Loaded;
        e.bytes = std::move(read.bytes);
        e.image = std::move(image);
        decoded_.notify_all();
        return true;
    }
    return false;
}

std::optional<QImage> PicturePrefetch::take(const std::filesystem::path& file,
                                            const std::string& bytes) {
    std::unique_lock lock(mutex_);
    const auto it = entries_.find(file);
    if (it == entries_.end()) return std::nullopt;
    if (it->second.state == State::Waiting) {
        // The loader is ahead of the thread: it decodes this one itself.
        entries_.erase(it);
        return std::nullopt;
    }
    // While the thread decodes this one, the caller decodes the next one
    // waiting: the loader will want it next.
    while (it->second.state != State::Done)
        if (stopping_ || !decodeNext(lock))
            decoded_.wait(lock, [&] { return it->second.state == State::Done; });
    std::optional<QImage> image;
    if (it->second.read && it->second.bytes == bytes) {
        image = std::move(it->second.image);
        ++handedOver_;
    }
    entries_.erase(it);
    return image;
}

void PicturePrefetch::finish() {
    if (thread_.joinable()) thread_.join();
}

void PicturePrefetch::drop() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    if (thread_.joinable()) thread_.join();
    const std::lock_guard lock(mutex_);
    entries_.clear();
    order_.clear();
    stopping_ = false;
}

int PicturePrefetch::handedOver() {
    const std::lock_guard lock(mutex_);
    return handedOver_;
}

bool PicturePrefetch::holds(const std::filesystem::path& file) {
    const std::lock_guard lock(mutex_);
    return entries_.count(file) != 0;
}

}  // namespace kontio
