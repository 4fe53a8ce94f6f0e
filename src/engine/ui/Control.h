#pragma once

#include "engine/assets/DataEvent.h"
#include "engine/input/PointerEvent.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

/// Something that the player operates, one for each object. The pointer hits its rectangle even where nothing is drawn.
class Control : public UiPart<Control, &UiParts::Control> {
public:
    static void Describe(TypeBuilder<Control>& type);

    bool IsInteractable() const { return _interactable; }
    void SetInteractable(bool interactable);

    /// It is running and interactable, and no canvas group at or above it says otherwise.
    bool AcceptsInput() const;

    virtual bool CatchesPointer() const { return true; }
    virtual bool ClipsChildren() const { return false; }

private:
    bool _interactable = true;
};

} // namespace Engine
