// Image store, PNG loading and saving, pixel access and screen grabs.
#include <png.h>

#include <bit>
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

std::unique_ptr<ImageData> NewImage(int w, int h, int frames, int flags, bool clear = true) {
    auto img = std::make_unique<ImageData>();
    img->width = w;
    img->height = h;
    img->frames = frames;
    img->flags = flags;
    img->cols = SheetColumns(frames);
    if (clear) img->pixels.assign(static_cast<size_t>(frames), std::vector<uint32_t>(static_cast<size_t>(w) * h, 0u));
    if (detail::autoMid) {
        img->handleX = w * 0.5f;
        img->handleY = h * 0.5f;
    }
    return img;
}

bool PictureSizeFits(int64_t width, int64_t height) {
    return width > 0 && height > 0 && width <= kMaxPictureSide && height <= kMaxPictureSide &&
           width * height <= kMaxPicturePixels;
}

struct Picture {
    int width = 0, height = 0;
    bool hasAlpha = false;
    std::vector<uint32_t> argb;
};

// Decodes to 8-bit ARGB exactly as the file holds its samples: palettes expanded,
// 16-bit samples cut to 8, grey copied to all three channels; no gamma handling.
// The rows land straight in the ARGB words, with no copy in between.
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
    std::vector<png_bytep> rows;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &info, nullptr);
        std::fclose(f);
        return false;
    }
    png_init_io(png, f);
    png_set_sig_bytes(png, 8);
    // The header is checked before anything is sized from it: a few hundred bytes
    // can claim gigabytes of pixels. Texts, profiles and the like are skipped
    // unread, so no chunk's claim sizes anything either.
    png_set_user_limits(png, kMaxPictureSide, kMaxPictureSide);
    static const png_byte kUnused[] = {'i', 'C', 'C', 'P', '\0', 'i', 'T', 'X', 't', '\0', 's', 'P', 'L', 'T', '\0',
                                       't', 'E', 'X', 't', '\0', 'z', 'T', 'X', 't', '\0', 'e', 'X', 'I', 'f', '\0'};
    png_set_keep_unknown_chunks(png, PNG_HANDLE_CHUNK_NEVER, kUnused, static_cast<int>(sizeof kUnused / 5));
    png_read_info(png, info);
    png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    int colorType = png_get_color_type(png, info);
    bool trns = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
    if (!PictureSizeFits(w, h)) png_error(png, "size");
    pic.hasAlpha = (colorType & PNG_COLOR_MASK_ALPHA) != 0 || trns;
    if (colorType == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
    if (colorType == PNG_COLOR_TYPE_GRAY && png_get_bit_depth(png, info) < 8) png_set_expand_gray_1_2_4_to_8(png);
    if (trns) png_set_tRNS_to_alpha(png);
    png_set_strip_16(png);
    if (colorType == PNG_COLOR_TYPE_GRAY || colorType == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
    // Bytes B, G, R, A make an ARGB word on a little-endian machine; A, R, G, B on a big-endian one.
    constexpr bool little = std::endian::native == std::endian::little;
    if (little) png_set_bgr(png);
    else png_set_swap_alpha(png);
    if (!pic.hasAlpha) png_set_filler(png, 0xff, little ? PNG_FILLER_AFTER : PNG_FILLER_BEFORE);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<size_t>(w) * 4) png_error(png, "layout");
    pic.argb.resize(static_cast<size_t>(w) * h);
    rows.resize(h);
    for (png_uint_32 y = 0; y < h; ++y) rows[y] = reinterpret_cast<png_bytep>(&pic.argb[static_cast<size_t>(y) * w]);
    png_read_image(png, rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(f);
    pic.width = static_cast<int>(w);
    pic.height = static_cast<int>(h);
    return true;
}

// Black (the mask colour) becomes transparent, but only where the picture brought
// no alpha of its own.
void ApplyMask(Picture& pic, int flags, uint32_t mask) {
    if (!(flags & MASKEDIMAGE) || pic.hasAlpha) return;
    for (uint32_t& px : pic.argb)
        if ((px & 0xffffffu) == mask) px = 0;
}

bool CellsFit(const Picture& pic, int cw, int ch, int first, int count) {
    if (cw <= 0 || ch <= 0 || first < 0 || count <= 0) return false;
    long long across = pic.width / cw, down = pic.height / ch;
    return static_cast<long long>(first) + count <= across * down;
}

// Cuts `frames` cells of cw by ch, row by row from `first`, into the image's pixels.
void CutCells(Picture& pic, int cw, int ch, int first, ImageData& img) {
    img.pixels.assign(static_cast<size_t>(img.frames), {});
    if (img.frames == 1 && first == 0 && cw == pic.width && ch == pic.height) {
        img.pixels[0] = std::move(pic.argb);  // the whole picture is the one frame
        return;
    }
    int across = pic.width / cw;
    for (int f = 0; f < img.frames; ++f) {
        int cell = first + f;
        int sx = (cell % across) * cw, sy = (cell / across) * ch;
        auto& dst = img.pixels[static_cast<size_t>(f)];
        dst.resize(static_cast<size_t>(cw) * ch);
        for (int y = 0; y < ch; ++y)
            std::memcpy(&dst[static_cast<size_t>(y) * cw], &pic.argb[static_cast<size_t>(sy + y) * pic.width + sx],
                        sizeof(uint32_t) * static_cast<size_t>(cw));
    }
}

// Keeps which texels of each frame are solid, from the colour held; a frame with
// none (most of a sheet's spare cells) keeps nothing.
void KeepSolid(ImageData& img) {
    const size_t texels = static_cast<size_t>(img.width) * img.height;
    img.solid.assign(static_cast<size_t>(img.frames), {});
    for (int f = 0; f < img.frames; ++f) {
        const detail::FrameTexels t = detail::TexelsOf(img, f);
        const auto* src = static_cast<const uint32_t*>(t.data);
        std::vector<uint64_t> bits((texels + 63) / 64, 0);
        bool any = false;
        for (int y = 0; y < img.height; ++y)
            for (int x = 0; x < img.width; ++x)
                if ((src[static_cast<size_t>(y) * t.rowLength + x] >> 24) >= 128) {
                    const size_t i = static_cast<size_t>(y) * img.width + x;
                    bits[i >> 6] |= uint64_t(1) << (i & 63);
                    any = true;
                }
        if (any) img.solid[static_cast<size_t>(f)] = std::move(bits);
    }
}

// The frames stay cells of the decoded picture while the backend takes them
// and the solid texels are kept; then the picture goes.
int LoadCells(const std::string& path, int cw, int ch, int first, int count, int flags, bool whole) {
    Picture pic;
    if (!ReadPng(path, pic)) return 0;
    if (whole) cw = pic.width, ch = pic.height;
    if (!CellsFit(pic, cw, ch, first, count)) return 0;
    ApplyMask(pic, flags, detail::maskRGB);
    auto img = NewImage(cw, ch, count, flags, false);
    img->source = std::make_unique<ImageData::Source>(ImageData::Source{path, cw, ch, first, detail::maskRGB});
    img->picture = &pic.argb;
    img->pictureWidth = pic.width;
    ImageData& kept = *img;
    int handle = detail::AddImage(std::move(img));
    CurrentBackend().ImageLoaded(handle);
    if (flags & COLLIDEIMAGE) KeepSolid(kept);
    kept.picture = nullptr;
    return handle;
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

// Pixels the program reads stay held from then on.
bool Readable(ImageData& img) { return !img.pixels.empty() || detail::LoadPixelsAgain(img); }

// Pixels the program writes are its own: no longer the file's, nor white, and
// kept solid texels would go stale.
bool Writable(ImageData& img) {
    if (!Readable(img)) return false;
    img.source.reset();
    img.coverage.clear();
    img.solid.clear();
    return true;
}

}  // namespace

namespace detail {

FrameTexels TexelsOf(const ImageData& img, int frame) {
    const size_t f = static_cast<size_t>(frame);
    if (f < img.pixels.size()) return {img.pixels[f].data(), img.width};
    if (img.picture && img.source) {
        const int cell = img.source->firstCell + frame, across = img.pictureWidth / img.width;
        const size_t x = static_cast<size_t>(cell % across) * img.width, y = static_cast<size_t>(cell / across) * img.height;
        return {img.picture->data() + y * img.pictureWidth + x, img.pictureWidth};
    }
    if (f < img.coverage.size()) return {img.coverage[f].data(), img.width};
    return {};
}

bool LoadPixelsAgain(ImageData& img) {
    if (!img.pixels.empty()) return true;
    if (!img.coverage.empty()) {
        img.pixels.assign(img.coverage.size(), {});
        for (size_t f = 0; f < img.coverage.size(); ++f) {
            img.pixels[f].resize(img.coverage[f].size());
            for (size_t i = 0; i < img.coverage[f].size(); ++i)
                img.pixels[f][i] = (uint32_t(img.coverage[f][i]) << 24) | 0xffffffu;
        }
        return true;
    }
    if (!img.source) return false;
    // The file may have gone or changed since: only a picture that still fits is taken.
    const ImageData::Source& src = *img.source;
    Picture pic;
    if (!ReadPng(src.path, pic) || !CellsFit(pic, src.cellWidth, src.cellHeight, src.firstCell, img.frames) ||
        src.cellWidth != img.width || src.cellHeight != img.height)
        return false;
    ApplyMask(pic, img.flags, src.mask);
    CutCells(pic, src.cellWidth, src.cellHeight, src.firstCell, img);
    return true;
}

void LetGoOfPixels(ImageData& img) {
    if (!img.source) return;
    img.pixels.clear();
    img.pixels.shrink_to_fit();
}

SolidView FrameSolid(ImageData& img, int frame) {
    SolidView v;
    if (frame < 0 || frame >= img.frames) return v;
    const size_t f = static_cast<size_t>(frame);
    if (!img.HoldsColour() && img.solid.empty() && LoadPixelsAgain(img) && img.source) {
        // A picture that collides keeps its solid texels from now on.
        KeepSolid(img);
        LetGoOfPixels(img);
    }
    if (f < img.pixels.size()) v.argb = img.pixels[f].data();
    else if (f < img.coverage.size()) v.coverage = img.coverage[f].data();
    else if (f < img.solid.size() && !img.solid[f].empty()) v.bits = img.solid[f].data();
    else v.none = f < img.solid.size();
    return v;
}

}  // namespace detail

void AutoMidHandle(bool on) { detail::autoMid = on; }
bool AutoMidHandleOn() { return detail::autoMid; }

void SetMaskColor(int r, int g, int b) {
    detail::maskRGB = (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
}

int LoadImage(const std::string& path, int flags) { return LoadCells(path, 0, 0, 0, 1, flags, true); }

int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount, int flags) {
    return LoadCells(path, cellWidth, cellHeight, firstCell, cellCount, flags, false);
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
    if (!img || !Writable(*img)) return nullptr;
    Changed(image, img);
    return img->pixels[static_cast<size_t>(frame)].data();
}

void UnlockImage(int image, int frame) {
    if (ImageData* img = Frame(image, frame)) Changed(image, img);
}

uint32_t ReadPixel(int image, int frame, int x, int y) {
    ImageData* img = Frame(image, frame);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height) return 0;
    const size_t at = static_cast<size_t>(y) * img->width + x;
    if (img->pixels.empty() && !img->coverage.empty())
        return (uint32_t(img->coverage[static_cast<size_t>(frame)][at]) << 24) | 0xffffffu;
    if (!Readable(*img)) return 0;
    return img->pixels[static_cast<size_t>(frame)][at];
}

void WritePixel(int image, int frame, int x, int y, uint32_t argb) {
    ImageData* img = Frame(image, frame);
    if (!img || x < 0 || y < 0 || x >= img->width || y >= img->height || !Writable(*img)) return;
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
    if (!img || !Writable(*img)) return;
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
