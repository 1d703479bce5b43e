#pragma once

#include <functional>
#include <map>

#include "stage/lifetime.h"

namespace talvocar {

/// Names the receiver of a yes/no or quit dialog's answer.
enum class DialogCode {
  ODD_RECSLOT,     ///< Overwrite a saved table of the odds calculator?
  TRAIN_RAZ,       ///< Reset the trainer's session?
  DEAL_EXITGAME,   ///< Leave the dealer game?
  NUTS_EXITGAME,   ///< Leave find the nuts?
  SOLO_EXITGAME,   ///< Leave patience?
  WHO_EXITGAME,    ///< Leave the guess-who series?
  TRAIN_EXITGAME,  ///< Leave the trainer's table?
};

/// Takes a dialog's answer to the screen that registered for its code, so that the shell knows no module.
class DialogRoutes {
 public:
  using Receiver = std::function<void(bool yes)>;

  /// `receiver` gets the answers for `code` for as long as `owner` lives.
  void Register(DialogCode code, const Lifetime& owner, Receiver receiver) {
    routes_[code] = {owner.watch(), std::move(receiver)};
  }

  /// An answer with no living receiver is dropped.
  void Answer(DialogCode code, bool yes) {
    const Route route = routes_[code];  // a copy: the receiver may register anew
    if (!route.owner.expired()) route.receiver(yes);
  }

 private:
  struct Route {
    Lifetime::Watch owner;
    Receiver receiver;
  };

  std::map<DialogCode, Route> routes_;
};

}  // namespace talvocar
