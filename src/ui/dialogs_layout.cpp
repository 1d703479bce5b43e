#include <optional>

#include "art/cards.h"
#include "art/type.h"
#include "ui/dialogs.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

/// The panel of the alert and of the yes/no dialog. Returns its text.
Text& AddMessagePanel(Node& dialog, std::string icon) {
  dialog.Add<O_BG>(O_BG::Look::kVeil);
  dialog.Add<Panel>("panel", Rect{64, 350, 622, 590});
  dialog.Add<Icon>("icon", Rect::Around({375, 426}, 72), std::move(icon), art::kAccent);
  return dialog.Add<Text>("LEBELLE", Rect{104, 480, 542, 296}, art::kBody.Sized(32).Wrapped());
}

/// Which answer stands out.
enum class Accent { kYes, kNo };

void AddNoAndYes(Node& dialog, double y, std::string no, std::string yes, Accent accent = Accent::kYes) {
  const auto look = [accent](Accent own) { return own == accent ? Button::Look::kPrimary : Button::Look::kQuiet; };
  dialog.Add<Button>("O_BTN_NO", Rect{104, y, 259, 100}, std::move(no), look(Accent::kNo));
  dialog.Add<Button>("O_BTN_YES", Rect{387, y, 259, 100}, std::move(yes), look(Accent::kYes));
}

void DrawFaceDownPair(Canvas& canvas, const Rect& box) {
  for (const double side : {-1, 1}) {
    const CanvasScope scope(canvas, Transform::At(box.center() + Point{side * 34, 0}, 1.1, side * 9));
    art::DrawCardBack(canvas, art::CardPlace({}));
  }
}

void DrawRays(Canvas& canvas, const Rect& box) {
  static const Path kRay("M 0 0 L -34 -280 L 34 -280 Z");
  const Brush glow = Brush::Radial({}, 280, art::kAccent.WithAlpha(0.42), art::kAccent.WithAlpha(0));
  for (int degrees = 0; degrees < 360; degrees += 30) {
    const CanvasScope scope(canvas, Transform::At(box.center(), 1, degrees));
    canvas.FillPath(kRay, glow);
  }
  art::DrawPanel(canvas, Rect::Around(box.center(), 270), art::kFeltEdge, art::kAccent, 135);
}

struct Praise {
  const char* icon;
  const char* title;
  const char* text;
};

constexpr bool IsPatience(Game game) { return game == Game::kPatienceClassic || game == Game::kPatienceReplace; }

Praise PraiseFor(Congratulation kind, std::optional<Game> game) {
  constexpr Praise kPraises[] = {
      {"star", "NEW LEVEL", "You have earned a star. It shows under your name on every leaderboard."},
      {"military_tech", "CHAMPION BEATEN", "Same cards, same clock, and you outscored yesterday's champion."},
      {"emoji_events", "TODAY'S CHAMPION", "Yours was the best game of yesterday. Today, everybody plays against you."},
  };
  Praise praise = kPraises[static_cast<int>(kind) - 1];
  // Patience has no clock: its duel is the same cards in the same order, and the higher total.
  if (kind == Congratulation::kChampionBeaten && game && IsPatience(*game)) {
    praise.text = "Same cards in the same order, and you outscored yesterday's champion.";
  }
  return praise;
}

}  // namespace

O_ALERT::O_ALERT(O_APP& app) : Screen(app, "O_ALERT"), LEBELLE(&AddMessagePanel(*this, "info_outline")) {
  Add<Button>("O_BTN_YES", Rect{215, 800, 320, 100}, "OK");
}

O_YESNO::O_YESNO(O_APP& app) : Question(app, "O_YESNO"), LEBELLE(&AddMessagePanel(*this, "help_outline")) {
  AddNoAndYes(*this, 800, "NO", "YES");
}

O_QUITGAME::Words O_QUITGAME::WordsFor(DialogCode code, PlayMode mode) {
  // Guess who has no clock, and nothing of it stands still behind the dialog.
  if (code == DialogCode::WHO_EXITGAME) {
    return {"GUESS WHO", "Do you want to leave this board?\rYou go back to the series."};
  }
  if (code == DialogCode::TRAIN_EXITGAME) return {"TRAINING PAUSED", "Do you want to leave the table?"};
  // START has spent the day's one attempt at these two, and leaving leaves the 0 that it registered.
  switch (mode) {
    case PlayMode::kDuel:
      return {"DUEL PAUSED", "Do you want to leave this duel?\rThat uses up today's attempt."};
    case PlayMode::kDay:
      return {"GAME PAUSED", "Do you want to leave this game?\rThat uses up today's attempt."};
    case PlayMode::kFree:
      break;
  }
  return {"GAME PAUSED", "Do you want to leave this game?"};
}

O_QUITGAME::O_QUITGAME(O_APP& app) : Question(app, "iO_QUITGAME") {
  Add<O_BG>();
  Add<Panel>("iO_QUIT_GAME_SUB", Rect{64, 500, 622, 544});
  Add<Picture>("cards", Rect::Around({375, 500}, 220, 200), DrawFaceDownPair);
  TITRE = &Add<Text>("TITRE", Rect{104, 664, 542, 64}, art::kTitle.Sized(48));
  question_ = &Add<Text>("question", Rect{104, 744, 542, 136}, art::kBody.Sized(32).Wrapped());
  // Clear of an alert's OK: leaving may raise an alert, which the end of the same tap would otherwise close unread.
  // Playing on stands out, so that a player who taps through does not lose his game.
  AddNoAndYes(*this, 904, "NO, PLAY ON", "YES, LEAVE", Accent::kNo);
}

O_NEXTLEVEL::O_NEXTLEVEL(O_APP& app, Congratulation kind, std::optional<Game> game) : Screen(app, "O_NEXTLEVEL") {
  const Praise praise = PraiseFor(kind, game);
  SetFrame(static_cast<int>(kind));
  Add<O_BG>(O_BG::Look::kFelt);
  Add<Picture>("rays", Rect::Around({375, 400}, 560), DrawRays);
  Add<Icon>("STAR_1", Rect::Around({375, 400}, 180), praise.icon, art::kAccent);
  Add<Text>("cheer", Rect{64, 680, 622, 44}, art::kCaption.Sized(28).Colored(art::kAccent), "CONGRATULATIONS");
  Add<Text>("LEBELLE", Rect{48, 730, 654, 84}, art::kDisplay, praise.title);
  Add<Text>("reason", Rect{90, 830, 570, 140}, art::kBody.Wrapped().AtTop(), praise.text);
  Add<Button>("O_BTN_YES", Rect{175, 1030, 400, 104}, "OK");
}

}  // namespace talvocar
