/*
 * Returns the fixed help text for one job command. The thread, helix and advise commands each get
 * their own usage block, with the option grammar and a short account of what the command computes.
 * Every other command value falls through to the machines listing's text. The strings are
 * literals, so the returned pointer stays valid for the program's whole life and needs no freeing.
 * Adjacent literals join into one string at compile time, and each line carries its own newline.
 */
#include "job_usage.h"

const char* JobUsageText(Command command)
{
    // In each block, parentheses group choices that exclude each other, pipes separate those
    // choices and brackets mark options that may be left out.
    switch (command) {
    case Command::Thread:
        // By the formula in the text, a 6 mm leadscrew with fixed ratio 1 and pitch 1.5 with 2
        // starts gives lead 3 and t = 3 / 6 = 0.5.
        return "Usage: zembix-cli thread (--pitch LIST | --tpi LIST | --module LIST | --dp LIST)\n"
               "                  (--leadscrew MM | --leadscrew-tpi N) (--min N --max N | --gears LIST)\n"
               "                  (--places N | --closest K) [--starts K] [--fixed RATIO] [--length MM]\n"
               "                  [--best K] [--clearance K] [--pairs 2|3] [--machine NAME]\n"
               "                  [--machines FILE] [--format table|tsv|csv|json|html] [--lang pl|en]\n"
               "\n"
               "The change gears that cut each thread of the list on a lathe: t = lead /\n"
               "(leadscrew lead * fixed ratio), lead = pitch * starts. --pitch in mm, --tpi\n"
               "threads per inch, --module m (pitch pi * m), --dp diametral pitch (pitch\n"
               "25.4 * pi / DP). --fixed: a decimal or p/q (1 by default). Each set shows the\n"
               "lead it cuts and its error over --length mm (100 by default). --closest K: the\n"
               "K sets closest to t for each thread, in place of --places. --pairs 3: trains\n"
               "of three pairs, a to f.\n";
    case Command::Helix:
        // The angle forms in the text are one value written three ways. For example, 20°30'15" is
        // 20 + 30/60 + 15/3600, about 20.504 degrees. The spaced form needs quotes in a shell to
        // stay one argument.
        return "Usage: zembix-cli helix --constant C --module MN --angle DEG\n"
               "                  (--min N --max N | --gears LIST) (--places N | --closest K)\n"
               "                  [--starts K] [--teeth Z] [--best K] [--clearance K] [--pairs 2|3]\n"
               "                  [--machine NAME] [--machines FILE] [--format table|tsv|csv|json|html]\n"
               "                  [--lang pl|en]\n"
               "\n"
               "The hobber's differential train for a helical gear: t = C * sin(beta) / (MN * K).\n"
               "--angle in degrees: 20.5, 20°30'15\" or \"20 30 15\", between 0 and 90. Each set\n"
               "shows the angle it cuts and its error in seconds of arc; with --teeth Z also\n"
               "the lead pi * Z * MN / sin(beta) it cuts. --closest K: the K sets closest to t,\n"
               "in place of --places. --pairs 3: trains of three pairs, a to f.\n";
    case Command::Advise:
        // The ranking has three steps in order: the count of exact jobs first, then the jobs
        // acceptable at --places, then fewer teeth as the last tie-break.
        return "Usage: zembix-cli advise (-L VALUE -M LIST | thread options with lists)\n"
               "                  --gears LIST [--places N] [--buy 1|2] [--candidates A..B]\n"
               "                  [--clearance K] [--pairs 2|3] [--machine NAME] [--machines FILE]\n"
               "                  [--format table|tsv|csv|json|html] [--lang pl|en]\n"
               "\n"
               "Which gear (or two, --buy 2) to buy from --candidates (20..150 by default) so\n"
               "that most jobs come out exact, then acceptable at --places (5 by default), then\n"
               "with fewer teeth: the best 10, with the jobs each gains. --pairs 3: the jobs'\n"
               "trains have three pairs.\n";
    // Every command not listed above, the machines command included, gets the machines text, so
    // the function never returns a null pointer.
    default:
        break;
    }
    // %APPDATA% and $XDG_CONFIG_HOME are printed as names for the reader, not expanded here. The
    // doubled backslash prints as one.
    return "Usage: zembix-cli machines [--machines FILE] [--format table|json] [--lang pl|en]\n"
           "\n"
           "Lists the machines of machines.json: in %APPDATA%\\Zembix on Windows, else in\n"
           "$XDG_CONFIG_HOME/zembix or ~/.config/zembix, or the file --machines names.\n"
           "--machine NAME fills the options a job leaves out from that machine.\n";
}
