// The headless player's commands: one entry per player action. A screen that
// gains a headless action adds a handler and a row to the table in commands.cpp.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "headless/recording_host.h"

namespace kontio::headless {

class Session;

// A command line as read. Its objects find their keys by a tree search, so a
// line with very many keys is still read in n log n time; the answers (Json)
// keep their keys in the order they are written.
using Input = nlohmann::json;

// Carries out a command. `out` already holds {"do": name}; the handler adds
// its results, and the session adds what the player was shown. A handler
// checks its whole input before it changes anything, raising CommandError.
using Handler = void (*)(Session& session, const Input& in, Json& out);

struct Command {
    std::string_view name;
    // The fields the command takes besides "do"; any other field is refused.
    std::vector<std::string_view> fields;
    Handler run;
    // Whether time passes before the command, so that due timers fire first;
    // only looking and preparing answers take no time.
    bool passesTime = true;
};

const std::vector<Command>& commandTable();
const Command* findCommand(std::string_view name);

// Field readers: a missing or wrongly typed field raises CommandError.
const std::string& textField(const Input& in, std::string_view key);
// A whole number in [min, max]; `fallback` when the field is absent and a
// fallback is given.
std::int64_t wholeField(const Input& in, std::string_view key, std::int64_t min, std::int64_t max,
                        std::optional<std::int64_t> fallback = std::nullopt);

// The most presses one "day" command makes.
inline constexpr std::int64_t kMaxPresses = 100000;

}  // namespace kontio::headless
