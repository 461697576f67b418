/*
 * Runs zembix-cli with stdout and stderr both sent to one file, returning its exit code and that
 * file's bytes.
 */
#include "cli_run.h"

#include <gtest/gtest.h>

#include "temp_folder.h"
#include "utf16.h"

CliRun RunCli(const std::wstring& arguments, const std::string& outputPath)
{
    // Inheritable, matching CreateProcessW's TRUE inherit flag, so the child can write to this
    // handle.
    SECURITY_ATTRIBUTES inherit{sizeof inherit, nullptr, TRUE};
    const HANDLE output = ::CreateFileW(Utf8ToUtf16(outputPath).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherit,
                                        CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(output, INVALID_HANDLE_VALUE);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = output;
    startup.hStdError = output;
    startup.hStdInput = nullptr;
    // Quotes the program path so spaces in it do not split the command line.
    std::wstring commandLine = L"\"" + Utf8ToUtf16(ZEMBIX_CLI_PROGRAM) + L"\" " + arguments;
    PROCESS_INFORMATION process{};
    CliRun run;
    // Waits up to 60 seconds before reading the exit code.
    if (::CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process)) {
        ::WaitForSingleObject(process.hProcess, 60000);
        ::GetExitCodeProcess(process.hProcess, &run.exitCode);
        ::CloseHandle(process.hThread);
        ::CloseHandle(process.hProcess);
    } else {
        ADD_FAILURE() << "zembix-cli did not start";
    }
    ::CloseHandle(output);
    run.out = ReadFileBytes(outputPath);
    return run;
}
