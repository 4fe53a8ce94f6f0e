#include "engine/os/Files.h"
#include "engine/os/Folders.h"
#include "standin/server/content/Content.h"
#include "standin/server/content/FieldData.h"
#include "support/Growth.h"

#include <gmock/gmock.h>

#include <deque>
#include <functional>
#include <memory>
#include <set>

using namespace Protocol;
using namespace Standin;
using testing::HasSubstr;
namespace fs = std::filesystem;

namespace {

/// A key of a map, or the first item of a list.
struct Step {
    std::string Key;
    bool IsItem = false;
    /// What a record that the data lacks is given when it is added: its required fields, and its numbers at their
    /// least, so that the reader comes to the one number that is wrong.
    List<std::pair<std::string, std::string>> Seed;
};

struct Place {
    List<Step> Steps;
    /// For the message.
    std::string Name;
    std::string Record;
};

struct NumberCase {
    Place At;
    Range Limits;
    bool IsWhole;
};

struct OrderCase {
    Place Lower, Upper;
    Range LowerLimits, UpperLimits;
};

std::string TextOf(double value, bool isWhole) {
    return isWhole ? Format("{}", static_cast<int64_t>(value)) : Format("{}", value);
}

/// Every number that the data can give, found from the types of `Meta` and `Content`, each with the first place
/// where the data can write it and the range that its type declares.
class Numbers {
public:
    template <class T>
    void Walk(const T& record, const List<Step>& at) {
        if (!_seen.insert(typeid(T)).second)
            return;
        const NumberRules<T>& rules = NumberRulesOf<T>();
        std::vector<std::pair<const void*, Place>> places;
        ForEachField(record, [&]<class Member>(FieldInfo field, const Member& member) {
            List<Step> steps = at;
            steps.push_back({.Key = field.Name});
            if constexpr (NumberField<Member>) {
                const auto* rule = rules.Find(record, &member);
                Missing += rule ? "" : Format("{}.{} ", TypeName(typeid(T)), field.Name);
                if constexpr (IsList<Member>)
                    steps.push_back({.IsItem = true});
                Place place{steps, field.Name, TypeName(typeid(T))};
                places.emplace_back(rule, place);
                if (rule)
                    Cases.push_back({place, rule->Limits, std::is_integral_v<typename NumberOf<Member>::Type>});
            } else {
                Visit(member, steps);
            }
        });
        for (const auto& [lower, upper] : rules.Orders()) {
            const auto placeOf = [&](const void* rule) {
                return std::ranges::find(places, rule, &decltype(places)::value_type::first)->second;
            };
            Orders.push_back({placeOf(lower), placeOf(upper), lower->Limits, upper->Limits});
        }
    }

    List<NumberCase> Cases;
    List<OrderCase> Orders;
    /// The numbers that have no range.
    std::string Missing;

private:
    template <class M>
    struct NumberOf {
        using Type = M;
    };
    template <class M>
    requires IsList<M> || IsOptional<M>
    struct NumberOf<M> {
        using Type = typename M::value_type;
    };

    template <class M>
    struct ItemOf {
        using Type = M;
    };
    template <class M>
    requires IsRef<M>
    struct ItemOf<M> {
        using Type = typename M::Target;
    };

    template <class M>
    void Visit(const M& member, List<Step> steps) {
        if constexpr (std::is_same_v<M, bool> || NamedEnum<M> || std::is_same_v<M, std::string> || IsId<M>) {
        } else if constexpr (IsOptional<M> || IsRequired<M>) {
            Visit(typename M::value_type{}, steps);
        } else if constexpr (IsRef<M>) {
            Visit(typename M::Target{}, steps);
        } else if constexpr (IsList<M>) {
            using Item = typename ItemOf<typename M::value_type>::Type;
            const Item sample{};
            steps.push_back({.IsItem = true, .Seed = SeedOf(sample)});
            Visit(sample, steps);
        } else {
            steps.back().Seed = SeedOf(member);
            Walk(member, steps);
        }
    }

