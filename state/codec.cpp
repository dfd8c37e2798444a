// Windows-1252 text files and the character shift of the game's files.
#include "state/codec.h"

#include "state/translation.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "state/fault.h"

namespace kontio {
namespace {

// Unicode of the codes 0x80..0x9F; 0 marks the five codes the page leaves unused.
constexpr std::array<char32_t, 32> kHigh{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

std::optional<unsigned char> byteOf(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<unsigned char>(c);
    for (std::size_t i = 0; i < kHigh.size(); ++i)
        if (kHigh[i] != 0 && kHigh[i] == c) return static_cast<unsigned char>(0x80 + i);
    return std::nullopt;
}

char32_t charOf(unsigned char b) {
    if (b < 0x80 || b >= 0xA0) return b;
    const char32_t c = kHigh[b - 0x80];
    return c != 0 ? c : 0xFFFD;
}

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Decodes one UTF-8 character at i; nullopt on a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 6 ? 2 : (b0 >> 4) == 14 ? 3 : (b0 >> 3) == 30 ? 4 : 0;
    if (len == 0 || i + len > s.size()) return std::nullopt;
    char32_t c = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    for (int k = 1; k < len; ++k) {
        const auto b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    i += len;
    return c;
}

// A printable character of the code page: not a control code, not one of the
// five codes the page leaves unused.
bool isPrintableCode(int b) {
    if (b < 0x20 || b == 0x7F || b > 0xFF) return false;
    return b < 0x80 || b >= 0xA0 || kHigh[static_cast<std::size_t>(b - 0x80)] != 0;
}

// Marks a file that is being written beside the one it is to replace.
constexpr const char* kUnfinishedMark = ".kesken-";

FileStepHook& fileStepHook() {
    static FileStepHook hook;
    return hook;
}

bool stepAllowed(std::string_view step) {
    const FileStepHook& hook = fileStepHook();
    return !hook || hook(step);
}

// A write beyond the process's file-size limit fails with an error the save
// reports, rather than ending the game with SIGXFSZ.
void ignoreFileSizeSignal() {
    static const bool ignored = [] {
        std::signal(SIGXFSZ, SIG_IGN);
        return true;
    }();
    (void)ignored;
}

bool writeAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// Flushes a folder's entries, so that a file put in place stays in place.
void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string shift(std::string_view line, int by) {
    std::string out(line);
    for (char& ch : out) {
        const int code = static_cast<unsigned char>(ch) + by;
        if (code < 0 || code > 0xFF) raiseFault(faults::InvalidArgument);
        ch = static_cast<char>(code);
    }
    return out;
}

}  // namespace

bool isStorableCharacter(char32_t c) {
    const auto b = byteOf(c);
    return b && isPrintableCode(*b) && *b + kScrambleOffset <= 0xFF;
}

std::string toStorableCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c) {
            ++i;  // a broken sequence: one "?" for its first byte, then go on
            out += '?';
            continue;
        }
        out += isStorableCharacter(*c) ? static_cast<char>(*byteOf(*c)) : '?';
    }
    return out;
}

std::optional<std::u32string> decodeUtf8(std::string_view utf8) {
    std::u32string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c) return std::nullopt;
        out.push_back(*c);
    }
    return out;
}

std::optional<std::string> toCp1252(std::string_view utf8) {
    std::string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const auto c = nextUtf8(utf8, i);
        if (!c) return std::nullopt;
        const auto b = byteOf(*c);
        if (!b) return std::nullopt;
        out += static_cast<char>(*b);
    }
    return out;
}

std::string fromCp1252(std::string_view bytes) {
    std::string out;
    for (char ch : bytes) appendUtf8(out, charOf(static_cast<unsigned char>(ch)));
    return out;
}

std::string scramble(std::string_view cp1252) {
    return shift(cp1252, kScrambleOffset);
}

std::string unscramble(std::string_view cp1252) {
    return shift(cp1252, -kScrambleOffset);
}

