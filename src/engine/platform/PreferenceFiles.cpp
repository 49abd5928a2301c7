/*
 * Carries out the steps of saving a file with plain POSIX calls. Failures are turned into text by
 * Fail, which returns false so that it can end a condition; a later success does not clear that
 * text.
 */
#include "engine/platform/PreferenceFiles.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace hf {

// Must run before any other call that can change errno, which is why Read and SyncFolder call it
// ahead of close.
bool PosixPreferenceFiles::Fail() {
    _lastError = std::strerror(errno);
    return false;
}

bool PosixPreferenceFiles::Exists(const Path& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0;
}

std::optional<std::string> PosixPreferenceFiles::Read(const Path& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        Fail();
        return std::nullopt;
    }
    std::string text;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Fail();
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return text;
}

int PosixPreferenceFiles::Create(const Path& path) {
    // The mode 0600 lets only the owner read and write, and applies only when the file is new.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) Fail();
    return fd;
}

bool PosixPreferenceFiles::Write(int handle, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(handle, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of 0 bytes sets no errno, so one is supplied for the message.
            if (n == 0) errno = EIO;
            return Fail();
        }
        // A write may take only part of the data; the loop goes on with the rest.
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool PosixPreferenceFiles::Sync(int handle) {
    return ::fsync(handle) == 0 || Fail();
}

bool PosixPreferenceFiles::Close(int handle) {
    return ::close(handle) == 0 || Fail();
}

bool PosixPreferenceFiles::Rename(const Path& from, const Path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0 || Fail();
}

bool PosixPreferenceFiles::Link(const Path& from, const Path& to) {
    // Any failure leads to the copy, also when `to` already exists; Create then empties it.
    if (::link(from.c_str(), to.c_str()) == 0) return true;
    // Some file systems have no hard links: copy instead.
    auto text = Read(from);
    if (!text) return false;
    int fd = Create(to);
    if (fd < 0) return false;
    bool ok = Write(fd, *text) && Sync(fd);
    // Close stands first so that the handle is closed even when writing failed.
    return Close(fd) && ok;
}

bool PosixPreferenceFiles::Remove(const Path& path) {
    // A file that is already gone counts as removed.
    return ::unlink(path.c_str()) == 0 || errno == ENOENT || Fail();
}

bool PosixPreferenceFiles::SyncFolder(const Path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return Fail();
    bool ok = ::fsync(fd) == 0 || Fail();
    ::close(fd);
    return ok;
}

}  // namespace hf
