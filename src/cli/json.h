#pragma once

#include "cli/cli.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

// The commands' --json output: one object per run, keys in the order they are set, UTF-8.
using Json = nlohmann::ordered_json;

// The value written to standard output, indented by two.
inline void PutJson(CliContext& context, const Json& value) {
    context.Out += value.dump(2) + "\n";
}

// A text of the program's code page as a JSON string.
Json JsonText(std::string_view ansi);

// A number, or null when it is not known.
template <typename T> Json JsonOrNull(const std::optional<T>& value) {
    return value ? Json(*value) : Json(nullptr);
}
