// The digest of the content this build checked (ContentDigest, as hex), or
// "" when it checked none. latchkey-check-content writes its definition
// into the build after the content passed every check; the game and the
// driver give it to Game::setCheckedDigest, so the same content is not
// checked again at every start.
#pragma once

namespace lk::game {
extern const char* const kCheckedContentDigest;
}
