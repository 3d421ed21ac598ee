/*
 * Thin platform helpers: timing goes to the current backend, date and time read the local clock,
 * tracing prints to stderr only when an environment variable enables it, and memory use comes from
 * glibc's mallinfo2.
 */
#include "platform/system.h"

#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>

#include "internal.h"

namespace pf {

int32_t MilliSecs() { return CurrentBackend().Millis(); }

void Delay(int millis) {
    if (millis < 0) millis = 0;
    CurrentBackend().Sleep(millis);
}

namespace {
std::tm LocalNow() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return tm;
}
}  // namespace

std::string CurrentDate() {
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    std::tm tm = LocalNow();
    char buf[32];
    // tm_mon counts from zero and tm_year counts years since 1900, hence the index and the
    // addition.
    std::snprintf(buf, sizeof buf, "%02d %s %04d", tm.tm_mday, months[tm.tm_mon], tm.tm_year + 1900);
    return buf;
}

std::string CurrentTime() {
    std::tm tm = LocalNow();
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", tm.tm_hour, tm.tm_min, tm.tm_sec);
    return buf;
}

bool TraceEnabled() {
    // Read once per process, so later changes to the variable are ignored; any non-empty value not
    // starting with '0' enables tracing.
    static const bool on = [] {
        const char* v = std::getenv("HOPVANE_TRACE");
        return v && *v && *v != '0';
    }();
    return on;
}

void Trace(const std::string& line) {
    if (!TraceEnabled()) return;
    std::fprintf(stderr, "%s\n", line.c_str());
}

int64_t MemoryInUse() {
    struct mallinfo2 mi = mallinfo2();
    // Counts bytes in use in the heap arena plus those in separately mapped blocks.
    return static_cast<int64_t>(mi.uordblks + mi.hblkhd);
}

}  // namespace pf
