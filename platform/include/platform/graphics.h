// The 2D sprite layer: display, images, drawing state, text.
// Images and fonts are int handles; 0 means none.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace pf {

struct DisplayMode {
    int width = 0, height = 0, depth = 0, hertz = 0;
};

// Display ------------------------------------------------------------------
void AppTitle(const std::string& title);
const std::string& GetAppTitle();
std::vector<DisplayMode> GraphicsModes();
int CountGraphicsModes();
// 0 in any field matches every value.
bool GraphicsModeExists(int width, int height, int depth = 0, int hertz = 0);
// depth 0 opens a centred window, else full screen at that depth.
bool Graphics(int width, int height, int depth = 0, int hertz = 60);
void EndGraphics();
bool GraphicsOpen();
int GraphicsWidth();
int GraphicsHeight();
void SetVirtualResolution(float width, float height);
float VirtualResolutionWidth();
float VirtualResolutionHeight();
// sync 0 shows at once; -1 (or 1) is paced to 60 shows per second: full screen
// waits for the vertical refresh, a window sleeps until the show is due.
void Flip(int sync = -1);
void SetClsColor(int r, int g, int b);
void Cls();
void HideMouse();
void ShowMouse();

// Images ---------------------------------------------------------------------
enum ImageFlags : int {
    FILTEREDIMAGE = 1,
    MASKEDIMAGE = 2,
    MIPMAPPEDIMAGE = 4,
    DYNAMICIMAGE = 8,
    // Keeps each texel's alpha for ImagesCollide. Other pictures loaded from a
    // file keep no copy of their pixels once the display has them.
    COLLIDEIMAGE = 16,
};

// Automatic mid handles: images loaded while on get their handle at the cell centre.
void AutoMidHandle(bool on);
bool AutoMidHandleOn();
void SetMaskColor(int r, int g, int b);

// Pictures read from a file are refused, as files that cannot be loaded, before
// any pixel is held when their header claims more than this: a side longer than
// kMaxPictureSide or more than kMaxPicturePixels in all (64 MB of pixels). The
// game's own pictures are at most 1024 x 1024.
constexpr int kMaxPictureSide = 8192;
constexpr int64_t kMaxPicturePixels = int64_t(4096) * 4096;

int LoadImage(const std::string& path, int flags = FILTEREDIMAGE | MASKEDIMAGE);
// Cuts the picture into cells of w by h, row by row, starting at firstCell.
int LoadAnimImage(const std::string& path, int cellWidth, int cellHeight, int firstCell, int cellCount,
                  int flags = FILTEREDIMAGE | MASKEDIMAGE);
int CreateImage(int width, int height, int frames = 1, int flags = DYNAMICIMAGE);
void FreeImage(int image);
bool ImageExists(int image);
int ImageWidth(int image);
int ImageHeight(int image);
int ImageFrames(int image);
void SetImageHandle(int image, float x, float y);
void MidHandleImage(int image);
float ImageHandleX(int image);
float ImageHandleY(int image);

// Pixel access: 32-bit values, alpha in the top byte, then red, green, blue.
// LockImage returns the frame's pixels; UnlockImage makes the next draw show changes.
uint32_t* LockImage(int image, int frame = 0);
void UnlockImage(int image, int frame = 0);
uint32_t ReadPixel(int image, int frame, int x, int y);
void WritePixel(int image, int frame, int x, int y, uint32_t argb);

// Screen read-back ---------------------------------------------------------
struct Pixmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;  // ARGB, row by row, top row first
};
// Reads a rectangle of the real display's back buffer, in real pixels (not the
// virtual screen): screenshots and the pause snapshot keep the display's size.
Pixmap GrabPixmap(int x, int y, int width, int height);
// Copies the back buffer's rectangle at (x, y), real pixels, into frame of image,
// at the image's size.
void GrabImage(int image, int x, int y, int frame = 0);
int CreateImageFromPixmap(const Pixmap& pm, int flags = FILTEREDIMAGE);
Pixmap LoadPixmapPNG(const std::string& path);
bool SavePixmapPNG(const Pixmap& pm, const std::string& path, int compression = 1);

