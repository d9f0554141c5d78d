// build/playtest: the real game without a window. See docs/playtest.md.
#include "engine/Log.h"
#include "playtest/Subcommands.h"

#include <cstdio>

namespace marvoni {
namespace {

struct Subcommand {
    std::string_view name;
    const char* usage;
    Outcome (*run)(Player& player, const Arguments& arguments);
    /// Plays the packed game, whose later scenes come in bundles.
    bool asShipped = false;
};

// Only campaign sets asShipped; the others keep the default of false.
constexpr Subcommand subcommands[] = {
    {"run", "< commands", runCommands},
    {"dishes", "RESTAURANT [DISH]", dishes},
    {"sweep", "RESTAURANT [LAST_LEVEL] | truck", sweep},
    {"campaign", "[MAIN EVENT TRUCK]", campaign, true},
    {"monkey", "TAPS", monkey},
    {"gallery", "DIR [RESTAURANT|screens]", gallery},
    {"bench", "", bench},
};

int printUsage() {
    std::fputs("usage: playtest [--data DIR] [--seed N] [--size WIDTHxHEIGHT] [--dawdle SECONDS] SUBCOMMAND\n", stderr);
    // name.data() is printed as a C string, which works because every name in the table is a
    // literal with its terminating null.
    for (const Subcommand& subcommand : subcommands)
        std::fprintf(stderr, "  %s %s\n", subcommand.name.data(), subcommand.usage);
    return 2;
}

// Exit status is 0 only if the subcommand passed and the player recorded no faults, otherwise 1.
int run(const Subcommand& subcommand, PlayerOptions options, const Arguments& arguments) {
    options.asShipped = subcommand.asShipped;
    Player player(options);
    Outcome outcome;
    try {
        outcome = subcommand.run(player, arguments);
    } catch (const std::exception& error) {
        // An exception becomes a failed outcome, so the player still quits and the figures line is
        // still printed.
        outcome = {Data::object().set("error", error.what()), false};
    }
    // Quitting comes before the count, so faults recorded while quitting also fail the run.
    player.quit();
    const auto faults = static_cast<int>(player.faults().size());
    std::puts(outcome.figures.set("faults", faults).dump().c_str());
    return outcome.passed && faults == 0 ? 0 : 1;
}

int playtest(Arguments arguments) {
    // probe is matched before the options and gets no Player here, so it must be the first
    // argument. puts returns a negative number on failure, which makes the status 1.
    if (!arguments.empty() && arguments[0] == "probe")
        return std::puts(probe(Arguments(arguments.begin() + 1, arguments.end())).dump().c_str()) < 0;
    PlayerOptions options;
    // Options are taken in pairs while something follows them: "--seed 7" alone stays unread,
    // matches no subcommand and ends in the usage text with status 2.
    for (; arguments.size() > 2 && arguments[0].starts_with("--");
         arguments.erase(arguments.begin(), arguments.begin() + 2)) {
        // The last branch covers both an unknown option and a size that does not give two numbers;
        // "800x600" fills x with 800 and y with 600.
        if (arguments[0] == "--data")
            options.dataDirectory = arguments[1];
        else if (arguments[0] == "--seed")
            options.seed = numberArgument(arguments, 1);
        else if (arguments[0] == "--dawdle")
            options.dawdle = std::stof(arguments[1]);
        else if (arguments[0] != "--size" ||
                 std::sscanf(arguments[1].c_str(), "%fx%f", &options.windowSize.x, &options.windowSize.y) != 2)
            return printUsage();
    }
    for (const Subcommand& subcommand : subcommands)
        if (!arguments.empty() && arguments[0] == subcommand.name)
            return run(subcommand, options, Arguments(arguments.begin() + 1, arguments.end()));
    return printUsage();
}

} // namespace
} // namespace marvoni

int main(int count, char** arguments) {
    // The game's chatter would drown what matters over thousands of shifts.
    static const marvoni::LogSink usual = marvoni::setLogSink([](marvoni::LogLevel level, const std::string& message) {
        // The lambda reaches usual without a capture because it is static. Info messages are
        // dropped and the rest go on to that sink.
        if (level != marvoni::LogLevel::info)
            usual(level, message);
    });
    // Catches what is thrown outside the subcommand's own try, such as std::stof on a --dawdle
    // value that is no number.
    try {
        return marvoni::playtest(marvoni::Arguments(arguments + 1, arguments + count));
    } catch (const std::exception& error) {
        std::puts(marvoni::Data::object().set("error", error.what()).dump().c_str());
        return 1;
    }
}
