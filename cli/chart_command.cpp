#include "chart_command.h"

#include <clocale>

#include "chart_writers.h"
#include "interrupts.h"
#include "report_language.h"
#include "toolkit_texts.h"

int RunChartCommand(const CliOptions& options, const CommandStreams& streams)
{
    const ChartInputs& inputs = *options.chart;
    CancelSignal stop;
    const CancelOnInterrupt interrupts(stop);
    const Chart chart = BuildChart(inputs, [&stop](size_t, size_t) { return !stop.Requested(); });

    const Language language = options.language.value_or(UserLanguage());
    const ChartTexts texts = ChartTextsFor(inputs, language);
    switch (options.format) {
    case OutputFormat::Table:
        // For people, as the search's table: the numbers in the user's locale.
        streams.out << ChartTable(inputs, chart, texts, *std::localeconv()->decimal_point);
        break;
    case OutputFormat::Tsv:
        streams.out << ChartDelimited(inputs, chart, '\t');
        break;
    case OutputFormat::Csv:
        streams.out << ChartDelimited(inputs, chart, ',');
        break;
    case OutputFormat::Json:
        streams.out << ChartJson(inputs, chart);
        break;
    case OutputFormat::Html:
        streams.out << ChartHtml(inputs, chart, texts);
        break;
    }
    streams.out.flush();
    if (streams.out.bad()) return kExitWriteError;
    if (chart.complete) return kExitSuccess;
    streams.err << "zembix-cli: cancelled; the rows listed are those done before\n";
    return kExitCancelled;
}