FileRead readFileBytes(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead out;
    // Non-blocking, so that opening a FIFO returns at once; it is refused below.
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing
                      : errno == ENXIO || errno == ELOOP  ? ReadProblem::NotAFile
                                                          : ReadProblem::Unreadable;
        return out;
    }
    struct stat st {};
    if (::fstat(fd, &st) != 0) {
        out.problem = ReadProblem::Unreadable;
    } else if (!S_ISREG(st.st_mode)) {
        out.problem = ReadProblem::NotAFile;
    } else if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) {
        out.problem = ReadProblem::TooLarge;
    }
    if (!out.ok()) {
        ::close(fd);
        return out;
    }
    try {
        out.bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t have = 0;
        // The file may have grown since; one byte more than the cap tells.
        // Whether anything follows the size it had is asked with a byte
        // beside the buffer, so a file of the size it had is read into one
        // buffer of its size, never a second one grown for nothing.
        for (;;) {
            if (have == out.bytes.size()) {
                if (have > maxBytes) break;
                char more = 0;
                const ssize_t n = ::read(fd, &more, 1);
                if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
                if (n < 0) {
                    out.problem = ReadProblem::Unreadable;
                    break;
                }
                if (n == 0) break;
                out.bytes.resize(std::min(maxBytes + 1, std::max<std::size_t>(have * 2, 4096)));
                out.bytes[have++] = more;
                continue;
            }
            const ssize_t n = ::read(fd, out.bytes.data() + have, out.bytes.size() - have);
            if (n < 0 && (errno == EINTR || errno == EAGAIN)) continue;
            if (n < 0) {
                out.problem = ReadProblem::Unreadable;
                break;
            }
            if (n == 0) break;
            have += static_cast<std::size_t>(n);
        }
        out.bytes.resize(have);
        if (out.ok() && have > maxBytes) out.problem = ReadProblem::TooLarge;
        if (out.ok() && have == 0) out.problem = ReadProblem::Empty;
    } catch (const std::bad_alloc&) {
        out.problem = ReadProblem::TooLarge;
    }
    ::close(fd);
    if (!out.ok() && out.problem != ReadProblem::Empty) out.bytes.clear();
    return out;
}

std::vector<std::string> splitLines(std::string_view all) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < all.size()) {
        std::size_t end = all.find_first_of("\r\n", start);
        if (end == std::string_view::npos) end = all.size();
        lines.emplace_back(all.substr(start, end - start));
        start = end + 1;
        if (end < all.size() && all[end] == '\r' && start < all.size() && all[start] == '\n')
            ++start;
    }
    return lines;
}

std::string_view LineCursor::next() {
    const std::size_t start = at_;
    std::size_t end = start;
    while (end < bytes_.size() && bytes_[end] != '\r' && bytes_[end] != '\n') ++end;
    at_ = end + 1;
    if (end < bytes_.size() && bytes_[end] == '\r' && at_ < bytes_.size() && bytes_[at_] == '\n')
        ++at_;
    return bytes_.substr(start, end - start);
}

std::size_t LineCursor::skip(std::size_t n) {
    std::size_t done = 0;
    for (; done < n && !atEnd(); ++done) next();
    return done;
}

std::size_t LineCursor::linesLeft() const {
    std::size_t n = 0;
    for (std::size_t i = at_; i < bytes_.size(); ++i) {
        if (bytes_[i] == '\n') {
            ++n;
        } else if (bytes_[i] == '\r') {
            ++n;
            if (i + 1 < bytes_.size() && bytes_[i + 1] == '\n') ++i;
        } else if (i + 1 == bytes_.size()) {
            ++n;  // a last line without an end
        }
    }
    return n;
}

bool unscrambleToText(std::string_view stored, std::string& out) {
    out.clear();
    bool ascii = true;
    for (char ch : stored) {
        const int code = static_cast<unsigned char>(ch) - kScrambleOffset;
        if (code < 0) return false;
        if (code >= 0x80) ascii = false;
    }
    if (ascii) {
        out.resize(stored.size());
        for (std::size_t i = 0; i < stored.size(); ++i)
            out[i] = static_cast<char>(static_cast<unsigned char>(stored[i]) - kScrambleOffset);
        return true;
    }
    for (char ch : stored)
        appendUtf8(out, charOf(static_cast<unsigned char>(static_cast<unsigned char>(ch) -
                                                          kScrambleOffset)));
    return true;
}

std::optional<std::vector<std::string>> readByteLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes) {
    const FileRead read = readFileBytes(file, maxBytes);
    if (!read.ok() && read.problem != ReadProblem::Empty) return std::nullopt;
    return splitLines(read.bytes);
}

std::optional<std::vector<std::string>> readTextLines(const std::filesystem::path& file,
                                                      std::size_t maxBytes) {
    auto lines = readByteLines(file, maxBytes);
    if (lines)
        for (std::string& line : *lines) line = fromCp1252(line);
    return lines;
}

void setFileStepHook(FileStepHook hook) {
    fileStepHook() = std::move(hook);
}

namespace {

// Replaces a file by what `content` writes into a new file beside it; with
// `keepOld`, only puts it at the name while nothing stands there (`taken`
// tells when something did).
bool replaceFile(const std::filesystem::path& file, const std::function<bool(int fd)>& content,
                 bool keepOld = false, bool* taken = nullptr) {
    ignoreFileSizeSignal();
    if (!stepAllowed("open")) return false;
    // A new file of a name no one else has: mkstemp creates it exclusively, and
    // a link planted at that name makes it fail instead of being followed.
    std::string name = file.string() + kUnfinishedMark + "XXXXXX";
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return false;
    const std::filesystem::path part(name);
    bool ok = ::fchmod(fd, 0644) == 0 && content(fd);
    if (ok) ok = stepAllowed("flush") && ::fsync(fd) == 0;
    if (::close(fd) != 0) ok = false;
    std::error_code ec;
    if (ok) ok = stepAllowed("replace");
    if (ok && keepOld) {
        // A hard link gives the new file its name in one step, and fails
        // when the name is taken; the temporary name then goes.
        ok = ::link(part.c_str(), file.c_str()) == 0;
        if (!ok && errno == EEXIST && taken) *taken = true;
        std::filesystem::remove(part, ec);
        if (!ok) return false;
    } else if (ok) {
        // rename puts the new file in place in one step; a link at the file's
        // name is itself replaced.
        std::filesystem::rename(part, file, ec);
        ok = !ec;
    }
    if (!ok) {
        std::filesystem::remove(part, ec);
        return false;
    }
    syncFolder(file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path());
    return true;
}

}  // namespace

