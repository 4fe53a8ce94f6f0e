/*
 * Ties a call described in data to an object and one of its methods by looking both up at read
 * time, so that invoking needs no search.
 */
#include "engine/assets/DataEvent.h"

#include "base/Quote.h"
#include "engine/scene/GameObject.h"

void BoundCall::ReadData(const DataNode& node, DataReader& reader) {
    for (const DataNode& entry : node.Entries())
        if (entry.Key != "Target" && entry.Key != "Call" && entry.Key != "With")
            entry.Fail("a call has Target, Call and With, but no {}", Quote(entry.Key));

    Object& named = reader.Resolve(node.At("Target"));
    // The named object comes before its components and the first match is kept, so its own method
    // wins.
    std::vector<Object*> candidates{&named};
    if (const auto* holder = dynamic_cast<GameObject*>(&named))
        for (int i = 0; i < holder->ComponentCount(); ++i)
            candidates.push_back(&holder->ComponentAt(i));

    const std::string_view call = node.At("Call").Text();
    // Without a dot, `npos + 1` wraps to 0 and the whole text is the method name; `Animator.Play`
    // splits into the type `Animator` and the method `Play`.
    const auto dot = call.find('.');
    for (Object* candidate : candidates) {
        if (!_method && (dot == std::string_view::npos || candidate->Type().Name == call.substr(0, dot))) {
            _target = candidate;
            _method = candidate->Type().FindMethod(call.substr(dot + 1));
        }
    }
    if (!_method)
        throw DataError(node.Location, Format("{} has no method {}", Quote(named), Quote(call)),
                        Format("no method {}", Quote(call)));

    if (const DataNode* argument = node.Find("With")) {
        if (!_method->ReadArgument)
            argument->Fail("{} takes no argument", Quote(call));
        _argument = _method->ReadArgument(*argument, reader);
    }
}

void BoundCall::CopyData(const BoundCall& original, const CloneMap& copies) {
    *this = original;
    _target = copies.Map(original._target);
    // An argument that is a handle may point into what is being cloned, so it is mapped like the
    // target.
    if (const auto object = _argument.TryGet<Handle<Object>>())
        _argument = copies.Map(*object);
}

void BoundCall::Invoke(const Value& fallback) const {
    if (_target)
        _method->Call(*_target, _method->Member, _argument.HasValue() ? _argument : fallback);
}
