/*
 * Tests the readers that turn the texts of a thread chart, a helix chart or an advice job into
 * checked inputs, and the chooser that picks a machine by name. Each reader returns either its
 * inputs or a JobInputProblem naming the field and the kind of fault. JobOptionProblemText and
 * JobFieldProblemText render that problem in English or Polish, one for the command line and one
 * for a window. The helpers start from texts known to read cleanly, apply one change per case, and
 * compare the field, the kind and all four messages.
 */
#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "advice_input_reader.h"
#include "helix_input_reader.h"
#include "job_input_texts.h"
#include "machine_choice.h"
#include "thread_input_reader.h"

namespace {

using Kind = JobInputProblem::Kind;

// The fields named as zembix-cli's options name them.
std::string OptionName(JobField field)
{
    // Indexed by the numeric value of JobField, so the names must follow its values in order from
    // zero. A field inserted or moved there without the same change here would shift every name
    // after it.
    constexpr const char* kNames[] = {"--pitch", "--tpi", "--module", "--dp", "--starts", "--leadscrew",
                                      "--leadscrew-tpi", "--fixed", "--length", "--constant", "--angle", "--teeth",
                                      "-L", "-M", "--min", "--max", "--gears", "--places", "--closest", "--best",
                                      "--clearance", "--pairs", "--buy", "--candidates", "--machine"};
    return kNames[static_cast<std::size_t>(field)];
}

// What a reader refused, and how each front end says it in each language.
struct Said {
    JobField field;
    Kind kind;
    // The option texts are the command-line messages and the field texts the window's. SaidOf
    // fills both from one problem, so a case can compare them.
    std::string optionEnglish;
    std::string optionPolish;
    std::string fieldEnglish;
    std::string fieldPolish;
};

// Works for any result that is a variant of some inputs and a JobInputProblem, including
// ChooseMachine's optional machine.
template <class Inputs>
Said SaidOf(const std::variant<Inputs, JobInputProblem>& read)
{
    // A read that succeeded fails the test without stopping it, and the case's comparisons then
    // run against an empty Said.
    if (!std::holds_alternative<JobInputProblem>(read)) {
        ADD_FAILURE() << "read without a problem";
        return {};
    }
    const JobInputProblem& problem = std::get<JobInputProblem>(read);
    // OptionName is passed in, so a message that names another field names it as the option does
    // here.
    return Said{problem.field,
                problem.kind,
                JobOptionProblemText(problem, OptionName, Language::English),
                JobOptionProblemText(problem, OptionName, Language::Polish),
                JobFieldProblemText(problem, OptionName, Language::English),
                JobFieldProblemText(problem, OptionName, Language::Polish)};
}

template <class Texts>
struct Case {
    // Each case's captureless lambda converts to this plain function pointer, which keeps the case
    // arrays simple constant aggregates.
    void (*change)(Texts&);
    JobField field;
    Kind kind;
    const char* optionEnglish;
    const char* optionPolish;
};

// count is deduced from the array, so each test passes its case list as it stands. read is any
// callable taking the texts.
template <class Texts, class Read, std::size_t count>
void ExpectEach(const Case<Texts> (&cases)[count], Texts (*good)(), Read read)
{
    for (const Case<Texts>& test : cases) {
        // Fresh good texts for every case keep one case's change from leaking into the next.
        Texts texts = good();
        test.change(texts);
        const Said said = SaidOf(read(texts));
        // The cases have no names, so the expected English message labels any failure in this
        // pass.
        SCOPED_TRACE(test.optionEnglish);
        EXPECT_EQ(said.field, test.field);
        EXPECT_EQ(said.kind, test.kind);
        EXPECT_EQ(said.optionEnglish, test.optionEnglish);
        EXPECT_EQ(said.optionPolish, test.optionPolish);
        // The window says the same words after the field's name, other fields'
        // names in them quoted.
        const std::string name = OptionName(test.field);
        // Stripping every apostrophe lets the comparison ignore the quotes the window puts around
        // field names. Values such as '0', quoted in both texts, lose theirs alike.
        const auto unquoted = [](std::string text) {
            std::erase(text, '\'');
            return text;
        };
        // Missing fields are left out because the window does not repeat the option text for them;
        // it asks for a value instead, as AsksTheWindowForWhatIsMissing checks.
        if (test.kind != Kind::Missing && test.kind != Kind::MissingOwned) {
            EXPECT_EQ(unquoted(said.fieldEnglish), unquoted("Field " + said.optionEnglish));
            EXPECT_EQ(unquoted(said.fieldPolish), unquoted("Pole " + said.optionPolish));
            // rfind from position 0 returns 0 only when the text starts with the window's quoted
            // field name, for example "Field '--pitch': ".
            EXPECT_EQ(said.fieldEnglish.rfind("Field '" + name + "': ", 0), 0u);
            EXPECT_EQ(said.fieldPolish.rfind("Pole '" + name + "': ", 0), 0u);
        }
    }
}

// Thread texts that read without a problem: two pitches, an 8 TPI leadscrew, gears 20 to 60 plus
// 127, and four decimal places. Every other text stays empty, so the reader's defaults apply.
ThreadJobTexts GoodThread()
{
    ThreadJobTexts texts;
    texts.threads.pitch = "1.5, 2";
    texts.threads.leadscrewTpi = "8";
    texts.search.gears = "20-60, 127";
    texts.search.places = "4";
    return texts;
}

// Helix texts that read without a problem. The angle is typed as three plain numbers, the gears
// run from --min 20 to --max 100, and three closest sets are asked for instead of decimal places.
HelixJobTexts GoodHelix()
{
    HelixJobTexts texts;
    texts.constant = "9";
    texts.module = "2.5";
    texts.angle = "20 30 15";
    texts.search.lowest = "20";
    texts.search.highest = "100";
    texts.search.closest = "3";
    return texts;
}

// Advice texts that read without a problem: -L of 24, two values of -M and owned gears 20 to 60.
AdviceJobTexts GoodAdvice()
{
    AdviceJobTexts texts;
    texts.numerator = "24";
    texts.denominators = "113, 127";
    texts.owned.gears = "20-60";
    return texts;
}

// A machine with an 8 TPI leadscrew, gears 20 to 120 and both constants. Each number holds its
// double beside its digits as typed.
Machine Lathe()
{
    Machine lathe;
    lathe.name = "Lathe";
    lathe.leadscrew = Leadscrew{true, TypedNumber{8.0, ExactDecimal{false, "8", 0}}};
    lathe.gears = GearInventory::Range(20, 120);
    lathe.differentialConstant = TypedNumber{9.0, ExactDecimal{false, "9", 0}};
    lathe.indexConstant = TypedNumber{24.0, ExactDecimal{false, "24", 0}};
    lathe.clearance = 15;
    return lathe;
}

}  // namespace

