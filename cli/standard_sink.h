#pragma once

#include <string>
#include <string_view>

enum class StandardChannel { Output, Error };

// Where the bytes of standard output or standard error go, with every write
// checked. On Windows a console gets them as UTF-16, so that it shows every letter
// whatever its code page; anywhere else they go as they are (UTF-8), with CR LF
// line ends on Windows as the C runtime writes text.
class StandardSink {
public:
    explicit StandardSink(StandardChannel channel);
    StandardSink(const StandardSink&) = delete;
    StandardSink& operator=(const StandardSink&) = delete;

    // Writes all of bytes. False once a write has failed, this one or an earlier
    // one; nothing more is written then.
    bool Write(std::string_view bytes);
    // The system's words for the failed write, empty while none failed.
    const std::string& Failure() const { return m_failure; }

private:
    std::string m_failure;
#ifdef _WIN32
    void* m_handle;
    bool m_console;
    std::string m_incomplete;  // the start of a UTF-8 sequence, for the console
#else
    int m_fd;
    bool m_closedAtStart;
#endif
};
