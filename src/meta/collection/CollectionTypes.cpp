/*
 * Adds the collection's board nodes, unit previews and card lists to the registry that the caller
 * passes in, in three groups. Nothing else happens here: the types do their work once something
 * creates them.
 */
#include "meta/collection/CollectionTypes.h"

#include "engine/assets/TypeRegistry.h"
#include "meta/collection/CollectionNodes.h"
#include "meta/collection/FullCollectionNode.h"
#include "meta/collection/UIListOfCards.h"
#include "meta/collection/UIScrollListOfCards.h"
#include "meta/collection/UnitPreviews.h"

void RegisterCollectionTypes(TypeRegistry& types) {
    using namespace Nodes;

    types.Add<FullCollectionNode, CollectionIndicatorNode, UnitsSplitterByTypeNode, CollectionUnitSelectorNode,
              DeckNode>();
    types.Add<CollectionUnitPreviewView, UnitContainerController>();
    types.Add<UIListOfCards, UIMultiSelectListOfCards, UIScrollItemCard, UIScrollListOfCards>();
}
