#pragma once

#include <string>
#include <string_view>

// The text with each "%1" replaced by first and each "%2" by second, in one pass, so that a name
// holding "%2" stays as it is.
std::string FillIn(std::string_view text, const std::string& first,
                   const std::string& second = std::string());