TEST(JobInputReader, ReadsAThreadChartWithItsDefaults)
{
    // The good texts leave starts, fixed, length, closest, best and clearance empty. The checks
    // below therefore see the defaults: one start, a fixed ratio of 1, a length of 100, one best
    // set, and neither a closest count nor a clearance.
    const auto read = ReadThreadJob(GoodThread());
    ASSERT_TRUE(std::holds_alternative<ThreadChartInputs>(read));
    const ThreadChartInputs& inputs = std::get<ThreadChartInputs>(read);
    ASSERT_EQ(inputs.sizes.size(), 2u);
    EXPECT_EQ(inputs.sizes[1].kind, ThreadKind::Pitch);
    EXPECT_EQ(inputs.sizes[1].value.value, 2.0);
    EXPECT_TRUE(inputs.drive.leadscrew.inTpi);
    EXPECT_EQ(inputs.drive.leadscrew.value.value, 8.0);
    EXPECT_EQ(inputs.drive.starts, 1);
    // The fixed ratio is kept as a numerator and a denominator, so its default is checked through
    // their quotient.
    EXPECT_EQ(inputs.drive.fixedNumerator.value / inputs.drive.fixedDenominator.value, 1.0);
    EXPECT_EQ(inputs.length, 100.0);
    EXPECT_EQ(inputs.search.inventory.Describe(), "20-60, 127");
    EXPECT_EQ(inputs.search.decimalPlaces, 4);
    EXPECT_FALSE(inputs.search.closest.has_value());
    EXPECT_EQ(inputs.search.bestCount, 1);
    EXPECT_FALSE(inputs.search.clearance.has_value());

    ThreadJobTexts given = GoodThread();
    // The pitch is cleared before a module is given, and places before closest is given. Either
    // pair together is a problem of its own: TwoThreadKinds or PlacesAndClosest.
    given.threads.pitch.reset();
    given.threads.module = "1.25";
    given.threads.starts = "2";
    given.threads.fixed = "3/2";
    given.length = "50";
    given.search.places.reset();
    given.search.closest = "2";
    // A clearance of 0 sits on the lower bound and is accepted, unlike the -1 refused below.
    given.search.clearance = "0";
    const auto other = ReadThreadJob(given);
    ASSERT_TRUE(std::holds_alternative<ThreadChartInputs>(other));
    const ThreadChartInputs& inputs2 = std::get<ThreadChartInputs>(other);
    EXPECT_EQ(inputs2.sizes[0].kind, ThreadKind::Module);
    EXPECT_EQ(inputs2.sizes[0].value.value, 1.25);
    EXPECT_EQ(inputs2.drive.starts, 2);
    // "3/2" keeps 3 and 2 apart rather than the quotient 1.5.
    EXPECT_EQ(inputs2.drive.fixedNumerator.value, 3.0);
    EXPECT_EQ(inputs2.drive.fixedDenominator.value, 2.0);
    EXPECT_EQ(inputs2.length, 50.0);
    EXPECT_EQ(inputs2.search.closest, 2);
    EXPECT_EQ(inputs2.search.clearance, 0);
}

