#include "game/interaction/library/library_item.h"

#include "game/interaction/items/item_views.h"

Ref<TransportView> TransportLibraryItem::TransportTemplate() const { return Template.As<TransportView>(); }
