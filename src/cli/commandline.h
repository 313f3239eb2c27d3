#pragma once

#include "platform/errors.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

// A command's words after its name: the plain words, and the options ("--zone Europe/Berlin" or
// "--zone=Europe/Berlin", flags such as "--json"). Words are UTF-8, as the console gives them.

// Input that the command cannot take: an unknown option, a missing value, a bad date...
class UsageError : public Error {
  public:
    using Error::Error;
};

// The options a command takes.
struct CommandOptions {
    std::set<std::string> Valued; // without the leading "--"
    std::set<std::string> Flags;
};

struct CommandLine {
    std::vector<std::string> Words;
    std::map<std::string, std::string> Values;
    std::set<std::string> Flags;

    bool Has(const std::string& flag) const { return Flags.count(flag) > 0; }
    std::optional<std::string> Value(const std::string& option) const;
};

// Throws UsageError for an option the command does not take, a valued option without its value or
// given twice, and a flag with a value. "--help" is always a flag; "-" alone is a word.
CommandLine ParseCommandLine(const std::vector<std::string>& words, const CommandOptions& options);

// The UTF-8 word as text of the program's code page; throws UsageError naming the option when a
// character of it cannot be expressed there.
std::string AnsiWord(const std::string& utf8, const std::string& what);
