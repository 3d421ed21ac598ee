// The PNG reader on any bytes, as a pixmap and as an image.
#include "../fuzz_support.h"
#include "platform/graphics.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string path = fuzz::Put("fuzz.png", data, size);
    const pf::Pixmap pm = pf::LoadPixmapPNG(path);
    fuzz::Check(pm.pixels.size() == static_cast<size_t>(pm.width) * static_cast<size_t>(pm.height),
                "one pixel per place");
    if (const int image = pf::LoadImage(path)) pf::FreeImage(image);
    return 0;
}
