// One installation folder per fuzzing process.
#include "fuzz/fuzz_support.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>

namespace kontio::fuzzing {

namespace fs = std::filesystem;

namespace {

// TMPDIR when it is set, else a folder in memory when the system has one:
// rewriting a file on a disk for every input can make a run a hundred times
// slower.
fs::path baseFolder() {
    if (const char* tmp = std::getenv("TMPDIR"); tmp && *tmp) return tmp;
    std::error_code ec;
    if (fs::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0) return "/dev/shm";
    return fs::temp_directory_path();
}

// The folder lives as long as the process: libFuzzer runs every input of a run
// in one process and leaves through exit(), which removes it.
class ScratchFolder {
  public:
    ScratchFolder() {
        std::string pattern = (baseFolder() / "kontio-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        root_ = pattern;
        fs::create_directories(root_ / "Data");
        fs::create_directories(root_ / "Kuvat");
        install_ = Installation(root_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        fs::remove_all(root_, ec);
    }
    const Installation& install() const { return install_; }
    const fs::path& root() const { return root_; }

  private:
    fs::path root_;
    Installation install_;
};

ScratchFolder& folder() {
    static ScratchFolder f;
    return f;
}

}  // namespace

const Installation& scratchInstallation() {
    return folder().install();
}

void clearData() {
    const fs::path data = folder().root() / "Data";
    fs::remove_all(data);
    fs::create_directories(data);
}

void writeGameFile(std::string_view gamePath, const std::uint8_t* data, std::size_t size) {
    const fs::path file = scratchInstallation().resolve(gamePath);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    if (!out.flush()) std::abort();
}

}  // namespace kontio::fuzzing
