/*
 * Shows a player's avatar under a ring that tells the player's standing. O_WHO_PLAYER_MENU passes
 * the number to the picture and the standing to the border, and both keep what they show as their
 * frame.
 */
#include "ui/widgets/avatar_view.h"

#include <algorithm>

#include "art/avatar.h"
#include "art/controls.h"

namespace talvocar {
namespace {

class Border : public Node {
 public:
  enum Frame { kNormal = 1, kCertified, kChampion };

  // The border covers the same box as the picture, so presses have to pass through it.
  explicit Border(const Rect& place) : Node("CADRE", place) { LetPressesThrough(); }

 protected:
  void Paint(Canvas& canvas) const override {
    constexpr Color kCertifiedBlue = Color::Rgb(0x4FB4FF);
    const double size = width();
    if (frame() == kNormal) return canvas.StrokeEllipse(box().Inset(-1), art::kLine, 1 + size * 0.025);
    const Color color = frame() == kCertified ? kCertifiedBlue : art::kAccent;
    canvas.StrokeEllipse(box().Inset(-1), color, 1 + size * 0.045);
    // Measured from the centre, so the badge sits on the ring at the lower right: at size 120 it
    // is 42 across and 42 down, about 59 away.
    const Point badge{size * 0.35, size * 0.35};
    canvas.FillCircle(badge, size * 0.18, color);
    art::DrawIcon(canvas, frame() == kCertified ? "check" : "emoji_events", Rect::Around(badge, size * 0.26),
                  art::kGround);
  }
};

}  // namespace

AvatarPicture::AvatarPicture(const Rect& place) : Node("iPO_AVATAR", place) { SetFrame(art::kDefaultAvatar); }

void AvatarPicture::SetAvatar(int number) { SetFrame(art::AvatarOrDefault(number)); }

void AvatarPicture::Paint(Canvas& canvas) const { art::DrawAvatar(canvas, frame(), box()); }

O_WHO_PLAYER_MENU::O_WHO_PLAYER_MENU(std::string name, const Rect& place)
    : Node(std::move(name), place), iPO_AVATAR(Add<AvatarPicture>(box())), CADRE(Add<Border>(box())) {}

void O_WHO_PLAYER_MENU::SetPlayerAvatar(int number) {
  iPO_AVATAR.SetAvatar(number);
  CADRE.SetFrame(Border::kNormal);
}

void O_WHO_PLAYER_MENU::SetPlayerCertifed(const std::string& player_code, const std::vector<std::string>& certified) {
  const bool listed = std::ranges::find(certified, player_code) != certified.end();
  // A player who isn't listed gets the plain border, even after SetChampion, so the champion's
  // mark has to be set last.
  CADRE.SetFrame(listed ? Border::kCertified : Border::kNormal);
}

void O_WHO_PLAYER_MENU::SetChampion() { CADRE.SetFrame(Border::kChampion); }

}  // namespace talvocar