// Three pairs when their tables fit.
TEST(JobInputReader, ReadsThreePairsWhenTheirTablesFit)
{
    ThreadJobTexts texts = GoodThread();
    // Three pairs over the 42 counts of 20-60 plus 127 fit the table memory, unlike three pairs
    // over 1-1000 below.
    texts.search.pairs = "3";
    const auto read = ReadThreadJob(texts);
    ASSERT_TRUE(std::holds_alternative<ThreadChartInputs>(read));
    EXPECT_EQ(std::get<ThreadChartInputs>(read).search.pairs, 3);
}

TEST(JobInputReader, NamesTheFieldOfEachThreadProblemInBothLanguages)
{
    using T = ThreadJobTexts;
    // Each change trips exactly one check; where a new text would clash with one the good texts
    // give, such as --dp beside --pitch, the other is reset first. The BeyondArithmetic cases rest
    // on overflow: 1.5 / 1e-320 is near 1.5e320, past the largest double near 1.8e308, and 1e300 /
    // 1e-300 is 1e600. "1e999" fails earlier as BeyondDouble because the text has no double at
    // all, while "inf" is NotFinite. For --max, 2147483648 is one past the largest int32, and 1 to
    // 2001 makes one count more than the 2000 allowed.
    const Case<T> cases[] = {
        {[](T& t) { t.threads.pitch.reset(); }, JobField::Pitch, Kind::Missing,
         "missing option --pitch, --tpi, --module or --dp", "brak opcji --pitch, --tpi, --module lub --dp"},
        {[](T& t) { t.threads.tpi = "8"; }, JobField::Tpi, Kind::TwoThreadKinds,
         "--tpi: cannot go with --pitch: give one kind of thread", "--tpi: nie może iść z --pitch: podaj jeden rodzaj gwintu"},
        {[](T& t) { t.threads.pitch = "1.5,0"; }, JobField::Pitch, Kind::List,
         "--pitch: every value must be greater than 0, got '0'", "--pitch: każda wartość musi być większa od 0, a podano '0'"},
        {[](T& t) { t.threads.pitch = " "; }, JobField::Pitch, Kind::List, "--pitch: the list is empty",
         "--pitch: lista jest pusta"},
        {[](T& t) { t.threads.dp = "10..5"; t.threads.pitch.reset(); }, JobField::Dp, Kind::List,
         "--dp: '10..5' is a range from high to low", "--dp: '10..5' jest zakresem od większej do mniejszej liczby"},
        {[](T& t) { t.threads.starts = "0"; }, JobField::Starts, Kind::OutsideCounts, "--starts: must be at least 1, got '0'",
         "--starts: musi wynosić co najmniej 1, a podano '0'"},
        {[](T& t) { t.threads.leadscrewTpi.reset(); }, JobField::Leadscrew, Kind::Missing,
         "missing option --leadscrew or --leadscrew-tpi (or a --machine with a leadscrew)",
         "brak opcji --leadscrew lub --leadscrew-tpi (albo maszyny --machine ze śrubą pociągową)"},
        {[](T& t) { t.threads.leadscrew = "6"; }, JobField::LeadscrewTpi, Kind::TwoLeadscrews,
         "--leadscrew-tpi: cannot go with --leadscrew: give the leadscrew once",
         "--leadscrew-tpi: nie może iść z --leadscrew: podaj śrubę pociągową raz"},
        {[](T& t) { t.threads.leadscrewTpi = "eight"; }, JobField::LeadscrewTpi, Kind::NotANumber,
         "--leadscrew-tpi: 'eight' is not a number", "--leadscrew-tpi: 'eight' nie jest liczbą"},
        {[](T& t) { t.threads.fixed = "2/0"; }, JobField::Fixed, Kind::FixedDenominator,
         "--fixed: the denominator must be greater than 0, got '2/0'", "--fixed: mianownik musi być większy od 0, a podano '2/0'"},
        {[](T& t) { t.threads.fixed = "0/2"; }, JobField::Fixed, Kind::NotPositive, "--fixed: must be greater than 0, got '0'",
         "--fixed: musi być większe od 0, a podano '0'"},
        // Each number finite and positive, what they make together is not.
        {[](T& t) { t.threads.leadscrewTpi = "1e-320"; }, JobField::LeadscrewTpi, Kind::BeyondArithmetic,
         "--leadscrew-tpi: makes a lead or a ratio of 0 or beyond any number, got '1e-320'",
         "--leadscrew-tpi: daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano '1e-320'"},
        {[](T& t) { t.threads.leadscrewTpi.reset(); t.threads.leadscrew = "1e-320"; }, JobField::Leadscrew,
         Kind::BeyondArithmetic, "--leadscrew: makes a lead or a ratio of 0 or beyond any number, got '1e-320'",
         "--leadscrew: daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano '1e-320'"},
        {[](T& t) { t.threads.fixed = "1e300/1e-300"; }, JobField::Fixed, Kind::BeyondArithmetic,
         "--fixed: makes a lead or a ratio of 0 or beyond any number, got '1e300/1e-300'",
         "--fixed: daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano '1e300/1e-300'"},
        {[](T& t) { t.threads.pitch.reset(); t.threads.tpi = "8, 1e-320"; }, JobField::Tpi, Kind::BeyondArithmetic,
         "--tpi: makes a lead or a ratio of 0 or beyond any number, got '8, 1e-320'",
         "--tpi: daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano '8, 1e-320'"},
        {[](T& t) { t.threads.fixed = "1e999"; }, JobField::Fixed, Kind::BeyondDouble,
         "--fixed: '1e999' is out of the range of a double", "--fixed: '1e999' przekracza zakres liczb zmiennoprzecinkowych"},
        {[](T& t) { t.threads.fixed = "inf"; }, JobField::Fixed, Kind::NotFinite,
         "--fixed: must be a finite decimal number, got 'inf'", "--fixed: musi być skończoną liczbą dziesiętną, a podano 'inf'"},
        {[](T& t) { t.length = "100mm"; }, JobField::Length, Kind::TrailingGarbage,
         "--length: '100mm' has characters after the number", "--length: '100mm' ma znaki po liczbie"},
        {[](T& t) { t.search.gears.reset(); }, JobField::Gears, Kind::Missing,
         "missing option --gears (or --min and --max, or a --machine with gears)",
         "brak opcji --gears (albo --min i --max, albo maszyny --machine z kołami)"},
        {[](T& t) { t.search.lowest = "20"; }, JobField::Gears, Kind::GearsAndRange,
         "--gears: give either --gears or --min and --max, not both",
         "--gears: podaj albo --gears, albo --min i --max, nie jedno i drugie"},
        {[](T& t) { t.search.gears = "20x0"; }, JobField::Gears, Kind::List,
         "--gears: '20x0' owns no gear: K must be at least 1",
         "--gears: '20x0' nie daje żadnego koła: K musi wynosić co najmniej 1"},
        {[](T& t) { t.search.gears.reset(); t.search.highest = "60"; }, JobField::Lowest, Kind::Missing,
         "missing option --min", "brak opcji --min"},
        {[](T& t) { t.search.gears.reset(); t.search.lowest = "20"; t.search.highest = "2147483648"; }, JobField::Highest,
         Kind::BeyondInt32, "--max: '2147483648' is outside the 32-bit integer range",
         "--max: '2147483648' przekracza zakres 32-bitowej liczby całkowitej"},
        {[](T& t) { t.search.gears.reset(); t.search.lowest = "40"; t.search.highest = "20"; }, JobField::Highest,
         Kind::ReversedRange, "--max: '20' is below --min '40': give the range from the lower to the higher count",
         "--max: '20' jest mniejsze od --min '40': podaj zakres od mniejszej do większej liczby zębów"},
        {[](T& t) { t.search.gears.reset(); t.search.lowest = "1"; t.search.highest = "2001"; }, JobField::Highest,
         Kind::TooManyCounts, "--max: takes at most 2000 tooth counts", "--max: przyjmuje najwyżej 2000 liczb zębów"},
        {[](T& t) { t.search.places.reset(); }, JobField::Places, Kind::Missing, "missing option --places",
         "brak opcji --places"},
        {[](T& t) { t.search.places = "4.5"; }, JobField::Places, Kind::TrailingGarbage,
         "--places: '4.5' has characters after the number", "--places: '4.5' ma znaki po liczbie"},
        {[](T& t) { t.search.closest = "3"; }, JobField::Closest, Kind::PlacesAndClosest,
         "--closest: give either --places or --closest, not both",
         "--closest: podaj albo --places, albo --closest, nie jedno i drugie"},
        {[](T& t) { t.search.places.reset(); t.search.closest = "0"; }, JobField::Closest, Kind::OutsideCounts,
         "--closest: must be at least 1, got '0'", "--closest: musi wynosić co najmniej 1, a podano '0'"},
        {[](T& t) { t.search.places.reset(); t.search.closest = "3"; t.search.best = "2"; }, JobField::Best,
         Kind::BestAndClosest, "--best: cannot go with --closest, which keeps the closest sets already",
         "--best: nie może iść z --closest, która i tak zostawia najbliższe zestawy"},
        {[](T& t) { t.search.clearance = "-1"; }, JobField::Clearance, Kind::OutsideCounts,
         "--clearance: must be at least 0, got '-1'", "--clearance: musi wynosić co najmniej 0, a podano '-1'"},
        {[](T& t) { t.search.pairs = "4"; }, JobField::Pairs, Kind::NotTwoOrThree, "--pairs: must be 2 or 3, got '4'",
         "--pairs: musi wynosić 2 lub 3, a podano '4'"},
        // C(1002, 3) triples of 48 bytes: 8024016000 bytes, 7653 MB rounded up.
        {[](T& t) { t.search.pairs = "3"; t.search.gears = "1-1000"; }, JobField::Gears, Kind::TablesTooLarge,
         "--gears: three pairs over 1000 tooth counts need tables of 7653 MB, more than the 512 MB allowed",
         "--gears: trzy pary przy 1000 liczbach zębów wymagają tablic o rozmiarze 7653 MB, więcej niż dozwolone 512 MB"},
    };
    // ReadThreadJob is passed as it stands, and SaidOf deduces ThreadChartInputs from the variant
    // it returns.
    ExpectEach(cases, GoodThread, ReadThreadJob);
}

