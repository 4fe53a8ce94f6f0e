#pragma once

#include "base/Event.h"
#include "base/OrderedMap.h"
#include "engine/assets/Asset.h"
#include "engine/text/TextTemplate.h"

namespace Engine {

namespace Localization {

/// The languages that every text is written in. The first is the default.
std::span<const Locale> Locales();

/// The code of the language in use: the one that the run was started with, else the player's choice, else the system's.
std::string SelectedLocale();

/// Remembers the choice. Throws for a code that is not among `Locales`.
void SelectLocale(std::string_view code);

Event<std::string>& LocaleChanged();

} // namespace Localization

/// Names one entry of a string table, and holds the values of its variables. Copies share those values and their
/// subscribers; an instantiation gets its own. In data: `Shop/title`, or `{ Key: Shop/price, Variables: { Gold: 0 } }`.
class LocalizedString {
public:
    /// An empty reference has an empty text and ignores changes.
    LocalizedString() = default;
    LocalizedString(std::string table, std::string key);

    explicit operator bool() const { return _state != nullptr; }
    bool operator==(const LocalizedString&) const = default;

    /// In the selected language. An entry that does not exist gives a warning and its key.
    std::string Text() const;

    /// As in "Shop/title".
    std::string ToString() const;

    bool HasVariable(std::string_view name) const;
    void SetVariable(const std::string& name, std::string value) const;

    /// Delivers the text at once, and again whenever the language or a variable changes, for as long as a copy of this
    /// reference is kept.
    void Subscribe(const Callback<std::string>& handler) const;
    void Unsubscribe(const Callback<std::string>& handler) const;

    void ReadData(const DataNode& node, DataReader& reader);
    void CopyData(const LocalizedString& original, const CloneMap&);

private:
    struct State;

    std::shared_ptr<State> _state;
};

/// The texts of one feature, each in every language. References name a table by its name alone, whatever its folder.
class StringTable final : public Asset {
public:
    /// One text for each of `Localization::Locales`.
    struct Translations {
        void ReadData(const DataNode& node, DataReader& reader);

        std::vector<TextTemplate> Texts;
    };

    static void Describe(TypeBuilder<StringTable>& type);

    /// Empty when there is none.
    static Handle<StringTable> Find(const std::string& name);

    /// In the order written.
    List<std::string> Keys() const;
    /// Null when the table lacks the key.
    const TextTemplate* FindText(const std::string& key) const;

    LocalizedString Entry(std::string key) const { return {Name(), std::move(key)}; }
    std::string Text(std::string key) const { return Entry(std::move(key)).Text(); }

    void Validate(DataCheck& check) override;

private:
    OrderedMap<std::string, Translations> _entries;
};

} // namespace Engine
