#include "standard_sink.h"

#include <windows.h>

#include "line_ends.h"
#include "system_error_text.h"
#include "utf16.h"
#include "utf8_sequence.h"

namespace {

// Chunks small enough for any console.
constexpr size_t kConsoleChunk = 8192;

bool WriteBytes(HANDLE handle, std::string_view bytes)
{
    while (!bytes.empty()) {
        DWORD written = 0;
        const DWORD chunk = bytes.size() > 0x10000000 ? 0x10000000 : static_cast<DWORD>(bytes.size());
        if (!WriteFile(handle, bytes.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

bool WriteConsoleText(HANDLE console, std::wstring_view text)
{
    while (!text.empty()) {
        DWORD written = 0;
        const DWORD chunk = static_cast<DWORD>(text.size() < kConsoleChunk ? text.size() : kConsoleChunk);
        if (!WriteConsoleW(console, text.data(), chunk, &written, nullptr)) return false;
        if (written == 0) {
            SetLastError(ERROR_WRITE_FAULT);
            return false;
        }
        text.remove_prefix(written);
    }
    return true;
}

// Linux ends a program that writes into a pipe whose reader has gone with
// SIGPIPE, without a word, as `zembix-cli ... | head -1` expects; so does this,
// with the status a POSIX shell shows for that end. Windows says ERROR_NO_DATA,
// Wine ERROR_PIPE_NOT_CONNECTED, and a pipe closed before the write
// ERROR_BROKEN_PIPE.
constexpr UINT kEndedByClosedPipe = 128 + 13;

bool ReaderGone(DWORD error)
{
    return error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE || error == ERROR_PIPE_NOT_CONNECTED;
}

}  // namespace

StandardSink::StandardSink(StandardChannel channel)
    : m_handle(GetStdHandle(channel == StandardChannel::Output ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE)),
      m_console(false)
{
    DWORD mode = 0;
    m_console = m_handle != nullptr && m_handle != INVALID_HANDLE_VALUE && GetConsoleMode(m_handle, &mode);
}

bool StandardSink::Write(std::string_view bytes)
{
    if (!m_failure.empty()) return false;
    if (bytes.empty()) return true;
    bool written = false;
    if (m_handle == nullptr || m_handle == INVALID_HANDLE_VALUE) {
        SetLastError(ERROR_INVALID_HANDLE);
    } else if (m_console) {
        m_incomplete.append(bytes);
        const size_t whole = WholeUtf8Length(m_incomplete);
        written = WriteConsoleText(m_handle, Utf8ToUtf16(std::string_view(m_incomplete).substr(0, whole)));
        m_incomplete.erase(0, whole);
    } else {
        written = WriteBytes(m_handle, WithWindowsLineEnds(bytes));
    }
    if (!written) {
        const DWORD error = GetLastError();
        // At once, as a signal would: the search's thread may be in the middle of anything.
        if (ReaderGone(error)) TerminateProcess(GetCurrentProcess(), kEndedByClosedPipe);
        m_failure = SystemErrorText(static_cast<int>(error));
    }
    return written;
}
