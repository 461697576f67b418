/*
 * Reads the machines file: a JSON document streamed through a SAX handler whose iterator records
 * the offset of the last non-blank character, so each machine and field carries the line it was
 * written on. MachinesReader accepts only the shape {"machines":[{...}]} with scalar fields and
 * gathers them as WrittenMachine records. MachineOf then checks each record's fields and builds a
 * Machine, and ParseMachines refuses a name given twice. The first problem found ends the reading
 * and is returned with its line and field. KeepReading is asked in both passes, and LoadMachines
 * and DefaultMachinesFile find and read the file itself.
 */
#include "exact_decimal_text.h"
#include "machine_file.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "file_read.h"

namespace {

using Json = nlohmann::json;
using Kind = MachineFileProblem::Kind;
using Takes = MachineFileProblem::Takes;

MachineFileProblem MakeProblem(Kind kind, std::size_t line, std::string field, Takes takes = Takes::Nothing,
                           std::string detail = {})
{
    MachineFileProblem problem;
    problem.kind = kind;
    problem.line = line;
    problem.field = std::move(field);
    problem.takes = takes;
    problem.detail = std::move(detail);
    return problem;
}

// Walks the file's bytes for the JSON reader and notes where the last character
// that is not white space was, so that a value's line can be told: the reader
// holds no positions of its own once it has read a value.
class TrackingIterator {
public:
    using iterator_category = std::input_iterator_tag;
    using value_type = char;
    using difference_type = std::ptrdiff_t;
    using pointer = const char*;
    using reference = const char&;

    // lastSeen is shared by the begin and end iterators and by the reader, which reads it after
    // each event; offsets are measured from begin.
    TrackingIterator(const char* at, const char* begin, std::size_t* lastSeen) : m_at(at), m_begin(begin), m_lastSeen(lastSeen) {}

    reference operator*() const
    {
        // Recorded on every read of a non-blank character, so once a token is finished the offset
        // points at its last character, and that offset's line is the token's line.
        if (*m_at != ' ' && *m_at != '\t' && *m_at != '\n' && *m_at != '\r')
            *m_lastSeen = static_cast<std::size_t>(m_at - m_begin);
        return *m_at;
    }
    TrackingIterator& operator++()
    {
        ++m_at;
        return *this;
    }
    TrackingIterator operator++(int)
    {
        TrackingIterator before = *this;
        ++m_at;
        return before;
    }
    // Only the position is compared, since both iterators of one parse share begin and lastSeen.
    bool operator==(const TrackingIterator& other) const { return m_at == other.m_at; }
    bool operator!=(const TrackingIterator& other) const { return m_at != other.m_at; }

private:
    const char* m_at;
    const char* m_begin;
    std::size_t* m_lastSeen;
};

// One field of a machine as written: its value, the number as typed, its line.
struct WrittenField {
    std::string name;
    Json value;
    std::string typed;  // a number's own text, so that decimals stay exact
    std::size_t line;
};

struct WrittenMachine {
    std::size_t line;
    std::vector<WrittenField> fields;
};

// Whether to go on after done machines: asked once every few thousand.
bool KeepingOn(const KeepReading& keepReading, std::size_t done)
{
    constexpr std::size_t kMachinesPerQuestion = 4096;
    // Asked when done is a multiple of 4096, including 0: before the first machine, then before
    // the 4097th, the 8193rd and so on. Without a callback the reading never stops.
    return !keepReading || done % kMachinesPerQuestion != 0 || keepReading();
}

// Reads {"machines":[{field: scalar, ...}, ...]} event by event, with lines.
class MachinesReader {
public:
    // lastSeen and keepReading are held by reference, so both must outlive the reader;
    // ParseMachines keeps them on its stack for the whole parse.
    MachinesReader(std::string_view bytes, const std::size_t& lastSeen, const KeepReading& keepReading)
        : m_bytes(bytes), m_lastSeen(lastSeen), m_keepReading(keepReading)
    {
    }

