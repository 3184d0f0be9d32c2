/*
 * Paints every picture in the game's list and encodes the results, along with the icons, as files
 * on disk. A picture's index doubles as its image id: it selects the painter, the edge fade is
 * applied to the canvas, and the encoded bytes go out under the name at that index. Each batch
 * writer creates its folder first and gives up if that fails, but after a failed file it carries
 * on with the rest and returns false at the end.
 */
#include "tools/artgen/art.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "projectile/bullet_kinds.h"
#include "state/image_ids.h"
#include "tools/artgen/pictures.h"

namespace art {
namespace {

// The file names, from the game's one picture list.
constexpr const char* kPictureNames[] = {
#define QUIVALINE_PICTURE_NAME(name) #name,
    QUIVALINE_PICTURES(QUIVALINE_PICTURE_NAME)
#undef QUIVALINE_PICTURE_NAME
};

// The bullet kind the game draws with this picture, from its table of kinds.
int BulletKindDrawnWith(img::ImageId id) {
    // The first matching row wins, so when kinds share a picture, the order of the table decides
    // which kind's shape is painted.
    for (const BulletKindRow& row : bullet::kKindRows)
        if (row.info.image == id) return row.kind;
    return 0;
}

// The numbered families are painted by their number, counted along the picture
// list, which must then hold each family in order.
static_assert(img::graphic03 - img::graphic01 == 2 && img::shot10 - img::shot01 == 9 &&
              img::item03 - img::item01 == 2 && img::bg05 - img::bg01 == 4);

// The painter of each picture. A picture added to the list without a case here is a
// compiler warning (-Wswitch).
Canvas Paint(img::ImageId id) {
    using namespace img;
    switch (id) {
        case titlegraphic:
            return TitleScreen();
        case pausegraphic:
            return PauseScreen();
        case choosegraphic:
            return ChooseScreen();
        case scoreboard:
            return ResultScreen();
        case playergraphic:
            return CraftCore();
        case itemcols:
            return CraftWings();
        case shield:
            return Barrier();
        case ampedgraphic:
            return AmpedAura();
        case doll:
            return Doll();
        case graphic01:
        case graphic02:
        case graphic03:
            // Painters count from 1: graphic01 gives 1 and graphic03 gives 3, which holds only
            // while the ids are consecutive.
            return EnemyDisc(id - graphic01 + 1);
        case shot01:
        case shot02:
        case shot03:
        case shot04:
        case shot05:
        case shot06:
        case shot07:
        case shot08:
        case shot09:
        case shot10:
            return PlayerShot(id - shot01 + 1);
        case item01:
        case item02:
        case item03:
            return Pickup(id - item01 + 1);
        case effect01:
            return Spark();
        case bg01:
        case bg02:
        case bg03:
        case bg04:
        case bg05:
            return Decoration(id - bg01 + 1);
        case bullet01:
        case bullet02:
        case bullet03:
        case bullet04:
        case bullet05:
        case bullet06:
        case bullet11:
        case bullet12:
        case bullet21:
        case bullet22:
        case bullet23:
        case bullet31:
        case bullet32:
        case bullet33:
            return EnemyBullet(BulletKindDrawnWith(id));
        case mainflame:
            return FieldFrame(false);
        case mainflamedmg:
            return FieldFrame(true);
        case subflame:
            return PanelFrame();
        case kCount:
            break;
    }
    // Reached for kCount and for any value outside the list, so a bad index yields a one-pixel
    // canvas.
    return Canvas(1, 1);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    // Binary mode stops Windows from expanding newline bytes inside the image data. If opening
    // fails, the write does nothing and the stream tests false.
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

}  // namespace

// Low byte first, and bits above the sixteenth are dropped: 0x1234 is appended as 34 12.
void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

bool MakeFolder(const std::string& dir) {
    std::error_code error;
    // The error_code overload reports filesystem errors through its argument instead of throwing,
    // and a folder that already exists is no error.
    std::filesystem::create_directories(dir, error);
    return !error;
}

int PictureCount() { return img::kCount; }

const char* PictureName(int index) {
    return index >= 0 && index < PictureCount() ? kPictureNames[index] : "";
}

Canvas DrawPicture(int index) {
    // The index is not range-checked here; Paint deals with strays. Icons come from Icon directly
    // and so skip this fade.
    Canvas canvas = Paint(img::ImageId(index));
    canvas.FadeLightAtEdges(3);
    return canvas;
}

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
    const std::uint32_t w = std::uint32_t(canvas.Width());
    const std::uint32_t h = std::uint32_t(canvas.Height());
    // BMP rows are padded to a multiple of four bytes. A 14-pixel row has 42 bytes of colour, and
    // (42 + 3) & ~3 gives 44, so two zeros follow it.
    const std::uint32_t stride = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * h;
    constexpr std::uint32_t kHeaders = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    // File size first, then two reserved 16-bit fields written as one zero, then the offset of the
    // pixels. A 14 by 14 picture takes 54 + 44 * 14 = 670 bytes.
    Put32(out, kHeaders + pixelBytes);
    Put32(out, 0);
    Put32(out, kHeaders);
    Put32(out, 40);
    Put32(out, w);
    Put32(out, h);  // positive: rows stored bottom-up
    Put16(out, 1);
    Put16(out, 24);
    Put32(out, 0);  // no compression
    Put32(out, pixelBytes);
    Put32(out, 2835);  // 72 dpi, for paint programs that care
    Put32(out, 2835);
    Put32(out, 0);
    Put32(out, 0);

