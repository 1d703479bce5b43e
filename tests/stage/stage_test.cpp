/*
 * Tests how the stage hands out presses and keys, finds nodes by path and decides when to paint.
 * The press tests share a small tree in which a button lies inside `inner`, and `inner` and a
 * ground of the stage's size lie inside `outer`. Both listeners write to one log, which shows who
 * got a press, in what order and for which target.
 */
#include "stage/stage.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "stage/input_text.h"
#include "stage/search.h"

namespace talvocar {
namespace {

using testing::ElementsAre;

class Listener : public Node {
 public:
  Listener(std::string name, std::vector<std::string>& log) : Node(std::move(name)), log_(log) { ClicOn(); }

  Action then;

 protected:
  void OnPress(const Press& press) override {
    // Runs before the log entry, so a listener that removes itself here still has to finish this
    // method.
    if (then) then();
    log_.push_back(name() + " got " + press.target.name());
  }

 private:
  std::vector<std::string>& log_;
};

class Presses : public testing::Test {
 protected:
  std::vector<std::string> log;
  Stage stage;
  Listener& outer = stage.root().Add<Listener>("outer", log);
  Node& ground = outer.Add<Node>("ground", kStage);
  Listener& inner = outer.Add<Listener>("inner", log);
  Node& button = inner.Add<Node>("button", Rect{100, 100, 200, 50});
};

TEST_F(Presses, GoToTheTopMostVisibleNodeAndThenOutwards) {
  // A node with alpha 0 still takes presses, while one made invisible does not.
  button.SetAlpha(0);
  stage.PressAt({110, 110});
  // The button turns about its centre at (200, 125) and then covers x from 175 to 225 and y from
  // 25 to 225. So (110, 110) now hits the ground and (200, 210) hits the button.
  button.SetRotation(90);
  stage.PressAt({110, 110});
  stage.PressAt({200, 210});
  inner.SetVisible(false);
  stage.PressAt({200, 125});
  stage.PressAt({-1, 125});
  EXPECT_THAT(log, ElementsAre("inner got button", "outer got button", "outer got ground", "inner got button",
                               "outer got button", "outer got ground"));
}

TEST_F(Presses, AScreenMayRemoveItselfAndTheOneThatItWakesSkipsThatPress) {
  outer.ClicOff();
  inner.then = [this] {
    inner.Remove();
    // The outer listener is woken during the press but gets only the next one.
    outer.ClicOn();
  };
  stage.PressAt({110, 110});
  stage.PressAt({110, 110});
  EXPECT_THAT(log, ElementsAre("inner got button", "outer got ground"));
}

TEST_F(Presses, GiveAnInputTextTheKeyboard) {
  auto& input = outer.Add<InputText>("input", Rect{0, 500, 300, 80}, TextStyle{}, "abc", 4);
  input.SetText("né");
  stage.Type("a");
  stage.PressAt({10, 510});
  // The backspace removes the whole é, "!" is refused, the text is full at four characters, and
  // the return gives up the keyboard, so the last "a" is lost.
  stage.Type("\ba!bccc\ra");
  EXPECT_EQ(input.text(), "nabc");

  stage.PressAt({10, 510});
  input.Remove();
  stage.Advance(0s);
  EXPECT_EQ(stage.keyboard_focus(), nullptr);
}

TEST_F(Presses, APathFindsTheTopMostVisibleMatch) {
  Node& above = outer.Add<Node>("button", kStage);
  EXPECT_EQ(FindVisible(stage.root(), "button"), &above);
  EXPECT_EQ(FindVisible(stage.root(), "outer/inner/button"), &button);
  EXPECT_EQ(FindVisible(stage.root(), "inner/ground"), nullptr);
  above.SetVisible(false);
  // A path may skip levels: `inner` lies between these two names.
  EXPECT_EQ(FindVisible(stage.root(), "outer/button"), &button);
}

TEST(Painting, IsAskedForOnlyWhenSomethingVisibleChanges) {
  Stage stage;
  Node& node = stage.root().Add<Node>("node", kStage);
  const auto asks_for_paint = [&stage](const Action& change) {
    // Drops what earlier steps left stale, so that only `change` is measured.
    stage.TakeStaleArea();
    change();
    return !stage.TakeStaleArea().empty();
  };
  EXPECT_FALSE(asks_for_paint([&] { stage.Advance(1min); }));
  EXPECT_FALSE(asks_for_paint([&] { node.SetAlpha(1); }));
  EXPECT_TRUE(asks_for_paint([&] { node.SetAlpha(0.5); }));
  EXPECT_TRUE(asks_for_paint([&] { node.SetVisible(false); }));
  // A hidden node can move without a repaint.
  EXPECT_FALSE(asks_for_paint([&] { node.SetX(5); }));
  EXPECT_TRUE(asks_for_paint([&] { node.SetVisible(true); }));
  EXPECT_TRUE(asks_for_paint([&] { node.Remove(); }));
}

}  // namespace
}  // namespace talvocar
