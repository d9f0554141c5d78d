// `playtest run`: one command a line in, one line of JSON out.
#include "catalogue/ProductsGame.h"
#include "core/EconomyNames.h"
#include "core/GameEconomy.h"
#include "engine/World.h"
#include "engine/objects/Registry.h"
#include "engine/scenes/Scenes.h"
#include "playtest/AutoPlayer.h"
#include "playtest/Shifts.h"
#include "playtest/Subcommands.h"
#include "playtest/TruckShifts.h"

#include <charconv>
#include <iostream>

namespace marvoni {
namespace {

/// A command's words: numbers and JSON strings as such, anything else as the text it is.
using Words = std::vector<Data>;

// Splits at blanks, except inside quotes. The line `tap "a b" 3` gives the text tap, the string a
// b and the number 3.
Words wordsOf(const std::string& line) {
    Words words;
    for (auto start = line.find_first_not_of(" \t\r"); start != line.npos;
         start = line.find_first_not_of(" \t\r", start)) {
        const bool isQuoted = line[start] == '"';
        auto end = isQuoted ? start + 1 : std::min(line.find_first_of(" \t\r", start), line.size());
        // A backslash takes the next character with it, so an escaped quote does not end the word.
        while (isQuoted && end < line.size() && line[end] != '"')
            end += line[end] == '\\' ? 2 : 1;
        // Takes in the closing quote, which Data::parse needs. The clamp matters when that quote
        // is missing, since end would then lie past the line.
        end = std::min(end + isQuoted, line.size());

        const std::string word = line.substr(start, end - start);
        double number = 0;
        // The number has to reach the last character of the word: 12 is a number, 12a stays text.
        const bool isNumber =
            std::from_chars(word.data(), word.data() + word.size(), number).ptr == word.data() + word.size();
        words.push_back(isQuoted ? Data::parse(word, "the command") : isNumber ? Data(number) : Data(word));
        start = end;
    }
    return words;
}

// A key or label made of digits has become a number in wordsOf; dump turns it back into text.
std::string textOf(const Data& word) {
    return word.isString() ? word.toString() : word.dump();
}

// Reads two words from index on, so callers make sure that both exist: drag uses 0 and 2 and
// therefore asks for four words.
Vec2 pointAt(const Words& words, std::size_t index) {
    return {words[index].toFloat(), words[index + 1].toFloat()};
}

Data withPosition(Data entry, Vec2 position) {
    return entry.set("x", position.x).set("y", position.y);
}

// The form of the word decides how it is stored: `set k 5` saves an integer, `set k "5"` a string.
Data set(Player& player, const Words& words) {
    if (words[1].isNumber())
        player.save().setInt(textOf(words[0]), words[1].toInt());
    else
        player.save().setString(textOf(words[0]), words[1].toString());
    return player.save().commit();
}

// Integers are looked up first, then strings; a key with neither gives an empty Data, not an
// error.
Data get(Player& player, const Words& words) {
    if (const auto number = player.save().findInt(textOf(words[0])))
        return *number;
    const auto text = player.save().findString(textOf(words[0]));
    return text ? Data(*text) : Data();
}

Data find(Player& player, const Words& words) {
    Data found = Data::array();
    for (const auto component : player.find(words[0].toString())) {
        // The component's own type description writes its fields, so this command needs no code
        // for particular types.
        const Data fields = component->type().implementation->description.write(component.get());
        found.add(
            withPosition(Data::object().set("path", component->path()), component->position()).set("fields", fields));
    }
    return found;
}

Data texts(Player& player, const Words&) {
    Data found = Data::array();
    for (const VisibleText& each : player.texts())
        found.add(withPosition(Data::object().set("text", each.text), each.position));
    return found;
}

// A single word is passed on as text, even if it is a number; with two or more, the first two are
// x and y.
Data tap(Player& player, const Words& words) {
    if (words.size() == 1)
        player.tap(textOf(words[0]));
    else
        player.tap(pointAt(words, 0));
    return true;
}

Data place(Player& player, const Words& words) {
    const Data instance = Data::object().set("prefab", words[0]);
    const auto placed = player.place(instance.dump());
    // The position needs both numbers; with just one the object stays where the prefab puts it.
    if (words.size() > 2)
        placed->setPosition(pointAt(words, 1));
    player.step();
    return true;
}

Data recipe(Player& player, const Words& words) {
    // Restaurants count from one in the command and from zero in the catalogue, so `recipe 1` asks
    // for index 0.
    const int index = words[0].toInt() - 1;
    if (!isRestaurantIndex(index))
        throw std::runtime_error("there is no restaurant " + words[0].dump());
    Ingredients keys;
    for (auto word = words.begin() + 1; word != words.end(); ++word)
        keys.push_back(textOf(*word));
    // Services are booted only when no game is running, so a game in progress is left as it is.
    if (!player.isRunning())
        player.bootServices();
    return catalogue().findId(index, keys);
}

Data property(Player& player, const Words& words) {
    const std::string name = textOf(words[0]);
    if (!player.isRunning())
        player.bootServices();
    // Properties come before counters, so a name found in both answers with the property.
    if (const Property* found = findProperty(name))
        return economy().get(*found);
    if (const Counter* found = findCounter(name))
        return economy().get(*found);
    throw std::runtime_error("there is no property " + name);
}

// The table's minimum of two words covers truck; main and event also need a job, which is why
// their word count is tested here.
Data shift(Player& player, const Words& words) {
    const std::string& mode = words[0].toString();
    if (mode == "truck")
        openTruckShift(player, words[1].toInt());
    else if ((mode == "main" || mode == "event") && words.size() > 2)
        openShift(player, {words[1].toInt(), words[2].toInt(), mode == "event"});
    else
        throw std::runtime_error("a shift is main or event, with a level and a job, or truck, with a level");
    return true;
}

// The count leaves out the command's name. A run function may read that many words without
// checking, so the number has to rise if it starts to read more.
struct Command {
    std::string_view name;
    std::size_t fewestWords;
    Data (*run)(Player& player, const Words& words);
};

// clang-format off
constexpr Command commands[] = {
    {"set",   2, set},
    {"get",   1, get},
    {"boot",  0, [](Player& player, const Words&) { player.boot(); return Data(true); }},
    {"shift", 2, shift},
    {"autoplay", 0, [](Player& player, const Words&) { return autoplay(player).toData(); }},
    {"upgrade", 1, [](Player& player, const Words& words) { upgradeEverything(player, words[0].toInt()); return Data(true); }},
    {"open",  1, [](Player& player, const Words& words) { player.open(words[0].toString()); return Data(true); }},
    {"place", 1, place},
    {"wait",  1, [](Player& player, const Words& words) { player.wait(words[0].toFloat()); return Data(true); }},
    {"away",  1, [](Player& player, const Words& words) { player.away(words[0].toFloat()); return Data(true); }},
    {"find",  1, find},
    {"tap",   1, tap},
    {"drag",  4, [](Player& player, const Words& words) { player.drag(pointAt(words, 0), pointAt(words, 2)); return Data(true); }},
    {"type",  1, [](Player& player, const Words& words) { player.type(textOf(words[0])); return Data(true); }},
    {"back",  0, [](Player& player, const Words&) { player.back(); return Data(true); }},
    {"scene", 0, [](Player&, const Words&) { return Data(sceneName()); }},
    {"texts", 0, texts},
    {"recipe", 1, recipe},
    {"property", 1, property},
    {"shot",  1, [](Player& player, const Words& words) { player.shot(words[0].toString()); return Data(true); }},
};
// clang-format on

Data answer(Player& player, Words words) {
    // Needs at least one word, which runCommands ensures by skipping blank lines. The name is then
    // removed, so index 0 is the first argument for the run functions.
    const std::string name = textOf(words.front());
    words.erase(words.begin());
    for (const Command& command : commands) {
        if (command.name != name)
            continue;
        if (words.size() < command.fewestWords)
            throw std::runtime_error(name + " needs more arguments");
        return command.run(player, words);
    }
    throw std::runtime_error("there is no command " + name);
}

} // namespace

// A failed command answers with its error and the next line is still read; the outcome counts as a
// success only if there were no errors. Blank lines get no answer and are not counted.
Outcome runCommands(Player& player, const Arguments&) {
    int answered = 0;
    int errors = 0;
    for (std::string line; std::getline(std::cin, line);) {
        Data result;
        try {
            // Splitting happens inside the try, so an exception from parsing a quoted word also
            // becomes an error answer.
            const Words words = wordsOf(line);
            if (words.empty())
                continue;
            result = answer(player, words);
        } catch (const std::exception& error) {
            result = Data::object().set("error", error.what());
            ++errors;
        }
        ++answered;
        // endl flushes, so a program at the other end can read this answer before it sends its
        // next command.
        std::cout << result.dump() << std::endl;
    }
    return {Data::object().set("commands", answered).set("errors", errors), errors == 0};
}

int numberArgument(const Arguments& arguments, std::size_t index) {
    int number = 0;
    // A missing argument becomes empty text, which from_chars rejects, so it ends in the same
    // error as a word that is no number.
    const std::string text = index < arguments.size() ? arguments[index] : "";
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // Both tests are needed: a value too large for an int sets error, while 12x parses as 12 and
    // shows up only because end stops at the x.
    if (error != std::errc() || end != text.data() + text.size())
        throw std::runtime_error("a number is needed, not \"" + text + '"');
    return number;
}

} // namespace marvoni
