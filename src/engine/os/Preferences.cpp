#include "engine/os/Preferences.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/os/Files.h"
#include "engine/tasks/Future.h"

#include <nlohmann/json.hpp>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

struct Store {
    ~Store() { Flush(); }

    bool IsWriting() const { return Writing.valid() && !HasResult(Writing); }

    void StartWriting() {
        if (!std::exchange(HasChanged, false) || File.empty())
            return;
        std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
        Writing = std::async(std::launch::async, [file = File, text = std::move(text)] {
            Log::Guard(nullptr, [&] { Files::WriteAtomically(file, text); });
        });
    }

    void Flush() {
        if (Writing.valid())
            Writing.get();
        StartWriting();
        if (Writing.valid())
            Writing.get();
    }

    Json Values = Json::object();
    std::filesystem::path File;
    bool HasChanged = false;
    std::future<void> Writing;
};

const Json* Find(std::string_view key) {
    const Json& values = PerRun<Store>().Values;
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &*found;
}

void Set(std::string_view key, Json value) {
    Store& store = PerRun<Store>();
    Json& stored = store.Values[key];
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = std::move(value);
    store.HasChanged = true;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key);
    return value && value->is_number_integer() ? value->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(key);
    return value && value->is_number_float() ? value->get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, value);
}

bool HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    store.HasChanged |= store.Values.erase(key) > 0;
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    store.Values.clear();
    store.HasChanged = true;
}

void Open(const std::filesystem::path& file) {
    Store& store = PerRun<Store>();
    store.Flush();
    store.Values.clear();
    store.File = file;
    try {
        Json values = Json::parse(Files::Read(file).value_or("{}"), nullptr, false);
        if (!values.is_object())
            throw FormatError("it is not a JSON object");
        // The game keeps only numbers and texts. Anything nested would be written back indented, at a size that grows
        // with the square of its depth.
        for (const auto& [key, value] : values.items())
            if (value.is_structured())
                throw FormatError(Format("{} holds {}", key, value.type_name()));
        store.Values = std::move(values);
    } catch (const std::exception& error) {
        if (!Files::SetAside(file, error.what()))
            store.File.clear();
    }
}

void SaveInBackground() {
    Store& store = PerRun<Store>();
    if (store.HasChanged && !store.IsWriting())
        store.StartWriting();
}

void Save() {
    PerRun<Store>().Flush();
}

} // namespace Engine::Preferences