TEST(JobInputReader, NamesTheFieldOfEachHelixProblemInBothLanguages)
{
    using H = HelixJobTexts;
    // For OutOfReach, t scales with the constant, about 0.14011 per unit with module 2.5 and angle
    // 20 30 15, so 1e9 gives about 1.4e8 and 0.001 about 0.00014. Gears 20 to 100 make single-pair
    // ratios from 0.2 to 5, so two pairs reach 0.04 to 25 and three pairs 0.008 to 125, and both
    // values of t lie outside. The angle reader keeps 1e400 as infinity and -0°30' as -0.5, and
    // the range check refuses them along with 0 and 90.
    const Case<H> cases[] = {
        {[](H& h) { h.constant.reset(); }, JobField::Constant, Kind::Missing,
         "missing option --constant (or a --machine with a differential constant)",
         "brak opcji --constant (albo maszyny --machine ze stałą mechanizmu różnicowego)"},
        {[](H& h) { h.constant = "-9"; }, JobField::Constant, Kind::NotPositive, "--constant: must be greater than 0, got '-9'",
         "--constant: musi być większe od 0, a podano '-9'"},
        {[](H& h) { h.module.reset(); }, JobField::Module, Kind::Missing, "missing option --module", "brak opcji --module"},
        {[](H& h) { h.angle.reset(); }, JobField::Angle, Kind::Missing, "missing option --angle", "brak opcji --angle"},
        {[](H& h) { h.angle = "20°75'"; }, JobField::Angle, Kind::AngleMalformed,
         "--angle: give degrees as a decimal, or as 20°30'15\" or \"20 30 15\", got '20°75''",
         "--angle: podaj stopnie jako liczbę dziesiętną albo jako 20°30'15\" lub \"20 30 15\", a podano '20°75''"},
        {[](H& h) { h.angle = "20°°"; }, JobField::Angle, Kind::AngleMalformed,
         "--angle: give degrees as a decimal, or as 20°30'15\" or \"20 30 15\", got '20°°'",
         "--angle: podaj stopnie jako liczbę dziesiętną albo jako 20°30'15\" lub \"20 30 15\", a podano '20°°'"},
        {[](H& h) { h.angle = "1e400"; }, JobField::Angle, Kind::AngleOutside,
         "--angle: must lie between 0 and 90 degrees (both excluded), got '1e400'",
         "--angle: musi leżeć między 0 a 90 stopni (bez obu końców), a podano '1e400'"},
        {[](H& h) { h.angle = "-0°30'"; }, JobField::Angle, Kind::AngleOutside,
         "--angle: must lie between 0 and 90 degrees (both excluded), got '-0°30''",
         "--angle: musi leżeć między 0 a 90 stopni (bez obu końców), a podano '-0°30''"},
        // Told before a search that would end with the gears' greatest ratio, far from t.
        {[](H& h) { h.constant = "1e9"; }, JobField::Constant, Kind::OutOfReach,
         "--constant: makes t = 140110198.82287257910, which no set of two pairs can come near: the gears make ratios "
         "from 0.04000000000 to 25.00000000000",
         "--constant: daje t = 140110198.82287257910, do którego nie zbliży się żaden zestaw dwóch par: koła dają "
         "przełożenia od 0.04000000000 do 25.00000000000"},
        {[](H& h) { h.constant = "0.001"; h.search.pairs = "3"; }, JobField::Constant, Kind::OutOfReach,
         "--constant: makes t = 0.00014011020, which no train of three pairs can come near: the gears make ratios "
         "from 0.00800000000 to 125.00000000000",
         "--constant: daje t = 0.00014011020, do którego nie zbliży się żaden zestaw trzech par: koła dają "
         "przełożenia od 0.00800000000 do 125.00000000000"},
        {[](H& h) { h.constant = "1e308"; h.module = "1e-300"; }, JobField::Constant, Kind::BeyondArithmetic,
         "--constant: makes a lead or a ratio of 0 or beyond any number, got '1e308'",
         "--constant: daje skok albo przełożenie równe 0 albo poza zakresem liczb, a podano '1e308'"},
        {[](H& h) { h.angle = "90"; }, JobField::Angle, Kind::AngleOutside,
         "--angle: must lie between 0 and 90 degrees (both excluded), got '90'",
         "--angle: musi leżeć między 0 a 90 stopni (bez obu końców), a podano '90'"},
        {[](H& h) { h.angle = "0 0 0"; }, JobField::Angle, Kind::AngleOutside,
         "--angle: must lie between 0 and 90 degrees (both excluded), got '0 0 0'",
         "--angle: musi leżeć między 0 a 90 stopni (bez obu końców), a podano '0 0 0'"},
        {[](H& h) { h.teeth = "0"; }, JobField::Teeth, Kind::OutsideCounts, "--teeth: must be at least 1, got '0'",
         "--teeth: musi wynosić co najmniej 1, a podano '0'"},
        {[](H& h) { h.search.closest.reset(); }, JobField::Places, Kind::Missing, "missing option --places",
         "brak opcji --places"},
        {[](H& h) { h.search.closest = "many"; }, JobField::Closest, Kind::NotANumber, "--closest: 'many' is not a number",
         "--closest: 'many' nie jest liczbą"},
    };
    // Clearing --closest leaves neither it nor --places, and the problem is reported against
    // --places, the field asked for in that case.
    ExpectEach(cases, GoodHelix, ReadHelixJob);
}

