/*
 * Measures how the hand classes fare at all-in showdowns, and reduces that to what a class can
 * expect of a given strategy. The two-player table comes from every board and deal, the
 * three-player one from seeded random draws. Both keep deal weights beside pots won on the same
 * scale, so that dividing one by the other gives an equity. Beside folds a third player's strategy
 * into a two-player table, and Against then folds in the opponent's; neither changes the table it
 * reads.
 */
#include "tables/matchup.h"

#include <algorithm>

#include "platform/chance.h"

namespace talvocar::tables {
namespace {

constexpr int kClasses = kHandClassCount;
/// Five of the 48 cards that two players leave.
constexpr double kBoardsPerDeal = 1'712'304;
/// Draws for each of the 2,598,960 boards. One in four gives two players the same card and is dropped.
constexpr int kDrawsPerBoard = 500;
/// A pot that one, two or three players can share in whole parts.
constexpr std::uint32_t kPotParts = 6;

void AddScaled(PerClass& sum, const PerClass& more, float scale) {
  for (int i = 0; i < kClasses; ++i) sum[i] += scale * more[i];
}

std::vector<std::array<Card, 2>> AllHoleCards() {
  std::vector<std::array<Card, 2>> all;
  for (int first = 1; first <= kDeckSize; ++first) {
    for (int second = first + 1; second <= kDeckSize; ++second) all.push_back({Card(first), Card(second)});
  }
  return all;
}

/// [hand][opponent]: the ways to deal the two classes from one deck.
std::vector<PerClass> CountDeals() {
  std::vector<PerClass> deals(kClasses);
  const std::vector<std::array<Card, 2>> all = AllHoleCards();
  for (const auto& [a, b] : all) {
    for (const auto& [c, d] : all) {
      // For example, AA meets KK in 6 * 6 = 36 ways, AKs in 12 and itself in 6. The counts stay
      // the same with hand and opponent exchanged, which HeadsUp relies on when it reads them as
      // [opponent][hand].
      if (a != c && a != d && b != c && b != d) ++deals[HandClass(a, b).index()][HandClass(c, d).index()];
    }
  }
  return deals;
}

/// `wins` is [hand][opponent], flattened.
void CountWins(const Board& board, std::vector<std::uint32_t>& wins) {
  const std::vector<Holding> holdings = HoldingsOn(board);
  const auto weight = static_cast<std::uint16_t>(board.weight);
  const auto count = [&wins, weight](const Holding& holding, const auto& beaten) {
    std::uint32_t* row = &wins[holding.hand_class * kClasses];
    // No class has more than 12 holdings, so the product fits 16 bits for any weight up to 5461.
    for (int i = 0; i < kClasses; ++i) row[i] += static_cast<std::uint16_t>(weight * beaten[i]);
  };
  // One sweep will do, because a loss of this hand is a win in the opponent's row.
  SweepOpponents<kClasses>(holdings.begin(), holdings.end(), &Holding::hand_class, count);
}

/// The parts of the pot that went to each of three classes, the lowest index first.
struct Split {
  std::array<std::uint32_t, 3> parts{};

