#pragma once

#include <functional>

#include "platform/ad_network.h"
#include "platform/settings.h"
#include "stage/lifetime.h"
#include "stage/scheduler.h"

namespace talvocar {

/// When the banner and the interstitials show. Nothing is requested before `Init_Adverts`.
class Adverts {
 public:
  Adverts(AdNetwork& network, const Settings& settings, Scheduler& scheduler)
      : network_(network), settings_(settings), scheduler_(scheduler) {}

  /// Starts the network and requests the banner and the first interstitial.
  void Init_Adverts();

  /// Shows an interstitial if one has loaded and the last one is far enough back, and tells whether it did; `on_closed`
  /// then runs later, once the player has closed it. The next waits for `spacing`.
  bool Show_Inter(Seconds spacing, std::function<void()> on_closed = {});

  void HideAdvert() { SetBannerWanted(false); }
  void UnHideAdvert() { SetBannerWanted(true); }

 private:
  const AdIds& ids() const;
  void Show_Adverts();
  void Load_Inter();
  void EnableInter();
  void SetBannerWanted(bool wanted);

  AdNetwork& network_;
  const Settings& settings_;
  Scheduler& scheduler_;
  Lifetime lifetime_;
  TaskHandle spacing_timer_;
  bool has_interstitial_ = false;
  bool banner_wanted_ = true;
  bool adViewIsLoad = false;      ///< The banner has loaded.
  bool InterFirstDisplay = true;  ///< An interstitial may show.
};

}  // namespace talvocar
