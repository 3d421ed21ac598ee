// Image store, PNG loading and saving, pixel access and screen grabs.
#include <png.h>

#include <cmath>
#include <cstdio>
#include <cstring>

#include "internal.h"
#include "platform/graphics.h"

namespace pf {

namespace detail {

namespace {
struct Store {
    // Indexed by handle; handles are never reused, so a backend's texture cache
    // can never mistake a new image for a freed one.
    std::vector<std::unique_ptr<ImageData>> images{1};
};
Store& S() {
    static Store s;
    return s;
}
bool autoMid = false;
uint32_t maskRGB = 0;  // black
}  // namespace

int AddImage(std::unique_ptr<ImageData> img) {
    if (!img) return 0;
    if (img->cols < 1) img->cols = 1;
    S().images.push_back(std::move(img));
    return static_cast<int>(S().images.size() - 1);
}

ImageData* GetImage(int handle) {
    auto& v = S().images;
    if (handle <= 0 || handle >= static_cast<int>(v.size())) return nullptr;
    return v[static_cast<size_t>(handle)].get();
}

std::vector<int> ImageHandles() {
    std::vector<int> out;
    auto& v = S().images;
    for (size_t i = 1; i < v.size(); ++i)
        if (v[i]) out.push_back(static_cast<int>(i));
    return out;
}

void ResetImages() {
    for (auto& p : S().images) p.reset();
    autoMid = false;
    maskRGB = 0;
}

}  // namespace detail

using detail::GetImage;
using detail::ImageData;

namespace {

// Columns of the sheet a backend builds: roughly square, so big anims stay
// within texture limits.
int SheetColumns(int frames) {
    int c = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(frames))));
    return c < 1 ? 1 : c;
}

std::unique_ptr<ImageData> NewImage(int w, int h, int frames, int flags) {
    auto img = std::make_unique<ImageData>();
    img->width = w;
    img->height = h;
    img->frames = frames;
    img->flags = flags;
    img->cols = SheetColumns(frames);
    img->pixels.assign(static_cast<size_t>(frames), std::vector<uint32_t>(static_cast<size_t>(w) * h, 0u));
    if (detail::autoMid) {
        img->handleX = w * 0.5f;
        img->handleY = h * 0.5f;
    }
    return img;
}

struct Picture {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> argb;
};

// Decodes to 8-bit RGBA exactly as the file holds its samples: palettes expanded,
// 16-bit samples cut to 8, grey copied to all three channels; no gamma handling.
bool ReadPng(const std::string& path, Picture& pic) {
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return false;
    png_byte sig[8];
    if (std::fread(sig, 1, 8, f) != 8 || png_sig_cmp(sig, 0, 8) != 0) {
        std::fclose(f);
        return false;
    }
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        std::fclose(f);
        return false;
    }
    std::vector<png_byte> buf;
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_sig_bytes(png, 8);
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (w == 0 || h == 0 || w > 32768 || h > 32768) png_error(png, "size");
    pic.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || trns;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    if (!pic.hasAlpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
    buf.resize(static_cast<size_t>(w) * h * 4);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = &buf[static_cast<size_t>(y) * w * 4];
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    pic.width = static_cast<int>(w);
    pic.height = static_cast<int>(h);
    pic.argb.resize(static_cast<size_t>(pic.width) * pic.height);
    for (size_t i = 0; i < pic.argb.size(); ++i) {
        const png_byte* p = &buf[i * 4];
        pic.argb[i] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | p[2];
    }
    return true;
}

// Black (the mask colour) becomes transparent, but only where the picture brought
// no alpha of its own.
void ApplyMask(Picture& pic, int flags) {
    if (!(flags & MASKEDIMAGE) || pic.hasAlpha) return;
    for (uint32_t& px : pic.argb)
        if ((px & 0xffffffu) == detail::maskRGB) px = 0;
}

int CutCells(const Picture& pic, int cw, int ch, int first, int count, int flags) {
    if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return 0;
    int across = pic.width / cw, down = pic.height / ch;
    if (static_cast<long long>(first) + count > static_cast<long long>(across) * down) return 0;
    auto img = NewImage(cw, ch, count, flags);
    for (int f = 0; f < count; ++f) {
        int cell = first + f;
        int sx = (cell % across) * cw, sy = (cell / across) * ch;
        auto& dst = img->pixels[static_cast<size_t>(f)];
        for (int y = 0; y < ch; ++y)
            std::memcpy(&dst[static_cast<size_t>(y) * cw], &pic.argb[static_cast<size_t>(sy + y) * pic.width + sx],
                        sizeof(uint32_t) * static_cast<size_t>(cw));
    }
    return detail::AddImage(std::move(img));
}

ImageData* Frame(int image, int frame) {
    ImageData* img = GetImage(image);
    if (!img || frame < 0 || frame >= img->frames) return nullptr;
    return img;
}

void Changed(int image, ImageData* img) {
    ++img->version;
    CurrentBackend().ImageChanged(image, false);
}

}  // namespace

void AutoMidHandle(bool on) { detail::autoMid = on; }
bool AutoMidHandleOn() { return detail::autoMid; }

