/*
 * Ties a table and key to variables and subscribers in one State that copies of a reference share.
 * The text is looked up and filled in anew whenever it is asked for, so it follows the selected
 * language. SetVariable and a change of language both go through Deliver, which hands the current
 * text to the handlers. References read from data are checked against their table only after
 * reading.
 */
#include "base/Quote.h"
#include "engine/text/Localization.h"

#include "base/Log.h"
#include "base/Strings.h"
#include "engine/assets/DataReader.h"

namespace Engine {

struct LocalizedString::State final : Trackable, std::enable_shared_from_this<State> {
    State(std::string table, std::string key) : Table(std::move(table)), Key(std::move(key)) {}

    std::string Text() const {
        const Handle<StringTable> table = StringTable::Find(Table);
        if (const TextTemplate* text = table ? table->FindText(Key) : nullptr)
            return text->Fill(Variables);
        Log::Warning("[Localization] There is no text {}", Quote(Table + "/" + Key));
        return Key;
    }

    void Deliver() {
        // A handler may drop the last reference to this state, which must outlive the loop.
        const auto keepAlive = shared_from_this();
        // Walks a copy, since handlers may subscribe or unsubscribe meanwhile. The test against
        // the real list skips those that were removed during this delivery.
        for (const Callback<std::string>& handler : List(Handlers))
            if (Handlers.Contains(handler))
                handler(Text());
    }

    void OnLocaleChanged(const std::string&) {
        Log::Guard(nullptr, [this] { Deliver(); });
    }

    void Check() const {
        const Handle<StringTable> table = StringTable::Find(Table);
        if (!table)
            throw Exception(Format("There is no string table {}", Quote(Table)));
        const TextTemplate* text = table->FindText(Key);
        if (!text)
            throw Exception(Format("The string table {} has no text {}", Quote(Table), Quote(Key)));
        std::set<std::string> given;
        for (const auto& variable : Variables)
            given.insert(variable.first);
        // The names must match exactly: a variable too many fails just like one too few.
        if (given != text->VariableNames())
            throw Exception(Format("The text {} has the variables [{}], but Variables gives [{}]",
                                   Quote(Table + "/" + Key), Strings::Join(text->VariableNames(), ", "),
                                   Strings::Join(given, ", ")));
    }

    std::string Table;
    std::string Key;
    TextVariables Variables;
    List<Callback<std::string>> Handlers;
    // Set by the first subscription, so that the state joins the locale event once however many
    // handlers it has.
    bool FollowsLocale = false;
};

LocalizedString::LocalizedString(std::string table, std::string key)
    : _state(std::make_shared<State>(std::move(table), std::move(key))) {}

std::string LocalizedString::Text() const {
    return _state ? _state->Text() : "";
}

std::string LocalizedString::ToString() const {
    return _state ? _state->Table + '/' + _state->Key : "";
}

bool LocalizedString::HasVariable(std::string_view name) const {
    return _state && _state->Variables.contains(name);
}

// Const because only the shared state changes, so the other copies see the value too. Subscribers
// are called even when the value is the same as before.
void LocalizedString::SetVariable(const std::string& name, std::string value) const {
    if (!_state)
        return;
    _state->Variables[name] = std::move(value);
    _state->Deliver();
}

void LocalizedString::Subscribe(const Callback<std::string>& handler) const {
    if (_state) {
        if (!std::exchange(_state->FollowsLocale, true))
            Localization::LocaleChanged().Subscribe({_state.get(), &State::OnLocaleChanged});
        // Clears out callbacks that have become empty, so the list does not grow with them.
        _state->Handlers.RemoveAll([](const Callback<std::string>& other) { return !other; });
        _state->Handlers.push_back(handler);
    }
    handler(Text());
}

void LocalizedString::Unsubscribe(const Callback<std::string>& handler) const {
    if (_state)
        _state->Handlers.Remove(handler);
}

void LocalizedString::ReadData(const DataNode& node, DataReader& reader) {
    const std::string& path = (node.IsMap() ? node.At("Key") : node).Text();
    // Only the first slash divides: Shop/a/b is the key a/b in the table Shop.
    const size_t slash = path.find('/');
    if (slash == std::string::npos)
        node.Fail("{} names no text: write Table/key", Quote(path));
    *this = LocalizedString(path.substr(0, slash), path.substr(slash + 1));
    if (const DataNode* variables = node.IsMap() ? node.Find("Variables") : nullptr)
        for (const DataNode& variable : variables->Entries())
            _state->Variables[variable.Key] = variable.Text();
    // Waits because the table may not have been read yet. The captured pointer keeps the state
    // alive until then.
    reader.AfterReading(node, [state = _state] { state->Check(); });
}

void LocalizedString::CopyData(const LocalizedString& original, const CloneMap&) {
    _state = nullptr;
    if (!original)
        return;
    *this = LocalizedString(original._state->Table, original._state->Key);
    // The new state has the same variables but no handlers, so a clone's changes do not reach the
    // original's subscribers.
    _state->Variables = original._state->Variables;
}

} // namespace Engine
