#pragma once

#include "base/Handle.h"
#include "engine/assets/DataNode.h"
#include "engine/assets/TypeInfo.h"

#include <filesystem>
#include <functional>
#include <unordered_map>

class GameObject;

/// What a field's codec may ask of the loader. Every object exists by now, though its fields may not have been read.
class DataReader {
public:
    /// The object that a scalar names: an asset by its name, or with `^name` the nearest scene object of that name in
    /// the same template (`^` is the one being read). Fails when there is none.
    virtual Object& Resolve(const DataNode& reference) = 0;

    /// The asset of that name as seen from where `from` was written; null when there is none.
    virtual Object* FindAsset(std::string_view name, const DataNode& from) = 0;

    /// Makes the asset, or the template, that a map describes in place. Its `type` defaults to `expected`.
    virtual Object& ReadInline(const DataNode& node, const TypeInfo* expected) = 0;

    /// Reads a map into the described fields of `instance`. Mistakes are reported, and reading goes on.
    virtual void ReadFields(void* instance, const TypeInfo& type, const DataNode& node) = 0;

    /// The asset or component that is being read.
    virtual Object& Current() = 0;

    /// The file that a scalar names, relative to the data file in which it stands. Fails when it is missing.
    virtual std::filesystem::path ResolveFile(const DataNode& name) = 0;

    /// Puts off a check until the fields of every object have been read. What it throws is a mistake at `node`.
    virtual void AfterReading(const DataNode& node, std::function<void()> check) = 0;

protected:
    ~DataReader() = default;
};

/// The copies made by one instantiation, by original.
class CloneMap {
public:
    void Add(const Trackable& original, Trackable& copy) { _copies.emplace(original.InstanceId(), &copy); }

    /// The copy, or the handle itself when it names something that was not copied.
    template <class T>
    Handle<T> Map(const Handle<T>& original) const {
        const auto copy = _copies.find(original.Id());
        return copy == _copies.end() ? original : Handle<Trackable>(copy->second).template As<T>();
    }

private:
    std::unordered_map<int, Trackable*> _copies;
};

/// Collects what `Validate` finds.
class DataCheck {
public:
    template <class... Args>
    void Error(Pattern pattern, const Args&... args) {
        Report(Format(pattern, args...));
    }

    /// True when the slow checks run too, as they do whenever the game loads its data, so that the game starts on
    /// exactly the data that --check-data passes. A test may leave them out.
    virtual bool IsThorough() const = 0;

protected:
    virtual void Report(const std::string& message) = 0;
    ~DataCheck() = default;
};
