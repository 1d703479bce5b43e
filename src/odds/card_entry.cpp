/*
 * Finds the places of a table object and decides which card to ask for after each entry. PlacesOf
 * returns views into the table, so EnterCard writes straight through them and the table must
 * outlive them. FirstEntry chooses the opening place, and EnterCard uses it again to find the next
 * gap while a hand is being filled.
 */
#include "odds/card_entry.h"

#include <algorithm>

namespace talvocar::odds {
namespace {

constexpr bool IsHand(CardObject object) { return object <= CardObject::kHand3; }
constexpr bool IsFlop(CardObject object) { return object >= CardObject::kFlop1 && object <= CardObject::kFlop3; }

constexpr int HandIndex(CardObject object) { return static_cast<int>(object); }
// Relies on the enumerators' order: kFlop1 to kTurn give 0 to 3, so each board object is a view of
// one place, whose slot is 0.
constexpr int BoardIndex(CardObject object) { return static_cast<int>(object) - static_cast<int>(CardObject::kFlop1); }

template <class Places, class AnyTable>
Places PlacesIn(AnyTable& table, CardObject object) {
  if (IsHand(object)) return table.TabHands[HandIndex(object)];
  if (object == CardObject::kDead) return table.TabFlash;
  return Places(table.TabBoard).subspan(BoardIndex(object), 1);
}

}  // namespace

std::string CardEntry::ObjectTitle() const {
  if (IsHand(object)) return "HAND " + std::to_string(HandIndex(object) + 1);
  if (IsFlop(object)) return "FLOP";
  return object == CardObject::kTurn ? "TURN" : "DEAD";
}

std::string CardEntry::SlotTitle() const {
  return "CARD " + std::to_string((IsFlop(object) ? BoardIndex(object) : slot) + 1);
}

std::span<Place> PlacesOf(Table& table, CardObject object) { return PlacesIn<std::span<Place>>(table, object); }

std::span<const Place> PlacesOf(const Table& table, CardObject object) {
  return PlacesIn<std::span<const Place>>(table, object);
}

CardEntry FirstEntry(const Table& table, CardObject object) {
  const std::span<const Place> places = PlacesOf(table, object);
  const auto empty = std::find(places.begin(), places.end(), std::nullopt);
  if (empty == places.end()) return {object, 0, EntryMode::kEdit};
  return {object, static_cast<int>(empty - places.begin()), EntryMode::kFill};
}

std::optional<CardEntry> EnterCard(Table& table, const CardEntry& entry, Card card) {
  // Must come before the write, or a card entered again in its own place would be wiped. Filling
  // slot 1 with the card of slot 0 empties slot 0, so the next entry asks for slot 0.
  table.Remove(card);
  PlacesOf(table, entry.object)[entry.slot] = card;
  if (!IsHand(entry.object)) return std::nullopt;
  if (entry.mode == EntryMode::kEdit && entry.slot == 0) return CardEntry{entry.object, 1, EntryMode::kEdit};
  if (entry.mode == EntryMode::kFill && !table.IsComplete(HandIndex(entry.object))) {
    return FirstEntry(table, entry.object);
  }
  return std::nullopt;
}

}  // namespace talvocar::odds
