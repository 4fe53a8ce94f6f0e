/*
 * Wraps a vector by private inheritance, so that callers reach just the operations named here.
 * Indexing, `front`, `back`, `pop_back` and `RemoveAt` pass through `Checked`, which throws before
 * the vector is touched. Iterators, `data` and `erase` go straight to the vector, unchecked.
 */
#pragma once

#include "base/Errors.h"

#include <algorithm>
#include <vector>

/// A vector on which a bad index throws. `Ref<List<T>>` is a shared list.
template <class T>
class List : private std::vector<T> {
    using Items = std::vector<T>;

public:
    using Items::Items;
    // Inheriting constructors leaves out the default one, and the constructor below would suppress
    // it.
    List() = default;
    List(Items items) : Items(std::move(items)) {}

    using typename Items::const_iterator, typename Items::iterator, typename Items::value_type;

    using Items::assign, Items::clear, Items::emplace_back, Items::erase, Items::insert, Items::push_back;
    using Items::begin, Items::end, Items::rbegin, Items::rend;
    using Items::capacity, Items::data, Items::empty, Items::reserve, Items::resize, Items::size;

    int Count() const { return static_cast<int>(size()); }

    typename Items::reference operator[](long long index) { return Items::operator[](Checked(index)); }
    typename Items::const_reference operator[](long long index) const { return Items::operator[](Checked(index)); }
    typename Items::reference front() { return (*this)[0]; }
    typename Items::const_reference front() const { return (*this)[0]; }
    // On an empty list the index is -1, which stays negative in the signed parameter and is
    // refused by `Checked`.
    typename Items::reference back() { return (*this)[Count() - 1]; }
    typename Items::const_reference back() const { return (*this)[Count() - 1]; }
    void pop_back() { RemoveAt(Count() - 1); }

    /// -1 when absent.
    int IndexOf(const T& item) const {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    void RemoveAt(long long index) { erase(begin() + Checked(index)); }

    /// Removes the first equal item.
    bool Remove(const T& item) {
        const int index = IndexOf(item);
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    template <class Predicate>
    void RemoveAll(Predicate matches) {
        // `remove_if` moves the kept items forward in their order and `erase` drops the leftover
        // tail, so one linear pass does it.
        erase(std::remove_if(begin(), end(), matches), end());
    }

    // Lists of different lengths are unequal; the four-iterator form does not read past the
    // shorter one.
    bool operator==(const List& other) const requires std::equality_comparable<T> {
        return std::equal(begin(), end(), other.begin(), other.end());
    }

private:
    std::size_t Checked(long long index) const {
        if (index < 0 || index >= static_cast<long long>(size())) [[unlikely]]
            ThrowIndexOutOfRange(index, size());
        return static_cast<std::size_t>(index);
    }
};

template <class T>
inline constexpr bool IsList = false;
// Matches the exact type alone: const and references must be stripped first.
template <class T>
inline constexpr bool IsList<List<T>> = true;
