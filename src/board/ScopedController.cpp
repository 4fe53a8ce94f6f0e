/*
 * Finds the scope that a controller works in, and words the set-up error for an unset field.
 */
#include "board/ScopedController.h"

#include "base/Quote.h"

namespace HVUtils::Board {

Scope ScopedController::GetScope() const {
    // A holder once found is kept; without one, the next call searches again.
    if (!_domainObject)
        _domainObject = GetComponentInParent<BaseScopedDomainObject>(true);
    return _domainObject ? _domainObject->GetScope() : Scope::Global;
}

void ScopedController::CheckIsSet(DataCheck& check, const Handle<Object>& node, std::string_view field) const {
    if (!node)
        check.Error("[{0}] {1} is not set in {2}", Type().Name, field, Excerpt(Name()));
}

} // namespace HVUtils::Board
