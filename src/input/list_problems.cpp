/*
 * Turns gear-list and denominator-list problems into English phrases for a one-line command-line
 * message. The item is quoted once up front, and each kind maps to one sentence. The TooMany kinds
 * break out of the switch into a message built from the inventory's or the list's limit constants,
 * so the numbers shown match the limits checked.
 */
#include "list_problems.h"

#include "quoted.h"

std::string DescribeProblem(const GearListProblem& problem)
{
    const std::string item = Quoted(problem.item);
    switch (problem.kind) {
    case GearListProblem::Kind::Empty:
        return "the list of gears is empty";
    case GearListProblem::Kind::EmptyItem:
        return item + " has an empty item";
    case GearListProblem::Kind::Malformed:
        return item + " is none of N, NxK and A-B (whole numbers)";
    case GearListProblem::Kind::TooLarge:
        return item + " has a number beyond 2147483647";
    case GearListProblem::Kind::BelowOne:
        return item + " has a tooth count below 1";
    case GearListProblem::Kind::NoGears:
        return item + " owns no gear: K must be at least 1";
    case GearListProblem::Kind::ReversedRange:
        return item + " is a range from high to low";
    case GearListProblem::Kind::TooMany:
        break;
    }
    // Both limits are named because the problem's kind does not say which of the two was passed.
    return item + " makes more than " + std::to_string(GearInventory::kMaxDistinctTeeth) +
           " different tooth counts or " + std::to_string(GearInventory::kMaxGears) + " gears";
}

std::string DescribeProblem(const DenominatorListProblem& problem)
{
    const std::string item = Quoted(problem.item);
    switch (problem.kind) {
    case DenominatorListProblem::Kind::Empty:
        return "the list of M is empty";
    case DenominatorListProblem::Kind::EmptyItem:
        return item + " has an empty item";
    case DenominatorListProblem::Kind::NotANumber:
        return item + " is neither a number (with '.') nor a range A..B of whole numbers";
    case DenominatorListProblem::Kind::OutOfRange:
        return item + " is out of the range of a double";
    case DenominatorListProblem::Kind::NotPositive:
        return "every M must be greater than 0, got " + item;
    case DenominatorListProblem::Kind::ReversedRange:
        return item + " is a range from high to low";
    case DenominatorListProblem::Kind::AmbiguousComma: {
        // The unquoted item is split at its first comma, so the item "1,25" is described as
        // possibly 1.25, or 1 and 25.
        const std::size_t comma = problem.item.find(',');
        const std::string before = problem.item.substr(0, comma), after = problem.item.substr(comma + 1);
        return item + " could be " + before + "." + after + " or " + before + " and " + after +
               ": separate the numbers with ';'";
    }
    case DenominatorListProblem::Kind::TooMany:
        break;
    }
    // Each M of the list makes a row, so the limit is stated in rows.
    return item + " makes more than " + std::to_string(kMaxDenominators) + " rows";
}
