#include "framework/globals.h"
#include "framework/startup.h"
#include "platform/files.h"

int main() {
    hv::SetDataRoot(pf::AppDir());
    return hv::RunMain();
}
