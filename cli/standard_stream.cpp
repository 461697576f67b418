/*
 * Buffers writes in a fixed array and passes them to a StandardSink when the array is full, on
 * flush and on destruction. A failed sink write makes overflow return eof and sync return -1, so
 * the ostream sets its badbit.
 */
#include "standard_stream.h"

StandardStream::Buffer::Buffer(StandardChannel channel) : m_sink(channel)
{
    setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
}

bool StandardStream::Buffer::Drain()
{
    const std::string_view pending(pbase(), static_cast<size_t>(pptr() - pbase()));
    // The buffer is reset before the write, so a failed write drops the pending bytes rather than
    // keeping them.
    setp(m_bytes.data(), m_bytes.data() + m_bytes.size());
    return m_sink.Write(pending);
}

StandardStream::Buffer::int_type StandardStream::Buffer::overflow(int_type character)
{
    // After a drain the whole array is free, so the character always fits.
    if (!Drain()) return traits_type::eof();
    if (!traits_type::eq_int_type(character, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(character);
        pbump(1);
    }
    return traits_type::not_eof(character);
}

int StandardStream::Buffer::sync()
{
    return Drain() ? 0 : -1;
}

StandardStream::StandardStream(StandardChannel channel) : std::ostream(nullptr), m_buffer(channel)
{
    rdbuf(&m_buffer);
    if (channel == StandardChannel::Error) setf(std::ios::unitbuf);
}

StandardStream::~StandardStream()
{
    // The result is ignored here; FinishStandardOutput is where a failed write gets reported.
    m_buffer.pubsync();
}

int FinishStandardOutput(StandardStream& out, std::ostream& err, int status)
{
    out.flush();
    if (out.Failure().empty()) return status;
    err << "zembix-cli: write error: " << out.Failure() << '\n';
    return 1;
}
