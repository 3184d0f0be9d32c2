// Text. The game redraws its menus, HUD and FPS counter every frame, so glyphs
// are rendered once at start-up into atlas pictures and text is drawn from those;
// the font file is closed again right after. Only printable ASCII exists: the
// game prints nothing else.
#include <SDL_ttf.h>
#if !defined(QUIVALINE_FONT_BESIDE_PROGRAM) && !defined(QUIVALINE_FONT_FILE)
#include <fontconfig/fontconfig.h>
#endif

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <utility>

#include "platform/kit.h"
#include "platform/sdl/render/atlas.h"
#include "platform/sdl/render/draw.h"
#include "platform/sdl/render/renderer_caps.h"
#include "platform/sdl/render/text.h"
#include "platform/sdl/system/art_path.h"
#include "platform/sdl/system/load_yield.h"

namespace {

// The game puts its menu rows 20 pixels apart and expects a 16-pixel font: a
// taller one would run the rows into each other.
constexpr int kLineHeight = 16;
constexpr char kFirstGlyph = ' ';
constexpr char kLastGlyph = '~';
constexpr int kGlyphCount = kLastGlyph - kFirstGlyph + 1;
// Longest text drawn by one call; longer text is cut rather than allocated for.
constexpr int kMaxText = 1024;

struct Glyph {
    int picture = -1;  // -1: blank (space) or no font
    int offsetX = 0;   // where the rendered cell starts relative to the pen
    int advance = 0;
};

struct Font {
    Glyph glyphs[kGlyphCount];
};

Font& TheFont() {
    static Font font;
    return font;
}

#if defined(QUIVALINE_FONT_BESIDE_PROGRAM)
// Where no fontconfig knows the system's fonts (Windows), the font ships with
// the game, as a file beside the program.
constexpr const char kMissingFont[] = "quivaline: the font " QUIVALINE_FONT_BESIDE_PROGRAM
                                      " is missing beside the game; texts will not be shown\n";

bool FindFontFile(char* path, std::size_t size) {
    const int written =
        SDL_snprintf(path, size, "%s%s", sdlkit::ProgramFolder(), QUIVALINE_FONT_BESIDE_PROGRAM);
    if (written <= 0 || std::size_t(written) >= size) return false;
    SDL_RWops* file = SDL_RWFromFile(path, "rb");
    if (file == nullptr) return false;
    SDL_RWclose(file);
    return true;
}
#elif defined(QUIVALINE_FONT_FILE)
// A build without fontconfig (the browser's) ships its font beside the pictures,
// at this path of its own file system.
constexpr const char kMissingFont[] =
    "quivaline: the font " QUIVALINE_FONT_FILE " is missing; texts will not be shown\n";

bool FindFontFile(char* path, std::size_t size) {
    return SDL_strlcpy(path, QUIVALINE_FONT_FILE, size) < size;
}
#else
constexpr const char kMissingFont[] =
    "quivaline: no monospace font found (the Debian package fonts-dejavu-core brings one); "
    "texts will not be shown\n";

bool SameFamily(FcPattern* match, const char* family) {
    FcChar8* matched = nullptr;
    return FcPatternGetString(match, FC_FAMILY, 0, &matched) == FcResultMatch &&
           SDL_strcasecmp(reinterpret_cast<const char*>(matched), family) == 0;
}

// Our glyph widths match DejaVu Sans Mono; any other monospace font will do when
// it is missing. fontconfig always offers some font for "monospace".
bool FindFontFile(char* path, std::size_t size) {
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (config == nullptr) return false;
    struct Query {
        const char* name;
        bool familyMustMatch;
    };
    const Query queries[] = {{"DejaVu Sans Mono", true}, {"monospace", false}};
    bool found = false;
    for (const Query& query : queries) {
        FcPattern* pattern = FcNameParse(reinterpret_cast<const FcChar8*>(query.name));
        if (pattern == nullptr) continue;
        FcConfigSubstitute(config, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult result = FcResultNoMatch;
        FcPattern* match = FcFontMatch(config, pattern, &result);
        FcChar8* file = nullptr;
        if (match != nullptr && (!query.familyMustMatch || SameFamily(match, query.name)) &&
            FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            SDL_strlcpy(path, reinterpret_cast<const char*>(file), size);
            found = true;
        }
        if (match != nullptr) FcPatternDestroy(match);
        FcPatternDestroy(pattern);
        if (found) break;
    }
    FcConfigDestroy(config);
    return found;
}
#endif

// The largest size whose lines fit the 16-pixel grid. The file is read into
// memory whole, in one read, and the font opened from there: freetype reads a
// font in many small pieces, each a seek and a read of the file, and in the
// browser each of those crosses into JavaScript, which made opening the font and
// rendering its glyphs take a third of a second on a phone's CPU. The bytes
// stay with the font until it is closed (`bytes`, freed by the caller).
TTF_Font* OpenFont(const char* path, void*& bytes) {
    std::size_t size = 0;
    bytes = SDL_LoadFile(path, &size);
    if (bytes == nullptr) return nullptr;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(bytes, int(size)), 1, kLineHeight);
    if (font == nullptr) return nullptr;
    for (int size = kLineHeight; size > 6 && TTF_FontHeight(font) > kLineHeight; --size) {
        TTF_SetFontSize(font, size - 1);
    }
    return font;
}

// One glyph as a white picture whose alpha is the coverage; the draw colour
// tints it. A glyph with no visible pixel gets no picture.
int RenderGlyph(TTF_Font* font, char ch) {
    SDL_Surface* rendered =
        TTF_RenderGlyph32_Blended(font, Uint32(ch), SDL_Color{255, 255, 255, 255});
    if (rendered == nullptr) return -1;
    SDL_Surface* surface = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rendered);
    if (surface == nullptr) return -1;

