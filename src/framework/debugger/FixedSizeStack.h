#pragma once

#include "base/List.h"

#include <cstdint>
#include <iterator>
#include <utility>

namespace HVUtils::Debugger {

/// A stack that forgets its bottom item when it is pushed beyond its size. It is walked top first.
template <class T>
class FixedSizeStack {
public:
    /// Throws once the stack has changed under it.
    class Enumerator {
    public:
        explicit Enumerator(const FixedSizeStack& stack) : _stack(&stack), _version(stack._version) {}

        const T& operator*() const {
            if (_index >= _stack->Count())
                throw InvalidOperationError("Enumeration Ended");
            return (*_stack)[_index];
        }

        void operator++() {
            if (_version != _stack->_version)
                throw InvalidOperationError("Version Conflict");
            ++_index;
        }

        bool operator==(std::default_sentinel_t) const { return _index >= _stack->Count(); }

    private:
        const FixedSizeStack* _stack;
        std::int64_t _version;
        int _index = 0;
    };

    explicit FixedSizeStack(int size) {
        if (size <= 0)
            throw OutOfRangeError("size");
        _data.resize(size);
    }

    int Size() const { return _data.Count(); }
    int Count() const { return _count; }

    void Push(T item) {
        _pointer = (_pointer + 1) % Size();
        _data[_pointer] = std::move(item);
        _count = std::min(_count + 1, Size());
        ++_version;
    }

    /// An empty stack gives the default value, here and in `Peek`.
    T Pop() {
        T item = std::exchange(_data[_pointer], T{});
        _pointer = (_pointer + Size() - 1) % Size();
        _count = std::max(_count - 1, 0);
        ++_version;
        return item;
    }

    const T& Peek() const { return _data[_pointer]; }

    /// The item that lies `index` places below the top.
    const T& operator[](int index) const { return _data[_pointer - index + (index > _pointer ? Size() : 0)]; }

    bool Contains(const T& item) const {
        for (const T& held : *this)
            if (held == item)
                return true;
        return false;
    }

    void Clear() {
        while (_count > 0)
            Pop();
    }

    Enumerator begin() const { return Enumerator(*this); }
    std::default_sentinel_t end() const { return {}; }

private:
    int _count = 0;
    List<T> _data;
    int _pointer = 0;
    std::int64_t _version = 0;
};

} // namespace HVUtils::Debugger
