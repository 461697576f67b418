#pragma once

#include <chrono>
#include <string>
#include <string_view>
#include <vector>

// zembix-cli run as its own process, the way a shell runs it, with its standard
// output and standard error read as they come. POSIX only.
class CliProcess {
public:
    // Where standard output goes.
    enum class Output { Pipe, DevFull, Closed, PipeWithoutReader };

    struct Ending {
        int exitStatus = -1;  // -1 when ended by a signal
        int signal = 0;       // the signal that ended it, 0 for none
        std::string out;
        std::string err;
    };

    // Starts the program built beside the tests with the arguments, under the C
    // locale. Standard input is empty.
    // fileSizeLimit, when not 0, is the largest file it may write (RLIMIT_FSIZE);
    // memoryLimit, when not 0, the most address space it may take (RLIMIT_AS).
    explicit CliProcess(const std::vector<std::string>& arguments, Output output = Output::Pipe,
                        long fileSizeLimit = 0, long memoryLimit = 0);
    ~CliProcess();
    CliProcess(const CliProcess&) = delete;
    CliProcess& operator=(const CliProcess&) = delete;

    // Reads until standard output holds text; false when the process ended first.
    bool WaitForOutput(std::string_view text);
    void Signal(int signalNumber) const;
    int Pid() const { return m_pid; }
    // Reads everything and waits for the end. With every > 0, sends signalNumber
    // at that interval until the process has ended.
    Ending Finish(int signalNumber = 0, std::chrono::milliseconds every = {});

private:
    // Reads what has come within timeoutMs; false once both streams are closed.
    bool ReadSome(int timeoutMs);

    int m_pid = -1;
    int m_outFd = -1;
    int m_errFd = -1;
    Ending m_ending;
};
