/*
 * Walks through the help pages of one screen. The pager judges each release first: a turned page
 * updates the screen, and only a plain tap reaches the buttons.
 */
#include "ui/help.h"

#include "app/app.h"

namespace talvocar {

void O_HELP::Open(HelpType type) {
  Pages = PagesOf(type);
  pager_->Open(static_cast<int>(Pages.size()), 0);
  UpdateScreen();
  Present();
}

void O_HELP::OnRelease(const Press& release) {
  const Pager::Gesture gesture = pager_->NoteRelease(release);
  if (gesture == Pager::Gesture::kPageTurned) return UpdateScreen();
  if (gesture != Pager::Gesture::kTap) return;
  if (release.Hits("CLOSE_MAIN")) return fg.RAZ_HELP();
  if (release.Hits("MAKER_PAGE")) fg.device().runtime.OpenInBrowser(fg.device().settings.maker_page);
}

const HelpPage& O_HELP::page() const { return fg.help_book().at(frame()); }

void O_HELP::UpdateScreen() {
  // The frame goes first, because page() looks the page up by it.
  SetFrame(Pages[pager_->page()]);
  title_->SetText(page().title);
  text_->SetText(page().text);
  hint_->SetVisible(pager_->page() == 0 && Pages.size() > 1);
}

}  // namespace talvocar