// Drawing state (persists until set again) ---------------------------------------
// light = additive weighted by alpha; shade = multiply, alpha ignored.
enum BlendMode : int { MASKBLEND = 1, SOLIDBLEND = 2, ALPHABLEND = 3, LIGHTBLEND = 4, SHADEBLEND = 5 };
void SetBlend(int mode);
int GetBlend();
void SetColor(int r, int g, int b);
void GetColor(int& r, int& g, int& b);
void SetAlpha(float alpha);
float GetAlpha();
void SetScale(float sx, float sy);
void GetScale(float& sx, float& sy);
void SetRotation(float degrees);
float GetRotation();
void SetHandle(float x, float y);  // handle for rectangles and text
void SetOrigin(float x, float y);
void SetViewport(int x, int y, int w, int h);

void DrawImage(int image, float x, float y, int frame = 0);
void DrawImageRect(int image, float x, float y, float w, float h, int frame = 0);
void DrawRect(float x, float y, float w, float h);
void DrawLine(float x1, float y1, float x2, float y2);
void Plot(float x, float y);
void DrawOval(float x, float y, float w, float h);

// Pixel-exact collision of two frames under the scale and rotation in force.
// A texel counts as solid at alpha 128 or more.
bool ImagesCollide(int image1, float x1, float y1, int frame1, int image2, float x2, float y2, int frame2);

// Text -----------------------------------------------------------------------
enum FontStyle : int { BOLDFONT = 1, ITALICFONT = 2, SMOOTHFONT = 4 };
// A font file larger than this is refused before it is opened (the game's faces
// are under 1 MB, the largest faces Debian ships about 20 MB).
constexpr int64_t kMaxFontFileBytes = int64_t(64) << 20;
int LoadImageFont(const std::string& path, int size, int style = SMOOTHFONT);
void FreeImageFont(int font);
// 0 (or a handle that holds no font) selects the built-in default font.
void SetImageFont(int font);
int GetImageFont();
// Builds and draws only the glyphs that can land on the virtual screen; the
// scan stops past its far edge. The draw's record keeps the text and its width,
// but of a long text only the stretch whose glyphs were drawn, with the width up
// to its end: a text read from a file can be megabytes long.
void DrawText(const std::string& text, float x, float y);
// Whole-pixel advances at the loaded size, unaffected by scale and rotation
// (held at the largest int for a text wider than that).
int TextWidth(const std::string& text);
int TextHeight(const std::string& text);
// Whether TextWidth(text) exceeds limit, reading no further than that takes.
bool TextWiderThan(const std::string& text, int limit);
// The leading bytes of text that DrawText at (x, y) could show when the text
// follows `pen` pixels of others: no glyph from that byte on, nor of anything
// after the text, can land on the screen. So text cut there and drawn with what
// follows it shows the same.
size_t TextShownBytes(const std::string& text, float x, float y, int64_t pen = 0);

// Texts longer than this are long: the measure below is kept for them, and
// their draw records hold only what was drawn.
constexpr size_t kLongText = 4096;

// A text's advances summed once in one font: its width and the pen at every
// kMarkEvery-th byte. With it a long text drawn every frame is centred and drawn
// at the cost of what can show, whatever its length. It belongs to one text;
// whoever changes a long text in place calls Forget on its measures.
struct TextMeasure {
    static constexpr size_t kMarkEvery = 256;
    int font = -1;                // the font it was taken in; -1: none yet
    const char* data = nullptr;   // the text it was taken of
    size_t size = 0;
    int width = 0;                // as TextWidth
    std::vector<int64_t> marks;   // pen before byte k * kMarkEvery
    void Forget() { font = -1; }
};
// The measure of text in the current font: m as it is when it already holds a
// long text's measure (same font, same text in the same place and length), else
// taken afresh into m.
const TextMeasure& MeasureText(const std::string& text, TextMeasure& m);
// DrawText starting its scan where the measure says the screen begins; a
// measure of another text or font is not used.
void DrawText(const std::string& text, float x, float y, const TextMeasure& m);
// The pixels the glyphs of `text` cover in a font (0 or a handle without a font:
// the built-in default), from the point DrawText is given, at scale 1. Empty when
// nothing would show.
struct InkBox {
    int left = 0, top = 0, right = 0, bottom = 0;
    bool Empty() const { return right <= left || bottom <= top; }
};
InkBox TextInk(int font, const std::string& text);
// The same for each glyph that shows, in the order of the text.
std::vector<InkBox> GlyphInk(int font, const std::string& text);

}  // namespace pf