TEST(JobInputReader, NamesTheFieldOfEachAdviceProblemInBothLanguages)
{
    using A = AdviceJobTexts;
    // The advice needs -L, -M and owned gears. It takes no threads beside them and counts jobs
    // within decimal places, so --closest is refused, and --buy is bounded to 1 or 2. A candidate
    // range must be A..B or A-B of positive whole numbers, so a space or a leading sign makes it
    // malformed. 20..900 holds 900 - 20 + 1 = 881 counts, and the width of 1..3000 alone passes
    // the 2000 counts allowed.
    const Case<A> cases[] = {
        {[](A& a) { a.threads.pitch = "1"; }, JobField::Pitch, Kind::IndexAndThreads,
         "--pitch: cannot go with -L and -M: give an index chart or threads",
         "--pitch: nie może iść z -L i -M: podaj tabelę podziału albo gwinty"},
        {[](A& a) { a.denominators.reset(); }, JobField::Denominators, Kind::Missing, "missing option -M", "brak opcji -M"},
        {[](A& a) { a.numerator.reset(); }, JobField::Numerator, Kind::Missing, "missing option -L", "brak opcji -L"},
        {[](A& a) { a.denominators = "127,0"; }, JobField::Denominators, Kind::List, "-M: every M must be greater than 0, got '0'",
         "-M: każde M musi być większe od 0, a podano '0'"},
        {[](A& a) { a.owned.gears.reset(); }, JobField::Gears, Kind::MissingOwned,
         "missing option --gears (the gears owned, or a --machine with gears)",
         "brak opcji --gears (posiadanych kół albo maszyny --machine z kołami)"},
        {[](A& a) { a.owned.closest = "3"; }, JobField::Closest, Kind::ClosestInAdvice,
         "--closest: the advice counts the jobs that come out exact or within the decimal places, not the closest sets: "
         "give --places",
         "--closest: porada liczy zadania, które wychodzą dokładnie albo w granicach miejsc po przecinku, a nie najbliższe "
         "zestawy: podaj --places"},
        {[](A& a) { a.buy = "3"; }, JobField::Buy, Kind::OutsideCounts, "--buy: must be from 1 to 2, got '3'",
         "--buy: musi wynosić od 1 do 2, a podano '3'"},
        {[](A& a) { a.candidates = "20 150"; }, JobField::Candidates, Kind::CandidatesMalformed,
         "--candidates: give a range A..B of whole numbers of at least 1, got '20 150'",
         "--candidates: podaj zakres A..B liczb całkowitych nie mniejszych od 1, a podano '20 150'"},
        {[](A& a) { a.candidates = "-20-150"; }, JobField::Candidates, Kind::CandidatesMalformed,
         "--candidates: give a range A..B of whole numbers of at least 1, got '-20-150'",
         "--candidates: podaj zakres A..B liczb całkowitych nie mniejszych od 1, a podano '-20-150'"},
        {[](A& a) { a.candidates = "150..20"; }, JobField::Candidates, Kind::CandidatesReversed,
         "--candidates: the range '150..20' runs from high to low",
         "--candidates: zakres '150..20' biegnie od większej do mniejszej liczby"},
        // 881 counts: C(883, 3) triples of 48 bytes, 5235 MB rounded up.
        {[](A& a) { a.owned.pairs = "3"; a.candidates = "20..900"; }, JobField::Candidates, Kind::TablesTooLarge,
         "--candidates: three pairs over 881 tooth counts need tables of 5235 MB, more than the 512 MB allowed",
         "--candidates: trzy pary przy 881 liczbach zębów wymagają tablic o rozmiarze 5235 MB, więcej niż dozwolone 512 MB"},
        // Told from the range's width: gathering every candidate first took gigabytes.
        {[](A& a) { a.candidates = "1..2147483647"; }, JobField::Candidates, Kind::CandidatesTooMany,
         "--candidates: the gears owned and the candidates make more than 2000 tooth counts",
         "--candidates: posiadane koła i koła do wyboru dają więcej niż 2000 liczb zębów"},
        {[](A& a) { a.candidates = "1..3000"; }, JobField::Candidates, Kind::CandidatesTooMany,
         "--candidates: the gears owned and the candidates make more than 2000 tooth counts",
         "--candidates: posiadane koła i koła do wyboru dają więcej niż 2000 liczb zębów"},
    };
    // The successful alternative here is AdviceRequest, which SaidOf deduces and never has to
    // name.
    ExpectEach(cases, GoodAdvice, ReadAdviceJob);
}

