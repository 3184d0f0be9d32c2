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
#include "platform/sdl/system/load_yield.h"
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
// Rows of a page filled and uploaded at a time: 512 kB at the preferred width,
// a few milliseconds of copying and uploading on a phone, so a build can hand
// the thread back between strips.
constexpr int kStripRows = 64;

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
    // A build in progress: what the packing gave, the page being filled and its
    // next row. Kept between strips, so a build can hand the thread back between
    // two of them.
    struct Build {
        std::vector<Placement> placements;
        std::vector<PageSize> sizes;
        std::size_t page = 0;
        int row = 0;
        SDL_Texture* texture = nullptr;
        bool premultiply = false;
        // The rows of one strip, filled and uploaded in turn; the whole page
        // where its pixels are kept.
        std::vector<std::uint32_t> pixels;
    };
    Build build;
    bool building = false;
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
    atlas.build = Atlas::Build{};
    atlas.building = false;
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

// Copies the rows firstRow..endRow (of the page) of the picture and its
// edge-extended frame into those rows, which start at `rows`.
void Blit(const kit::BmpImage& image, const Placement& at, int pageWidth, bool premultiply,
          int firstRow, int endRow, std::uint32_t* rows) {
    const int from = std::max(-kPad, firstRow - at.y - kPad);
    const int to = std::min(image.height + kPad, endRow - at.y - kPad);
    for (int y = from; y < to; ++y) {
        const int sy = std::clamp(y, 0, image.height - 1);
        std::uint32_t* row =
            rows + std::size_t(at.y + kPad + y - firstRow) * pageWidth + at.x + kPad;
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

// Makes the page's texture and points the regions of the pictures packed there
// into it; its pixels come in strips (FillStrip).
SDL_Texture* StartPage(SDL_Renderer* renderer, Atlas& atlas, int pageIndex, PageSize size,
                       const std::vector<Placement>& placements) {
    SDL_Texture* page = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                          SDL_TEXTUREACCESS_STATIC, size.width, size.height);
    if (page == nullptr) return nullptr;
    atlas.build.premultiply = SetPageBlendMode(page);
    sdlkit::ChangeScaleMode(page, atlas.scaleMode);

    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        if (placements[i].page != pageIndex) continue;
        const kit::BmpImage& image = atlas.pictures[i].image;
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
    return page;
}

// Copies every picture and frame of the page that reaches into its rows
// firstRow..endRow into those rows, at `rows`, which hold zero (see-through
// black) where no picture lies.
void FillStrip(const Atlas& atlas, int pageIndex, int pageWidth, int firstRow, int endRow,
               std::uint32_t* rows) {
    const std::vector<Placement>& placements = atlas.build.placements;
    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        const Placement& at = placements[i];
        const kit::BmpImage& image = atlas.pictures[i].image;
        if (at.page != pageIndex || at.y >= endRow || at.y + image.height + 2 * kPad <= firstRow) {
            continue;
        }
        Blit(image, at, pageWidth, atlas.build.premultiply, firstRow, endRow, rows);
    }
}

// Packs the pictures anew if any were added since the last build, or the pages
// were forgotten; false when there is nothing to build or no renderer to build
// it with. The pages then come a strip at a time from BuildAtlasStrip.
bool StartAtlasBuild() {
    Atlas& atlas = TheAtlas();
    if (!atlas.dirty) return false;
    SDL_Renderer* renderer = sdlkit::HeldRenderer();
    if (renderer == nullptr) return false;
    // Queued quads still point into the pages about to be replaced.
    sdlkit::FlushBatch();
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

    Atlas::Build& build = atlas.build;
    build.sizes = PackShelves(atlas.pictures, pageWidth, maxSide, build.placements);
    build.page = 0;
    build.row = 0;
    build.texture = nullptr;
    std::size_t pieceCount = 0;
    for (const Picture& picture : atlas.pictures) pieceCount += picture.visible.size();
    // Sized once, so the regions' pointers into it stay put while pages are built.
    atlas.pieces.reserve(pieceCount);
    atlas.building = true;
    return true;
}

// Fills and uploads the next strip of the build; true once every page is done.
bool BuildAtlasStrip() {
    Atlas& atlas = TheAtlas();
    if (!atlas.building) return true;
    Atlas::Build& build = atlas.build;
    if (build.page < build.sizes.size()) {
        const PageSize size = build.sizes[build.page];
        const bool keep = sdlkit::Caps().keepsPagePixels;
        if (build.row == 0) {
            build.texture =
                StartPage(sdlkit::HeldRenderer(), atlas, int(build.page), size, build.placements);
            if (build.texture != nullptr) atlas.pages.push_back(build.texture);
            // Where the pixels are kept (the software renderer's blitter reads them)
            // the page is filled in one buffer of its own, zeroed as it is made;
            // elsewhere one strip's rows at a time, zeroed before each strip.
            if (keep) {
                build.pixels.assign(std::size_t(size.width) * size.height, 0u);
            } else {
                build.pixels.resize(std::size_t(size.width) * kStripRows);
            }
        }
        const int endRow = std::min(build.row + kStripRows, size.height);
        if (build.texture != nullptr) {
            std::uint32_t* rows = build.pixels.data();
            if (keep) {
                rows += std::size_t(build.row) * size.width;
            } else {
                std::fill(rows, rows + std::size_t(endRow - build.row) * size.width, 0u);
            }
            FillStrip(atlas, int(build.page), size.width, build.row, endRow, rows);
            const SDL_Rect strip{0, build.row, size.width, endRow - build.row};
            SDL_UpdateTexture(build.texture, &strip, rows, size.width * int(sizeof(std::uint32_t)));
        }
        build.row = endRow;
        if (build.row < size.height && build.texture != nullptr) return false;
        if (keep && build.texture != nullptr) {
            atlas.keptPages.push_back(
                {build.texture, std::move(build.pixels), size.width, size.height});
        }
        if (keep) build.pixels = {};
        build.row = 0;
        ++build.page;
        if (build.page < build.sizes.size()) return false;
    }

    // Boxes sample the middle of the white block, where even bilinear filtering
    // sees nothing but white.
    sdlkit::Region& white = atlas.pictures[0].region;
    white.u0 = white.u1 = (white.u0 + white.u1) / 2;
    white.v0 = white.v1 = (white.v0 + white.v1) / 2;
    build = Atlas::Build{};
    atlas.building = false;
    atlas.dirty = false;
    ++atlas.builds;
    return true;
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
    if (!StartAtlasBuild()) return;
    while (!BuildAtlasStrip()) {
    }
}

void UpdateAtlasWhileLoading() {
    if (!StartAtlasBuild()) return;
    while (!BuildAtlasStrip()) YieldWhileLoading();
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
    // The game loads its pictures one after another, reaching here from main by
    // direct calls only (load_yield.h). A full-screen picture's reading and its
    // cutting each take tens of milliseconds on a phone.
    sdlkit::YieldWhileLoading();
    Atlas& atlas = TheAtlas();
    atlas.handlePictures.push_back(sdlkit::AddPicture(std::move(image), true));
    sdlkit::YieldWhileLoading();
    return kit::kFirstPictureHandle + int(atlas.handlePictures.size()) - 1;
}
