/*
 * Splits a command's words into plain words, flags and valued options, and turns UTF-8 words into
 * code page text. ParseCommandLine checks every option against the sets its caller passes, so
 * handlers meet only options they declared. Values stay UTF-8 until a handler passes them to
 * AnsiWord.
 */
#include "cli/commandline.h"

#include "platform/codepage.h"

std::optional<std::string> CommandLine::Value(const std::string& option) const {
    const auto found = Values.find(option);
    if (found == Values.end()) {
        return std::nullopt;
    }
    return found->second;
}

CommandLine ParseCommandLine(const std::vector<std::string>& words, const CommandOptions& options) {
    CommandLine line;
    for (std::size_t i = 0; i < words.size(); ++i) {
        const std::string& word = words[i];
        // A lone "-" is shorter than two characters and counts as a plain word.
        if (word.size() < 2 || word.compare(0, 2, "--") != 0) {
            line.Words.push_back(word);
            continue;
        }
        std::string name = word.substr(2);
        std::optional<std::string> value;
        // Only the first "=" splits: "--name=a=b" gives the name "name" and the value "a=b".
        if (const auto equals = name.find('='); equals != std::string::npos) {
            value = name.substr(equals + 1);
            name.resize(equals);
        }
        if (name == "help" || options.Flags.count(name) > 0) {
            if (value) {
                throw UsageError("The option --" + name + " takes no value");
            }
            line.Flags.insert(name);
            continue;
        }
        if (options.Valued.count(name) == 0) {
            throw UsageError("Unknown option \"" + word + "\"");
        }
        if (!value) {
            if (i + 1 == words.size()) {
                throw UsageError("The option --" + name + " needs a value");
            }
            // The next word is taken whatever it looks like, so "--tracks -" works; ++i keeps the
            // loop from reading it again.
            value = words[++i];
        }
        // emplace leaves an existing key alone and reports false, which reveals the repeated
        // option.
        if (!line.Values.emplace(name, *value).second) {
            throw UsageError("The option --" + name + " is given twice");
        }
    }
    return line;
}

std::string AnsiWord(const std::string& utf8, const std::string& what) {
    if (!IsValidUtf8(utf8) || !RepresentableInAnsi(utf8)) {
        throw UsageError(what + " \"" + utf8 + "\" holds characters that code page " +
                         std::to_string(ActiveCodePage()) + " cannot express");
    }
    return AnsiFromUtf8(utf8);
}
