/*
 * Draws the leaderboard table from a Standings. Six rows are made once and refilled by each
 * AfficheLB: five for the top ranks and a last one for a player below them. When no such player is
 * due, a remark takes the last row's place. Top places without a player are drawn by Paint as pale
 * blanks, counted from places_taken_.
 */
#include "games/hub/ranking_table.h"

#include "app/number_text.h"
#include "art/type.h"
#include "ui/widgets/avatar_view.h"
#include "ui/widgets/picture.h"
#include "ui/widgets/stars.h"

namespace talvocar {
namespace {

// The parts of a row.
constexpr Rect kRow{0, 0, O_RANKING_LB::kWidth, O_RANKING_LB::kRowHeight};
constexpr Rect kRank{12, 20, 80, 44};
constexpr Rect kAvatar{100, 10, 64, 64};
constexpr Rect kName{180, 8, 300, 40};
constexpr Point kStars{180, 49};
constexpr Rect kScore{484, 20, 160, 44};

constexpr TextStyle kFigure = art::kHeading.Sized(30);

// Row 2, the third, lies 168 further down than row 0.
constexpr Rect InRow(const Rect& part, int index) { return part.Moved(0, index * kRow.h); }

void DrawOwnFrame(Canvas& canvas, const Rect& box) {
  art::DrawPanel(canvas, box, art::kPanel.Mixed(art::kAccent, 0.12), art::kAccent, 18);
}

// Uses the same part rectangles as Row, so a blank lines up with the filled rows above it.
void DrawFreePlace(Canvas& canvas, int index) {
  DrawText(canvas, std::to_string(index + 1), InRow(kRank, index), kFigure.Colored(art::kLine.Mixed(art::kMuted, 0.3)));
  canvas.FillEllipse(InRow(kAvatar, index), art::kRaised);
  art::DrawIcon(canvas, "person", InRow(kAvatar, index).Inset(12), art::kLine.Mixed(art::kMuted, 0.15));
  art::DrawPill(canvas, InRow({kName.x, 35, 180, 14}, index), art::kRaised);
}

// Hidden scores are asked about first: takes_part is false then as well, and the general
// invitation to play would win.
const char* RemarkOn(const Standings& standings) {
  if (standings.scores_hidden) return "The scores show once you have played";
  return standings.takes_part ? "You are in the top five" : "Play to take your place on this board";
}

}  // namespace

class O_RANKING_LB::Row : public Node {
 public:
  // Placed by its top left corner, since the part rectangles count from there.
  explicit Row(int index)
      : Node("LB_" + std::to_string(index + 1), InRow(kRow, index), kByTopLeft),
        CADRE_CURRANK(Add<Picture>("CADRE_CURRANK", kRow.Inset(0, 1), DrawOwnFrame)),
        POSITION(Add<Text>("POSITION", kRank, kFigure.Colored(art::kWhite))),
        AVATAR(Add<O_WHO_PLAYER_MENU>("AVATAR", kAvatar)),
        NAME(Add<Text>("NAME", kName, art::kLabel.Sized(28).Colored(art::kWhite).Left())),
        stars_(Add<Stars>(kStars, 22)),
        SCORE(Add<Text>("SCORE", kScore, kFigure.Right())) {}

  void Show(const Standing& standing, bool score_hidden, const std::vector<std::string>& certified) {
    const BoardRow& row = standing.row;
    CADRE_CURRANK.SetVisible(standing.own);
    POSITION.SetText(SeparateurMilier(standing.rank));
    AVATAR.SetPlayerAvatar(row.avatar);
    AVATAR.SetPlayerCertifed(row.player_code, certified);
    NAME.SetText(row.name);
    // With a level the name is centred at y 28 and leaves room for the stars at 49. Without one it
    // moves to the middle of the row, 42.
    NAME.SetY(row.level > 0 ? kName.center().y : kRow.center().y);
    stars_.SetLevel(row.level);
    SCORE.SetText(score_hidden ? "  ???" : SeparateurMilier(row.score));
    SCORE.SetColor(standing.own ? art::kWhite : art::kAccent);
    SetVisible(true);
  }

 private:
  Node& CADRE_CURRANK;  ///< The frame around the player's own row.
  Text& POSITION;
  O_WHO_PLAYER_MENU& AVATAR;
  Text& NAME;
  Stars& stars_;
  Text& SCORE;
};

O_RANKING_LB::O_RANKING_LB(Point top_left)
    : Node("iO_RANKING_LB", Rect{top_left.x, top_left.y, kWidth, kHeight}, kByTopLeft) {
  // Runs up to and including kTopRows, for the extra row of the player below the top.
  for (int index = 0; index <= kTopRows; ++index) rows_[index] = &Add<Row>(index);
  remark_ = &Add<Text>("remark", InRow(kRow, kTopRows).Inset(20), art::kNote);
  SetVisible(false);
}

void O_RANKING_LB::AfficheLB(const Standings& standings, const std::vector<std::string>& certified) {
  // Rows are reused, so a shorter board would otherwise leave old players standing.
  for (Row* row : rows_) row->SetVisible(false);
  for (const Standing& standing : standings.top) {
    // Ranks here run from 1 to 5 and match rows 0 to 4; at() throws on anything beyond the array.
    rows_.at(standing.rank - 1)->Show(standing, standings.scores_hidden, certified);
  }
  // A player with a place below takes part, so his own score is never hidden.
  if (standings.below) rows_.back()->Show(*standings.below, false, certified);
  remark_->SetText(RemarkOn(standings));
  remark_->SetVisible(!standings.below);
  Change(places_taken_, static_cast<int>(standings.top.size()));
  SetVisible(true);
}

void O_RANKING_LB::Paint(Canvas& canvas) const {
  for (int index = places_taken_; index < kTopRows; ++index) DrawFreePlace(canvas, index);
}

}  // namespace talvocar
