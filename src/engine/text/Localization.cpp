/*
 * Keeps the language of the run and finds texts in the string tables. A language is known by its
 * position in AllLocales; ReadData stores the translations in that same order, so FindText can use
 * the selected index directly. SelectLocale changes the index, saves the choice and then tells the
 * subscribers. Tables are looked up by name in a map that is filled when a name is missing from
 * it.
 */
#include "engine/text/Localization.h"

#include "base/PerRun.h"
#include "base/Quote.h"
#include "engine/assets/Assets.h"
#include "engine/assets/TypeBuilder.h"
#include "engine/os/Application.h"
#include "engine/os/Platform.h"
#include "engine/os/Preferences.h"

namespace Engine {
namespace {

constexpr std::string_view LocalePreference = "Locale";

int EnglishPluralForm(unsigned long long count) {
    return count == 1 ? 0 : 1;
}

/// As in 1 карта, 2 карты, 5 карт.
int RussianPluralForm(unsigned long long count) {
    // The numbers ending in 10 to 19 must go first, or 11 and 12 would pass for 1 and 2: 112 % 100
    // / 10 is 1, so 112 takes form 2.
    if (count % 100 / 10 == 1)
        return 2;
    if (count % 10 == 1)
        return 0;
    // 22 takes form 1, while 20 and 25 take form 2.
    return count % 10 >= 2 && count % 10 <= 4 ? 1 : 2;
}

constexpr Locale AllLocales[] = {{"en", 2, EnglishPluralForm}, {"ru", 3, RussianPluralForm}};

std::optional<size_t> IndexOfLocale(std::string_view code) {
    for (size_t i = 0; i < std::size(AllLocales); ++i)
        if (AllLocales[i].Code == code)
            return i;
    return std::nullopt;
}

// The first code that the game knows wins. An unknown one is passed over without an error, and
// index 0 is the last resort.
size_t StartingLocale() {
    const Settings& settings = Application::GetSettings();
    const std::string system = settings.Headless ? "" : Platform::Language();
    for (const std::string& code : {settings.Locale, Preferences::GetString(LocalePreference), system})
        if (const auto index = IndexOfLocale(code))
            return *index;
    return 0;
}

struct Selection {
    size_t Index = StartingLocale();
    Event<std::string> Changed;
};

struct TablesByName : std::unordered_map<std::string, Handle<StringTable>> {};

} // namespace

std::span<const Locale> Localization::Locales() {
    return AllLocales;
}

std::string Localization::SelectedLocale() {
    return std::string(AllLocales[PerRun<Selection>().Index].Code);
}

void Localization::SelectLocale(std::string_view code) {
    const auto index = IndexOfLocale(code);
    if (!index)
        throw ArgumentError(Format("The game is not translated into {}", Quote(code)));
    // The index is set before the event is raised, so handlers that read a text already get the
    // new language. Choosing the current language again is saved but raises nothing.
    const bool changed = std::exchange(PerRun<Selection>().Index, *index) != *index;
    Preferences::SetString(LocalePreference, code);
    if (changed)
        LocaleChanged().Raise(SelectedLocale());
}

Event<std::string>& Localization::LocaleChanged() {
    return PerRun<Selection>().Changed;
}

void StringTable::Translations::ReadData(const DataNode& node, DataReader& reader) try {
    for (const DataNode& text : node.Entries())
        if (!IndexOfLocale(text.Key))
            text.Fail("{} is not a language of the game", Quote(text.Key));
    // Goes by AllLocales and not by the order in the data, because a text's position must equal
    // its locale's index. The first locale's variables are the measure for the others.
    for (const Locale& locale : AllLocales) {
        const DataNode& text = node.At(locale.Code);
        try {
            Texts.emplace_back(text.Text(), locale);
        } catch (const FormatError& error) {
            text.Fail("In the text {}: {}", Quote(node.Key), error.what());
        }
        if (Texts.back().VariableNames() != Texts.front().VariableNames())
            text.Fail("The translations of {} name different variables", Quote(node.Key));
    }
} catch (const DataError& error) {
    // Reported later, so that the rest of the table is still read.
    reader.AfterReading(node, [error] { throw error; });
}

void StringTable::Describe(TypeBuilder<StringTable>& type) {
    type.Field("Entries", &StringTable::_entries);
}

Handle<StringTable> StringTable::Find(const std::string& name) {
    TablesByName& tables = PerRun<TablesByName>();
    // A miss goes through all the tables again. Of two tables with one name the first stays, which
    // is what Validate compares against.
    if (!tables.contains(name))
        for (const Handle<StringTable>& table : Assets::All<StringTable>())
            tables.try_emplace(table->Name(), table);
    const auto found = tables.find(name);
    return found == tables.end() ? nullptr : found->second;
}

List<std::string> StringTable::Keys() const {
    List<std::string> keys;
    for (const auto& entry : _entries)
        keys.push_back(entry.first);
    return keys;
}

const TextTemplate* StringTable::FindText(const std::string& key) const {
    const Translations* entry = _entries.Find(key);
    const size_t locale = PerRun<Selection>().Index;
    // An entry whose reading failed part of the way has fewer texts than there are locales.
    return entry && locale < entry->Texts.size() ? &entry->Texts[locale] : nullptr;
}

void StringTable::Validate(DataCheck& check) {
    if (const Handle<StringTable> first = Find(Name()); first && first != this)
        check.Error("The string table {} has the same name as {}", Quote(Path()), Quote(first->Path()));
}

} // namespace Engine