    bool null() { return Scalar(Json(nullptr), ""); }
    bool boolean(bool value) { return Scalar(Json(value), ""); }
    // Whole numbers keep their decimal text too, so PositiveNumber reads them exactly, as it reads
    // a written decimal.
    bool number_integer(std::int64_t value) { return Scalar(Json(value), std::to_string(value)); }
    bool number_unsigned(std::uint64_t value) { return Scalar(Json(value), std::to_string(value)); }
    bool number_float(double value, const std::string& typed) { return Scalar(Json(value), typed); }
    // A string carries no typed text; PositiveNumber refuses it anyway because it is not a number.
    bool string(std::string& value) { return Scalar(Json(value), ""); }
    bool binary(Json::binary_t&) { return Scalar(Json(), ""); }

    bool start_object(std::size_t)
    {
        // Depth counts the open containers: 0 is outside everything, 1 inside the root object, 2
        // inside the machines array, 3 inside one machine.
        switch (m_depth++) {
        case 0: return true;
        // An object at depth 2 is a machine only inside the machines array; the machine's line is
        // that of the brace just read.
        case 2:
            if (!m_inMachines) return Fail(Kind::NotMachines, "");
            if (!KeepingOn(m_machines.size())) return Fail(Kind::Stopped, "");
            m_machines.push_back(WrittenMachine{Line(), {}});
            return true;
        // A field whose value is an object or an array is refused as the wrong type for that
        // field.
        case 3: return Fail(Kind::WrongType, m_field);
        default: return Fail(Kind::NotMachines, "");
        }
    }
    bool end_object()
    {
        --m_depth;
        return true;
    }
    bool start_array(std::size_t)
    {
        switch (m_depth++) {
        case 1:
            if (m_field != "machines") return Fail(Kind::NotMachines, "");
            // Lets machine objects open at depth 2 and tells ParseMachines through SawMachines
            // that the array was there, so "machines": [] is no machines, while {} alone is
            // NotMachines.
            m_inMachines = true;
            return true;
        case 3: return Fail(Kind::WrongType, m_field);
        default: return Fail(Kind::NotMachines, "");
        }
    }
    bool end_array()
    {
        --m_depth;
        return true;
    }
    bool key(std::string& name)
    {
        m_field = name;
        // At depth 1, machines is the only key accepted; any other key is reported as the unknown
        // field.
        if (m_depth == 1) return name == "machines" ? true : Fail(Kind::UnknownField, name);
        // Inside one machine, a name already among its fields is refused as Repeated, at the line
        // of its second appearance.
        if (m_depth == 3)
            for (const WrittenField& field : m_machines.back().fields)
                if (field.name == name) return Fail(Kind::Repeated, name);
        return true;
    }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&)
    {
        // position counts the characters read, the one at fault the last.
        const std::size_t at = std::min(position == 0 ? 0 : position - 1, m_bytes.size());
        m_problem = MakeProblem(Kind::Syntax, LineAt(at), m_field);
        return false;
    }

    const std::optional<MachineFileProblem>& Problem() const { return m_problem; }
    const std::vector<WrittenMachine>& Machines() const { return m_machines; }
    bool SawMachines() const { return m_inMachines; }

private:
    bool KeepingOn(std::size_t done) const { return ::KeepingOn(m_keepReading, done); }
    bool Scalar(Json value, std::string typed)
    {
        // A scalar is a field value only inside a machine. As the value of machines itself, as in
        // "machines": 5, the problem names that key.
        if (m_depth != 3) return Fail(Kind::NotMachines, m_depth == 1 ? m_field : "");
        m_machines.back().fields.push_back(WrittenField{m_field, std::move(value), std::move(typed), Line()});
        return true;
    }
    bool Fail(Kind kind, std::string field)
    {
        m_problem = MakeProblem(kind, Line(), std::move(field));
        return false;
    }
    // Offsets only grow as the file is read: the lines are counted on from the
    // last offset asked for, so that a file of many machines is read in one pass.
    std::size_t LineAt(std::size_t offset)
    {
        // Going back to an earlier offset restarts the count from the start of the bytes, so the
        // line stays right at the cost of a rescan.
        if (offset < m_countedTo) {
            m_countedTo = 0;
            m_linesBefore = 0;
        }
        m_linesBefore += static_cast<std::size_t>(std::count(m_bytes.begin() + static_cast<std::ptrdiff_t>(m_countedTo),
                                                             m_bytes.begin() + static_cast<std::ptrdiff_t>(offset), '\n'));
        m_countedTo = offset;
        return 1 + m_linesBefore;
    }
    std::size_t Line() { return LineAt(std::min(m_lastSeen, m_bytes.size())); }

