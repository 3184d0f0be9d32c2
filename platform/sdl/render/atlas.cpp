// Every picture the game can draw, packed into as few textures as the renderer
// allows: the loaded images, the font's glyphs and a white block for boxes. One
// texture means a whole frame of sprites, boxes and text goes out in one
// SDL_RenderGeometry call. The pixels stay in memory so that a picture loaded
// after the first draw can simply trigger a rebuild of the pages.
#include "platform/sdl/render/atlas.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

#include "platform/kit.h"
#include "platform/sdl/render/batch.h"
#include "platform/sdl/render/renderer_caps.h"
#include "platform/sdl/system/art_path.h"
#include "platform/sdl/testing.h"

namespace {

// Each picture gets a frame copied from its own edge, so bilinear sampling at its
// border reads the picture itself rather than a neighbour. It is wider than that
// needs: a small picture may be drawn as one triangle around what it shows, whose
// corners lie outside its square, over the frame, which is see-through there.
constexpr int kPad = 16;
// How far outside the square a triangle's corner may lie: a sample near it reads
// texels up to one further out, which must still be the picture's own frame.
constexpr int kTriangleReach = kPad - 2;
constexpr int kWhiteSide = 4;
// Three full-screen pictures side by side; pages grow downwards as far as needed.
constexpr int kPreferredPageWidth = 2048;
// The software renderer reports no limit of its own; any picture the BMP decoder
// accepts still fits a page of this side.
constexpr int kUnlimitedSide = 2 * kit::kMaxBmpSide;

struct Picture {
    kit::BmpImage image;
    std::vector<sdlkit::PieceRect> visible;  // in texels, found once when added
    bool hasTriangle = false;
    sdlkit::TriangleCorners triangle;  // likewise, where hasTriangle
    sdlkit::Region region;
};

struct Placement {
    int page = -1;  // -1: larger than any page can be
    int x = 0, y = 0;
};

struct PageSize {
    int width = 0, height = 0;
};

struct Atlas {
    std::vector<Picture> pictures;  // [0] is the white block
    std::vector<int> handlePictures;
    std::vector<SDL_Texture*> pages;
    // Each page's pixels as uploaded, under the software renderer only
    // (soft_blit.cpp reads them); empty otherwise.
    struct KeptPage {
        SDL_Texture* page;
        std::vector<std::uint32_t> pixels;
        int width, height;
    };
    std::vector<KeptPage> keptPages;
    // Every packed picture's pieces, the regions pointing into it; rebuilt with
    // the pages.
    std::vector<sdlkit::Piece> pieces;
    bool dirty = true;
    SDL_ScaleMode scaleMode = SDL_ScaleModeNearest;
    int builds = 0;
};

Atlas& TheAtlas() {
    static Atlas atlas;
    return atlas;
}

void AddWhiteBlockIfEmpty(Atlas& atlas) {
    if (!atlas.pictures.empty()) return;
    Picture white;
    white.image.width = kWhiteSide;
    white.image.height = kWhiteSide;
    white.image.argb.assign(kWhiteSide * kWhiteSide, 0xFFFFFFFFu);
    sdlkit::VisiblePieces(white.image, white.visible);
    atlas.pictures.push_back(std::move(white));
}

void DestroyPages(Atlas& atlas) {
    for (SDL_Texture* page : atlas.pages) sdlkit::DestroyTexture(page);
    atlas.pages.clear();
    atlas.keptPages.clear();
    atlas.pieces.clear();
    for (Picture& picture : atlas.pictures) picture.region = sdlkit::Region{};
}

// Shelf packing, tallest first: rows of pictures left to right, a new row below
// the tallest of the last, a new page when the rows reach maxSide.
std::vector<PageSize> PackShelves(const std::vector<Picture>& pictures, int pageWidth, int maxSide,
                                  std::vector<Placement>& placements) {
    std::vector<int> order(pictures.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return pictures[a].image.height > pictures[b].image.height;
    });

    placements.assign(pictures.size(), Placement{});
    std::vector<PageSize> pages;
    int x = 0, y = 0, shelfHeight = 0;
    for (int index : order) {
        const int w = pictures[index].image.width + 2 * kPad;
        const int h = pictures[index].image.height + 2 * kPad;
        if (w > pageWidth || h > maxSide) continue;
        if (x + w > pageWidth) {
            x = 0;
            y += shelfHeight;
            shelfHeight = 0;
        }
        if (pages.empty() || y + h > maxSide) {
            pages.push_back(PageSize{});
            x = 0;
            y = 0;
            shelfHeight = 0;
        }
        placements[index] = Placement{int(pages.size()) - 1, x, y};
        PageSize& page = pages.back();
        page.width = std::max(page.width, x + w);
        page.height = std::max(page.height, y + h);
        x += w;
        shelfHeight = std::max(shelfHeight, h);
    }
    // Sides of a power of two make every texel edge an exact 0..1 coordinate, so a
    // renderer that turns coordinates back into whole texels (SDL's software one
    // truncates) lands on the texel meant, not the one before.
    auto powerOfTwo = [maxSide](int side) {
        int power = 1;
        while (power < side) power *= 2;
        return power <= maxSide ? power : side;
    };
    for (PageSize& page : pages) {
        page.width = powerOfTwo(page.width);
        page.height = powerOfTwo(page.height);
    }
    return pages;
}

