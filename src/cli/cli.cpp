/*
 * Finds the command that the first word names, parses the remaining words against that command's
 * own options and runs it. Exceptions derived from std::exception end as text in context.Err with
 * ExitBadInput. The table from Commands() feeds both this search and the usage text, so an entry
 * added there shows up in both.
 */
#include "cli/cli.h"

#include "cli/commands.h"
#include "platform/codepage.h"

namespace {

std::string Overview() {
    std::string text = "Usage: calendora-cli COMMAND [OPTIONS]\n\n"
                       "Reads an rFactor installation and its season files.\n\nCommands:\n";
    for (const Command& command : Commands()) {
        std::string name = command.Name;
        // Pads the name to ten characters so the summaries line up: a name of four letters gets
        // six spaces. A name longer than ten would be cut.
        name.resize(10, ' ');
        text += "  " + name + command.Summary + "\n";
    }
    return text + "\n\"calendora-cli COMMAND --help\" tells more of each.\n"
                  "Exit codes: 0 done, 1 check found something missing, 2 bad input.\n";
}

} // namespace

int RunCli(const std::vector<std::string>& words, CliContext& context) {
    if (words.empty() || words[0] == "--help" || words[0] == "help") {
        (words.empty() ? context.Err : context.Out) += Overview();
        return words.empty() ? ExitBadInput : ExitDone;
    }
    for (const Command& command : Commands()) {
        if (words[0] != command.Name) {
            continue;
        }
        try {
            const CommandLine line = ParseCommandLine(
                std::vector<std::string>(words.begin() + 1, words.end()), command.Options);
            if (line.Has("help")) {
                context.Out += command.Help;
                return ExitDone;
            }
            return command.Run(line, context);
        } catch (const UsageError& error) {
            // Written unconverted, so the text of a UsageError must already be UTF-8.
            context.Err += std::string(error.what()) + "\n\"calendora-cli " + command.Name +
                           " --help\" tells what the command takes.\n";
        } catch (const std::exception& error) {
            // Messages of the layers below are text of the code page.
            context.Err += Utf8FromAnsi(error.what()) + "\n";
        }
        return ExitBadInput;
    }
    context.Err += "Unknown command \"" + words[0] + "\"\n\n" + Overview();
    return ExitBadInput;
}
