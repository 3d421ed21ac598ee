// State shared by the platform's own sources. Not for the game.
#pragma once
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"

namespace pf::detail {

// An image's frames, laid out by backends in a sheet of `cols` columns (frame f
// at column f % cols, row f / cols).
//
// Where the texels live: images the program makes keep every frame as ARGB in
// `pixels`. A picture loaded from a file keeps none once its backend has taken it
// (Backend::ImageLoaded), only where it came from, and whoever needs its pixels
// later (a texture rebuilt on a new display, a pixel read) loads them again from
// the file; a picture loaded for collision keeps which texels are solid. A glyph
// sheet is white, so it keeps its 8-bit coverage alone.
struct ImageData {
    int width = 0, height = 0, frames = 0;  // one frame's size
    int flags = 0;
    float handleX = 0, handleY = 0;
    int cols = 1;
    std::vector<std::vector<uint32_t>> pixels;  // per frame, ARGB, row by row; empty when not held
    std::vector<std::vector<uint8_t>> coverage;  // per frame of a white image: its alpha, row by row
    // Per frame of a picture kept for collision: a bit per texel, row by row, set
    // at alpha 128 or more; empty for a frame with no solid texel.
    std::vector<std::vector<uint64_t>> solid;
    struct Source {
        std::string path;
        int cellWidth = 0, cellHeight = 0, firstCell = 0;
        uint32_t mask = 0;  // the mask colour when it was loaded
    };
    std::unique_ptr<Source> source;  // set while the pixels are those of the file
    // While a picture loads: the whole decoded picture, its frames cells of it.
    const std::vector<uint32_t>* picture = nullptr;
    int pictureWidth = 0;
    uint32_t version = 0;  // bumped whenever pixels change
    int SheetWidth() const { return cols * width; }
    int SheetHeight() const { return ((frames + cols - 1) / cols) * height; }
    int FrameX(int f) const { return (f % cols) * width; }
    int FrameY(int f) const { return (f / cols) * height; }
    bool HoldsColour() const { return picture || !pixels.empty() || !coverage.empty(); }
};

// Where frame f's texels lie, `rowLength` texels from one row to the next: ARGB
// words, or coverage bytes for a white image that holds no ARGB. Only for an
// image that HoldsColour.
struct FrameTexels {
    const void* data = nullptr;
    int rowLength = 0;
};
FrameTexels TexelsOf(const ImageData& img, int frame);

// Loads a picture's pixels again from its file (or spells out a white image's
// colour); false when there is no way to. LetGoOfPixels drops them again where
// the file can give them back.
bool LoadPixelsAgain(ImageData& img);
void LetGoOfPixels(ImageData& img);
// Which texels of a frame are solid, for collision: from whatever the image
// holds (for a picture that holds nothing, kept from its file first). All null
// and `none` false when nothing can be had.
struct SolidView {
    const uint32_t* argb = nullptr;     // solid at alpha 128 or more
    const uint8_t* coverage = nullptr;  // the same
    const uint64_t* bits = nullptr;     // a bit per texel
    bool none = false;                  // no texel is solid
    bool At(size_t i) const {
        if (bits) return (bits[i >> 6] >> (i & 63)) & 1;
        return (coverage ? coverage[i] : argb[i] >> 24) >= 128;
    }
};
SolidView FrameSolid(ImageData& img, int frame);

// Creates an image from per-frame pixels and returns its handle.
int AddImage(std::unique_ptr<ImageData> img);
ImageData* GetImage(int handle);
// Every live image handle (for re-uploading after a context change).
std::vector<int> ImageHandles();
void ResetImages();
void ResetFonts();
void ResetAudio();
void ResetFiles();
void ResetGraphicsState();
void ResetInput();

// The sprite layer's drawing state, shared by drawing, text and collision.
struct DrawState {
    int blend = ALPHABLEND;
    int r = 255, g = 255, b = 255;
    float alpha = 1;
    float scaleX = 1, scaleY = 1, rotation = 0;
    float cosR = 1, sinR = 0;  // of the rotation
    float handleX = 0, handleY = 0;
    float originX = 0, originY = 0;
    int viewX = 0, viewY = 0, viewW = 0, viewH = 0;  // virtual pixels; w or h <= 0: whole screen
};
const DrawState& CurrentDrawState();
// Corners of the local rectangle (x0,y0)-(x1,y1) (already relative to the handle)
// scaled, turned clockwise and moved to (px, py) plus the origin.
void PlaceQuad(Quad& q, float x0, float y0, float x1, float y1, float px, float py);
// Copies the state into a draw call.
void StampState(DrawCall& call);

// Input state fed by the backend's events.
struct InputState {
    bool down[256] = {};
    int hits[256] = {};
    std::deque<int> chars;
    bool mouseDown[4] = {};
    int mouseHits[4] = {};
    float mouseX = 0, mouseY = 0;  // virtual pixels
    int wheel = 0;
    float wheelFrac = 0;
    bool quit = false;
    void Reset() { *this = InputState(); }
};
InputState& Input();
void ApplyEvent(const InputEvent& ev);
// Takes in the backend's pending events.
void Pump();
// Called by the graphics layer when the display opens or closes.
void OnDisplayReset();

// Joystick state kept by the backend's events (hit counts live here).
int& JoyHitCount(int port, int button);

// The software mixer, pulled from the audio device thread.
void MixerRender(int16_t* out, int frames);
// Advances the mixer by `millis` of audio without output (headless clock).
void MixerAdvance(int millis);

// Audio output devices for the drivers (the mixer pulls through these).
bool OpenSdlAudioDevice();   // the software mixer's driver
void CloseSdlAudioDevice();
bool OpenOpenAlDevice();     // streams the mixer through OpenAL, loaded at run time
void CloseOpenAlDevice();

// Windows virtual-key code for an SDL scancode, 0 when the game has none for it.
int VirtualKeyFromScancode(int sdlScancode);

}  // namespace pf::detail