std::uint32_t Premultiply(std::uint32_t argb) {
    const std::uint32_t a = argb >> 24;
    if (a == 255) return argb;
    auto scale = [a](std::uint32_t c) { return (c * a + 127) / 255; };
    return (a << 24) | (scale((argb >> 16) & 255) << 16) | (scale((argb >> 8) & 255) << 8) |
           scale(argb & 255);
}

// Copies the picture and its edge-extended frame into the page's pixels.
void Blit(const kit::BmpImage& image, const Placement& at, int pageWidth, bool premultiply,
          std::vector<std::uint32_t>& pixels) {
    for (int y = -kPad; y < image.height + kPad; ++y) {
        const int sy = std::clamp(y, 0, image.height - 1);
        std::uint32_t* row = pixels.data() + std::size_t(at.y + kPad + y) * pageWidth + at.x + kPad;
        for (int x = -kPad; x < image.width + kPad; ++x) {
            const std::uint32_t argb =
                image.argb[std::size_t(sy) * image.width + std::clamp(x, 0, image.width - 1)];
            row[x] = premultiply ? Premultiply(argb) : argb;
        }
    }
}

// With plain alpha, a bilinear sample half way between a red texel and a
// see-through black one is dark red at half coverage, and every sprite gets a dark
// rim. Premultiplied, the same sample is half the red at half coverage, which
// blends to the right colour. The software renderer cannot blend that way and
// gets plain alpha.
bool SetPageBlendMode(SDL_Texture* page) {
    if (sdlkit::Caps().premultipliedAlpha &&
        sdlkit::ChangeBlendMode(page, sdlkit::PremultipliedBlendMode())) {
        return true;
    }
    sdlkit::ChangeBlendMode(page, SDL_BLENDMODE_BLEND);
    return false;
}

SDL_Texture* BuildPage(SDL_Renderer* renderer, Atlas& atlas, int pageIndex, PageSize size,
                       const std::vector<Placement>& placements) {
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (page == nullptr) return nullptr;
    const bool premultiply = SetPageBlendMode(page);
    sdlkit::ChangeScaleMode(page, atlas.scaleMode);

    std::vector<std::uint32_t> pixels(std::size_t(size.width) * size.height, 0u);
    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        if (placements[i].page != pageIndex) continue;
        const kit::BmpImage& image = atlas.pictures[i].image;
        Blit(image, placements[i], size.width, premultiply, pixels);
        sdlkit::Region& region = atlas.pictures[i].region;
        region.texture = page;
        region.u0 = float(placements[i].x + kPad) / float(size.width);
        region.v0 = float(placements[i].y + kPad) / float(size.height);
        region.u1 = float(placements[i].x + kPad + image.width) / float(size.width);
        region.v1 = float(placements[i].y + kPad + image.height) / float(size.height);
        region.width = float(image.width);
        region.height = float(image.height);
        const std::vector<sdlkit::PieceRect>& visible = atlas.pictures[i].visible;
        const float x = float(placements[i].x + kPad), y = float(placements[i].y + kPad);
        auto piece = [&](const sdlkit::PieceRect& r) {
            return sdlkit::Piece{float(r.left),
                                 float(r.top),
                                 float(r.right),
                                 float(r.bottom),
                                 (x + float(r.left)) / float(size.width),
                                 (y + float(r.top)) / float(size.height),
                                 (x + float(r.right)) / float(size.width),
                                 (y + float(r.bottom)) / float(size.height)};
        };
        region.pieces = atlas.pieces.data() + atlas.pieces.size();
        region.pieceCount = int(visible.size());
        region.piecesTexels = region.boundsTexels = 0;
        region.bounds = sdlkit::Piece{};
        region.hasTriangle = atlas.pictures[i].hasTriangle;
        region.triangle = atlas.pictures[i].triangle;
        for (int k = 0; k < 3; ++k) {
            region.triangleU[k] = (x + region.triangle.x[k]) / float(size.width);
            region.triangleV[k] = (y + region.triangle.y[k]) / float(size.height);
        }
        if (visible.empty()) continue;
        sdlkit::PieceRect bounds = visible.front();
        long long held = 0;
        for (const sdlkit::PieceRect& r : visible) {
            atlas.pieces.push_back(piece(r));
            bounds = sdlkit::PieceRect{std::min(bounds.left, r.left), std::min(bounds.top, r.top),
                                       std::max(bounds.right, r.right),
                                       std::max(bounds.bottom, r.bottom)};
            held += (long long)(r.right - r.left) * (r.bottom - r.top);
        }
        region.bounds = piece(bounds);
        region.piecesTexels = float(held);
        region.boundsTexels =
            float((long long)(bounds.right - bounds.left) * (bounds.bottom - bounds.top));
    }
    SDL_UpdateTexture(page, nullptr, pixels.data(), size.width * int(sizeof(std::uint32_t)));
    if (sdlkit::Caps().keepsPagePixels) {
        atlas.keptPages.push_back({page, std::move(pixels), size.width, size.height});
    }
    return page;
}

}  // namespace

