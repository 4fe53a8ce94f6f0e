/*
 * Keeps described types by name and importers by file extension, and answers null for what was not
 * added.
 */
#include "engine/assets/TypeRegistry.h"

void TypeRegistry::Add(const TypeInfo& type) {
    // `emplace` leaves an earlier entry in place, so adding one type twice does nothing, while a
    // second type of the same name throws.
    const auto [entry, added] = _types.emplace(type.Name, &type);
    if (!added && entry->second != &type)
        throw InvalidOperationError(Format("Two types are called {}", type.Name));
}

const TypeInfo* TypeRegistry::Find(std::string_view name) const {
    const auto entry = _types.find(name);
    return entry == _types.end() ? nullptr : entry->second;
}

const TypeRegistry::Importer* TypeRegistry::FindImporter(const std::string& extension) const {
    const auto entry = _importers.find(extension);
    return entry == _importers.end() ? nullptr : &entry->second;
}
