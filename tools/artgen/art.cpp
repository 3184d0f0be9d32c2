#include "tools/artgen/art.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "tools/artgen/pictures.h"

namespace art {
namespace {

struct Entry {
    const char* name;
    Canvas (*draw)();
};

// Order and names must match the game's image table: the game loads by index.
constexpr Entry kPictures[] = {
    {"titlegraphic", TitleScreen},
    {"pausegraphic", PauseScreen},
    {"choosegraphic", ChooseScreen},
    {"scoreboard", ResultScreen},
    {"playergraphic", CraftCore},
    {"itemcols", CraftWings},
    {"shield", Barrier},
    {"ampedgraphic", AmpedAura},
    {"doll", Doll},
    {"graphic01", [] { return EnemyDisc(1); }},
    {"graphic02", [] { return EnemyDisc(2); }},
    {"graphic03", [] { return EnemyDisc(3); }},
    {"shot01", [] { return PlayerShot(1); }},
    {"shot02", [] { return PlayerShot(2); }},
    {"shot03", [] { return PlayerShot(3); }},
    {"shot04", [] { return PlayerShot(4); }},
    {"shot05", [] { return PlayerShot(5); }},
    {"shot06", [] { return PlayerShot(6); }},
    {"shot07", [] { return PlayerShot(7); }},
    {"shot08", [] { return PlayerShot(8); }},
    {"shot09", [] { return PlayerShot(9); }},
    {"shot10", [] { return PlayerShot(10); }},
    {"item01", [] { return Pickup(1); }},
    {"item02", [] { return Pickup(2); }},
    {"item03", [] { return Pickup(3); }},
    {"effect01", Spark},
    {"bg01", [] { return Decoration(1); }},
    {"bg02", [] { return Decoration(2); }},
    {"bg03", [] { return Decoration(3); }},
    {"bg04", [] { return Decoration(4); }},
    {"bg05", [] { return Decoration(5); }},
    {"bullet01", [] { return EnemyBullet(1); }},
    {"bullet02", [] { return EnemyBullet(2); }},
    {"bullet03", [] { return EnemyBullet(3); }},
    {"bullet04", [] { return EnemyBullet(4); }},
    {"bullet05", [] { return EnemyBullet(5); }},
    {"bullet06", [] { return EnemyBullet(6); }},
    {"bullet11", [] { return EnemyBullet(11); }},
    {"bullet12", [] { return EnemyBullet(12); }},
    {"bullet21", [] { return EnemyBullet(21); }},
    {"bullet22", [] { return EnemyBullet(22); }},
    {"bullet23", [] { return EnemyBullet(23); }},
    {"bullet31", [] { return EnemyBullet(31); }},
    {"bullet32", [] { return EnemyBullet(32); }},
    {"bullet33", [] { return EnemyBullet(33); }},
    {"mainflame", [] { return FieldFrame(false); }},
    {"mainflamedmg", [] { return FieldFrame(true); }},
    {"subflame", PanelFrame},
};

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

int PictureCount() { return int(std::size(kPictures)); }

const char* PictureName(int index) {
    return index >= 0 && index < PictureCount() ? kPictures[index].name : "";
}

Canvas DrawPicture(int index) {
    Canvas canvas = kPictures[index].draw();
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
    return ok;
}

}  // namespace art