  void operator+=(const Split& more) {
    for (int i = 0; i < 3; ++i) parts[i] += more.parts[i];
  }
};

/// Numbers the triples of classes a <= b <= c without gaps.
constexpr int TripleIndex(int a, int b, int c) { return c * (c + 1) * (c + 2) / 6 + b * (b + 1) / 2 + a; }

void SampleSplits(const Board& board, std::vector<Split>& splits) {
  std::vector<Holding> holdings = HoldingsOn(board);
  const auto by_class = [](const Holding& a, const Holding& b) { return a.hand_class < b.hand_class; };
  // In class order, the lowest position drawn has the lowest class, as TripleIndex needs. The sort
  // is stable so that equal classes keep their order and the same draws pick the same holdings.
  std::stable_sort(holdings.begin(), holdings.end(), by_class);
  std::uint64_t seed = 0;
  // The set of cards makes the seed, so a board's draws do not depend on which boards came before
  // it.
  for (const Card card : board.cards) seed |= std::uint64_t{1} << card.id();
  Chance chance(seed);

  const int count = static_cast<int>(holdings.size());
  for (int draw = 0; draw < kDrawsPerBoard * board.weight; ++draw) {
    const int x = chance.Below(count);
    const int y = chance.Below(count);
    const int z = chance.Below(count);
    const int first = std::min({x, y, z});
    const int last = std::max({x, y, z});
    const Holding& a = holdings[first];
    const Holding& b = holdings[x + y + z - first - last];
    const Holding& c = holdings[last];
    // Dropping the whole draw, rather than redrawing one holding, keeps all valid deals equally
    // likely.
    if (a.SharesCardWith(b) || a.SharesCardWith(c) || b.SharesCardWith(c)) continue;
    const Rating best = std::max({a.rating, b.rating, c.rating});
    const std::array<bool, 3> wins{a.rating == best, b.rating == best, c.rating == best};
    const std::uint32_t parts = kPotParts / (wins[0] + wins[1] + wins[2]);
    splits[TripleIndex(a.hand_class, b.hand_class, c.hand_class)] +=
        Split{{parts * wins[0], parts * wins[1], parts * wins[2]}};
  }
}

}  // namespace

Matchup Matchup::HeadsUp() {
  const std::vector<std::uint32_t> wins = SumOverBoards<std::uint32_t>(kClasses * kClasses, CountWins);
  Matchup matchup;
  matchup.deals_ = CountDeals();
  for (int opponent = 0; opponent < kClasses; ++opponent) {
    for (int hand = 0; hand < kClasses; ++hand) {
      // Wins less losses. The cast comes first because the counts are unsigned and the difference
      // may be negative.
      const double lead = static_cast<double>(wins[hand * kClasses + opponent]) - wins[opponent * kClasses + hand];
      // Wins plus half the ties equal (deals + wins - losses) / 2. Of 36 deals, 21.6 won, 10.8
      // lost and 3.6 tied give (36 + 10.8) / 2 = 23.4.
      matchup.pots_[opponent][hand] = static_cast<float>((matchup.deals_[opponent][hand] + lead / kBoardsPerDeal) / 2);
    }
  }
  return matchup;
}

Outlook Matchup::Against(const PerClass& strategy) const {
  PerClass all{};
  PerClass played{};
  PerClass pots{};
  for (int opponent = 0; opponent < kClasses; ++opponent) {
    AddScaled(all, deals_[opponent], 1);
    // The class is already in `all` by now, since the hands that the opponent folds still count
    // towards the frequency.
    if (strategy[opponent] == 0) continue;
    AddScaled(played, deals_[opponent], strategy[opponent]);
    AddScaled(pots, pots_[opponent], strategy[opponent]);
  }
  Outlook outlook;
  for (int hand = 0; hand < kClasses; ++hand) {
    // Leaves both figures at zero where the opponent never plays, instead of dividing by zero.
    if (played[hand] == 0) continue;
    outlook.frequency[hand] = played[hand] / all[hand];
    outlook.equity[hand] = pots[hand] / played[hand];
  }
  return outlook;
}

ThreeWay ThreeWay::Sample() {
  // The index of the first triple past the end is the number of triples: 169 * 170 * 171 / 6 =
  // 818,805.
  const std::vector<Split> splits = SumOverBoards<Split>(TripleIndex(0, 0, kClasses), SampleSplits);
  ThreeWay table;
  for (int c = 0; c < kClasses; ++c) {
    for (int b = 0; b <= c; ++b) {
      for (int a = 0; a <= b; ++a) {
        // A showdown counts once for each way of seating its three players.
        const std::array classes{a, b, c};
        const auto& parts = splits[TripleIndex(a, b, c)].parts;
        // Seats are permuted rather than classes, so there are six turns even when classes repeat.
        // Three equal classes then add the whole pot six times to deals_ and twice to pots_, an
        // equity of one third.
        std::array seats{0, 1, 2};
        do {
          Matchup& matchup = table.matchups_[classes[seats[2]]];
          matchup.deals_[classes[seats[1]]][classes[seats[0]]] += static_cast<float>(parts[0] + parts[1] + parts[2]);
          matchup.pots_[classes[seats[1]]][classes[seats[0]]] += static_cast<float>(parts[seats[0]]);
        } while (std::next_permutation(seats.begin(), seats.end()));
      }
    }
  }
  return table;
}

// The scale cancels out in Against, so the weights may exceed 1, as the summed overcalls in
// equilibrium.cpp can. If all are zero, the result is an empty table, for which Against gives
// zeros.
Matchup ThreeWay::Beside(const PerClass& strategy) const {
  Matchup matchup;
  for (int third = 0; third < kClasses; ++third) {
    if (strategy[third] == 0) continue;
    for (int opponent = 0; opponent < kClasses; ++opponent) {
      AddScaled(matchup.deals_[opponent], matchups_[third].deals_[opponent], strategy[third]);
      AddScaled(matchup.pots_[opponent], matchups_[third].pots_[opponent], strategy[third]);
    }
  }
  return matchup;
}

}  // namespace talvocar::tables