    kit::BmpImage image;
    image.width = surface->w;
    image.height = surface->h;
    image.argb.resize(std::size_t(surface->w) * surface->h);
    bool visible = false;
    SDL_LockSurface(surface);
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(
            static_cast<const Uint8*>(surface->pixels) + std::size_t(y) * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            const Uint32 alpha = row[x] & 0xFF000000u;
            image.argb[std::size_t(y) * surface->w + x] = alpha | 0x00FFFFFFu;
            visible = visible || alpha != 0;
        }
    }
    SDL_UnlockSurface(surface);
    SDL_FreeSurface(surface);
    if (!visible || image.width == 0 || image.height == 0) return -1;
    return sdlkit::AddPicture(std::move(image), false);
}

}  // namespace

namespace sdlkit {

void LoadGlyphs() {
    ForgetGlyphs();
    // The game plays on without text; one line tells the player what to install.
    char path[4096];
    if (!FindFontFile(path, sizeof path)) {
        std::fputs(kMissingFont, stderr);
        return;
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "quivaline: could not start SDL_ttf: %s; texts will not be shown\n",
                     TTF_GetError());
        return;
    }
    void* fontBytes = nullptr;
    TTF_Font* font = OpenFont(path, fontBytes);
    if (font == nullptr) {
        std::fprintf(stderr,
                     "quivaline: could not open the font %s: %s (the Debian package "
                     "fonts-dejavu-core brings a good one); texts will not be shown\n",
                     path, TTF_GetError());
    } else {
        sdlkit::YieldWhileLoading();
        Font& glyphs = TheFont();
        for (char ch = kFirstGlyph; ch <= kLastGlyph; ++ch) {
            Glyph& glyph = glyphs.glyphs[ch - kFirstGlyph];
            int minX = 0, maxX = 0, minY = 0, maxY = 0;
            if (TTF_GlyphMetrics32(font, Uint32(ch), &minX, &maxX, &minY, &maxY, &glyph.advance) !=
                0) {
                continue;
            }
            // SDL_ttf widens the rendered cell to the left for a glyph that reaches
            // behind the pen.
            glyph.offsetX = std::min(0, minX);
            glyph.picture = RenderGlyph(font, ch);
            sdlkit::YieldWhileLoading();
        }
        TTF_CloseFont(font);
    }
    SDL_free(fontBytes);
    TTF_Quit();
}

void ForgetGlyphs() { TheFont() = Font{}; }

}  // namespace sdlkit

int DrawFormatString(int x, int y, unsigned color, const char* format, ...) {
    if (format == nullptr || sdlkit::HeldRenderer() == nullptr) return -1;
    char text[kMaxText];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);

    sdlkit::UpdateAtlas();
    const Font& font = TheFont();
    int penX = x;
    int penY = y;
    for (const char* p = text; *p != '\0'; ++p) {
        if (*p == '\n') {
            penX = x;
            penY += kLineHeight;
            continue;
        }
        const char ch = (*p >= kFirstGlyph && *p <= kLastGlyph) ? *p : '?';
        const Glyph& glyph = font.glyphs[ch - kFirstGlyph];
        if (const sdlkit::Region* region = sdlkit::PictureRegion(glyph.picture)) {
            sdlkit::PushTextCell(*region, penX + glyph.offsetX, penY, color);
        }
        penX += glyph.advance;
    }
    return 0;
}