    std::string_view m_bytes;
    // The offset that TrackingIterator updates while the parser reads.
    const std::size_t& m_lastSeen;
    const KeepReading& m_keepReading;
    std::size_t m_countedTo = 0;    // the lines before this offset
    std::size_t m_linesBefore = 0;  // are these
    int m_depth = 0;
    bool m_inMachines = false;
    std::string m_field;
    std::vector<WrittenMachine> m_machines;
    std::optional<MachineFileProblem> m_problem;
};

std::optional<TypedNumber> PositiveNumber(const WrittenField& field)
{
    // Strings, booleans and null stop here, before any text is parsed.
    if (!field.value.is_number()) return std::nullopt;
    const double value = field.value.get<double>();
    const std::optional<ExactDecimal> exact = ParseExactDecimal(field.typed);
    // The negated comparison also refuses NaN. Zero, negative values and a typed text that
    // ParseExactDecimal cannot read all give nullopt.
    if (!exact || !std::isfinite(value) || !(value > 0.0)) return std::nullopt;
    return TypedNumber{value, *exact};
}

// A whole number of the field, or what rule it breaks: a fraction, or below
// least or above most.
enum class WholeFault { None, Fraction, Below, Above };

WholeFault WholeNumber(const WrittenField& field, std::int64_t least, std::int64_t most, std::int64_t& value)
{
    // A float such as 2.0 is not an integer here, so it counts as a fraction; non-numbers land
    // here too, and the caller tells them apart.
    if (!field.value.is_number_integer()) return WholeFault::Fraction;
    // An unsigned value above INT64_MAX is clamped, so the range check reports it as Above instead
    // of reading it as a negative number.
    value = field.value.is_number_unsigned() && field.value.get<std::uint64_t>() > INT64_MAX ? INT64_MAX
                                                                                         : field.value.get<std::int64_t>();
    if (value < least) return WholeFault::Below;
    if (value > most) return WholeFault::Above;
    return WholeFault::None;
}

