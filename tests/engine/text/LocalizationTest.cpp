/*
 * Checks how localized texts pick word forms, tell subscribers about changes and get refused when
 * they are broken. The tests load YAML, read it back through `LocalizedString` and switch the
 * locale through static calls, so the order of the switches within a test decides which language
 * each expectation sees.
 */
#include "engine/text/Localization.h"

#include "support/EngineTest.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

struct Sign : Component {
    static void Describe(TypeBuilder<Sign>& type) { type.Field("Text", &Sign::Text); }

    LocalizedString Text;
};

constexpr const char* Table = R"(
Shop Items:
  type: StringTable
  Entries:
    title: { en: "Shop {0} {{", ru: "Магазин {0}" }
    cards: { en: "{N} {N:card|cards}", ru: "{N} {N:карта|карты|карт}" }
)";

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() { Types().Add<Sign>(); }
};

TEST_F(LocalizationTest, ChoosesTheWordFormOfEachLanguage) {
    Load(Table);
    const LocalizedString cards("Shop Items", "cards");
    const auto check = [&](std::initializer_list<std::string> texts) {
        for (const std::string& expected : texts) {
            // The expected text supplies its own variable: "21 cards" sets N to "21". For "{N}
            // cards" the value is "{N}" itself, which shows that an inserted value is not expanded
            // again and that a non-number takes the plural.
            cards.SetVariable("N", expected.substr(0, expected.find(' ')));
            EXPECT_EQ(cards.Text(), expected);
        }
    };
    check({"0 cards", "1 card", "21 cards", "1.5 cards", "{N} cards"});
    EXPECT_EQ(StringTable::Find("Shop Items")->Text("title"), "Shop {0} {");
    Localization::SelectLocale("ru");
    check({"0 карт", "1 карта", "-2 карты", "5 карт", "11 карт", "21 карта", "112 карт", "124 карты"});
    EXPECT_THROW(Localization::SelectLocale("xx"), ArgumentError);

    EXPECT_EQ(LocalizedString("Shop Items", "unheard-of").Text(), "unheard-of");
    EXPECT_EQ(Logged.Take("no text 'Shop Items/unheard-of'"), 1);
}

TEST_F(LocalizationTest, DeliversAtOnceAndOnEveryChangeToItsOwnSubscribersOnly) {
    Open(std::string("scene: { type: Template, Sign: { Text: { Key: Shop Items/cards, Variables: { N: 1 } } } }") +
         Table);
    // This copy shares its variables with the component's text, so N set to 2 there reaches the
    // subscriber here. The instantiated sign has variables of its own, and its 9 is not delivered.
    const LocalizedString text = Find<Sign>("scene")->Text;
    std::vector<std::string> seen;
    const Callback<std::string> record = [&](const std::string& delivered) { seen.push_back(delivered); };

    text.Subscribe(record);
    Find<Sign>("scene")->Text.SetVariable("N", "2");
    Instantiate(Find<Sign>("scene"))->Text.SetVariable("N", "9");
    Localization::SelectLocale("ru");
    text.Unsubscribe(record);
    Localization::SelectLocale("en");
    EXPECT_THAT(seen, ElementsAre("1 card", "2 cards", "2 карты"));
}

TEST_F(LocalizationTest, RefusesBrokenTextsAndReferences) {
    const std::string mistakes = TryLoad({{"a.yaml", R"(
table: { type: Template, Sign: { Text: Nowhere/title } }
key: { type: Template, Sign: { Text: Shop Items/nothing } }
variable: { type: Template, Sign: { Text: Shop Items/cards } }
Bad:
  type: StringTable
  Entries:
    untranslated: { en: a }
    forms: { en: "{N:a|b}", ru: "{N:a|b}" }
    renamed: { en: "{N}", ru: "{M}" }
    foreign: { en: a, ru: a, xx: a }
)"},
                                          {"b.yaml", Table}});
    for (const int line : {2, 3, 4, 8, 9, 10, 11})
        EXPECT_THAT(mistakes, HasSubstr(Format("a.yaml:{}: ", line)));
}

} // namespace
