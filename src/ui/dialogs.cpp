/*
 * Opens the dialogs and ends them at a tap on a button. A question keeps its code while it is open
 * and hands it back with the answer, so that the routes can find the receiver.
 */
#include "ui/dialogs.h"

#include "app/app.h"

namespace talvocar {

void O_ALERT::Open(std::string text) {
  LEBELLE->SetText(std::move(text));
  Present();
}

void O_ALERT::OnRelease(const Press& release) {
  if (release.Hits("O_BTN_YES")) Remove();
}

void Question::Ask(DialogCode code) {
  code_ = code;
  Present();
}

void Question::OnPress(const Press& press) {
  if (press.Hits("O_BTN_YES")) return Close(true);
  if (press.Hits("O_BTN_NO")) return Close(false);
}

void Question::Close(bool yes) {
  // The dialog goes first, since the receiver of the answer may raise an alert.
  Dismiss();
  fg.dialog_routes.Answer(code_, yes);
}

void O_YESNO::Open(std::string text, DialogCode code) {
  LEBELLE->SetText(std::move(text));
  Ask(code);
}

void O_QUITGAME::Open(DialogCode code, PlayMode mode) {
  const Words words = WordsFor(code, mode);
  TITRE->SetText(words.title);
  question_->SetText(words.question);
  Ask(code);
}

void O_NEXTLEVEL::OnPress(const Press& press) {
  if (press.Hits("O_BTN_YES")) Remove();
}

}  // namespace talvocar
