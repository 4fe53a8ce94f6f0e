#include "engine/os/Preferences.h"

#include "base/Log.h"
#include "base/PerRun.h"
#include "engine/os/Files.h"
#include "engine/tasks/Future.h"

#include <nlohmann/json.hpp>

#include <limits>
#include <utility>

namespace Engine::Preferences {
namespace {

using Json = nlohmann::json;

/// Far more than the game keeps: a longer file is none that it wrote, and is not read further.
constexpr std::size_t MostFileBytes = std::size_t(8) << 20;

struct Failure {
    std::string Message;
    std::error_code Code;
};

/// A change is counted, so that a write knows which changes it took to the disk.
struct Store {
    ~Store() { Flush(false); }

    bool IsWriting() const { return Writing.valid() && !HasResult(Writing); }
    bool IsSaved() const { return Saved == Changes || File.empty(); }

    void StartWriting() {
        if (IsSaved())
            return;
        std::string text = Values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
        Tried = Changes;
        Writing = std::async(std::launch::async, [file = File, text = std::move(text)]() -> std::optional<Failure> {
            try {
                Files::WriteAtomically(file, text);
                return std::nullopt;
            } catch (const std::system_error& error) {
                return Failure{error.what(), error.code()};
            } catch (const std::exception& error) {
                return Failure{error.what(), std::make_error_code(std::errc::io_error)};
            }
        });
    }

    /// Takes in the result of a write that has ended. A failed one is retried by the next save, and is shown to the
    /// player once until a save succeeds again.
    void Finish(bool report) {
        const std::optional<Failure> failure = Writing.get();
        if (!failure) {
            Saved = Tried;
            IsFailing = false;
            return;
        }
        Log::Error("Preferences were not saved: {}", failure->Message);
        if (report && !std::exchange(IsFailing, true))
            Files::Report({Files::Trouble::Kinds::NotSaved, File, failure->Code});
    }

    void Flush(bool report) {
        if (Writing.valid())
            Finish(report);
        StartWriting();
        if (Writing.valid())
            Finish(report);
    }

    /// The file holds what the game cannot take, so it is set aside like one that does not parse; the game goes on
    /// with the rest of it, and saves that to a new file.
    void SetAside(std::string_view key, const Json& value, std::string_view expected) {
        const std::string reason = Format("{} holds {} where {} belongs", key, value.type_name(), expected);
        if (Writing.valid())
            Finish(true);
        if (File.empty() || !std::filesystem::exists(File))
            Log::Warning("Preferences: {}; it was dropped", reason);
        else if (!Files::SetAside(File, reason))
            File.clear();
        Values.erase(key);
        ++Changes;
    }

    Json Values = Json::object();
    std::filesystem::path File;
    /// Changes so far; those that the last write took; those that are on the disk.
    std::uint64_t Changes = 0, Tried = 0, Saved = 0;
    bool IsFailing = false;
    std::future<std::optional<Failure>> Writing;
};

bool IsInt(const Json& value) {
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= static_cast<std::uint64_t>(std::numeric_limits<int>::max());
    return value.is_number_integer() && std::in_range<int>(value.get<std::int64_t>());
}

/// What a key holds if it is of the type asked for. Another type means a damaged file.
const Json* Find(std::string_view key, bool (*fits)(const Json&), std::string_view expected) {
    Store& store = PerRun<Store>();
    const auto found = store.Values.find(key);
    if (found == store.Values.end())
        return nullptr;
    if (fits(*found))
        return &*found;
    store.SetAside(key, *found, expected);
    return nullptr;
}

void Set(std::string_view key, Json value) {
    Store& store = PerRun<Store>();
    Json& stored = store.Values[key];
    if (stored == value && stored.is_number_float() == value.is_number_float())
        return;
    stored = std::move(value);
    ++store.Changes;
}

} // namespace

int GetInt(std::string_view key, int fallback) {
    const Json* value = Find(key, IsInt, "an int");
    return value ? value->get<int>() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json* value = Find(
        key, [](const Json& json) { return json.is_number_float(); }, "a float");
    return value ? value->get<float>() : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const Json* value = Find(
        key, [](const Json& json) { return json.is_string(); }, "a text");
    return value ? value->get<std::string>() : std::string(fallback);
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
    return PerRun<Store>().Values.contains(key);
}

void DeleteKey(std::string_view key) {
    Store& store = PerRun<Store>();
    store.Changes += store.Values.erase(key);
}

void DeleteAll() {
    Store& store = PerRun<Store>();
    store.Values.clear();
    ++store.Changes;
}

void Open(const std::filesystem::path& file) {
    Store& store = PerRun<Store>();
    store.Flush(true);
    store.Values.clear();
    store.File.clear();
    store.Changes = store.Tried = store.Saved = 0;
    store.IsFailing = false;
    // A file that cannot be read may still hold the player's progress: only one that was read is set aside, and one
    // past the bound is read only so far as to see that.
    const std::optional<std::string> text = Files::Read(file, MostFileBytes);
    store.File = file;
    const bool isLong = text && text->size() > MostFileBytes;
    Json values = isLong ? Json() : Json::parse(text.value_or("{}"), nullptr, false);
    if (values.is_object())
        store.Values = std::move(values);
    else if (!Files::SetAside(file, isLong ? Format("it is longer than {} MB", MostFileBytes >> 20)
                                           : std::string("it is not a JSON object")))
        store.File.clear();
    // The game keeps only numbers and texts. Anything nested would be written back indented, at a size that grows with
    // the square of its depth.
    std::vector<std::string> nested;
    for (const auto& [key, value] : store.Values.items())
        if (value.is_structured())
            nested.push_back(key);
    for (const std::string& key : nested)
        store.SetAside(key, store.Values[key], "a number or a text");
}

void SaveInBackground() {
    Store& store = PerRun<Store>();
    if (store.Writing.valid() && !store.IsWriting())
        store.Finish(true);
    if (store.Changes != store.Tried && !store.Writing.valid())
        store.StartWriting();
}

void Save() {
    PerRun<Store>().Flush(true);
}

} // namespace Engine::Preferences
