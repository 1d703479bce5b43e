/*
 * Carries out text commands on a headless application. Run() cuts off the command word, answers
 * "tree" itself and leaves the rest to Act(), which picks the method for it. These methods return
 * a fault or nothing, and Run() alone turns that into JSON.
 */
#include "driver.h"

#include <nlohmann/json.hpp>

#include "platform/json_text.h"
#include "stage/text.h"

namespace talvocar {
namespace {

/// Splits off the first word; `text` keeps what follows the blank.
std::string_view TakeWord(std::string_view& text) {
  const std::string_view word = text.substr(0, text.find(' '));
  // Without a blank the word is the whole text, and one more than its size would run past the end:
  // for "tree" min(5, 4) removes 4.
  text.remove_prefix(std::min(word.size() + 1, text.size()));
  return word;
}

Json VisibleChildren(const Node& parent) {
  Json list = Json::array();
  for (const auto& node : parent.children()) {
    // A hidden node is left out together with everything below it.
    if (!node->visible()) continue;
    const Rect bounds = node->Bounds();
    Json& entry = list.emplace_back(Json{{"name", node->name()},
                                         {"frame", node->frame()},
                                         {"alpha", node->alpha()},
                                         {"bounds", {bounds.x, bounds.y, bounds.w, bounds.h}}});
    if (const auto* text = dynamic_cast<const Text*>(node.get())) entry["text"] = text->text();
    entry["children"] = VisibleChildren(*node);
  }
  return list;
}

}  // namespace

std::string Driver::Run(std::string_view line) {
  const std::string_view command = TakeWord(line);
  if (command == "tree") return R"({"ok":true,"tree":)" + DumpJson(VisibleChildren(headless_.stage().root())) + "}";
  const Fault fault = Act(command, line);
  // DumpJson() quotes the fault, which may repeat any characters of the command.
  return fault ? R"({"ok":false,"error":)" + DumpJson(*fault) + "}" : R"({"ok":true})";
}

Driver::Fault Driver::Act(std::string_view command, std::string_view argument) {
  if (command == "tap") return headless_.Tap(argument) ? Fault{} : "nothing visible at " + std::string(argument);
  if (command == "press") return AtPoint(argument, &Stage::PressAt);
  if (command == "release") return AtPoint(argument, &Stage::ReleaseAt);
  if (command == "type") return Type(argument);
  if (command == "wait") return Wait(argument);
  if (command == "focus") return Focus(argument);
  if (command == "shot") return Shoot(argument);
  return "unknown command '" + std::string(command) + "'";
}

Driver::Fault Driver::AtPoint(std::string_view argument, void (Stage::*event)(Point)) {
  // TakeWord() shortens `argument`, so X must be read first: "375 500" gives 375 and leaves "500"
  // for Y.
  const auto x = ParseNumber(TakeWord(argument));
  const auto y = ParseNumber(argument);
  if (!x || !y) return "expected X and Y";
  (headless_.stage().*event)({*x, *y});
  return {};
}

Driver::Fault Driver::Type(std::string_view text) {
  if (headless_.stage().keyboard_focus() == nullptr) return "no input text has the focus";
  // A line cannot hold these keys conveniently, so they are written as a backslash and a letter:
  // "AB\b\r" types A, B, backspace and return.
  const QString keys = QString::fromStdString(std::string(text)).replace("\\b", "\b").replace("\\r", "\r");
  headless_.stage().Type(keys.toStdString());
  return {};
}

Driver::Fault Driver::Wait(std::string_view argument) {
  constexpr Seconds kLongest = 24h * 366;
  const auto seconds = ParseNumber(argument);
  if (!seconds || *seconds < 0 || Seconds(*seconds) > kLongest) return "expected a number of seconds, up to a year";
  // Rounded to whole ticks only after the range check, so that the value is known to fit.
  auto left = std::chrono::round<Ticks>(Seconds(*seconds));
  // A server lives in real time. The virtual clock stands still while it is being asked, so that a run repeats; once it
  // proves slow, the two clocks go on together, so that the application can be played while it waits.
  constexpr auto kPrompt = 1000ms;
  // With a network, 120 ms pass as slices of 50, 50 and 20. Without one the loop is skipped, and
  // the call below it advances the whole time at once.
  for (constexpr Ticks kSlice = 50ms; network_ != nullptr && left > Ticks{}; left -= std::min(left, kSlice)) {
    // A prompt server gets up to a second of real time per slice, a slow one 50 ms. The flag is a
    // member, so it carries over to the next wait command, and one successful wait clears it.
    server_is_slow_ = !network_->Wait(server_is_slow_ ? std::chrono::ceil<std::chrono::milliseconds>(kSlice) : kPrompt);
    headless_.stage().Advance(std::min(left, kSlice));
  }
  headless_.stage().Advance(left);
  return {};
}

Driver::Fault Driver::Focus(std::string_view argument) {
  if (argument != "on" && argument != "off") return "expected on or off";
  headless_.stage().SetActive(argument == "on");
  return {};
}

Driver::Fault Driver::Shoot(std::string_view file) {
  if (!painter_) painter_.emplace();
  // The format is named, so the picture is a PNG whatever the file's ending.
  const bool saved = painter_->Shoot(headless_.stage()).save(QString::fromStdString(std::string(file)), "PNG");
  return saved ? Fault{} : "cannot write '" + std::string(file) + "'";
}

}  // namespace talvocar
