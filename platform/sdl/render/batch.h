// The vertex batch, and the only way the backend changes a render target, a
// texture's filter or blend mode, or destroys a texture (each hands the batch to
// SDL first; tests/checks/render_fence.cmake keeps it so).
#pragma once

#include <SDL.h>

#include "platform/sdl/render/atlas.h"

namespace sdlkit {

// Queues one textured quad; corners in order top-left, top-right, bottom-right,
// bottom-left of the texture rectangle from (left, top) to (right, bottom), in 0..1.
void PushTexturedQuad(SDL_Texture* texture, const SDL_FPoint corners[4], SDL_Color color,
                      float left, float top, float right, float bottom);
// Queues one textured triangle; corners in any winding, with their 0..1 texture
// coordinates.
void PushTexturedTriangle(SDL_Texture* texture, const SDL_FPoint corners[3], SDL_Color color,
                          const float u[3], const float v[3]);
// The same for a picture's whole rectangle, mirrored as asked; corners in order
// top-left, top-right, bottom-right, bottom-left of the source rectangle.
void PushQuad(const Region& region, const SDL_FPoint corners[4], SDL_Color color, bool mirrorX,
              bool mirrorY);
// Hands the queued quads to SDL; before a present.
void FlushBatch();
// Forgets queued quads, when the back buffer is about to be cleared anyway or the
// textures they point into are about to go.
void DiscardBatch();
// The only ways the backend changes what queued vertices would mean: each hands
// the batch to SDL first. ChangeBlendMode is false where the renderer refuses
// the mode.
void ChangeTarget(SDL_Texture* target);
void ChangeScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
bool ChangeBlendMode(SDL_Texture* texture, SDL_BlendMode mode);
void DestroyTexture(SDL_Texture* texture);

// The switches of platform/sdl/testing.h, as the drawing code reads them.
bool PlainQuads();
bool DrawingSkipped();

}  // namespace sdlkit
