#pragma once

#include <optional>
#include <string>

#include "app/dialog_routes.h"
#include "app/game.h"
#include "platform/game_code.h"
#include "stage/text.h"
#include "ui/congratulation.h"
#include "ui/screen.h"

namespace talvocar {

/// A message with an OK button. It is the one dialog that acts on the release.
class O_ALERT : public Screen {
 public:
  explicit O_ALERT(O_APP& app);

  void Open(std::string text);

 protected:
  void OnRelease(const Press& release) override;

 private:
  Text* LEBELLE;  ///< The message.
};

/// A question with two buttons, whose answer goes to the receiver of its code.
class Question : public Screen {
 public:
  using Screen::Screen;

 protected:
  void Ask(DialogCode code);
  void OnPress(const Press& press) override;

 private:
  void Close(bool yes);

  DialogCode code_{};
};

class O_YESNO : public Question {
 public:
  explicit O_YESNO(O_APP& app);

  void Open(std::string text, DialogCode code);

 private:
  Text* LEBELLE;  ///< The question.
};

/// Asks whether to leave the running game. It hides the table, so that a pause is no time to think.
class O_QUITGAME : public Question {
 public:
  explicit O_QUITGAME(O_APP& app);

  /// Words the question for the screen that `code` names and, in a scored game, for the way it is played.
  void Open(DialogCode code, PlayMode mode = PlayMode::kFree);

 private:
  struct Words {
    const char* title;
    const char* question;
  };
  static Words WordsFor(DialogCode code, PlayMode mode);

  Text* TITRE;      ///< The title.
  Text* question_;  ///< What leaving means.
};

/// A full-screen congratulation. `game` is the one that earned it, where one did.
class O_NEXTLEVEL : public Screen {
 public:
  O_NEXTLEVEL(O_APP& app, Congratulation kind, std::optional<Game> game);

  void Open() { Present(); }

 protected:
  void OnPress(const Press& press) override;
};

}  // namespace talvocar