void SetMaskColor(int r, int g, int b) {
    detail::maskRGB = (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

int LoadImage(const std::string& path, int flags) {
    Picture pic;
    if (!ReadPng(path, pic)) return 0;
    ApplyMask(pic, flags);
    return CutCells(pic, pic.width, pic.height, 0, 1, flags);
}

int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags) {
    Picture pic;
    if (!ReadPng(path, pic)) return 0;
    ApplyMask(pic, flags);
    return CutCells(pic, cellWidth, cellHeight, firstCell, cellCount, flags);
}

int CreateImage(int width, int height, int frames, int flags) {
    if (width <= 0 || height <= 0 || frames <= 0) return 0;
    return detail::AddImage(NewImage(width, height, frames, flags));
}

void FreeImage(int image) {
    auto& v = detail::S().images;
    if (!GetImage(image)) return;
    v[static_cast<size_t>(image)].reset();
    CurrentBackend().ImageChanged(image, true);
}

bool ImageExists(int image) { return GetImage(image) != nullptr; }
int ImageWidth(int image) {
    ImageData* i = GetImage(image);
    return i ? i->width : 0;
}
int ImageHeight(int image) {
    ImageData* i = GetImage(image);
    return i ? i->height : 0;
}
int ImageFrames(int image) {
    ImageData* i = GetImage(image);
    return i ? i->frames : 0;
}

void SetImageHandle(int image, float x, float y) {
    if (ImageData* i = GetImage(image)) {
        i->handleX = x;
        i->handleY = y;
    }
}

void MidHandleImage(int image) {
    if (ImageData* i = GetImage(image)) {
        i->handleX = i->width * 0.5f;
        i->handleY = i->height * 0.5f;
    }
}

float ImageHandleX(int image) {
    ImageData* i = GetImage(image);
    return i ? i->handleX : 0;
}
float ImageHandleY(int image) {
    ImageData* i = GetImage(image);
    return i ? i->handleY : 0;
}

// Opening the pixels for writing already counts as a change, so the next draw
// shows them even if the unlock never comes.
uint32_t* LockImage(int image, int frame) {
    ImageData* img = Frame(image, frame);
    if (!img) return nullptr;
    Changed(image, img);
    return img->pixels[static_cast<size_t>(frame)].data();
}

void UnlockImage(int image, int frame) {
    if (ImageData* img = Frame(image, frame)) Changed(image, img);
}

uint32_t ReadPixel(int image, int frame, int x, int y) {
    ImageData* img = Frame(image, frame);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height) return 0;
    return img->pixels[static_cast<size_t>(frame)][static_cast<size_t>(y) * img->width + x];
}

void WritePixel(int image, int frame, int x, int y, uint32_t argb) {
    ImageData* img = Frame(image, frame);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height) return;
    img->pixels[static_cast<size_t>(frame)][static_cast<size_t>(y) * img->width + x] = argb;
    ++img->version;
}

// Grabs read the real display's pixels, one for one: the backend reads virtual
// coordinates, so the projection is set to the real size for the read.
Pixmap GrabPixmap(int x, int y, int width, int height) {
    Pixmap pm;
    if (width <= 0 || height <= 0) return pm;
    pm.width = width;
    pm.height = height;
    Backend& be = CurrentBackend();
    if (!GraphicsOpen()) {
        pm.pixels.assign(static_cast<size_t>(width) * height, 0xff000000u);
        return pm;
    }
    float vw = VirtualResolutionWidth(), vh = VirtualResolutionHeight();
    bool scaled = vw != static_cast<float>(GraphicsWidth()) || vh != static_cast<float>(GraphicsHeight());
    if (scaled) be.SetProjection(static_cast<float>(GraphicsWidth()), static_cast<float>(GraphicsHeight()));
    be.ReadPixels(x, y, width, height, pm.pixels);
    if (scaled) be.SetProjection(vw, vh);
    pm.pixels.resize(static_cast<size_t>(width) * height, 0xff000000u);
    return pm;
}

void GrabImage(int image, int x, int y, int frame) {
    ImageData* img = Frame(image, frame);
    if (!img) return;
    Pixmap pm = GrabPixmap(x, y, img->width, img->height);
    if (pm.pixels.size() != img->pixels[static_cast<size_t>(frame)].size()) return;
    img->pixels[static_cast<size_t>(frame)] = std::move(pm.pixels);
    Changed(image, img);
}

int CreateImageFromPixmap(const Pixmap& pm, int flags) {
    if (pm.width <= 0 || pm.height <= 0 || pm.pixels.size() != static_cast<size_t>(pm.width) * pm.height) return 0;
    auto img = NewImage(pm.width, pm.height, 1, flags);
    img->pixels[0] = pm.pixels;
    return detail::AddImage(std::move(img));
}

Pixmap LoadPixmapPNG(const std::string& path) {
    Picture pic;
    Pixmap pm;
    if (!ReadPng(path, pic)) return pm;
    pm.width = pic.width;
    pm.height = pic.height;
    pm.pixels = std::move(pic.argb);
    return pm;
}

bool SavePixmapPNG(const Pixmap& pm, const std::string& path, int compression) {
    if (pm.width <= 0 || pm.height <= 0 || pm.pixels.size() != static_cast<size_t>(pm.width) * pm.height)
        return false;
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        std::fclose(f);
        return false;
    }
    std::vector<png_byte> row(static_cast<size_t>(pm.width) * 4);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_compression_level(png, compression < 0 ? 1 : (compression > 9 ? 9 : compression));
    png_set_IHDR(png, info, static_cast<png_uint_32>(pm.width), static_cast<png_uint_32>(pm.height), 8,
                 PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < pm.height; ++y) {
        const uint32_t* src = &pm.pixels[static_cast<size_t>(y) * pm.width];
        for (int x = 0; x < pm.width; ++x) {
            uint32_t p = src[x];
            row[x * 4 + 0] = static_cast<png_byte>(p >> 16);
            row[x * 4 + 1] = static_cast<png_byte>(p >> 8);
            row[x * 4 + 2] = static_cast<png_byte>(p);
            row[x * 4 + 3] = static_cast<png_byte>(p >> 24);
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return std::fclose(f) == 0;
}

}  // namespace pf
