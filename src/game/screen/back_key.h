// Keys that stand for buttons of the screen shown. The back key (Escape, a
// phone's or a browser's back) taps the screen's own back button: on the
// pause overlay its "Resume"; in a zoom, the close button; in a room, the
// button to the room list; on the room list and the more-games screen, the
// button home; on the instructions, the back arrow. Screens without such a
// button (the title, the finale) have no back. Enter and Space resume from
// the pause overlay. A key taps the button the way a finger does, so it
// does nothing while input is locked or while a finger is down.
#pragma once

namespace lk {
class Clip;
class Stage;
}  // namespace lk

namespace lk::game {

// The button the back key stands for now (null: the screen has none).
Clip* backButton(Clip& root);
// Taps it; says whether a button took the tap.
bool back(Stage& st);
// Enter or Space: taps the pause overlay's resume button when it is shown.
bool confirm(Stage& st);

}  // namespace lk::game
