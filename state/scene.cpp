#include "state/scene.h"

// A program starts on the title at pass 0; StartSession puts both back so, for
// every game a test or tool starts in the same process.
SceneId currentScene = Title;
std::uint64_t frameCounter = 0;
