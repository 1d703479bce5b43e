#pragma once

#include <vector>

#include "stage/text.h"
#include "ui/help_book.h"
#include "ui/screen.h"
#include "ui/widgets/pager.h"

namespace talvocar {

/// The help pages of one screen, turned by swiping or by the dots. Its frame is that of the page that shows.
class O_HELP : public Screen {
 public:
  explicit O_HELP(O_APP& app);

  void Open(HelpType type);

 protected:
  void OnPress(const Press& press) override { pager_->NotePress(press); }
  void OnRelease(const Press& release) override;

 private:
  const HelpPage& page() const;
  void UpdateScreen();

  std::vector<int> Pages;  ///< The frames of the open type.
  Text* title_;
  Text* text_;
  Text* hint_;
  Pager* pager_;
};

}  // namespace talvocar