namespace sdlkit {

int AddPicture(kit::BmpImage&& image, bool sprite) {
    Atlas& atlas = TheAtlas();
    AddWhiteBlockIfEmpty(atlas);
    Picture picture;
    picture.image = std::move(image);
    sdlkit::VisiblePieces(picture.image, picture.visible);
    picture.hasTriangle =
        sprite && sdlkit::EnclosingTriangle(picture.image, kTriangleReach, picture.triangle);
    atlas.pictures.push_back(std::move(picture));
    atlas.dirty = true;
    return int(atlas.pictures.size()) - 1;
}

void ClearPictures() {
    Atlas& atlas = TheAtlas();
    FlushBatch();
    DestroyPages(atlas);
    atlas.pictures.clear();
    atlas.handlePictures.clear();
    atlas.dirty = true;
}

void UpdateAtlas() {
    Atlas& atlas = TheAtlas();
    if (!atlas.dirty) return;
    SDL_Renderer* renderer = HeldRenderer();
    if (renderer == nullptr) return;
    // Queued quads still point into the pages about to be replaced.
    FlushBatch();
    DestroyPages(atlas);
    AddWhiteBlockIfEmpty(atlas);

    SDL_RendererInfo info{};
    SDL_GetRendererInfo(renderer, &info);
    const int maxSide =
        std::min(info.max_texture_width > 0 ? info.max_texture_width : kUnlimitedSide,
                 info.max_texture_height > 0 ? info.max_texture_height : kUnlimitedSide);
    int pageWidth = kPreferredPageWidth;
    for (const Picture& picture : atlas.pictures) {
        pageWidth = std::max(pageWidth, picture.image.width + 2 * kPad);
    }
    pageWidth = std::min(pageWidth, maxSide);

    std::vector<Placement> placements;
    const std::vector<PageSize> sizes = PackShelves(atlas.pictures, pageWidth, maxSide, placements);
    std::size_t pieceCount = 0;
    for (const Picture& picture : atlas.pictures) pieceCount += picture.visible.size();
    // Sized once, so the regions' pointers into it stay put while pages are built.
    atlas.pieces.reserve(pieceCount);
    for (std::size_t i = 0; i < sizes.size(); ++i) {
        SDL_Texture* page = BuildPage(renderer, atlas, int(i), sizes[i], placements);
        if (page != nullptr) atlas.pages.push_back(page);
    }

    // Boxes sample the middle of the white block, where even bilinear filtering
    // sees nothing but white.
    Region& white = atlas.pictures[0].region;
    white.u0 = white.u1 = (white.u0 + white.u1) / 2;
    white.v0 = white.v1 = (white.v0 + white.v1) / 2;
    atlas.dirty = false;
    ++atlas.builds;
}

void ForgetPages() {
    Atlas& atlas = TheAtlas();
    DestroyPages(atlas);
    atlas.dirty = true;
}

int AtlasBuilds() { return TheAtlas().builds; }

const Region* PictureRegion(int picture) {
    const Atlas& atlas = TheAtlas();
    if (picture < 0 || picture >= int(atlas.pictures.size())) return nullptr;
    const Region& region = atlas.pictures[picture].region;
    return region.texture != nullptr ? &region : nullptr;
}

const Region* HandleRegion(int handle) {
    const Atlas& atlas = TheAtlas();
    const int index = handle - kit::kFirstPictureHandle;
    if (index < 0 || index >= int(atlas.handlePictures.size())) return nullptr;
    return PictureRegion(atlas.handlePictures[index]);
}

const Region* WhiteRegion() { return PictureRegion(0); }

SoftTexture PagePixels(SDL_Texture* page) {
    for (const Atlas::KeptPage& kept : TheAtlas().keptPages) {
        if (kept.page == page) return SoftTexture{kept.pixels.data(), kept.width, kept.height};
    }
    return SoftTexture{};
}

void SetAtlasScaleMode(SDL_ScaleMode mode) {
    Atlas& atlas = TheAtlas();
    if (mode == atlas.scaleMode) return;
    for (SDL_Texture* page : atlas.pages) ChangeScaleMode(page, mode);
    atlas.scaleMode = mode;
}

}  // namespace sdlkit

int LoadGraph(const char* path, int) {
    if (path == nullptr) return -1;
    kit::BmpImage image;
    if (!sdlkit::LoadPicture(path, image)) return -1;
    Atlas& atlas = TheAtlas();
    atlas.handlePictures.push_back(sdlkit::AddPicture(std::move(image), true));
    return kit::kFirstPictureHandle + int(atlas.handlePictures.size()) - 1;
}
