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

Outcome bench(Player& player, const Arguments& arguments);
/// One of the bench's measurements, in a process of its own.
Data probe(const Arguments& arguments);
Outcome gallery(Player& player, const Arguments& arguments);
Outcome monkey(Player& player, const Arguments& arguments);
Outcome dishes(Player& player, const Arguments& arguments);
Outcome sweep(Player& player, const Arguments& arguments);
Outcome campaign(Player& player, const Arguments& arguments);

struct ShiftResult;

/// Adds up the shifts of a sweep, and prints those that went wrong.
class SweepTally {
public:
    void add(const std::string& name, const ShiftResult& result);
    void addIdle(const std::string& name, const ShiftResult& result);
    Outcome outcome();

private:
    int shifts = 0;
    int won = 0;
    int wonIdle = 0;
    float seconds = 0;
    std::vector<float> margins;
};

/// The argument as a whole number. Throws std::runtime_error when it is missing or is none.
int numberArgument(const Arguments& arguments, std::size_t index);

} // namespace marvoni
