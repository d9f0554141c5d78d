// Keeps a fault in one callback from ending the game.
#pragma once

#include <exception>
#include <string>

namespace marvoni {

class Node;

/// Logs the fault with the path of the object, if there is one, and remembers it for tests.
void reportFault(const Node* where, const std::string& what);

template <class Callback>
void guarded(const Node* where, const Callback& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        reportFault(where, fault.what());
    }
}

} // namespace marvoni
