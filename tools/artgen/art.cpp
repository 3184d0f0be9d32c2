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
            return EnemyDisc(1);
        case graphic02:
            return EnemyDisc(2);
        case graphic03:
            return EnemyDisc(3);
        case shot01:
            return PlayerShot(1);
        case shot02:
            return PlayerShot(2);
        case shot03:
            return PlayerShot(3);
        case shot04:
            return PlayerShot(4);
        case shot05:
            return PlayerShot(5);
        case shot06:
            return PlayerShot(6);
        case shot07:
            return PlayerShot(7);
        case shot08:
            return PlayerShot(8);
        case shot09:
            return PlayerShot(9);
        case shot10:
            return PlayerShot(10);
        case item01:
            return Pickup(1);
        case item02:
            return Pickup(2);
        case item03:
            return Pickup(3);
        case effect01:
            return Spark();
        case bg01:
            return Decoration(1);
        case bg02:
            return Decoration(2);
        case bg03:
            return Decoration(3);
        case bg04:
            return Decoration(4);
        case bg05:
            return Decoration(5);
        case bullet01:
            return EnemyBullet(bullet::kRedOrb);
        case bullet02:
            return EnemyBullet(bullet::kOrangeOrb);
        case bullet03:
            return EnemyBullet(bullet::kYellowOrb);
        case bullet04:
            return EnemyBullet(bullet::kPinkOrb);
        case bullet05:
            return EnemyBullet(bullet::kMagentaOrb);
        case bullet06:
            return EnemyBullet(bullet::kPaleOrb);
        case bullet11:
            return EnemyBullet(bullet::kDiamond);
        case bullet12:
            return EnemyBullet(bullet::kShard);
        case bullet21:
            return EnemyBullet(bullet::kSquare);
        case bullet22:
            return EnemyBullet(bullet::kCross);
        case bullet23:
            return EnemyBullet(bullet::kCog);
        case bullet31:
            return EnemyBullet(bullet::kNeedle);
        case bullet32:
            return EnemyBullet(bullet::kDart);
        case bullet33:
            return EnemyBullet(bullet::kComet);
        case mainflame:
            return FieldFrame(false);
        case mainflamedmg:
            return FieldFrame(true);
        case subflame:
            return PanelFrame();
        case kCount:
            break;
    }
    return Canvas(1, 1);
}

void Put16(std::vector<std::uint8_t>& out, std::uint32_t v) {
    out.push_back(std::uint8_t(v));
    out.push_back(std::uint8_t(v >> 8));
}
void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    Put16(out, v & 0xFFFFu);
    Put16(out, v >> 16);
}

bool WriteFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}

bool MakeFolder(const std::string& dir) {
    std::error_code error;
    std::filesystem::create_directories(dir, error);
    return !error;
}

}  // namespace

int PictureCount() { return img::kCount; }

const char* PictureName(int index) {
    return index >= 0 && index < PictureCount() ? kPictureNames[index] : "";
}

Canvas DrawPicture(int index) {
    Canvas canvas = Paint(img::ImageId(index));
    canvas.FadeLightAtEdges(3);
    return canvas;
}

std::vector<std::uint8_t> EncodeBmp(const Canvas& canvas) {
    const std::uint32_t w = std::uint32_t(canvas.Width());
    const std::uint32_t h = std::uint32_t(canvas.Height());
    const std::uint32_t stride = (w * 3 + 3) & ~3u;
    const std::uint32_t pixelBytes = stride * h;
    constexpr std::uint32_t kHeaders = 14 + 40;

    std::vector<std::uint8_t> out;
    out.reserve(kHeaders + pixelBytes);
    out.push_back('B');
    out.push_back('M');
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
    for (std::uint32_t row = h; row-- > 0;) {
        const std::uint8_t* line = rgb.data() + std::size_t(row) * w * 3;
        for (std::uint32_t x = 0; x < w; ++x) {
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

}  // namespace art