// The candidates are a range written as the lists of gears write one.
TEST(JobInputReader, TakesTheCandidatesAsEitherFormOfARange)
{
    // Both forms must give the same bounds, 100 and 130.
    for (const char* range : {"100..130", "100-130"}) {
        SCOPED_TRACE(range);
        AdviceJobTexts texts = GoodAdvice();
        texts.candidates = range;
        const auto read = ReadAdviceJob(texts);
        ASSERT_TRUE(std::holds_alternative<AdviceRequest>(read));
        EXPECT_EQ(std::get<AdviceRequest>(read).inputs.lowestCandidate, 100);
        EXPECT_EQ(std::get<AdviceRequest>(read).inputs.highestCandidate, 130);
    }
}

// K closest sets are held together: a K whose sets pass the memory the tables
// may take is refused before the search grows to it, and one within is taken.
TEST(JobInputReader, RefusesMoreClosestSetsThanMemoryHolds)
{
    // Checked for both two and three pairs: the largest int32 count is refused either way and
    // 100000 fits either way. Only the start and end of the message are compared, not the megabyte
    // figure between them.
    for (const char* pairs : {"2", "3"}) {
        HelixJobTexts texts = GoodHelix();
        texts.search.pairs = pairs;
        texts.search.closest = "2147483647";
        const Said said = SaidOf(ReadHelixJob(texts));
        EXPECT_EQ(said.field, JobField::Closest);
        EXPECT_EQ(said.kind, Kind::ClosestTooMany);
        EXPECT_TRUE(said.optionEnglish.starts_with("--closest: 2147483647 closest sets need ")) << said.optionEnglish;
        EXPECT_TRUE(said.optionEnglish.ends_with(" MB, more than the 512 MB allowed")) << said.optionEnglish;
        EXPECT_TRUE(said.optionPolish.starts_with("--closest: 2147483647 najbliższych zestawów wymaga ")) << said.optionPolish;
        texts.search.closest = "100000";
        EXPECT_TRUE(std::holds_alternative<HelixChartInputs>(ReadHelixJob(texts))) << pairs;
    }
}

