#include "ui/stand_in_adverts.h"

#include <utility>

#include "art/type.h"
#include "stage/stage.h"
#include "stage/text.h"
#include "ui/widgets/background.h"
#include "ui/widgets/buttons.h"
#include "ui/widgets/picture.h"

namespace talvocar {
namespace {

Node& AddBanner(Node& layer) {
  Node& banner = layer.Add<Picture>("banner", Rect{0, art::kBannerTop, kStage.w, kStage.h - art::kBannerTop},
                                    [](Canvas& canvas, const Rect& box) { canvas.FillRect(box, art::kRaised); });
  banner.Add<Text>("caption", banner.box(), art::kCaption, "ADVERTISEMENT");
  banner.SetVisible(false);
  return banner;
}

Node& AddInterstitial(Node& layer) {
  Node& interstitial = layer.Add<Node>("interstitial");
  interstitial.Add<O_BG>();
  interstitial.Add<Panel>("panel", Rect{art::kMargin, 132, art::kContentWidth, 1000}, art::kRaised);
  interstitial.Add<Icon>("icon", Rect::Around({375, 580}, 140), "campaign");
  interstitial.Add<Text>("caption", Rect{75, 670, 600, 50}, art::kCaption.Sized(32), "ADVERTISEMENT");
  interstitial.Add<Button>("close_advert", Rect{215, 1180, 320, 100}, "CLOSE");
  interstitial.SetVisible(false);
  return interstitial;
}

}  // namespace

StandInAdverts::StandInAdverts(const Settings& settings)
    : Node("adverts"),
      supported_(!settings.android_ads.empty() || !settings.ios_ads.empty()),
      android_(settings.ios_ads.empty()),
      banner_(AddBanner(*this)),
      interstitial_(AddInterstitial(*this)) {
  ClicOn();
}

void StandInAdverts::LoadBanner(const std::string& unit_id, std::function<void()> on_loaded) {
  if (unit_id.empty()) return;
  Soon(banner_loading_, std::move(on_loaded));
}

void StandInAdverts::ShowInterstitial(std::function<void()> on_closed) {
  interstitial_loaded_ = false;
  interstitial_.SetVisible(true);
  on_closed_ = std::move(on_closed);
  TellActive(false);
}

void StandInAdverts::OnPress(const Press& press) {
  if (!press.Hits("close_advert")) return;
  interstitial_.SetVisible(false);
  TellActive(true);
  if (const auto on_closed = std::exchange(on_closed_, {})) on_closed();
}

void StandInAdverts::TellActive(bool active) {
  // A network's interstitial takes the screen, and the application hears of it as a loss of focus once the caller
  // has gone on, and as a return of the focus when it closes.
  Soon(activation_, [this, active] { stage().SetActive(active); });
}

void StandInAdverts::Soon(TaskHandle& handle, std::function<void()> action) {
  // A timer and not a delayed call, because a game's pause or kill-all would hold that back or drop it.
  handle = stage().scheduler().Every(lifetime(), 0s, [&handle, action = std::move(action)] {
    handle.Kill();
    action();
  });
}

}  // namespace talvocar
