// Clocks, dates, the developer trace, memory.
#pragma once
#include <cstdint>
#include <string>

namespace pf {

int32_t MilliSecs();
void Delay(int millis);
std::string CurrentDate();  // "05 Mar 2026"
std::string CurrentTime();  // "14:23:01"
// Developer trace: silent unless HOPVANE_TRACE is set in the environment.
void Trace(const std::string& line);
bool TraceEnabled();
// Bytes the allocator currently holds.
int64_t MemoryInUse();

}  // namespace pf