    template <class T>
    static List<std::pair<std::string, std::string>> SeedOf(const T& sample) {
        List<std::pair<std::string, std::string>> seed;
        if constexpr (std::is_class_v<T>)
            ForEachField(sample, [&]<class Field>(FieldInfo field, const Field& member) {
                if constexpr (IsRequired<Field>) {
                    std::string text;
                    WriteData(typename Field::value_type{}, text);
                    seed.emplace_back(field.Name, text);
                } else if constexpr (DataNumber<Field>) {
                    if (const auto* rule = NumberRulesOf<T>().Find(sample, &member))
                        seed.emplace_back(field.Name, TextOf(rule->Limits.Least, std::is_integral_v<Field>));
                }
            });
        return seed;
    }

    std::set<std::type_index> _seen;
};

/// The stock data, read as the server reads it, to be changed in one place.
class StockData {
public:
    StockData() {
        _all = {.Kind = DataNode::Kinds::Map, .Location = {&_names.emplace_back("standin"), 1}};
        CopyBudget budget;
        for (const fs::path& path :
             std::set<fs::path>(fs::directory_iterator(Engine::DefaultDataDir() / "standin"), {}))
            for (DataNode file = ParseYaml(Engine::Files::Read(path).value(),
                                           &_names.emplace_back("standin" / path.filename()), budget);
                 const DataNode& entry : file.Entries())
                _all.Children.push_back(entry);
    }

    /// A copy of the data that gives `text` at the place, and the place of the node that holds it.
    std::pair<DataNode, DataLocation> With(const Place& place, const std::string& text) const {
        DataNode copy = _all;
        const DataLocation location = Set(copy, place, text);
        return {copy, location};
    }

    /// Whatever lies on the way and is not there yet is added, at the place of what holds it.
    static DataLocation Set(DataNode& data, const Place& place, const std::string& text) {
        DataNode* node = &data;
        for (const Step& step : place.Steps) {
            if (step.IsItem) {
                if (!node->IsList())
                    *node = {.Kind = DataNode::Kinds::List, .Key = node->Key, .Location = node->Location};
                if (node->Children.empty())
                    node->Children.push_back(Seeded(step, {.Location = node->Location}));
                node = &node->Children.front();
                continue;
            }
            if (!node->IsMap())
                node->Kind = DataNode::Kinds::Map;
            auto found = std::ranges::find(node->Children, step.Key, &DataNode::Key);
            if (found == node->Children.end()) {
                node->Children.push_back(Seeded(step, {.Key = step.Key, .Location = node->Location}));
                found = node->Children.end() - 1;
            } else if (found->IsNone()) {
                *found = Seeded(step, {.Key = step.Key, .Location = found->Location});
            }
            node = &*found;
        }
        *node = {.Kind = DataNode::Kinds::Scalar, .Key = node->Key, .Scalar = text, .Location = node->Location};
        return node->Location;
    }

    static DataNode Seeded(const Step& step, DataNode node) {
        if (step.Seed.empty())
            return node;
        node.Kind = DataNode::Kinds::Map;
        for (const auto& [key, value] : step.Seed)
            node.Children.push_back(
                {.Kind = DataNode::Kinds::Scalar, .Key = key, .Scalar = value, .Location = node.Location});
        return node;
    }

