#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "odds/table.h"

namespace talvocar::odds {

/// The part of the table that the card dialog edits.
enum class CardObject : std::uint8_t { kHand1, kHand2, kHand3, kFlop1, kFlop2, kFlop3, kTurn, kDead };

inline constexpr int kCardObjectCount = 8;

enum class EntryMode : std::uint8_t {
  kEdit,  ///< Walks through the cards of a hand in order.
  kFill,  ///< Asks only for the cards that are missing.
};

/// The one card that the dialog asks for.
struct CardEntry {
  /// "HAND 1", "FLOP", "TURN" or "DEAD".
  std::string ObjectTitle() const;
  /// Such as "CARD 2".
  std::string SlotTitle() const;

  CardObject object = CardObject::kHand1;
  int slot = 0;  ///< Among the object's places, from 0.
  EntryMode mode = EntryMode::kEdit;
};

/// The places of an object: two for a hand, four for the dead cards, otherwise one.
std::span<Place> PlacesOf(Table& table, CardObject object);
std::span<const Place> PlacesOf(const Table& table, CardObject object);

/// What the dialog asks for first when it opens on an object.
CardEntry FirstEntry(const Table& table, CardObject object);

/// Lays `card` in the entry's place, moving it if it is already on the table. Returns what to ask for next, if
/// anything.
std::optional<CardEntry> EnterCard(Table& table, const CardEntry& entry, Card card);

}  // namespace talvocar::odds
