#include <clocale>
#include <iostream>
#include <string_view>
#include <variant>
#include <vector>

#include "cli_options.h"
#include "console.h"
#include "interrupts.h"
#include "search_command.h"

int main(int argc, char* argv[])
{
    TakeSignalsForLife();
    // The cells and the report use the user's decimal separator, as the window does.
    std::setlocale(LC_ALL, "");
    const Utf8ConsoleOutput console;

    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const auto parsed = ParseCommandLine(arguments);
    if (const auto* error = std::get_if<UsageError>(&parsed)) {
        std::cerr << "zembix-cli: " << error->message << " (see zembix-cli --help)\n";
        return kExitUsage;
    }
    const CliOptions& options = std::get<CliOptions>(parsed);
    switch (options.action) {
    case CliAction::Help:
        std::cout << UsageText();
        return kExitSuccess;
    case CliAction::Version:
        std::cout << "zembix-cli " ZEMBIX_VERSION "\n";
        return kExitSuccess;
    case CliAction::Search:
        break;
    }
    return RunSearchCommand(options, CommandStreams{std::cout, std::cerr, StderrIsTerminal()});
}