    /// The mistake that the server finds in the data, if any.
    static std::string MistakeIn(const DataNode& data) {
        try {
            const Content content(data);
        } catch (const DataError& error) {
            return error.what();
        }
        return "";
    }

private:
    std::deque<std::string> _names;
    DataNode _all;
};

TEST(StandinRanges, EveryNumberOfTheDataIsRefusedOutsideItsRangeWhereItIsWritten) {
    const Content stock{Engine::DefaultDataDir() / "standin"};
    Numbers numbers;
    numbers.Walk(stock.Meta, {});
    numbers.Walk(stock, {});
    EXPECT_EQ(numbers.Missing, "") << "these numbers have no range";
    ASSERT_GT(numbers.Cases.Count(), 100);

    const StockData data;
    EXPECT_EQ(StockData::MistakeIn(data.With(numbers.Cases.front().At, "0").first), "");
    for (const auto& [at, limits, isWhole] : numbers.Cases) {
        SCOPED_TRACE(Format("{}.{}", at.Record, at.Name));
        EXPECT_LE(limits.Least, limits.Most);
        for (const double value : {limits.Least - 1, limits.Most + 1}) {
            const auto [changed, location] = data.With(at, TextOf(value, isWhole));
            EXPECT_THAT(StockData::MistakeIn(changed),
                        HasSubstr(Format("{}: '{}' may be from {} to {}, not {}", location, at.Name, limits.Least,
                                         limits.Most, TextOf(value, isWhole))));
        }
        const auto [inRange, _] = data.With(at, TextOf(limits.Most, isWhole));
        EXPECT_THAT(StockData::MistakeIn(inRange), testing::Not(HasSubstr(Format("'{}' may be from", at.Name))));
    }
}

TEST(StandinRanges, PairsThatMustBeOrderedAreRefusedOutOfOrder) {
    const Content stock{Engine::DefaultDataDir() / "standin"};
    Numbers numbers;
    numbers.Walk(stock.Meta, {});
    numbers.Walk(stock, {});
    std::set<std::string> ordered;
    const StockData data;
    for (const auto& [lower, upper, lowerLimits, upperLimits] : numbers.Orders) {
        SCOPED_TRACE(Format("{}.{}", lower.Record, lower.Name));
        ordered.insert(lower.Record + "." + lower.Name);
        // Both within their ranges, the lower one above the other, and then the same.
        auto [changed, location] = data.With(lower, TextOf(lowerLimits.Most, true));
        StockData::Set(changed, upper, TextOf(upperLimits.Least, true));
        EXPECT_THAT(StockData::MistakeIn(changed),
                    HasSubstr(Format("{}: '{}' may not be above '{}'", location, lower.Name, upper.Name)));
        StockData::Set(changed, upper, TextOf(lowerLimits.Most, true));
        EXPECT_THAT(StockData::MistakeIn(changed), testing::Not(HasSubstr("may not be above")));
    }
    EXPECT_THAT(ordered, testing::IsSupersetOf({"Melon.min_duplicates", "LootboxItemMeta.min_duplicates",
                                                "UnitMeta.base_damage_min", "UnitMeta.action_rate_min",
                                                "SeededLootboxReward.base_lootbox_level",
                                                "TeamsSettings.challenge_1_threshold_points_per_player"}));
}

/// The stand-in's data, with as many melons and as many rewards that each name the last of them.
struct ManyRewards {
    explicit ManyRewards(int records) {
        CopyBudget budget;
        for (const fs::path& path :
             std::set<fs::path>(fs::directory_iterator(Engine::DefaultDataDir() / "standin"), {})) {
            std::string text = Engine::Files::Read(path).value();
            if (path.filename() == "rewards.yml") {
                std::string melons = "melons:\n", rewards = "rewards:\n";
                for (int i = 0; i < records; ++i) {
                    melons += "  - {id: BASIC, appearances: [BASIC], min_duplicates: 2, max_duplicates: 4}\n";
                    rewards += "  - {id: BATTLE_VICTORY, content: {gold: 60, lootboxes: [GOLDEN]}}\n";
                }
                text.replace(text.find("melons:\n"), 8, melons).replace(text.find("rewards:\n"), 9, rewards);
            }
            for (DataNode file = ParseYaml(text, &Names.emplace_back("standin" / path.filename()), budget);
                 const DataNode& entry : file.Entries())
                All.Children.push_back(entry);
        }
    }

    std::deque<std::string> Names{"standin"};
    DataNode All{.Kind = DataNode::Kinds::Map, .Location = {&Names.front(), 1}};
};

// Eight times the records may take at most twenty times as long: a cost in proportion to them takes eight times, one
// that grows with their square sixty-four. The bound admits a cost that grows as the records to the power of 1.44
// (log 20 / log 8); the last line shows it refusing one that grows as the power of 1.6, 28 times. The time is the
// processor's, measured as `Growth` says, so that a busy machine does not decide.
TEST(StandinData, WhatRecordsNameIsLookedUpInTimeInProportionToThem) {
    const auto check = [](int records) -> std::function<void()> {
        const auto data = std::make_shared<const ManyRewards>(records);
        return [data] { EXPECT_THAT(StockData::MistakeIn(data->All), HasSubstr("more than a hello holds")); };
    };
    EXPECT_LT(Growth(check, 1000, 8000), 20);
    EXPECT_GT(Growth([](int records) { return WorkOfPower(records, 1.6); }, 1000, 8000), 20);
}

} // namespace
