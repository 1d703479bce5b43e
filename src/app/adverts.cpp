/*
 * Requests and shows the banner and the interstitials through the ad network. The start requests
 * both kinds, unless the network reports itself unsupported; afterwards each offer of an
 * interstitial also asks for the next one. A flag closes the gate once an interstitial shows, and
 * a timer opens it again.
 */
#include "app/adverts.h"

namespace talvocar {

void Adverts::Init_Adverts() {
  network_.Start(ids().application);
  if (!network_.supported()) return;
  Show_Adverts();
  Load_Inter();
}

bool Adverts::Show_Inter(Seconds spacing, std::function<void()> on_closed) {
  if (!has_interstitial_) return false;
  const bool shows = network_.interstitial_loaded() && InterFirstDisplay;
  if (shows) {
    InterFirstDisplay = false;
    network_.ShowInterstitial([alive = lifetime_.watch(), on_closed = std::move(on_closed)] {
      if (!alive.expired() && on_closed) on_closed();
    });
    // A timer, because a game pauses and kills every delayed call.
    spacing_timer_ = scheduler_.Every(lifetime_, spacing, [this] { EnableInter(); });
  }
  // Also runs when nothing was shown, so an advert that had not loaded is requested again.
  Load_Inter();
  return shows;
}

const AdIds& Adverts::ids() const {
  return network_.implementation() == "Android" ? settings_.android_ads : settings_.ios_ads;
}

void Adverts::Show_Adverts() {
  network_.LoadBanner(ids().banner, [this, alive = lifetime_.watch()] {
    if (alive.expired()) return;
    adViewIsLoad = true;
    SetBannerWanted(banner_wanted_);  // it may arrive while a module is using its place
  });
}

void Adverts::Load_Inter() {
  has_interstitial_ = network_.supports_interstitials();
  if (has_interstitial_) network_.LoadInterstitial(ids().interstitial);
}

void Adverts::EnableInter() {
  // The timer repeats, so killing it here makes it fire once per shown interstitial.
  spacing_timer_.Kill();
  InterFirstDisplay = true;
}

void Adverts::SetBannerWanted(bool wanted) {
  banner_wanted_ = wanted;
  if (adViewIsLoad) network_.SetBannerVisible(wanted);
}

}  // namespace talvocar
