#pragma once

#include <functional>
#include <string>

namespace talvocar {

/// The ids that an advertising network gives a deployment for one platform.
struct AdIds {
  std::string application;
  std::string banner;
  std::string interstitial;

  bool empty() const { return application.empty() && banner.empty() && interstitial.empty(); }
};

/// An advertising network: one banner along the lower edge, and interstitials above the application.
class AdNetwork {
 public:
  virtual ~AdNetwork() = default;

  virtual bool supported() const = 0;
  virtual bool supports_interstitials() const = 0;
  /// "Android", or the name of another implementation.
  virtual std::string implementation() const = 0;

  virtual void Start(const std::string& application_id) = 0;

  /// `on_loaded` runs later, unless the banner fails to load.
  virtual void LoadBanner(const std::string& unit_id, std::function<void()> on_loaded) = 0;
  virtual void SetBannerVisible(bool visible) = 0;

  virtual void LoadInterstitial(const std::string& unit_id) = 0;
  virtual bool interstitial_loaded() const = 0;
  /// Uses up the one that has loaded. It returns at once; `on_closed` runs later, once the player has closed it.
  virtual void ShowInterstitial(std::function<void()> on_closed) = 0;
};

}  // namespace talvocar