bool replaceFileLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    return replaceFile(file, [&](int fd) {
        for (const std::string& line : lines)
            if (!stepAllowed("line") || !writeAll(fd, line) || !writeAll(fd, "\r\n")) return false;
        return true;
    });
}

bool replaceFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    return replaceFile(file, [&](int fd) { return stepAllowed("line") && writeAll(fd, bytes); });
}

ScratchWriter::ScratchWriter(const std::filesystem::path& file) {
    ignoreFileSizeSignal();
    if (!stepAllowed("open")) return;
    removeUnlessFolder(file);
    // Created anew: whatever stands at the name now (a folder, a link put
    // there in between) makes the open fail, and the writing is skipped.
    fd_ =
        ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0644);
    if (fd_ >= 0) buffer_.reserve(std::size_t{64} << 10);
}

ScratchWriter::~ScratchWriter() {
    if (fd_ >= 0) ::close(fd_);
}

void ScratchWriter::line(std::string_view bytes) {
    put(bytes);
    put("\r\n");
}

void ScratchWriter::put(std::string_view bytes) {
    if (fd_ < 0) return;
    if (buffer_.size() + bytes.size() > buffer_.capacity()) flushBuffer();
    if (fd_ < 0) return;
    if (bytes.size() >= buffer_.capacity()) {
        if (!writeAll(fd_, bytes)) finish();
        return;
    }
    buffer_.append(bytes);
}

void ScratchWriter::flushBuffer() {
    if (fd_ >= 0 && !buffer_.empty() && !writeAll(fd_, buffer_)) {
        ::close(fd_);
        fd_ = -1;
    }
    buffer_.clear();
}

void ScratchWriter::finish() {
    flushBuffer();
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
}

void removeUnlessFolder(const std::filesystem::path& file) {
    std::error_code ec;
    const auto status = std::filesystem::symlink_status(file, ec);
    if (ec || status.type() == std::filesystem::file_type::directory) return;
    std::filesystem::remove(file, ec);
}

NewFile writeNewFileBytes(const std::filesystem::path& file, std::string_view bytes) {
    bool taken = false;
    if (replaceFile(
            file, [&](int fd) { return stepAllowed("line") && writeAll(fd, bytes); }, true, &taken))
        return NewFile::Written;
    return taken ? NewFile::Exists : NewFile::Failed;
}

void removeUnfinishedWrites(const std::filesystem::path& folder) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        const std::string name = it->path().filename().string();
        const auto at = name.rfind(kUnfinishedMark);
        // Ours: the mark and mkstemp's six characters end the name. The
        // entry is removed itself (a link, never what it points at).
        const bool ours = at != std::string::npos && at > 0 &&
                          name.size() == at + std::strlen(kUnfinishedMark) + 6;
        // Writing once used one fixed name beside the file.
        const bool older = name.ends_with(".sav.tmp") || name.ends_with(".dat.tmp");
        // A link is removed whatever it points at; the check looks at the
        // entry itself and never follows it.
        if (ours || older) removeUnlessFolder(it->path());
    }
}

bool writeTextLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::vector<std::string> encoded;
    encoded.reserve(lines.size());
    for (const std::string& line : lines) {
        auto bytes = toCp1252(line);
        if (!bytes) return false;
        encoded.push_back(std::move(*bytes));
    }
    return replaceFileLines(file, encoded);
}

std::optional<std::vector<std::string>> readScrambledLines(const std::filesystem::path& file,
                                                           std::size_t maxBytes) {
    auto lines = readByteLines(file, maxBytes);
    if (lines)
        for (std::string& line : *lines) line = fromCp1252(unscramble(line));
    return lines;
}

bool writeScrambledLines(const std::filesystem::path& file, const std::vector<std::string>& lines) {
    std::vector<std::string> stored;
    stored.reserve(lines.size());
    for (const std::string& line : lines) stored.push_back(scramble(toStorableCp1252(line)));
    return replaceFileLines(file, stored);
}

std::string readFirstLine(const std::filesystem::path& file, std::size_t maxBytes) {
    const auto lines = readTextLines(file, maxBytes);
    if (!lines || lines->empty()) return {};
    return lines->front();
}

}  // namespace kontio
