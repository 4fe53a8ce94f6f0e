#pragma once

#include "base/Event.h"
#include "engine/assets/DataReader.h"

/// One call of a described method, as data gives it: `{ Target: ^panel, Call: SetActive, With: false }`. On a scene
/// object the method is its own or that of its first component that has one; `Call: Animator.Play` picks the component.
class BoundCall {
public:
    void ReadData(const DataNode& node, DataReader& reader);
    void CopyData(const BoundCall& original, const CloneMap& copies);

    /// A method that takes an argument gets the one from data, or else `fallback`. A dead target is skipped.
    void Invoke(const Value& fallback = {}) const;

private:
    Handle<Object> _target;
    const MethodInfo* _method = nullptr;
    Value _argument;
};

/// An event that data can also bind calls to. Those run first.
template <class... Args>
class DataEvent : public Event<Args...> {
public:
    void ReadData(const DataNode& node, DataReader& reader) {
        for (const DataNode& call : node.OneOrMany())
            _calls.emplace_back().ReadData(call, reader);
    }

    void CopyData(const DataEvent& original, const CloneMap& copies) {
        for (const BoundCall& call : original._calls)
            _calls.emplace_back().CopyData(call, copies);
    }

    void Raise(const Args&... args) const {
        for (const BoundCall& call : _calls)
            call.Invoke(args...);
        Event<Args...>::Raise(args...);
    }

private:
    List<BoundCall> _calls;
};
