#include "screens/result.h"

void ResultScene(GameState&) {}
