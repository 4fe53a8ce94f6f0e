/*
 * Gives the card tests their shared base: it registers the types their scenes name, builds units
 * and cards from a few fields, and reads back what a node published. The builders wrap copies of
 * their arguments in new shared objects, so tests can pass temporaries.
 */
#pragma once

#include "engine/render/Sprite.h"
#include "meta/MetaTypes.h"
#include "model/cards/CollectionUnitModel.h"
#include "support/LinkedBoardTest.h"
#include "toolkit/ToolkitTypes.h"

/// Cards and units made by hand.
class CardsFixture : public LinkedBoardTest {
protected:
    using Tier = Data::UnitDataUpgradeTier;

    // Registered in the constructor, so the types are known before a test body starts its scene
    // text.
    CardsFixture() {
        RegisterToolkitTypes(Types());
        RegisterMetaTypes(Types());
    }

    // The tier is written to the look alone. A test that needs upgrade_tier in the meta has to set
    // it there itself.
    static Ref<UnitModel> UnitOf(const Protocol::UnitMeta& meta, Tier tier = Tier::Bronze) {
        const auto look = CreateAsset<Data::UnitAppearanceData>("look");
        look->UpgradeTierCondition = tier;
        return MakeRef<UnitModel>(MakeRef<Protocol::UnitMeta>(meta), List<Handle<Data::UnitAppearanceData>>{look});
    }

    // All these cards share meta id 1 and differ by base and copies, so code under test cannot
    // tell them apart by id.
    static Ref<CollectionUnitModel> CardOf(const Protocol::CollectionUnit& copies) {
        return MakeRef<CollectionUnitModel>(MakeRef<Protocol::CollectionUnit>(copies),
                                            UnitOf({.id = Protocol::UnitMetaId(1), .base = copies.base}));
    }

    static Handle<Engine::Sprite> Picture(const std::string& name) {
        return CreateAsset<Engine::Sprite>(name, R"(<svg width="4" height="4"></svg>)");
    }

    static Ref<CardList> ListOf(CardList cards) { return MakeRef<CardList>(std::move(cards)); }

    // Returns a reference to the probe's live value, so a later On may change what it reads. The
    // output must be a probe that StartProbed created.
    static const Value& Probed(const std::string& output) { return Assets::Get<ProbeNode>(output)->LastValue; }
};
