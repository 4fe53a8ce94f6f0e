#pragma once

#include "base/Ref.h"

class UnitModel;

/// A component that shows something about a unit.
class IUnitView {
public:
    virtual ~IUnitView() = default;

    virtual void Setup(const Ref<UnitModel>& unit) = 0;
};
