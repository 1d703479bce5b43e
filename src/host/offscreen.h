#pragma once

#include <QGuiApplication>
#include <array>
#include <string>

namespace talvocar {

/// Qt without a display, for programs that paint pictures only.
class OffscreenQt {
 private:
  std::array<std::string, 3> words_ = {"talvocar", "-platform", "offscreen"};
  std::array<char*, 4> arguments_ = {words_[0].data(), words_[1].data(), words_[2].data(), nullptr};
  int count_ = 3;
  QGuiApplication qt_{count_, arguments_.data()};
};

}  // namespace talvocar
