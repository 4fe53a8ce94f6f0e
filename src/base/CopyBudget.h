#pragma once

#include "base/Format.h"

#include <atomic>
#include <cstddef>

/// What one load may hold of its data: what its files say, as read, and what it makes of the things that they say once.
/// Every way that one entry stands for others (a constant written out, a pattern or a group used, a list spliced, an
/// item completed from another) spends from the one budget of its load, as does every value read, so that neither
/// copies of copies nor a file that is simply too long can take the memory. A value counts `PerValue` bytes, and its
/// texts their length. Files read at once on several threads spend from it together.
class CopyBudget {
public:
    static constexpr std::size_t PerValue = 128;
    /// Far above what the game's own data takes, and far below what a machine holds.
    static constexpr std::size_t StandardBytes = std::size_t(256) << 20;

    explicit CopyBudget(std::size_t bytes = StandardBytes) : _limit(bytes) {}
    CopyBudget(const CopyBudget&) = delete;

    /// False when `bytes` more would pass the bound. Nothing is spent then, and every later call is refused too, so
    /// that a load stops at the first entry that went over. Safe on any thread; of refused calls, `passed` is true for
    /// the one that went over, and false for those after it.
    [[nodiscard]] bool Spend(std::size_t bytes, bool* passed = nullptr) {
        std::size_t used = _used.load(std::memory_order_relaxed);
        do {
            if (_isSpent.load(std::memory_order_relaxed) || bytes > _limit - used) {
                const bool wasSpent = _isSpent.exchange(true, std::memory_order_relaxed);
                if (passed)
                    *passed = !wasSpent;
                return false;
            }
        } while (!_used.compare_exchange_weak(used, used + bytes, std::memory_order_relaxed));
        return true;
    }

    bool IsSpent() const { return _isSpent.load(std::memory_order_relaxed); }

    /// What a mistake says where what is made ran out of the budget.
    std::string Refusal() const {
        return Format("the constants, uses, patterns, groups and copies of the data make more than {} MB here, which "
                      "is all that one load may make",
                      _limit >> 20);
    }
    /// What a mistake says where what is read ran out of it.
    std::string ReadingRefusal() const {
        return Format("the data read by here comes to more than {} MB, which is all that one load may take",
                      _limit >> 20);
    }
    std::size_t Used() const { return _used.load(std::memory_order_relaxed); }
    std::size_t Limit() const { return _limit; }

private:
    std::size_t _limit;
    std::atomic<std::size_t> _used = 0;
    std::atomic<bool> _isSpent = false;
};
