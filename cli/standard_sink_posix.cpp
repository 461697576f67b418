#include "standard_sink.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>

#include "system_error_text.h"

namespace {

// Which of descriptors 0, 1 and 2 the process was started without. Each is taken
// by /dev/null at once, so that no file opened later (the report's temporary file)
// can become standard output by chance.
const std::array<bool, 3>& ClosedAtStart()
{
    static const std::array<bool, 3> closed = [] {
        std::array<bool, 3> wasClosed{};
        for (int fd = 0; fd < 3; ++fd) {
            if (fcntl(fd, F_GETFD) != -1) continue;
            wasClosed[static_cast<size_t>(fd)] = true;
            open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);  // the lowest free descriptor: fd
        }
        return wasClosed;
    }();
    return closed;
}

}  // namespace

StandardSink::StandardSink(StandardChannel channel)
    : m_fd(channel == StandardChannel::Output ? STDOUT_FILENO : STDERR_FILENO),
      m_closedAtStart(ClosedAtStart()[static_cast<size_t>(m_fd)])
{
}

bool StandardSink::Write(std::string_view bytes)
{
    if (!m_failure.empty()) return false;
    if (bytes.empty()) return true;
    if (m_closedAtStart) {
        m_failure = SystemErrorText(EBADF);
        return false;
    }
    while (!bytes.empty()) {
        const ssize_t written = write(m_fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            m_failure = SystemErrorText(written < 0 ? errno : EIO);
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}
