#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

namespace HVUtils::Board {

/// Names one instance of something that a board runs many times over: a list item, a slot, a card. It is a path of keys
/// below the global scope, and contains every scope whose path starts with its own.
class Scope {
public:
    static const Scope Global;

    constexpr Scope() = default;

    Scope Child(int key) const;

    /// The global scope is its own parent.
    Scope Parent() const;

    bool IsGlobal() const { return _depth == 0; }

    /// True when `other` is this scope or encloses it.
    bool IsPartOfScopeIncludingSelf(const Scope& other) const;

    /// 0 for the global scope.
    std::uint32_t Hash() const { return _hashCode; }

    bool operator==(const Scope& other) const {
        return _hashCode == other._hashCode && _depth == other._depth && IsPartOfScopeIncludingSelf(other);
    }

    /// As in "GLOBAL/12/-3".
    std::string ToString() const;

private:
    static constexpr int InlineDepth = 6;

    std::span<const int> KeyPath() const;

    /// A scope with this depth, whose keys start with ours as far as they go.
    Scope Resized(int depth, int newKey) const;

    std::array<int, InlineDepth> _inlineKeys{};
    /// The whole path, when it does not fit inline.
    std::shared_ptr<int[]> _deepKeys;
    int _depth = 0;
    std::uint32_t _hashCode = 0;
};

class IScoped {
public:
    virtual ~IScoped() = default;
    virtual Scope GetScope() const = 0;
};

} // namespace HVUtils::Board

/// The later layers write `Board::Node`, `Board::Scope` and, as the inner namespaces are inline,
/// `Board::IntReceiverNode`.
namespace Board = HVUtils::Board;

template <>
struct std::hash<Board::Scope> {
    std::size_t operator()(const Board::Scope& scope) const noexcept { return scope.Hash(); }
};
