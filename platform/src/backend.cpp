#include "platform/backend.h"

#include <malloc.h>

#include "internal.h"
#include "platform/random.h"

namespace pf {

namespace {
// A big buffer freed (a decoded picture, a sound's file) goes back to the system.
// By default glibc raises its threshold for mapping buffers of their own to the
// largest one freed, so later ones land in the heap, which fragments and stays
// resident. The heap's free top is kept up to a few megabytes, though: the GL
// driver frees and takes again about that much every frame, and handing it back
// each time costs a page fault per page and a TLB flush on every core.
void KeepBigBuffersMapped() {
    static const bool done =
        mallopt(M_MMAP_THRESHOLD, 128 * 1024) == 1 && mallopt(M_TRIM_THRESHOLD, 4 * 1024 * 1024) == 1;
    (void)done;
}

std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
}  // namespace

void SetBackend(std::unique_ptr<Backend> backend) {
    KeepBigBuffersMapped();
    auto& slot = Slot();
    if (slot) {
        slot->CloseAudio();
        slot->Close();
    }
    slot = std::move(backend);
}

Backend& CurrentBackend() {
    auto& slot = Slot();
    if (!slot) {
        KeepBigBuffersMapped();
        slot = MakeSdlBackend();
    }
    return *slot;
}

void ResetPlatform() {
    detail::ResetAudio();
    detail::ResetFonts();
    detail::ResetImages();
    detail::ResetFiles();
    detail::ResetGraphicsState();
    detail::ResetInput();
    SeedRnd(0);  // back to the initial state
}

Headless& UseHeadless(HeadlessOptions opt) {
    auto h = std::make_unique<Headless>(std::move(opt));
    Headless& ref = *h;
    SetBackend(std::move(h));
    ResetPlatform();
    return ref;
}

}  // namespace pf
