/*
 * Looks up the machine the user names among the machines given, by FindMachine. No name gives an
 * empty optional, not a problem. An unknown name is an UnknownMachine problem that carries the
 * name and the file's path.
 */
#include "machine_choice.h"

#include "job_number_reader.h"

std::variant<std::optional<Machine>, JobInputProblem> ChooseMachine(const std::vector<Machine>& machines,
                                                                    const std::optional<std::string>& name,
                                                                    const std::string& path)
{
    if (!name) return std::optional<Machine>{};
    const Machine* machine = FindMachine(machines, *name);
    if (machine == nullptr) {
        JobInputProblem problem = JobProblem(JobField::Machine, JobInputProblem::Kind::UnknownMachine, *name);
        // The path lets the message say which machines file lacked the name.
        problem.file = path;
        return problem;
    }
    return std::optional<Machine>(*machine);
}
