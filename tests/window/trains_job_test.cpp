// What the gear-trains window saves, made by the readers and writers it uses,
// without the window: each job's CSV and printable page against zembix-cli's
// bytes for the same inputs, and the words of a job stopped before its end.
#include <windows.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <variant>

#include <gtest/gtest.h>

#include "cli_run.h"
#include "line_ends.h"
#include "temp_folder.h"
#include "trains_inputs.h"
#include "job_work.h"
#include "utf16.h"

namespace {

// Handed to ReadTrainsWork as its field-naming function; it returns an empty name for every field,
// whichever field is asked for.
std::string NoName(JobField)
{
    return {};
}

// The job's fields with the search's settings: the gears 20 to 100, four
// places and two best sets, or the closest three sets.
JobWork WorkOf(JobKind kind, std::initializer_list<std::pair<JobField, const char*>> fields, bool closest)
{
    // The caller's texts go in first and the search settings after them, so a caller passing
    // Lowest, Highest, Pairs, Closest, Places or Best would have it overwritten here.
    FieldTexts texts;
    for (const auto& [field, text] : fields) texts.Set(field, text);
    texts.Set(JobField::Lowest, "20");
    texts.Set(JobField::Highest, "100");
    texts.Set(JobField::Pairs, "2");
    // Only one mode's fields are set: Closest alone, or Places with Best. The search string built
    // in the test must name the same mode.
    if (closest) {
        texts.Set(JobField::Closest, "3");
    } else {
        texts.Set(JobField::Places, "4");
        texts.Set(JobField::Best, "2");
    }
    // If the texts are refused, the EXPECT records the failure, and std::get on the other
    // alternative then throws std::bad_variant_access, which ends the test there.
    auto read = ReadTrainsWork(kind, texts, Language::English, NoName);
    EXPECT_TRUE(std::holds_alternative<JobWork>(read));
    return std::get<JobWork>(std::move(read));
}

// The index job: numerator 24 over the denominators "70..72, 127", with one start.
JobWork IndexWorkOf(bool closest)
{
    return WorkOf(JobKind::Index, {{JobField::Numerator, "24"}, {JobField::Denominators, "70..72, 127"},
                                   {JobField::Starts, "1"}}, closest);
}

JobWork ThreadWorkOf(bool closest)
{
    // 1.5 and 1.75 mm, one start, on an 8 TPI leadscrew, no fixed ratio, the error over 100 mm.
    return WorkOf(JobKind::Thread, {{JobField::Pitch, "1.5, 1.75"}, {JobField::Starts, "1"},
                                    {JobField::LeadscrewTpi, "8"}, {JobField::Fixed, "1"}, {JobField::Length, "100"}},
                  closest);
}

// The helical job: constant 9, module 2.5, angle 20, one start and a gear of 30 teeth.
JobWork HelixWorkOf(bool closest)
{
    return WorkOf(JobKind::Helix, {{JobField::Constant, "9"}, {JobField::Module, "2.5"}, {JobField::Angle, "20"},
                                   {JobField::Starts, "1"}, {JobField::Teeth, "30"}}, closest);
}

}  // namespace

// Each of the three jobs is run twice, once with places and best sets and once with the closest
// sets. Its CSV and its page in both languages are compared with what the command-line tool writes
// for the same inputs.
TEST(TrainsJobSaves, AreTheBytesZembixCliWritesForEveryJobWithPlacesOrTheClosestSets)
{
    struct Job {
        const wchar_t* arguments;  // zembix-cli's for the job, but the search's settings
        // Builds the job's work in the mode asked for.
        JobWork (*work)(bool closest);
    };
    const Job jobs[] = {
        {L"table -L 24 -M \"70..72, 127\"", IndexWorkOf},
        {L"thread --pitch 1.5,1.75 --leadscrew-tpi 8", ThreadWorkOf},
        {L"helix --constant 9 --module 2.5 --angle 20 --teeth 30", HelixWorkOf},
    };
    TempFolder folder;
    for (const Job& job : jobs) {
        for (const bool closest : {false, true}) {
            JobWork work = job.work(closest);
            // Run with an empty second argument, unlike the stopping callback of the next test, so
            // the saves compared are those of a finished job.
            RunWork(work, {});
            // These settings must stay equal to WorkOf's. No --pairs is passed, so the tool's own
            // pairs setting has to agree with the 2 that WorkOf sets.
            const std::wstring search = closest ? L" --min 20 --max 100 --closest 3" : L" --min 20 --max 100 --places 4 --best 2";
            const std::wstring common = std::wstring(job.arguments) + search;
            SCOPED_TRACE(Utf16ToUtf8(common));
            const CliRun csv = RunCli(common + L" --format csv", folder / "cli.csv");
            ASSERT_EQ(csv.exitCode, 0u) << csv.out;
            // The work's CSV is given Windows line ends before it is compared with the bytes the
            // tool wrote.
            EXPECT_EQ(WithWindowsLineEnds(WorkCsv(work)), csv.out);
            for (const Language language : {Language::Polish, Language::English}) {
                const bool english = language == Language::English;
                const CliRun html = RunCli(common + L" --format html --lang " + (english ? L"en" : L"pl"), folder / "cli.html");
                ASSERT_EQ(html.exitCode, 0u) << html.out;
                EXPECT_EQ(WithWindowsLineEnds(WorkHtml(work, language)), html.out) << (english ? "English" : "Polish");
            }
        }
    }
}

TEST(TrainsJobSaves, OfAJobStoppedSayWhatItLacksInItsOwnWords)
{
    struct Case {
        JobWork (*work)(bool closest);
        const char* polish;
        const char* english;
    };
    const Case cases[] = {
        {IndexWorkOf, "Przerwano: tabela nie obejmuje wszystkich M", "Cancelled: the chart does not cover every M"},
        {ThreadWorkOf, "Przerwano: tabela nie obejmuje wszystkich gwintów", "Cancelled: the chart does not cover every thread"},
        {HelixWorkOf, "Przerwano: nie przeszukano wszystkich zestawów", "Cancelled: not every set was searched"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.english);
        JobWork work = c.work(false);
        // The callback is handed two sizes and always answers false; after it, the work must
        // report itself incomplete.
        RunWork(work, [](std::size_t, std::size_t) { return false; });
        ASSERT_FALSE(WorkComplete(work));
        // Each language's page must hold the stopped job's words as a paragraph of class
        // cancelled, followed by a newline.
        EXPECT_NE(WorkHtml(work, Language::Polish).find("<p class=\"cancelled\">" + std::string(c.polish) + "</p>\n"),
                  std::string::npos);
        EXPECT_NE(WorkHtml(work, Language::English).find("<p class=\"cancelled\">" + std::string(c.english) + "</p>\n"),
                  std::string::npos);
    }
}
