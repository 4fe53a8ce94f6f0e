/*
 * Builds, compares and prints scopes. Child and Parent make a new scope through Resized, which
 * copies the keys and recomputes the hash, while comparison and printing read the keys through
 * KeyPath.
 */
#include "board/Scope.h"

#include <algorithm>

namespace HVUtils::Board {

namespace {

std::uint32_t Combine(std::uint32_t hash, int key) {
    // The offset keeps key 0 from leaving the global scope's hash as it is.
    hash = (hash + static_cast<std::uint32_t>(key) + 0x9E3779B9u) * 0x85EBCA6Bu;
    return hash ^ (hash >> 15);
}

} // namespace

// Initialized at compile time, so other static initializers may use it.
constinit const Scope Scope::Global;

Scope Scope::Child(int key) const {
    return Resized(_depth + 1, key);
}

Scope Scope::Parent() const {
    // Shrinking adds no key, so the 0 goes unused.
    return _depth > 1 ? Resized(_depth - 1, 0) : Global;
}

bool Scope::IsPartOfScopeIncludingSelf(const Scope& other) const {
    // The depth test comes first because first() must not ask for more keys than there are.
    return other._depth <= _depth && std::ranges::equal(other.KeyPath(), KeyPath().first(other._depth));
}

std::string Scope::ToString() const {
    std::string text = "GLOBAL";
    for (const int key : KeyPath())
        text += '/' + std::to_string(key);
    return text;
}

std::span<const int> Scope::KeyPath() const {
    return {_deepKeys ? _deepKeys.get() : _inlineKeys.data(), static_cast<std::size_t>(_depth)};
}

Scope Scope::Resized(int depth, int newKey) const {
    Scope scope;
    scope._depth = depth;
    if (depth > InlineDepth)
        scope._deepKeys.reset(new int[depth]);

    const auto ours = KeyPath();
    int* keys = scope._deepKeys ? scope._deepKeys.get() : scope._inlineKeys.data();
    for (int i = 0; i < depth; ++i) {
        keys[i] = i < _depth ? ours[i] : newKey;
        // Hashing restarts from 0, so equal paths get equal hashes however they were reached.
        scope._hashCode = Combine(scope._hashCode, keys[i]);
    }
    return scope;
}

} // namespace HVUtils::Board