// The machine the fields describe, or what is wrong with them.
std::variant<Machine, MachineFileProblem> MachineOf(const WrittenMachine& written)
{
    Machine machine;
    std::map<std::string, const WrittenField*> given;
    // given finds a field by name for the checks that span fields; the reader has already refused
    // repeats, so each name maps to one field.
    for (const WrittenField& field : written.fields) given[field.name] = &field;
    auto problem = [](Kind kind, const WrittenField& field, Takes takes, std::string detail = "") {
        return MakeProblem(kind, field.line, field.name, takes, std::move(detail));
    };
    // A number of the wrong kind or range is a bad value; anything else, the wrong type.
    auto refused = [&](const WrittenField& field, Takes takes) {
        // Example: "pairs": "2" is WrongType, while "pairs": 4 is BadValue.
        return problem(field.value.is_number() ? Kind::BadValue : Kind::WrongType, field, takes);
    };
    // A whole number's rule that the field breaks: a number with a fraction is
    // told so, a count out of range as the field's range (above: aboveTakes).
    auto whole = [&](const WrittenField& field, std::int64_t least, std::int64_t most, Takes takes, Takes aboveTakes,
                     std::int64_t& value) -> std::optional<MachineFileProblem> {
        switch (WholeNumber(field, least, most, value)) {
        case WholeFault::None: return std::nullopt;
        // A number with a fraction, such as pairs 2.5, reports Takes::WholeNumber. A non-number,
        // such as "3", reports the field's own takes as WrongType.
        case WholeFault::Fraction: return refused(field, field.value.is_number() ? Takes::WholeNumber : takes);
        case WholeFault::Below: return refused(field, takes);
        case WholeFault::Above: break;
        }
        // Only clearance passes a different aboveTakes: 3000000000 gives BadValue with
        // AtMostLargest, while -1 gives BadValue with Clearance.
        return refused(field, aboveTakes);
    };
    // Conflicts are checked before any value is read. A machine with both leadscrews reports
    // Conflict on leadscrewTpi, with leadscrewMm in detail, even when a value is malformed as
    // well.
    for (const auto& [first, second] : {std::pair{"leadscrewMm", "leadscrewTpi"}, std::pair{"gears", "minTeeth"},
                                        std::pair{"gears", "maxTeeth"}})
        if (given.count(first) != 0 && given.count(second) != 0)
            return problem(Kind::Conflict, *given[second], Takes::Nothing, first);
    // The range ends are gathered across the loop and turned into gears only afterwards, since
    // minTeeth and maxTeeth may come in either order.
    std::optional<std::int64_t> lowest, highest;
    // Fields are handled in the order written, so the first bad field in the machine is the one
    // reported.
    for (const WrittenField& field : written.fields) {
        const std::string& name = field.name;
        if (name == "name") {
            if (!field.value.is_string()) return problem(Kind::WrongType, field, Takes::Text);
            machine.name = field.value.get<std::string>();
        } else if (name == "indexConstant" || name == "differentialConstant" || name == "leadscrewMm" ||
                   name == "leadscrewTpi") {
            const std::optional<TypedNumber> number = PositiveNumber(field);
            if (!number) return refused(field, Takes::PositiveNumber);
            if (name == "indexConstant") machine.indexConstant = number;
            else if (name == "differentialConstant") machine.differentialConstant = number;
            else machine.leadscrew = Leadscrew{name == "leadscrewTpi", *number};
        } else if (name == "gears") {
            if (!field.value.is_string()) return problem(Kind::WrongType, field, Takes::GearList);
            auto list = ParseGearList(field.value.get<std::string>());
            if (const auto* wrong = std::get_if<GearListProblem>(&list)) {
                MachineFileProblem bad = problem(Kind::BadValue, field, Takes::GearList);
                bad.list = *wrong;
                return bad;
            }
            machine.gears = std::get<GearInventory>(std::move(list));
        } else if (name == "minTeeth" || name == "maxTeeth") {
            std::int64_t teeth = 0;
            // Teeth counts are held to 1 to INT32_MAX, so the later casts to int32 keep their
            // values.
            if (auto fault = whole(field, 1, INT32_MAX, Takes::TeethCount, Takes::TeethCount, teeth)) return *fault;
            (name == "minTeeth" ? lowest : highest) = teeth;
        } else if (name == "pairs") {
            std::int64_t pairs = 0;
            if (auto fault = whole(field, 2, 3, Takes::Pairs, Takes::Pairs, pairs)) return *fault;
            machine.pairs = static_cast<std::int32_t>(pairs);
        } else if (name == "clearance") {
            std::int64_t clearance = 0;
            if (auto fault = whole(field, 0, INT32_MAX, Takes::Clearance, Takes::AtMostLargest, clearance)) return *fault;
            machine.clearance = clearance;
        } else {
            return problem(Kind::UnknownField, field, Takes::Nothing);
        }
    }
    // An empty name counts as none. A name field holding "" is reported at its own line, and a
    // missing name field at the machine's opening line.
    if (machine.name.empty()) {
        const auto name = given.find("name");
        return name == given.end() ? MakeProblem(Kind::NoName, written.line, "name")
                                   : problem(Kind::NoName, *name->second, Takes::Text);
    }
    // One end of a range without the other is reported at the end given, naming the missing one:
    // minTeeth alone gives WithoutPartner with detail maxTeeth.
    if (lowest.has_value() != highest.has_value())
        return problem(Kind::WithoutPartner, *given[lowest ? "minTeeth" : "maxTeeth"], Takes::Nothing,
                       lowest ? "maxTeeth" : "minTeeth");
    if (lowest) {
        if (*highest < *lowest) return problem(Kind::BadValue, *given["maxTeeth"], Takes::AtLeastMinTeeth);
        // The range holds highest - lowest + 1 counts, so a difference of kMaxDistinctTeeth or
        // more is over the limit. Both ends are at most INT32_MAX, so the 64-bit subtraction
        // cannot overflow.
        if (*highest - *lowest >= GearInventory::kMaxDistinctTeeth)
            return problem(Kind::BadValue, *given["maxTeeth"], Takes::FewTeethCounts);
        machine.gears = GearInventory::Range(static_cast<std::int32_t>(*lowest), static_cast<std::int32_t>(*highest));
    }
    return machine;
}

}  // namespace

