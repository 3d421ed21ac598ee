// A level whose name, description and author are a megabyte each: the intro and
// the status bar draw only what can show, every frame, and put it where the
// whole texts put it.
#include <map>

#include "hud_fixture.h"

namespace {

using namespace hudtest;

// A megabyte of one word over and over; the three texts tell apart by their
// letters. No blank at the end, which the file would lose.
std::string Megabyte(const std::string& word) {
    std::string s;
    s.reserve((1u << 20) + word.size());
    while (s.size() < (1u << 20)) s += word;
    while (s.back() == ' ') s.pop_back();
    return s;
}

class LongLevelTexts : public HudTest {
protected:
    const std::string name = Megabyte("LEDGEKID "), desc = Megabyte("vanes and ladders "),
                      author = Megabyte("0123456789");

    // The whole text a drawn stretch belongs to, or none.
    const std::string* Whole(const pf::DrawCall& c) const {
        if (c.kind != pf::DrawKind::Text || c.text.size() < 8) return nullptr;
        for (const std::string* t : {&name, &desc, &author})
            if (t->find(c.text) != std::string::npos) return t;
        return nullptr;
    }

    // The glyphs that drawing the whole text from its first byte, in the draw's
    // font and state, puts on the screen.
    std::vector<pf::Quad> Reference(const std::string& whole, const pf::DrawCall& c) {
        pf::SetImageFont(c.font);
        pf::SetScale(c.scaleX, c.scaleY);
        pf::SetRotation(c.rotation);
        pf::DrawText(whole, c.x, c.y);
        return h->Pending().back().quads;
    }
};

TEST_F(LongLevelTexts, TheIntroAndTheBarDrawWhatShowsAndPutItWhereTheWholeTextsGo) {
    ASSERT_TRUE(pf::Graphics(JScrw, JScrh));  // the screen that bounds the draws
    UseHudPack("long.lev", {{kRoom, name, desc, author}});
    std::map<int, std::vector<pf::DrawCall>> frames;
    h->onFrame = [&](int f) {
        for (const auto& c : h->LastFrame())
            if (c.kind == pf::DrawKind::Text && (c.quads.size() > 400 || c.text.size() > 400)) {
                ADD_FAILURE() << "frame " << f << ": a draw of " << c.quads.size() << " glyphs recording "
                              << c.text.size() << " bytes";
                return false;
            }
        if (f == 80 || f == 125) frames[f] = h->LastFrame();
        return f < 125;
    };
    EXPECT_THROW(PlayGame(), pf::HeadlessStop);
    ASSERT_EQ(frames.size(), 2u);

    // Frame 80: the title at rest and the bar rising, its second line still
    // below the screen; frame 125: the bar alone.
    struct Want { int frame; size_t names, descs; };
    for (const Want& w : {Want{80, 3, 2}, Want{125, 1, 1}}) {
        size_t names = 0, descs = 0;
        for (const pf::DrawCall& c : frames[w.frame]) {
            const std::string* whole = Whole(c);
            if (!whole) continue;
            ASSERT_NE(whole, &author) << "the author starts past the end of the name";
            (whole == &name ? names : descs) += 1;
            const std::vector<pf::Quad> want = Reference(*whole, c);
            ASSERT_EQ(c.quads.size(), want.size()) << "frame " << w.frame << " at " << c.x << "," << c.y;
            for (size_t i = 0; i < want.size(); ++i)
                for (int k = 0; k < 4; ++k) {
                    ASSERT_EQ(c.quads[i].x[k], want[i].x[k]) << "frame " << w.frame << " glyph " << i;
                    ASSERT_EQ(c.quads[i].y[k], want[i].y[k]) << "frame " << w.frame << " glyph " << i;
                }
        }
        EXPECT_EQ(names, w.names) << "frame " << w.frame;
        EXPECT_EQ(descs, w.descs) << "frame " << w.frame;
    }

    // The author follows the whole name and four spaces, past the screen's edge.
    pf::SetImageFont(Font[4]);
    const float authorX = static_cast<float>(pf::TextWidth("Level 1  ") + 4 + pf::TextWidth(name) + pf::TextWidth("    "));
    int authors = 0;
    for (const pf::DrawCall& c : frames[125])
        if (c.kind == pf::DrawKind::Text && c.x == authorX && c.r == 80 && c.g == 255) {
            ++authors;
            EXPECT_TRUE(c.quads.empty());
        }
    EXPECT_EQ(authors, 1);
}

}  // namespace