// A window marks the empty field and asks for it.
TEST(JobInputReader, AsksTheWindowForWhatIsMissing)
{
    // The problem is reported against '--leadscrew' even though the text cleared was
    // --leadscrew-tpi, as a missing leadscrew names JobField::Leadscrew whichever option was left
    // out.
    ThreadJobTexts thread = GoodThread();
    thread.threads.leadscrewTpi.reset();
    const Said said = SaidOf(ReadThreadJob(thread));
    EXPECT_EQ(said.fieldEnglish, "Field '--leadscrew': give a value");
    EXPECT_EQ(said.fieldPolish, "Pole '--leadscrew': podaj wartość");
    AdviceJobTexts advice = GoodAdvice();
    // Owned gears get their own wording, from MissingOwned rather than Missing.
    advice.owned.gears.reset();
    const Said owned = SaidOf(ReadAdviceJob(advice));
    EXPECT_EQ(owned.fieldEnglish, "Field '--gears': give the gears owned");
    EXPECT_EQ(owned.fieldPolish, "Pole '--gears': podaj posiadane koła");
}

TEST(JobInputReader, ChoosesTheMachineNamedOrNone)
{
    // No name gives an empty optional, not a problem. The file name given appears in the message
    // when a name is not found.
    const std::vector<Machine> machines{Lathe()};
    const auto none = ChooseMachine(machines, std::nullopt, "shop.json");
    ASSERT_TRUE(std::holds_alternative<std::optional<Machine>>(none));
    EXPECT_FALSE(std::get<std::optional<Machine>>(none).has_value());
    const auto lathe = ChooseMachine(machines, std::string("Lathe"), "shop.json");
    ASSERT_TRUE(std::holds_alternative<std::optional<Machine>>(lathe));
    EXPECT_EQ(std::get<std::optional<Machine>>(lathe)->name, "Lathe");

    // Names are matched as typed: "lathe" does not find "Lathe", and the problem is reported
    // against --machine.
    const Said said = SaidOf(ChooseMachine(machines, std::string("lathe"), "shop.json"));
    EXPECT_EQ(said.field, JobField::Machine);
    EXPECT_EQ(said.optionEnglish, "--machine: no machine named \"lathe\" in shop.json");
    EXPECT_EQ(said.optionPolish, "--machine: brak maszyny o nazwie \"lathe\" w shop.json");
}
