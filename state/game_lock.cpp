// The data folder's lock.
#include "state/game_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

namespace kontio {

GameLock::~GameLock() {
    if (fd_ >= 0) ::close(fd_);
}

// If this lock already holds the folder, it answers Held again and opens nothing. flock is retried
// only when a signal interrupted it; EWOULDBLOCK means another game holds the folder, and any
// other error means Unavailable. On a failure the descriptor is closed.
GameLock::Result GameLock::take(const std::filesystem::path& dataFolder) {
    if (fd_ >= 0) return Result::Held;
    const int fd = ::open(dataFolder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Result::Unavailable;
    int rc;
    do {
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    } while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        const bool elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return elsewhere ? Result::HeldElsewhere : Result::Unavailable;
    }
    // The descriptor stays open for the lock's whole life; the destructor closes it, and that lets
    // the lock go.
    fd_ = fd;
    return Result::Held;
}

}  // namespace kontio
