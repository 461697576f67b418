#pragma once

#include <array>
#include <ostream>
#include <string>

#include "standard_sink.h"

// Standard output or standard error as a buffered std::ostream whose every write
// is checked (see StandardSink). After the first failed write it writes nothing
// more and its badbit is set. Standard error is flushed after each output
// operation, so that its messages show at once.
class StandardStream final : public std::ostream {
public:
    explicit StandardStream(StandardChannel channel);
    ~StandardStream() override;
    StandardStream(const StandardStream&) = delete;
    StandardStream& operator=(const StandardStream&) = delete;

    // The system's words for the failed write, empty while none failed.
    const std::string& Failure() const { return m_buffer.Failure(); }

private:
    class Buffer final : public std::streambuf {
    public:
        explicit Buffer(StandardChannel channel);
        const std::string& Failure() const { return m_sink.Failure(); }

    protected:
        int_type overflow(int_type character) override;
        int sync() override;

    private:
        bool Drain();

        StandardSink m_sink;
        std::array<char, 65536> m_bytes;
    };

    Buffer m_buffer;
};

// Ends a command's use of standard output: flushes it and, if any write to it
// failed, says so on err in one line as GNU tools do and returns 1; otherwise
// returns status.
int FinishStandardOutput(StandardStream& out, std::ostream& err, int status);
