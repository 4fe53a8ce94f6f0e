#include "support/Language.h"

#include "base/Strings.h"
#include "engine/assets/Assets.h"
#include "engine/text/Localization.h"
#include "engine/text/RichText.h"

#include <regex>

using namespace Engine;

namespace {

/// Names, not words: the game's, which is spelt so in Russian too; the rivals' that the stand-in gives; the services'
/// that bring their own; the language that the English button offers; what the platform calls itself; and the sign
/// on the emblem between two players.
const List<std::string>& ProperNames() {
    static const List<std::string> names{"Tarnwick", "Mossbeard", "Clover",  "Old",      "Turnip",  "Hazel", "Nettle",
                                         "Poppy",    "Bramble",   "Juniper", "Marigold", "Thistle", "Play",  "Games",
                                         "Game",     "Center",    "English", "Linux",    "VS"};
    return names;
}

} // namespace

List<std::string> LatinWords(std::string_view text) {
    static const std::regex word("[A-Za-z]+"), figure("[0-9]+(x[0-9]+|[dhms]\\b)");
    // The size of an area, as in 3x3, is a figure, and so is a countdown's, as in 1d 05h 03m, whose letters are the
    // same in every language.
    const std::string plain = std::regex_replace(StripRichText(text), figure, "");
    List<std::string> words;
    for (auto it = std::sregex_iterator(plain.begin(), plain.end(), word); it != std::sregex_iterator(); ++it)
        if (const std::string found = it->str(); !ProperNames().Contains(found) && !words.Contains(found))
            words.push_back(found);
    return words;
}

List<std::string> UntranslatedEntries() {
    List<std::string> faults;
    const auto locales = Localization::Locales();
    const std::string before = Localization::SelectedLocale();
    for (const Handle<StringTable>& table : Assets::All<StringTable>()) {
        for (const std::string& key : table->Keys()) {
            const std::string name = table->Name() + "/" + key;
            List<std::string> texts;
            for (const Locale& locale : locales) {
                Localization::SelectLocale(locale.Code);
                texts.push_back(table->Text(key));
            }
            for (int i = 0; i < texts.Count(); ++i)
                if (texts[i].empty() && !texts[0].empty())
                    faults.push_back(Format("{} has no text in {}", name, locales[i].Code));
            Localization::SelectLocale("ru");
            const std::string russian = table->Text(key);
            if (const List<std::string> latin = LatinWords(russian); !latin.empty())
                faults.push_back(Format("{} holds {} in Russian: {}", name, Strings::Join(latin, ", "), russian));
            // The game has one name, in Latin letters in Russian as on its title.
            if (russian.find("Тарнв") != std::string::npos)
                faults.push_back(Format("{} spells the game's name in Cyrillic: {}", name, russian));
        }
    }
    Localization::SelectLocale(before);
    return faults;
}
