// What the files of the SDL backend share and nothing else sees:
//   window.cpp          the window, the renderer, the frame, the event pump, the flip
//   renderer_caps.cpp   what the renderer in use is and can do, learnt once
//   batch.cpp           the vertex batch, and every change of target, filter or blend
//   atlas.cpp           every picture (images, glyphs, a white block for boxes) and
//                       the page textures they are packed into
//   trim.cpp            the pieces and triangle a picture is drawn as
//   draw.cpp            which shapes a sprite or box becomes; GetColor
//   soft_blit.cpp       the software renderer's triangles, drawn by us
//   text.cpp            the font and DrawString
//   input.cpp           the keys held in a pass
//   gamepad.cpp         the game controllers
//   touch_pad.cpp       the web page's touch controls, read as one more pad
//   clock.cpp           GetNowCount and the frame wait's sleep
//   random.cpp          the random stream and its seed
//   art_path.cpp        where pictures are read from
//   window_icon.cpp     the window's icon and application id
//   browser_frame.cpp   the frame pacing of the web version
//   browser_graphics.cpp  the web version's WebGL context lost and restored
#pragma once

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/common/bmp.h"

namespace sdlkit {

// --- window.cpp ---

// The game's frame, in pixels; the window starts at this size.
constexpr int kFrameWidth = 640;
constexpr int kFrameHeight = 480;

// Null before DxLib_Init succeeds and after DxLib_End: every draw checks it.
SDL_Renderer* Renderer();
// The game's window, likewise.
SDL_Window* MainWindow();

// Where the 640x480 frame goes in a drawable of width x height pixels, centred:
// scaled by the largest whole multiple that fits (sampled nearest, so every
// pixel stays square and sharp), or, where that would waste much of the window
// or the window is smaller than the frame, by the largest fractional scale
// (sampled bilinear). Called by every ScreenFlip that scales the frame into the
// window.
struct PicturePlacement {
    SDL_Rect rect{0, 0, 0, 0};
    bool wholeMultiple = false;
};
PicturePlacement PlacePicture(int width, int height);

// Makes the renderer anew on the same window, with every texture the kit holds,
// for a graphics device that came back with nothing of the old one (the browser's
// WebGL context after a loss). Called from the event pump, before the game draws;
// the picture drawn after it is the one drawn before. If no renderer can be made,
// the game is told to end, with the reason in DxLib_LastError.
void RemakeRenderer();

// For the chaos run, which drives the backend for many thousands of passes: while
// set, the batch drops the quads it would hand to SDL and ScreenFlip leaves the
// window's picture as it was, because the software renderer spends most of a pass
// drawing sprites and scaling the frame. The game's draws still go through the
// atlas and the batch, and every flip still presents and clears.
void SkipDrawing(bool skip);
bool DrawingSkipped();

// Under SDL's software renderer, the surface it draws the frame into, which we
// also draw into directly (soft_blit.cpp) and present ourselves; null under
// every other renderer. Ask Caps() which renderer is in use, not this.
SDL_Surface* SoftFrame();

// --- renderer_caps.cpp ---

// What the renderer in use is and can do; all false and zero while there is none.
struct RendererCaps {
    char name[32] = "";               // SDL's name for it: "software", "opengl", "direct3d11"...
    bool software = false;            // SDL's software renderer, drawing into SoftFrame()
    bool premultipliedAlpha = false;  // takes PremultipliedBlendMode() for the pages
    bool snapsVertices = false;       // truncates corners to whole pixels
    bool softBlitter = false;         // soft_blit.cpp draws its triangles
    bool keepsPagePixels = false;     // the atlas keeps each page's pixels (PagePixels)
    // What one triangle costs, in blended pixels, where that was measured; 0 counts
    // triangles as free, so a picture is drawn as its pieces.
    double trianglePixels = 0;
};
const RendererCaps& Caps();
// Right after the renderer is made (DxLib_Init); the software blitter is on only for
// the SDL release it was checked against, unless QUIVALINE_SOFT_BLITTER=0.
void LearnRenderer(SDL_Renderer* renderer, bool drawsIntoSoftFrame);
void ForgetRenderer();
// One minus source alpha over the destination, the source taken as already
// multiplied by its alpha.
SDL_BlendMode PremultipliedBlendMode();

// --- atlas.cpp ---

// A part of a packed picture that can show: its place in the picture, in texels
// from the top-left corner, and in its page as 0..1 coordinates.
struct Piece {
    float left = 0, top = 0, right = 0, bottom = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
};

// A triangle in texels, corners in either winding, with its area in texels.
struct TriangleCorners {
    float x[3] = {0, 0, 0}, y[3] = {0, 0, 0};
    float area = 0;
};

// Where one picture was packed: its page texture and its texel rectangle there as
// 0..1 coordinates, plus its size in pixels, and the pieces that cover all of it
// that can show (none for a picture that is see-through throughout), their
// bounding box as one piece, and for small pictures a triangle around them; each
// with the texels it covers, so that a draw can take the cheapest.
struct Region {
    SDL_Texture* texture = nullptr;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    float width = 0, height = 0;
    const Piece* pieces = nullptr;
    int pieceCount = 0;
    float piecesTexels = 0;
    Piece bounds;
    float boundsTexels = 0;
    bool hasTriangle = false;
    TriangleCorners triangle;  // in texels from the picture's top-left corner
    float triangleU[3] = {0, 0, 0}, triangleV[3] = {0, 0, 0};  // its corners in the page
};

// Stores a decoded picture for the next atlas build; returns its picture id. A
// sprite (LoadGraph's pictures, drawn at any angle and scale) also gets the
// triangle it may be drawn as; glyphs are only ever drawn as their pieces.
int AddPicture(kit::BmpImage&& image, bool sprite);
// Drops every picture, handle and page texture (DxLib_End).
void ClearPictures();
// Packs pending pictures into page textures if any were added since the last
// build. Called by every draw, so it must cost nothing when up to date.
void UpdateAtlas();
// The packed place of a picture or of an image handle; null when it has none (never
// loaded, failed, too large for any texture, or no renderer).
const Region* PictureRegion(int picture);
const Region* HandleRegion(int handle);
// A patch of white texels on the first page: boxes are drawn with it and the
// vertex colour, so they stay in the same batch as the sprites.
const Region* WhiteRegion();
// Drops the page textures but keeps every picture, so the next draw packs and
// uploads them all again: after the graphics device lost its textures.
void ForgetPages();
// How many times the pages were built since the process started; for tests.
int AtlasBuilds();
// Nearest or linear sampling for every page (SetDrawMode).
void SetAtlasScaleMode(SDL_ScaleMode mode);

// A page's pixels as uploaded (ARGB, plain alpha), kept beside the texture only
// where Caps().keepsPagePixels; pixels is null for any other texture.
struct SoftTexture {
    const std::uint32_t* pixels = nullptr;
    int width = 0, height = 0;
};
SoftTexture PagePixels(SDL_Texture* page);

// --- trim.cpp ---

// A rectangle of texels; right and bottom are one past the last.
struct PieceRect {
    int left, top, right, bottom;
};
// Disjoint rectangles that together hold every texel from which a sample, nearest or
// bilinear, can take anything but see-through; none for a picture that is
// see-through throughout. Small pictures get their bounding box; large ones with
// see-through middles (frames, outlines) a few bands around what they show. Run
// once per picture as it is added to the atlas.
void VisiblePieces(const kit::BmpImage& image, std::vector<PieceRect>& pieces);
// A small picture's showing texels (as VisiblePieces counts them) inside one
// triangle of little more area than their bounding box: a renderer without a
// graphics card draws one triangle for much less than the two of a quad. False
// for large pictures, for pictures with anything showing on their outermost texels
// (outside its square the triangle samples the atlas's margin, which repeats them)
// and where a corner would lie more than reach texels outside the square.
bool EnclosingTriangle(const kit::BmpImage& image, int reach, TriangleCorners& corners);

// --- batch.cpp ---

// Off (the default): pictures are drawn as their visible pieces. On: as the full
// square of every picture, transparent corners and all, and never blitted; the
// reference the trimmed drawing is compared with.
void SetPlainQuads(bool plain);
bool PlainQuads();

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
// Forgets queued quads, when the back buffer is about to be cleared anyway.
void DiscardBatch();
// The only ways the backend changes what queued vertices would mean: each hands
// the batch to SDL first. ChangeBlendMode is false where the renderer refuses
// the mode.
void ChangeTarget(SDL_Texture* target);
void ChangeScaleMode(SDL_Texture* texture, SDL_ScaleMode mode);
bool ChangeBlendMode(SDL_Texture* texture, SDL_BlendMode mode);
void DestroyTexture(SDL_Texture* texture);

// What DrawSoftBatch did with the triangles it was given since the kit started:
// drawn by the blitter, or handed to SDL (upright copies and what the blitter
// cannot promise to draw as SDL would).
struct SoftBlitTally {
    long long blitted = 0;
    long long handed = 0;
};
SoftBlitTally SoftBlitTotals();

// --- draw.cpp ---

// Queues a glyph's cell unscaled with its top-left corner at (x, y), tinted by a
// 0xRRGGBB colour.
void PushTextCell(const Region& glyph, int x, int y, unsigned color);

// --- soft_blit.cpp ---

// Draws one textured triangle into the surface exactly as SDL's software
// renderer would draw it from these vertices, with the texture blending;
// false, having drawn nothing, where it cannot promise that.
bool BlitSoftTriangle(const SoftTexture& texture, SDL_Surface* surface, const SDL_Vertex& v0,
                      const SDL_Vertex& v1, const SDL_Vertex& v2);
// SDL_RenderGeometry for the software renderer drawing into frame, giving the
// same pixels: the triangles it would draw one by one are blitted here, the
// rest go to SDL in order. pending is scratch room for as many indices; tally
// counts the triangles each way.
void DrawSoftBatch(SDL_Renderer* renderer, SDL_Surface* frame, SDL_Texture* texture,
                   const SoftTexture& pixels, const SDL_Vertex* vertices, const int* indices,
                   int indexCount, std::vector<int>& pending, SoftBlitTally& tally);

// --- text.cpp ---

// Finds the monospace font, renders the printable ASCII glyphs into pictures and
// closes the font again. Without a font it says so once on stderr, naming the
// package that brings it, and the game runs on with no text.
void LoadGlyphs();
void ForgetGlyphs();

// --- input.cpp ---

// Called by ProcessMessage before it handles the events of a pass, and by
// DxLib_End: forgets every key held for the last pass.
void StartKeyPass();
// The key reads as held until the next ProcessMessage, also if it is not: a
// window that loses focus during play holds Escape, so the game pauses, and a
// gamepad holds the keys its buttons and stick stand for.
void HoldForThisPass(int keyCode);
// A key pressed since the last pass counts as held for this pass even when it
// was released again before the pump, so a tap shorter than a frame is seen.
void NoteKeyDown(const SDL_KeyboardEvent& key);

// --- window_icon.cpp ---

// Gives the process the launcher's id as its window class and application id,
// unless the player's environment names one; before SDL starts its video.
void NameTheApplication();
// Puts the game's icon on the window, right after it is created.
void SetWindowIcon(SDL_Window* window);

// --- gamepad.cpp ---

// Starts SDL's game-controller layer (DxLib_Init); pads already plugged in then
// arrive as events like any pad plugged in later. Without it the game simply
// has the keyboard only.
void OpenGamepads();
// Closes every pad and releases the touch controls (DxLib_End).
void CloseGamepads();
// Opens and closes pads as they come and go; ProcessMessage hands it every
// event it does not handle itself.
void HandleGamepadEvent(const SDL_Event& event);
// Turns the pads' buttons and sticks, and the page's touch controls, into keys
// held for this pass, once per ProcessMessage after the events, so all reads
// within a frame agree.
void ReadGamepads();

// --- touch_pad.cpp ---

// What the page's touch controls hold, as a pad: a bit (1 << button) for every
// SDL_GameControllerButton held, and the stick's deflection, -1..1 each way (right
// and down positive). Set by the page through quivaline_touch_pad (at the end of
// this file); all released until it calls.
struct TouchPad {
    unsigned buttons = 0;
    double x = 0, y = 0;
};
const TouchPad& TouchPadState();
// Forgets what the page held (DxLib_End), so a game started again holds nothing.
void ReleaseTouchPad();

// --- clock.cpp ---

// For runs that drive the real backend many thousands of frames as fast as the
// machine allows (the chaos run): with a step above 0, GetNowCount stops reading
// SDL's clock and advances by that many milliseconds at every reading, and
// SleepMilliseconds advances it instead of sleeping, so the frame wait ends at
// once; 0 goes back to SDL's clock.
void UseSteppedClock(int stepMs);

// --- random.cpp ---

// Seeds the game's random stream from the clock (DxLib_Init).
void SeedRandomFromClock();

// --- art_path.cpp ---

// The folder of the running program, ending with its separator; empty when SDL
// cannot tell.
const char* ProgramFolder();

// Decodes the picture at path, as the working directory sees it; when that
// fails and the path names a file directly in img\, the copy installed with the
// program instead (LoadGraph).
bool LoadPicture(const char* path, kit::BmpImage& image);
// The installed copy of "img\<name>" (or "img/<name>") for a program in
// programFolder (which ends with '/'); false for every other path, a name that
// is not a plain file name, or an out too small.
bool InstalledArtPath(const char* programFolder, const char* path, char* out, std::size_t size);

// --- browser_frame.cpp (WebAssembly only) ---

// After every present: yields to the browser until the display's animation frame
// at which the next game frame is due, so the game runs 60 frames a second on any
// display.
void WaitForBrowserFrame();

// --- browser_graphics.cpp (WebAssembly only) ---

// Starts listening for the canvas's WebGL context being lost and restored; once,
// by DxLib_Init.
void WatchBrowserGraphics();

// What happened to the context since the last call; once a pass, by the event
// pump. Both may be set when the loss and the restore came within one frame.
struct BrowserGraphicsNews {
    bool lost = false;
    bool restored = false;
};
BrowserGraphicsNews TakeBrowserGraphicsNews();

}  // namespace sdlkit

// touch_pad.cpp: how the web page reports its touch controls (platform/web/touch.js),
// between two game frames: buttons is a bit set of SDL_GameControllerButton values,
// x and y the stick's deflection, -1..1 each way, down positive. Exported to the page
// by the web build; the desktop build has it too, never called.
extern "C" void quivaline_touch_pad(int buttons, double x, double y);
