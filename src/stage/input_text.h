#pragma once

#include <string>

#include "stage/text.h"

namespace talvocar {

/// One line that the player types. A press gives it the keyboard and Enter takes that away; the cursor stays at the
/// end.
class InputText : public Text {
 public:
  /// `accepted` lists the ASCII characters that it takes.
  InputText(std::string name, const Rect& place, const TextStyle& style, std::string accepted, std::size_t max_length);

  void TakeKey(char key);

 protected:
  void Paint(Canvas& canvas) const override;

 private:
  void RubOut();

  std::string accepted_;
  std::size_t max_length_;
};

}  // namespace talvocar
