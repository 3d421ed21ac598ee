#include "platform/backend.h"

#include "internal.h"
#include "platform/random.h"

namespace pf {

namespace {
std::unique_ptr<Backend>& Slot() {
    static std::unique_ptr<Backend> backend;
    return backend;
}
}  // namespace

void SetBackend(std::unique_ptr<Backend> backend) {
    auto& slot = Slot();
    if (slot) {
        slot->CloseAudio();
        slot->Close();
    }
    slot = std::move(backend);
}

Backend& CurrentBackend() {
    auto& slot = Slot();
    if (!slot) slot = MakeSdlBackend();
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
