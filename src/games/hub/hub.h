#pragma once

#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/modules.h"
#include "games/hub/ranking_panel.h"
#include "games/hub/start_area.h"
#include "games/scored_game.h"
#include "ui/widgets/avatar_view.h"

namespace talvocar {

/// The hub of a scored game: the choice of mode, the leaderboards, and START. The game's screen opens as its child.
class O_MENU_GAME : public Hub, public GameHost {
 public:
  /// For the game that the main menu has chosen.
  explicit O_MENU_GAME(O_APP& app);

  void Open() override;
  void notFocused() override;
  void focused() override;
  bool GAMEISON() const override { return running_game_ != nullptr; }
  void AddXp(int points) override { MENU_RANKING->AddXp(points); }
  void EndGame(bool play_again) override;

  void AfficheTop5(BoardCode code) override { MENU_RANKING->AfficheTop5(code); }
  void ClearRanking() override { MENU_RANKING->Clear(); }
  void RetourLoadTimer() override;
  void RetourGestionToucheStart(const StartPermission& permission) override;
  void RetourGestionToucheStartNoWeb() override;
  void RetourValidStartBeatYesterday(bool registered) override;
  void RetourValidStartGameOfTheDay(bool registered) override;

  void Reopen() override;

  // For the ranking panel.

  Game game() const { return game_; }
  /// Works out anew whether the chosen mode may start, asking the server where it has a say.
  void GestionToucheStart();
  /// Shows yesterday's champion over the board, in a duel that has one.
  void AfficheChampion();
  void HideChampion() { SetChampionShown(false); }

 protected:
  void OnPress(const Press& press) override;

 private:
  /// One of several things to choose from.
  struct Choice {
    Node* icon;  ///< Lit on frame 2.
    O_CASE* radio;
    Node* tap_area;
  };

  void LayOutModes();
  void LayOutBoardHeader();

  // Choosing.
  void ChooseMode(PlayMode mode);
  void ChooseScope(Scope scope);
  /// Lights the chosen mode and scope.
  void GestionHilightTexte();
  /// Stops the radio buttons turning.
  void StopAnim();
  void ShowBoard();
  void SetChampionShown(bool shown);
  void SetWaiting(bool waiting);
  void Close();

  // Starting.
  BoardCode todays_board() const { return {game_, BoardOf(CurentMode, Scope::kToday)}; }
  /// Whether the chosen mode has what it needs to deal a game.
  bool HasGame() const;
  /// Why a mode that needs the day's deal has none.
  StartArea::Closure WhyClosed() const;
  void PressStart();
  void StartChosenMode();
  void StartBeatYesterday();
  void StartGameOfTheDay();
  void RefuseStart(std::string reason);
  /// Makes the game's screen and starts it with `open`, under the interstitial that may come first.
  void CreateScreen(const std::function<void(ScoredGame&)>& open);

  Game game_;
  PlayMode CurentMode = PlayMode::kFree;  ///< The chosen mode.
  Scope GameLb = Scope::kToday;           ///< The chosen scope.
  bool ISMENUON = false;                  ///< The hub shows its own screen and takes taps.
  std::optional<Champion> ObjBYC;         ///< Yesterday's champion, as the server last told.
  ScoredGame* running_game_ = nullptr;

  std::array<Choice, 3> modes_{};
  std::array<Choice, 2> scopes_{};
  O_MENU_RANKING* MENU_RANKING;
  Node* txtTOP5;   ///< The caption over the board. The champion takes its place.
  Node* CHAMPION;  ///< The champion's panel.
  Text* champion_name_;
  O_WHO_PLAYER_MENU* champion_avatar_;
  StartArea* start_;
};

}  // namespace talvocar
