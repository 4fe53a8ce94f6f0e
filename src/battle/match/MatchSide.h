#pragma once

#include "board/Output.h"
#include "model/field/FieldModel.h"

namespace Data {
class FieldCollectionData;
}

/// One of the two players of the running match, with the field that it owns and publishes.
class MatchSide {
public:
    MatchSide(::Side side, Board::Output& fieldOutput) : _side(side), _fieldOutput(fieldOutput) {}

    /// Empty until the match's first field state.
    const Ref<FieldModel>& Field() const { return _field; }

    /// Keeps the model while layout and player stay the same. A new one is published with its units already in it.
    void UpdateField(const Protocol::FieldState& state, SetupSource source, Data::FieldCollectionData& fields,
                     const Handle<Data::UnitCollectionData>& units);
    void DropField();

    /// The server's index: 1 or 2.
    int PlayerIndex = 0;
    /// For the fields made from now on.
    UnitCosmetics Cosmetics;
    RoundStatus Rounds;

private:
    Ref<FieldModel> CreateField(const Handle<Data::FieldData>& data,
                                const Handle<Data::UnitCollectionData>& units) const;

    ::Side _side;
    Board::Output& _fieldOutput;
    Ref<FieldModel> _field;
};
