#include "meta/MetaTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/cards/CardTypes.h"
#include "meta/collection/CollectionTypes.h"
#include "meta/profile/ProfileTypes.h"

void RegisterMetaTypes(TypeRegistry& types) {
    RegisterCardTypes(types);
    RegisterCollectionTypes(types);
    RegisterProfileTypes(types);
}
