#pragma once

#include "app/saved_state.h"
#include "games/cards/category.h"
#include "odds/table.h"

namespace talvocar::odds {

/// Where a game's slots are in `SavedHands`. The group between the two belongs to no game.
constexpr int SlotGroupOf(DeckKind deck) { return deck == DeckKind::kShort ? 2 : 0; }

SavedHand ToSaved(const Table& table);

/// The table in a slot. One that holds a card twice, or a card that is not in that deck, reads as empty.
Table FromSaved(const SavedHand& saved, DeckKind deck);

}  // namespace talvocar::odds
