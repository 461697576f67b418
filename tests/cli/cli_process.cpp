/*
 * Runs the command-line program as a child process through posix_spawn and gathers its standard
 * output and standard error as they arrive. The constructor points standard input at /dev/null,
 * standard output at whatever the chosen Output mode names, and standard error at a pipe, and it
 * applies the optional size limits only around the spawn. ReadSome polls both pipes and appends
 * what comes to m_ending; WaitForOutput and Finish loop on it. Finish reaps the child and records
 * how it ended, and the destructor kills and reaps any child Finish has not reaped.
 */
#include "cli_process.h"

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace {

std::vector<std::string> EnvironmentUnderCLocale()
{
    std::vector<std::string> variables;
    for (char** entry = environ; *entry != nullptr; ++entry)
        if (std::strncmp(*entry, "LC_", 3) != 0 && std::strncmp(*entry, "LANG", 4) != 0) variables.emplace_back(*entry);
    variables.emplace_back("LC_ALL=C");
    return variables;
}

// The pointers refer into texts, so texts must outlive the result and must not change size; the
// trailing null ends the array as spawn expects.
std::vector<char*> Pointers(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void Check(bool done, const char* what)
{
    // Reports errno, so a caller whose failure does not set errno must store the error number
    // there first.
    if (!done) throw std::runtime_error(std::string(what) + ": " + std::strerror(errno));
}

}  // namespace

CliProcess::CliProcess(const std::vector<std::string>& arguments, Output output, long fileSizeLimit, long memoryLimit)
{
    int outPipe[2] = {-1, -1};
    int errPipe[2] = {-1, -1};
    // Standard error is piped in every mode; standard output gets a pipe only in the two pipe
    // modes, so m_outFd stays -1 in the others.
    Check(pipe(errPipe) == 0, "pipe");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    switch (output) {
    case Output::Pipe:
    case Output::PipeWithoutReader:
        Check(pipe(outPipe) == 0, "pipe");
        posix_spawn_file_actions_adddup2(&actions, outPipe[1], 1);
        // The child must not hold the read end, or with PipeWithoutReader the pipe would still
        // have a reader and writes would not fail.
        posix_spawn_file_actions_addclose(&actions, outPipe[0]);
        posix_spawn_file_actions_addclose(&actions, outPipe[1]);
        break;
    case Output::DevFull:
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/full", O_WRONLY, 0);
        break;
    case Output::Closed:
        posix_spawn_file_actions_addclose(&actions, 1);
        break;
    }
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], 2);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawn_file_actions_addclose(&actions, errPipe[1]);
    if (output == Output::PipeWithoutReader) {
        // Closed before the start: the first write meets a pipe nobody reads.
        close(outPipe[0]);
        outPipe[0] = -1;
    }

    std::vector<std::string> argv{ZEMBIX_CLI};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = EnvironmentUnderCLocale();
    const auto argvPointers = Pointers(argv);
    const auto environmentPointers = Pointers(environment);
    // The limit is inherited; the disposition of SIGXFSZ here stays the default,
    // so that the program's own is what counts.
    rlimit previous{};
    // Limits are changed in this process so the child inherits them, then restored at once so the
    // tests themselves run unlimited; only the soft limit is lowered.
    getrlimit(RLIMIT_FSIZE, &previous);
    if (fileSizeLimit > 0) {
        rlimit limited = previous;
        limited.rlim_cur = static_cast<rlim_t>(fileSizeLimit);
        setrlimit(RLIMIT_FSIZE, &limited);
    }
    // Set for the spawn alone (the arguments are ready, so nothing here allocates).
    rlimit previousMemory{};
    getrlimit(RLIMIT_AS, &previousMemory);
    if (memoryLimit > 0) {
        rlimit limited = previousMemory;
        limited.rlim_cur = static_cast<rlim_t>(memoryLimit);
        setrlimit(RLIMIT_AS, &limited);
    }
    // posix_spawn returns its error number instead of setting errno, hence the assignment before
    // Check.
    const int spawned = posix_spawn(&m_pid, ZEMBIX_CLI, &actions, nullptr, argvPointers.data(), environmentPointers.data());
    setrlimit(RLIMIT_AS, &previousMemory);
    setrlimit(RLIMIT_FSIZE, &previous);
    posix_spawn_file_actions_destroy(&actions);
    // With the parent's write ends closed, the child holds the only ones, so reads see end of file
    // once it exits.
    if (outPipe[1] >= 0) close(outPipe[1]);
    close(errPipe[1]);
    m_outFd = outPipe[0];
    m_errFd = errPipe[0];
    errno = spawned;
    Check(spawned == 0, "posix_spawn " ZEMBIX_CLI);
}

CliProcess::~CliProcess()
{
    // Finish sets m_pid to -1, so only an unreaped child is killed here.
    if (m_pid > 0) {
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
    }
    if (m_outFd >= 0) close(m_outFd);
    if (m_errFd >= 0) close(m_errFd);
}

bool CliProcess::ReadSome(int timeoutMs)
{
    pollfd fds[2] = {{m_outFd, POLLIN, 0}, {m_errFd, POLLIN, 0}};
    if (m_outFd < 0 && m_errFd < 0) return false;
    // A timeout or poll failure still reports the streams as open; closed descriptors (-1) are
    // ignored by poll.
    if (poll(fds, 2, timeoutMs) <= 0) return true;
    int* const fdOf[2] = {&m_outFd, &m_errFd};
    std::string* const textOf[2] = {&m_ending.out, &m_ending.err};
    for (int stream = 0; stream < 2; ++stream) {
        if (fds[stream].revents == 0) continue;
        char bytes[65536];
        const ssize_t got = read(*fdOf[stream], bytes, sizeof bytes);
        if (got > 0) {
            textOf[stream]->append(bytes, static_cast<size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            close(*fdOf[stream]);
            *fdOf[stream] = -1;
        }
    }
    return true;
}

bool CliProcess::WaitForOutput(std::string_view text)
{
    // Only standard output is searched, though standard error keeps accumulating too.
    while (m_ending.out.find(text) == std::string::npos)
        if (!ReadSome(-1)) return false;
    return true;
}

void CliProcess::Signal(int signalNumber) const
{
    kill(m_pid, signalNumber);
}

CliProcess::Ending CliProcess::Finish(int signalNumber, std::chrono::milliseconds every)
{
    // An interval of zero or less means no signals and blocking reads.
    const int timeoutMs = every.count() > 0 ? static_cast<int>(every.count()) : -1;
    int status = 0;
    for (;;) {
        if (timeoutMs < 0) {
            if (ReadSome(-1)) continue;
            waitpid(m_pid, &status, 0);
            break;
        }
        // The signal is sent at once and then about every interval until WNOHANG reports the child
        // gone, for example every 100 ms with every = 100ms.
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) break;
        Signal(signalNumber);
        // Once both streams are closed poll no longer waits, so the loop sleeps instead.
        if (!ReadSome(timeoutMs)) std::this_thread::sleep_for(every);
    }
    // Drains output still buffered in the pipes after the child ended.
    while (ReadSome(-1)) {
    }
    m_pid = -1;
    // Exit code 3 gives exitStatus 3 and signal 0; death by SIGKILL gives exitStatus -1 and signal
    // SIGKILL.
    m_ending.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    m_ending.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    return m_ending;
}
