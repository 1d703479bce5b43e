/*
 * Turns text into outlines at one fixed size and remembers them. `Set` looks a line up by its key
 * and lays it out only on a miss, so drawing the same words at another size costs no new layout.
 */
#include "host/typesetter.h"

#include <QFontDatabase>
#include <QFontMetricsF>

namespace talvocar {
namespace {

QFont LoadFace(const QString& file, const QString& style) {
  const int id = QFontDatabase::addApplicationFont(":/fonts/" + file);
  QFont font(QFontDatabase::applicationFontFamilies(id).value(0));
  font.setStyleName(style);
  font.setPixelSize(Typesetter::kSize);
  font.setHintingPreference(QFont::PreferNoHinting);
  return font;
}

}  // namespace

// `Set` indexes this array with the number of the face, so the order here must follow that
// enumeration.
Typesetter::Typesetter()
    : faces_{LoadFace("Inter-Medium.otf", "Medium"), LoadFace("Inter-SemiBold.otf", "Semi Bold"),
             LoadFace("Inter-Bold.otf", "Bold"), LoadFace("Inter-ExtraBold.otf", "Extra Bold"),
             LoadFace("MaterialIcons-Regular.ttf", "Regular")} {}

std::string Typesetter::KeyOf(std::string_view text, const Font& font) {
  // The text comes last, so spaces in it cannot be mistaken for the separators.
  return std::to_string(static_cast<int>(font.face)) + ' ' + std::to_string(static_cast<int>(font.tracking * 1000)) +
         ' ' + std::string(text);
}

Typesetter::Line Typesetter::Set(std::string_view text, const Font& font) {
  const std::string key = KeyOf(text, font);
  if (const Line* known = lines_.object(key)) return *known;

  QFont face = faces_[static_cast<int>(font.face)];
  if (font.tracking != 0) face.setLetterSpacing(QFont::AbsoluteSpacing, font.tracking * kSize);
  const QString letters = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  Line line;
  // Overlapping contours stay filled; the odd-even rule would punch holes in them.
  line.outline.setFillRule(Qt::WindingFill);
  line.outline.addText(0, 0, face, letters);
  line.bounds = line.outline.controlPointRect();
  // The spacing follows the last letter too and is taken off again: tracking 0.05 removes 5 units.
  line.width = text.empty() ? 0 : QFontMetricsF(face).horizontalAdvance(letters) - font.tracking * kSize;
  // The cache owns this copy and may drop it later, hence the return by value.
  lines_.insert(key, new Line(line));
  return line;
}

}  // namespace talvocar
