#pragma once

#include <string>
#include <string_view>

// The rule for names that the user types for a season or a points file: the name must name a
// file inside its folder on every system the file may be used on, Windows included. So no "\"
// or "/", not "." or "..", none of < > : " | ? * { } (braces would end a block of the season
// file the name is written into), no control character, no dot or blank at the
// end, and no Windows device name (CON, PRN, AUX, NUL, COM1 to COM9, LPT1 to LPT9) in any case
// and with any extension.

// What the name breaks, as the end of a sentence for the user ("a name must not ..."); empty
// when the name is fine.
std::string BrokenFileNameRule(std::string_view name);

// The refusal of a typed name: "\"<name>\" cannot be used as a file name: <problem>".
std::string FileNameRefusal(std::string_view name, std::string_view problem);

// Throws InvalidNameError with a message that names the name and the rule it breaks.
void CheckPlainFileName(const std::string& name);
