#pragma once

#include "base/List.h"
#include "engine/scene/Object.h"

/// The loaded assets and templates, by path.
namespace Assets {

Handle<Object> FindObject(std::string_view path);

/// Everything in a folder and below it, in load order: files by path, entries as written. "" is the whole of the data.
List<Handle<Object>> ObjectsIn(std::string_view folder);

/// For the loader.
void Add(std::string path, Object& object);

/// Empty when there is none of that path and type.
template <class T>
Handle<T> Find(std::string_view path) {
    return FindObject(path).As<T>();
}

/// Throws when there is none.
template <class T>
Handle<T> Get(std::string_view path) {
    if (const Handle<T> asset = Find<T>(path))
        return asset;
    throw KeyNotFoundError("The data has no " + TypeName(typeid(T)) + " called '" + std::string(path) + "'");
}

template <class T>
List<Handle<T>> All(std::string_view folder = {}) {
    List<Handle<T>> all;
    for (const Handle<Object>& object : ObjectsIn(folder))
        if (const Handle<T> asset = object.As<T>())
            all.push_back(asset);
    return all;
}

} // namespace Assets
