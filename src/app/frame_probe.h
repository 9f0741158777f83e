// Frame times of two busy moments of the game, measured by the same code on
// every platform: the door of room 1 opening, and the ball of room 52
// rolling through its maze. Each tick is drawn with the platform's painter
// at the painter's own size: whole, or as the window and the page draw it,
// only what changed.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace lk {
class DamageRenderer;
class Painter;
}

namespace lk::game {

class Game;

struct FrameTimes {
  std::string scene;
  std::vector<double> ms;  // one per drawn tick in which the picture changed
  std::string summary() const;  // "door: N frames, median M ms, mean X ms, 95% under Y ms, max Z ms"
};

// Plays `scene` ("door" or "maze") on a started game. `finish` is called
// after each drawing, inside the timing, to make sure the picture is really
// made (a browser canvas may defer its work). With `damage`, each tick
// draws only what changed on a picture of pixelW x pixelH (the painter's
// size), as the window and the page do; without it, each tick is drawn
// whole. False with `error` when the scene cannot be played on this content.
bool probeFrames(Game& g, Painter& painter, const std::string& scene, const std::function<double()>& nowMs,
                 const std::function<void()>& finish, FrameTimes& out, std::string& error,
                 DamageRenderer* damage = nullptr, int pixelW = 0, int pixelH = 0);

}  // namespace lk::game