std::variant<std::vector<Machine>, MachineFileProblem> ParseMachines(std::string_view bytes, const KeepReading& keepReading)
{
    // The iterators write lastSeen and the reader reads it; it lives here for the whole parse.
    std::size_t lastSeen = 0;
    MachinesReader reader(bytes, lastSeen, keepReading);
    const bool read = Json::sax_parse(TrackingIterator(bytes.data(), bytes.data(), &lastSeen),
                                      TrackingIterator(bytes.data() + bytes.size(), bytes.data(), &lastSeen), &reader);
    // A problem the reader recorded comes before the bare failure, since it holds a line and a
    // field.
    if (reader.Problem()) return *reader.Problem();
    if (!read || !reader.SawMachines()) return MakeProblem(Kind::NotMachines, 0, "");
    std::vector<Machine> machines;
    std::unordered_set<std::string> names;
    for (const WrittenMachine& written : reader.Machines()) {
        // Building the machines asks keepReading on the same schedule as reading them, counting
        // from 0 again.
        if (!KeepingOn(keepReading, machines.size())) return MakeProblem(Kind::Stopped, 0, "");
        auto machine = MachineOf(written);
        if (auto* problem = std::get_if<MachineFileProblem>(&machine)) return std::move(*problem);
        Machine& made = std::get<Machine>(machine);
        // Names are compared exactly, so two names that differ only in letter case are both
        // accepted.
        if (!names.insert(made.name).second) {
            const auto name = std::find_if(written.fields.begin(), written.fields.end(),
                                           [](const WrittenField& field) { return field.name == "name"; });
            // The name field exists here, because MachineOf refused machines without a name; the
            // line is that of the second machine's name.
            return MakeProblem(Kind::SameName, name->line, "name", Takes::Nothing, made.name);
        }
        machines.push_back(std::move(made));
    }
    return machines;
}

std::optional<std::string> DefaultMachinesFile(const std::function<std::optional<std::string>(const char*)>& environment,
                                               bool windows)
{
    auto folder = [&](const char* name) -> std::optional<std::string> {
        std::optional<std::string> value = environment(name);
        // An empty variable counts as unset.
        if (!value || value->empty()) return std::nullopt;
        return value;
    };
    if (windows) {
        const auto appData = folder("APPDATA");
        // On Windows nothing else is tried when APPDATA is unset or empty.
        if (!appData) return std::nullopt;
        return *appData + "\\Zembix\\machines.json";
    }
    // Only an absolute XDG_CONFIG_HOME counts; a relative one is to be ignored.
    if (const auto config = folder("XDG_CONFIG_HOME"); config && config->front() == '/')
        return *config + "/zembix/machines.json";
    // HOME is used when XDG_CONFIG_HOME is unset, empty or relative; folder() has already turned
    // an empty value into nullopt.
    if (const auto home = folder("HOME")) return *home + "/.config/zembix/machines.json";
    return std::nullopt;
}

std::variant<std::vector<Machine>, MachineFileProblem> LoadMachines(const std::string& path, const KeepReading& keepReading)
{
    const FileReadOutcome file = ReadWholeFile(path);
    switch (file.result) {
    // A missing file is not an error: it reads as no machines, so a first save can create it.
    case FileReadResult::Missing: return std::vector<Machine>{};
    case FileReadResult::Failed:
        return MakeProblem(Kind::Unreadable, 0, "", Takes::Nothing, file.cause);
    case FileReadResult::Read: break;
    }
    return ParseMachines(file.bytes, keepReading);
}
