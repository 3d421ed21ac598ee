/*
 * Fills the packAccess callbacks and the getLevs hook so other code can reach the scanned packs.
 * Choose makes the record at a 1-based position the current playlevel, and chosen copies that
 * record into a caller's summary.
 */
#include "levels/pack_access.h"

#include <string>

#include "framework/globals.h"
#include "framework/scores.h"
#include "framework/title.h"
#include "levels/hooks.h"
#include "levels/packs.h"

namespace hv {

void InstallPackAccess() {
    packAccess.count = [] { return packs.Count(); };
    packAccess.choose = [](int position) {
        // Positions count from 1; zero, negatives or an empty pointer from ValueAtIndex leave
        // playlevel unchanged.
        if (position < 1) return false;
        std::shared_ptr<ck> p = packs.ValueAtIndex(position - 1);
        if (!p) return false;
        playlevel = std::move(p);
        return true;
    };
    packAccess.chosen = [](PackSummary& out) {
        if (!playlevel) return false;
        const ck& p = *playlevel;
        // A record's texts are set by the scan that made it and never change.
        if (out.record != playlevel) {
            out.filename = p.filename;
            out.Name = p.Name;
            out.Author = p.Author;
            out.Desc = p.Desc;
            for (int k = 0; k < 4; ++k) out.Sub[k] = p.Sub[k];
            out.record = playlevel;
        }
        // The counters are copied on every call, even when the texts are cached.
        out.GameMode = p.GameMode;
        out.TopLev = p.TopLev;
        out.RealLevels = p.RealLevels;
        return true;
    };
    packAccess.totalLevels = [] { return TotLevs; };

    hooks.getLevs = [] { GetLevs(); };
}

}  // namespace hv
