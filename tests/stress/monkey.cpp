/*
 * Drives a `World` by weighted random steps, while a meddler between the application and its
 * back-end fails, garbles or holds back some answers. Steps and meddling draw from the one
 * `Chance` of the world, so an added or dropped draw shifts all that come after it.
 */
#include "stress/monkey.h"

#include <utility>

#include "stress/mischief.h"
#include "stress/world.h"

namespace talvocar::stress {
namespace {

class Monkey {
 public:
  explicit Monkey(std::uint64_t seed) : world_(seed) {
    world_.meddler = [this](const std::string& /*script*/, WireAnswer answer, Transport::Done done) {
      Meddle(std::move(answer), std::move(done));
    };
    Restart();
  }

  void Step() {
    // The limits add up out of 1000: 600 to 779 waits up to 0.8 s, 780 to 889 up to 5 s, and 999,
    // the one roll left, restarts.
    const int roll = chance_.Below(1000);
    if (roll < 600) return world_.TapAtRandom();
    if (roll < 890) return world_.Wait(Seconds(chance_.KwRandomNumber(0, roll < 780 ? 0.8 : 5)));
    if (roll < 895) return world_.Wait(1min);
    // Press and release are separate steps, so the steps between them make swipes and long
    // presses.
    if (roll < 925) return stage_.PressAt(AnyPoint());
    if (roll < 955) return stage_.ReleaseAt(AnyPoint());
    if (roll < 967) return stage_.SetActive(chance_.Below(2) == 0);
    if (roll < 977) return stage_.Type(Spoiled("\b\bAb, 9-\r", chance_));
    if (roll < 987) return AnswerLate();
    if (roll < 994) return world_.Paint();
    if (roll < 998) return world_.ReturnToMenu();
    if (roll < 999) return world_.headless.runtime().Skip(chance_.KwRandom(1, 24) * 1h);
    Restart();
  }

 private:
  Point AnyPoint() { return {chance_.KwRandomNumber(-20, kStage.w + 20), chance_.KwRandomNumber(-20, kStage.h + 20)}; }

  void Restart() {
    // Held answers are not dropped here, so one from before a restart can arrive after it.
    misbehaves_ = chance_.Below(2) == 0;
    world_.settings.ios_ads = chance_.Below(3) == 0 ? AdIds{"app", "banner", "interstitial"} : AdIds{};
    world_.Start();
  }

  void Meddle(WireAnswer answer, Transport::Done done) {
    // -1 meets none of the cases below, so the answer passes unchanged. Otherwise 3 to 14 also
    // leave it alone, and 15 to 19 spoil the body.
    const int roll = misbehaves_ ? chance_.Below(20) : -1;
    if (roll == 0) return done({});
    if (roll == 1) return done({500, answer.body});
    if (roll == 2) return stalled_.push_back([answer, done = std::move(done)] { done(answer); });
    if (roll > 14) answer.body = Spoiled(answer.body, chance_);
    done(std::move(answer));
  }

  void AnswerLate() {
    chance_.Shuffle(stalled_);
    // The list is emptied first, because a late answer can set off a request whose own answer is
    // stalled and added to it.
    for (const Action& answer : std::exchange(stalled_, {})) answer();
  }

  // Must stay above the two references, which are bound to its parts.
  World world_;
  Chance& chance_ = world_.chance;
  Stage& stage_ = world_.headless.stage();
  bool misbehaves_ = false;
  std::vector<Action> stalled_;
};

}  // namespace

void RunMonkey(std::uint64_t seed, int steps) {
  Monkey monkey(seed);
  for (int step = 0; step < steps; ++step) monkey.Step();
}

}  // namespace talvocar::stress
