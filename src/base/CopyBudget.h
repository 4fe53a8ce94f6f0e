#pragma once

#include "base/Format.h"

#include <cstddef>

/// What one load may make of the things that its input says once. Every way that one entry stands for others (a
/// constant written out, a pattern or a group used, a list spliced, an item completed from another) spends from the
/// one budget of its load, so that copies of copies stop at a bound rather than at the end of the memory. What is made
/// counts with what it takes: a value `PerValue` bytes, and its texts their length.
class CopyBudget {
public:
    static constexpr std::size_t PerValue = 128;
    /// Far above what the game's own data makes, and far below what a machine holds.
    static constexpr std::size_t StandardBytes = std::size_t(256) << 20;

    explicit CopyBudget(std::size_t bytes = StandardBytes) : _limit(bytes) {}

    /// False when `bytes` more would pass the bound. Nothing is spent then, and every later call is refused too, so
    /// that a load stops at the first entry that went over.
    [[nodiscard]] bool Spend(std::size_t bytes) {
        if (_isSpent || bytes > _limit - _used)
            return !(_isSpent = true);
        _used += bytes;
        return true;
    }

    bool IsSpent() const { return _isSpent; }

    /// What a mistake says where the budget ran out.
    std::string Refusal() const {
        return Format("the constants, uses, patterns, groups and copies of the data make more than {} MB here, which "
                      "is all that one load may make",
                      _limit >> 20);
    }
    std::size_t Used() const { return _used; }
    std::size_t Limit() const { return _limit; }

private:
    std::size_t _limit;
    std::size_t _used = 0;
    bool _isSpent = false;
};
