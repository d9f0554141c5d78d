// Stepping through UTF-8 text a character at a time.
#pragma once

#include <string_view>

namespace marvoni::utf8 {

inline bool isContinuation(char byte) {
    return (byte & 0xc0) == 0x80;
}

/// Where the character after the one at `index` starts.
inline std::size_t next(std::string_view text, std::size_t index) {
    // Leaves the present byte before testing any, so it moves on even from a stray continuation
    // byte. At the end it stays at the size.
    if (index < text.size())
        ++index;
    while (index < text.size() && isContinuation(text[index]))
        ++index;
    return index;
}

inline std::size_t previous(std::string_view text, std::size_t index) {
    // The index drops inside the condition, so the loop stops on a byte that starts a character,
    // or at 0.
    while (index > 0 && isContinuation(text[--index])) {
    }
    return index;
}

inline int count(std::string_view text) {
    int characters = 0;
    for (std::size_t index = 0; index < text.size(); index = next(text, index))
        ++characters;
    return characters;
}

inline char32_t characterAt(std::string_view text, std::size_t index) {
    const auto bytes = next(text, index) - index;
    const auto lead = static_cast<unsigned char>(text[index]);
    if (bytes == 1 || bytes > 4)
        return lead < 0x80 ? lead : U'?';
    // A longer sequence leaves fewer bits in its lead byte. For the two bytes c3 a9 the mask is
    // 0x1f, which leaves 3, and 3 << 6 | 0x29 gives 0xe9.
    char32_t character = lead & (0x7f >> bytes);
    for (std::size_t offset = 1; offset < bytes; ++offset)
        character = character << 6 | (text[index + offset] & 0x3f);
    return character;
}

} // namespace marvoni::utf8
