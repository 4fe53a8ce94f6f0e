#pragma once

#include "base/Enum.h"

class TypeRegistry;

/// Whether a component reacts to the events that its unit causes, or to those that befall it.
NAMED_ENUM(BattleEventDirection, Fired, Received);

/// A unit object that answers a tap in a preview.
class IUnitInteractable {
public:
    virtual ~IUnitInteractable() = default;

    virtual void Interact() = 0;
};

void RegisterUnitTypes(TypeRegistry& types);
