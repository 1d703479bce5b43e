#pragma once

#include <functional>

#include "platform/ad_network.h"
#include "platform/settings.h"
#include "stage/node.h"

namespace talvocar {

/// Stands in for an advertising network, above the application: a plain banner and an interstitial that can be closed.
/// With no advertising ids set it reports no support.
class StandInAdverts : public Node, public AdNetwork {
 public:
  explicit StandInAdverts(const Settings& settings);

  bool supported() const override { return supported_; }
  bool supports_interstitials() const override { return supported_; }
  std::string implementation() const override { return android_ ? "Android" : "iOS"; }

  void Start(const std::string& /*application_id*/) override {}
  void LoadBanner(const std::string& unit_id, std::function<void()> on_loaded) override;
  void SetBannerVisible(bool visible) override { banner_.SetVisible(visible); }
  void LoadInterstitial(const std::string& unit_id) override { interstitial_loaded_ = !unit_id.empty(); }
  bool interstitial_loaded() const override { return interstitial_loaded_; }
  void ShowInterstitial(std::function<void()> on_closed) override;

 protected:
  void OnPress(const Press& press) override;

 private:
  void TellActive(bool active);
  /// Runs `action` once, as soon as the caller has gone on, out of reach of a game's pause and kill-all.
  void Soon(TaskHandle& handle, std::function<void()> action);

  bool supported_;
  bool android_;  ///< It plays the platform whose ids are set.
  bool interstitial_loaded_ = false;
  Node& banner_;
  Node& interstitial_;
  TaskHandle banner_loading_;
  TaskHandle activation_;
  std::function<void()> on_closed_;  ///< For the interstitial that shows.
};

}  // namespace talvocar
