#pragma once

#include "board/NodeBases.h"
#include "model/units/UnitModel.h"

namespace Data {
class UnitCollectionData;
}

// Nodes about units, whoever owns them.
namespace Nodes {

class UnitNode final : public Board::ValueNode<Ref<UnitModel>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitNode>& type);

    Board::Output Id, Icon, DisplayName, Description, Power, Type, Level, UpgradeTier, Prefab;

private:
    void OnValue(const Board::Scope& scope, const Ref<UnitModel>& unit) override;
};

class UnitSpellNode final : public Board::ValueNode<Ref<UnitModel>, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitSpellNode>& type);

    Board::Output Icon, Description;

private:
    void OnValue(const Board::Scope& scope, const Ref<UnitModel>& unit) override;
};

/// A cosmetic's name and picture as a reward. Both are off for one that no unit has.
class UnitCosmeticNode final : public Board::ValueNode<Protocol::UnitCosmeticId, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitCosmeticNode>& type);

    Handle<Data::UnitCollectionData> Units;
    Board::Output Name, Image;

private:
    void OnValue(const Board::Scope& scope, const Protocol::UnitCosmeticId& id) override;
};

class UnitTypeNode final : public Board::ValueNode<Protocol::UnitType, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitTypeNode>& type);

    Board::Output IsBasic, IsLeader, IsBoss;

private:
    void OnValue(const Board::Scope& scope, const Protocol::UnitType& type) override;
};

class UnitUpgradeTierNode final : public Board::ValueNode<int, Board::Mismatch::Ignore> {
public:
    static void Describe(TypeBuilder<UnitUpgradeTierNode>& type);

    Board::Output IsBronze, IsSilver, IsGolden, IsDiamond;

private:
    void OnValue(const Board::Scope& scope, const int& tier) override;
};

/// Every unit of the catalogue, at start-up and after each meta.
class UnitCollectionNode final : public Board::SourceNode {
public:
    static void Describe(TypeBuilder<UnitCollectionNode>& type);

    void PostInitialize() override;

    Handle<Data::UnitCollectionData> UnitCollection;
    /// Above 0, only the units of this level.
    int FilterByLevel = 0;
    Board::Output Units;

private:
    void Publish();
};

class UnitBaseConstantNode final : public Board::BaseConstantNode<Protocol::UnitBase> {};

} // namespace Nodes
