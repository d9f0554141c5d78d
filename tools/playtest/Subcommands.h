// The subcommands of build/playtest. Each plays, and answers with the figures for its last line.
#pragma once

#include "playtest/Player.h"

namespace marvoni {

using Arguments = std::vector<std::string>;

struct Outcome {
    Data figures = Data::object();
    /// False for a miss. Faults are counted by the caller.
    bool passed = true;
};

/// Answers the commands on standard input.
Outcome runCommands(Player& player, const Arguments& arguments);

/// The argument as a whole number. Throws std::runtime_error when it is missing or is none.
int numberArgument(const Arguments& arguments, std::size_t index);

} // namespace marvoni
