#include "state/scene.h"

// A program starts on the title at pass 0.
SceneId currentScene = Title;
std::uint64_t frameCounter = 0;
