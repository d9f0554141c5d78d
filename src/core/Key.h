// One of the game's fixed strings. It is a compile-time constant that serves wherever a std::string is wanted, and
// joins with strings and numbers into composed keys: `keyGot + 12` is "GotKeyOfLevel12".
#pragma once

#include <string>
#include <string_view>

namespace marvoni {

struct Key : std::string_view {
    constexpr Key() = default;
    constexpr Key(const char* literal) : std::string_view(literal) {}

    std::string str() const { return {begin(), end()}; }
    operator std::string() const { return str(); }

    friend std::string operator+(Key left, Key right) { return left.str().append(right); }
    friend std::string operator+(Key left, const std::string& right) { return left.str() + right; }
    friend std::string operator+(Key left, const char* right) { return left.str() + right; }
    friend std::string operator+(Key left, int number) { return left.str() + std::to_string(number); }
    friend std::string operator+(const std::string& left, Key right) { return left + right.str(); }
    friend std::string operator+(const char* left, Key right) { return left + right.str(); }
};

} // namespace marvoni
