// The game kit: every operation the game calls on the outside world, spelled the
// way the game calls them. Two backends implement this header and one of them is
// picked at link time: sdl/ (the real window) and headless/ (tests, tools, bench).
// Nothing in the game includes anything below this line of the platform layer.
#pragma once

constexpr int TRUE = 1;
constexpr int FALSE = 0;

constexpr int DX_SCREEN_BACK = -2;
constexpr int DX_DRAWMODE_NEAREST = 0;
constexpr int DX_DRAWMODE_BILINEAR = 1;

constexpr int KEY_INPUT_ESCAPE = 1;
constexpr int KEY_INPUT_LSHIFT = 42;
constexpr int KEY_INPUT_Z = 44;
constexpr int KEY_INPUT_X = 45;
constexpr int KEY_INPUT_UP = 200;
constexpr int KEY_INPUT_LEFT = 203;
constexpr int KEY_INPUT_RIGHT = 205;
constexpr int KEY_INPUT_DOWN = 208;

namespace kit {
// Every KEY_INPUT code is below this; the backends keep one flag per code.
constexpr int kKeyCodes = 256;
}  // namespace kit

// Set-up, called before DxLib_Init.
int SetOutApplicationLogValidFlag(int flag);
int SetMainWindowText(const char* text);
int ChangeWindowMode(int windowed);

// Opens the window and the devices; -1 on failure (see DxLib_LastError).
int DxLib_Init();
// Why the last DxLib_Init failed, for the one line the entry point prints.
const char* DxLib_LastError();
int DxLib_End();

int SetAlwaysRunFlag(int flag);
int SetDrawScreen(int screen);
int SetDrawMode(int mode);

// 0 while the window is open, -1 once it has been closed.
int ProcessMessage();
// Presents the back buffer, waiting for the display's retrace.
int ScreenFlip();
// Not one of the kit's own operations: what the frame about to be presented holds,
// told by the scene loop once a pass, just before EndFrame shows it. TRUE for a
// play frame (the field on the left, the panel on the right), FALSE for a screen
// that uses the whole frame (title, type selection, pause, result). A backend that
// rearranges the picture (the web page on an upright phone shows the field at the
// screen's width and the panel's readouts in a strip) reads it; elsewhere the frame
// is shown whole and this changes nothing.
int SetPlayFrameShown(int shown);
// Not one of the kit's own operations: where the craft's centre is after a play
// pass, and how far one frame's step takes it on one axis at full speed and with
// Left Shift held; told by the scene loop with SetPlayFrameShown, in play frames
// only. Steering by touch reads it: a finger dragged on the page moves the craft
// by its own travel, through the direction keys the game reads.
int SetCraftPlace(double x, double y, double step, double slowStep);
// Not one of the kit's own operations: the craft lost hit points in this pass,
// told by the scene loop. The web page on a phone vibrates briefly where the
// browser and the player allow it; elsewhere nothing happens.
int SignalCraftHit();
// Clears the whole back buffer to black; the game always passes a null rectangle.
int ClearDrawScreen(const void* rect = nullptr);

// Milliseconds as a non-negative 31-bit count that wraps from 2147483647 to 0.
int GetNowCount();
// Not one of the kit's own operations: hands the processor back for about ms
// milliseconds (not at all for ms <= 0), so the frame wait need not spin. A real
// clock may move on by a little more than ms; the headless one moves by exactly ms.
int SleepMilliseconds(int ms);
// 1 while the key is held, 0 otherwise; level-triggered.
int CheckHitKey(int keyCode);
// Uniform over 0..n inclusive, from the kit's one seeded stream.
int GetRand(int n);
// 0xRRGGBB.
unsigned GetColor(int r, int g, int b);

// Picture handles, the same in every backend: LoadGraph hands out
// kFirstPictureHandle, then the next number up at every load that succeeds, for as
// long as the process lives; -1 for a load that fails, which takes no number. So 0
// never names a picture: a handle left at zero draws nothing, as -1 does, in the
// tests as on screen.
namespace kit {
constexpr int kFirstPictureHandle = 1;
}  // namespace kit

// A handle for the BMP at path ('\' and '/' both separate folders), or -1.
// Black pixels are the see-through colour.
int LoadGraph(const char* path, int notUse3DFlag = FALSE);

// Draws the whole image centred on (x, y), scaled, turned clockwise on screen by
// angle radians. Invalid handles draw nothing.
int DrawRotaGraph(int x, int y, double scale, double angle, int handle, int transFlag,
                  int reverseX = FALSE, int reverseY = FALSE);
int DrawRotaGraphF(float x, float y, double scale, double angle, int handle, int transFlag,
                   int reverseX = FALSE, int reverseY = FALSE);

// Not one of the kit's own operations: a run of see-through sprites at scale 1 handed
// over in one call, for the bullet pass, which draws tens of thousands a frame. Each
// sprite is drawn, in order, exactly as DrawRotaGraphF(x, y, 1.0, angle, handle, TRUE)
// would draw it; returns how many had a valid handle and were drawn.
struct RotaSprite {
    float x;
    float y;
    double angle;
    int handle;
};
int DrawRotaGraphFRun(const RotaSprite* sprites, int count);
// Covers x1 <= x < x2, y1 <= y < y2 (corners in either order); outline or filled.
int DrawBox(int x1, int y1, int x2, int y2, unsigned color, int fillFlag);
int DrawBoxAA(float x1, float y1, float x2, float y2, unsigned color, int fillFlag,
              float lineThickness = 1.0f);
// printf-style text, top-left corner at (x, y), 16 pixels high.
int DrawFormatString(int x, int y, unsigned color, const char* format, ...)
    __attribute__((format(printf, 4, 5)));
