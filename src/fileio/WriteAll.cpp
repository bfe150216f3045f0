/*
 * Repeats write() from where the last call stopped: if 3000 of 8192 bytes were accepted, the next
 * call starts at offset 3000.
 */
#include "fileio/WriteAll.h"

#include <unistd.h>

#include <cerrno>

namespace fileio {

bool WriteAll(int fd, std::span<const std::uint8_t> bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            // A zero return sets no errno, so callers get one to report.
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace fileio
