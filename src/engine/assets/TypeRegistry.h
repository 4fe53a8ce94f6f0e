#pragma once

#include "base/Event.h"
#include "engine/assets/TypeBuilder.h"

#include <filesystem>
#include <functional>
#include <map>

/// The types that data can name, and what else the layers add to a run. Each layer has one function that fills it.
class TypeRegistry {
public:
    /// Makes the asset that a file stands for from what it holds, which the loader reads within the bounds of the load.
    /// It should put off slow work until the asset is used.
    using Importer = std::function<Handle<Asset>(const std::filesystem::path& file, std::string contents)>;

    template <class... Types>
    void Add() {
        (Add(TypeOf<Types>()), ...);
    }

    void Add(const TypeInfo& type);
    const TypeInfo* Find(std::string_view name) const;
    const std::map<std::string, const TypeInfo*, std::less<>>& Types() const { return _types; }

    /// Every file with this extension (".svg") becomes an asset named after the file.
    void AddImporter(std::string extension, Importer importer) {
        _importers[std::move(extension)] = std::move(importer);
    }
    const Importer* FindImporter(const std::string& extension) const;

    /// Start-up hooks: at the very start of a run, once the data is loaded, and once the scene is awake. None is raised
    /// by --check-data.
    Event<> RunStarting;
    Event<> BeforeSceneLoad;
    Event<> AfterSceneLoad;

private:
    std::map<std::string, const TypeInfo*, std::less<>> _types;
    std::map<std::string, Importer> _importers;
};