    const std::vector<std::uint8_t> rgb = canvas.ToBytes();
    // The test comes before the decrement, so the unsigned row runs from h - 1 down to 0, and a
    // height of 0 skips the loop instead of wrapping.
    for (std::uint32_t row = h; row-- > 0;) {
        const std::uint8_t* line = rgb.data() + std::size_t(row) * w * 3;
        for (std::uint32_t x = 0; x < w; ++x) {
            // BMP stores blue, green, red, the reverse of the canvas bytes.
            out.push_back(line[x * 3 + 2]);
            out.push_back(line[x * 3 + 1]);
            out.push_back(line[x * 3 + 0]);
        }
        for (std::uint32_t pad = w * 3; pad < stride; ++pad) out.push_back(0);
    }
    return out;
}

bool WritePictures(const std::string& dir) {
    if (!MakeFolder(dir)) return false;
    bool ok = true;
    for (int i = 0; i < PictureCount(); ++i) {
        const std::filesystem::path path =
            std::filesystem::path(dir) / (std::string(PictureName(i)) + ".bmp");
        // WriteFile stands left of && so that it still runs once ok is false; swapped, one failure
        // would skip every later picture.
        ok = WriteFile(path, EncodeBmp(DrawPicture(i))) && ok;
    }
    return ok;
}

bool WriteIcons(const std::string& dir) {
    if (!MakeFolder(dir)) return false;
    bool ok = true;
    for (int size : kIconSizes) {
        const Canvas icon = Icon(size);
        const std::filesystem::path base =
            std::filesystem::path(dir) / ("icon-" + std::to_string(size));
        ok = WriteFile(base.string() + ".bmp", EncodeBmp(icon)) && ok;
        ok = WriteFile(base.string() + ".png", EncodePng(icon)) && ok;
    }
    return WriteFile(std::filesystem::path(dir) / "icon.ico", EncodeIco()) && ok;
}

bool WriteWebIcons(const std::string& dir) {
    if (!MakeFolder(dir)) return false;
    bool ok = true;
    for (int size : kWebIconSizes) {
        // Same name pattern as the desktop icons, but the two size lists share no value, so both
        // sets can live in one folder.
        const std::filesystem::path path =
            std::filesystem::path(dir) / ("icon-" + std::to_string(size) + ".png");
        ok = WriteFile(path, EncodePng(Icon(size))) && ok;
    }
    return ok;
}

}  // namespace art
