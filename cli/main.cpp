/*
 * Entry point of the command-line program. It sets up signals and the user's locale, collects the
 * arguments as UTF-8 and dispatches them. Job commands parse their own options; everything else
 * goes through ParseCommandLine and then to help, version, check, chart or search. Running out of
 * memory is caught at the top, so the run ends with one message and its own status. The process
 * then returns whatever FinishStandardOutput makes of that status.
 */
#include <clocale>
#include <new>
#include <string_view>
#include <variant>
#include <vector>

#include "chart_command.h"
#include "check_command.h"
#include "cli_options.h"
#include "console.h"
#include "input_problem_texts.h"
#include "interrupts.h"
#include "job_commands.h"
#include "product_identity.h"
#include "program_arguments.h"
#include "refusal.h"
#include "report_language.h"
#include "search_command.h"
#include "standard_stream.h"

namespace {

int Run(const std::vector<std::string>& given, StandardStream& out, StandardStream& err)
{
    // The views point into given, which outlives every use of them within Run.
    const std::vector<std::string_view> arguments(given.begin(), given.end());
    const auto [command, options] = CommandOf(arguments);
    // Job commands are recognised by their first word before the general parser runs, so their
    // options never reach it.
    if (IsJob(command))
        return RunJobCommand(command, options, CommandStreams{out, err, StderrIsTerminal()});
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) return Refuse(command, *error, err);
    const CliOptions& read = std::get<CliOptions>(parsed);
    switch (read.action) {
    case CliAction::Help:
        out << UsageText();
        return kExitSuccess;
    case CliAction::Version:
        out << "zembix-cli " ZEMBIX_VERSION "\n";
        return kExitSuccess;
    case CliAction::Check:
        return RunCheckCommand(read, CommandStreams{out, err, StderrIsTerminal()});
    case CliAction::Chart:
        return RunChartCommand(read, CommandStreams{out, err, StderrIsTerminal()});
    // Search breaks out of the switch, so every action ends in a return.
    case CliAction::Search:
        break;
    }
    return RunSearchCommand(read, CommandStreams{out, err, StderrIsTerminal()});
}

// A command that runs out of memory (sets sorted by deviation are all held, and a
// report holds its rows) ends with one line, not an abort.
int RunGuarded(const std::vector<std::string>& texts, StandardStream& out, StandardStream& err)
{
    try {
        return Run(texts, out, err);
    } catch (const std::bad_alloc&) {
        out.flush();
        err << "zembix-cli: out of memory; the output is incomplete\n";
        return kExitOutOfMemory;
    }
}

}  // namespace

#ifdef _WIN32
int wmain(int argc, wchar_t* argv[])
#else
int main(int argc, char* argv[])
#endif
{
    // Signal handling is set up before any other work starts.
    TakeSignalsForLife();
    // The cells and the report use the user's decimal separator, as the window does.
    std::setlocale(LC_ALL, "");
    StandardStream out(StandardChannel::Output);
    StandardStream err(StandardChannel::Error);
    const int status = RunGuarded(ProgramArguments(argc, argv), out, err);
    return FinishStandardOutput(out, err, status);
}
