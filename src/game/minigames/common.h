// What every mini-game asks of the room it stands in, through the room's
// level context: the root's step flags, the door, its host.
#pragma once

#include <functional>

#include "game/core/level.h"
#include "game/core/open_view.h"
#include "runtime/art.h"

namespace lk {
class Clip;
struct PointerEvent;
}

namespace lk::minigames {

// A step flag of the root ("solve1"); false before start-up.
bool rootFlag(const Clip& game, const char* name);
void setRootFlag(const Clip& game, const char* name);
// The door of the room the game stands in (null when there is none), and
// unlocking it: the door stops at frame 2 and its progression starts.
Clip* levelDoor(const Clip& game);
void unlockDoor(const Clip& game);
// A game's host is its parent. A game placed straight into a level frame has
// no host, and sending the game screen to a frame would leave the room, so
// that case only says what is wrong (and yields null).
Clip* hostOf(const Clip& game);
// A solved puzzle sends its host back to its closed view, frame 1, whose
// steps then read the host's flag (also when the player had closed the view
// while the winning move was under way).
inline void closeHost(Clip& host) { game::returnToClosedView(host); }

// The piece of a board a pointer event reached it through: the board's own
// child on the way from what the finger hit up to the board (null when the
// finger hit the board's own art). A board listens for itself to see taps
// on pieces that take none (the hole, a square out of reach) and to refuse
// them with a visible cue, without making those pieces touch targets.
Clip* pieceTapped(const Clip& board, const PointerEvent& e);

// A finger that presses a piece of a board and lifts over another piece of
// it means the same as tapping that second piece: once the finger lifts,
// `onto` is called with the topmost other child of the board under it that
// `isPiece` accepts (not at all when it lifts over no such piece, over the
// piece it pressed, or when the pointer was not down). A plain tap lifts
// over the pressed piece itself, so it is never also a second tap.
void onLiftOverAnotherPiece(Clip& board, Clip& pressed, std::function<bool(Clip&)> isPiece,
                            std::function<void(Clip&)> onto);

// A piece whose class labels a frame "chosen" shows that frame while the
// player has chosen it (the mark of the tile a trade would move) and its
// first frame otherwise; a piece without one is left as it is.
void markChosen(Clip* piece, bool chosen);

// The soft light the tile games lay over a piece the finger is over or may
// take next (blur 10, full alpha).
Glow softGlow(Color color, double strength, bool inner);

}  // namespace lk::minigames
