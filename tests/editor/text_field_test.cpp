// The one-line text field, called directly with scripted keys, characters and
// buttons: what one call does to the text, to the active field and to its colour.
#include "editor_fixture.h"
#include "platform/input.h"
#include "platform/random.h"

namespace {

using edtest::EditorTest;
using namespace hv;

class TextFieldTest : public EditorTest {
protected:
    // The title field of a 1280 x 960 screen: box from (8, 890), 400 x 16.
    static constexpr int kX = 8, kY = 890, kW = 400, kH = 16;

    // Queues the event at the headless display's current frame, so the next call to the field
    // finds it waiting.
    void Send(pf::InputEvent ev) { h->Script(h->Frames(), ev); }
    void Key(int code) { Send({pf::InputKind::KeyDown, code}); }
    void Char(int code) { Send({pf::InputKind::Char, code}); }
    void Button(int b) { Send({pf::InputKind::MouseDown, b}); }
    // Only moves the pointer position the field reads; no event is scripted, so a move never
    // counts as a press.
    void Point(float x, float y) {
        mx = x;
        my = y;
    }
    // Forgets every key, character and button between cases.
    void Calm() {
        // The two releases are queued before the poll so the poll takes them in. The flushes and
        // MouseHit reads then drop whatever earlier cases left pending.
        Send({pf::InputKind::MouseUp, 1});
        Send({pf::InputKind::MouseUp, 2});
        pf::PollSystem();
        pf::FlushKeys();
        pf::FlushMouse();
        pf::MouseHit(1);
        pf::MouseHit(2);
    }
    std::string Call(const std::string& text, int field = 1) {
        // The box and label stay fixed; `field` is the number the field compares with StringEdit,
        // so field 1 is the active one whenever StringEdit is 1.
        return EditString("Title : ", text, kX, kY, kW, kH, field);
    }
    // The field's line as drawn by the last call.
    pf::DrawCall Line() const {
        // Default-constructed when the call drew no text, so a missing line fails on its fields
        // rather than crashing.
        pf::DrawCall last;
        for (const auto& c : h->Pending())
            if (c.kind == pf::DrawKind::Text) last = c;
        return last;
    }
    // Moves the clock to `ms` past a multiple of 500.
    void ClockAt(int ms) {
        // Example: clock 1300 gives now = 300; for ms = 250, (250 - 300 + 500) % 500 = 450, and
        // 1750 % 500 = 250. The added 500 keeps the left operand non-negative for any ms below
        // 500.
        const int now = h->Clock() % 500;
        h->AdvanceClock((ms - now + 500) % 500);
    }
};

TEST_F(TextFieldTest, OneCallOfTheActiveFieldTypesDeletesAndEnds) {
    // 255 characters is the length the field keeps: a full text takes nothing more, and a
    // 300-character text comes back cut to this.
    const std::string full(255, 'x');
    struct Case {
        const char* what;
        std::string before;
        std::vector<int> chars;
        bool backspace, shift, enter;
        std::string after;
        int editing;
    };
    // One call takes one queued character and then applies backspace, so 'a' plus backspace leaves
    // "Cave". Shift with backspace empties the text. Return still appends the queued character but
    // sets StringEdit to 0. Codes below 32 and above 255 are dropped.
    const Case cases[] = {
        {"a character is appended", "Cave", {'a'}, false, false, false, "Cavea", 1},
        {"one character a call", "Cave", {'a', 'b'}, false, false, false, "Cavea", 1},
        {"backspace removes the last character", "Cave", {}, true, false, false, "Cav", 1},
        {"backspace on an empty text", "", {}, true, false, false, "", 1},
        {"shift and backspace empty the text", "Cave", {}, true, true, false, "", 1},
        {"shift and backspace on an empty text", "", {}, true, true, false, "", 1},
        {"a character and backspace together", "Cave", {'a'}, true, false, false, "Cave", 1},
        {"a character and shift-backspace together", "Cave", {'a'}, true, true, false, "", 1},
        {"a character and return together", "Cave", {'a'}, false, false, true, "Cavea", 0},
        {"return alone ends the edit", "Cave", {}, false, false, true, "Cave", 0},
        {"a control code is ignored", "Cave", {9}, false, false, false, "Cave", 1},
        {"code 31 is ignored", "Cave", {31}, false, false, false, "Cave", 1},
        {"code 32 is the first typed", "Cave", {32}, false, false, false, "Cave ", 1},
        {"code 255 is the last typed", "Cave", {255}, false, false, false, "Cave\xff", 1},
        {"code 256 has no byte in a level file", "Cave", {256}, false, false, false, "Cave", 1},
        {"a full text takes no more", full, {'a'}, false, false, false, full, 1},
        {"a long text is cut once it is edited", std::string(300, 'x'), {}, false, false, false, full, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calm();
        Point(0, 0);  // outside: nothing but the keys acts
        // Field 1 is already active, so only the scripted keys and characters decide the outcome.
        StringEdit = 1;
        // Characters are queued before the keys; the table's expectations hold for this order.
        for (int ch : c.chars) Char(ch);
        if (c.shift) Key(pf::KEY_LSHIFT);
        if (c.backspace) Key(pf::KEY_BACKSPACE);
        if (c.enter) Key(pf::KEY_RETURN);
        EXPECT_EQ(Call(c.before), c.after);
        EXPECT_EQ(StringEdit, c.editing);
        const pf::DrawCall line = Line();
        // Only the channel sum is checked: 255 + 255 + 0 for yellow. It must hold even on the call
        // where return ends the edit.
        EXPECT_EQ(line.r + line.g + line.b, 255 + 255) << "drawn yellow, also in the call that ends it";
    }
    // Leaves no field active for the cases and tests that follow.
    StringEdit = 0;
}

TEST_F(TextFieldTest, TheCursorBlinksEveryHalfSecondAfterTheText) {
    struct Case {
        int at;
        std::string line;
    };
    // The cursor shows during the first 250 ms of each 500 ms period (0 and 249) and is hidden in
    // the second half (250 and 499).
    const Case cases[] = {{0, "Title : Cave_"}, {249, "Title : Cave_"}, {250, "Title : Cave"}, {499, "Title : Cave"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        Calm();
        Point(0, 0);
        StringEdit = 1;
        ClockAt(c.at);
        Call("Cave");
        EXPECT_EQ(Line().text, c.line);
        // The label and text are drawn from the box's top-left corner.
        EXPECT_EQ(Line().x, kX);
        EXPECT_EQ(Line().y, kY);
    }
    StringEdit = 0;
    // With StringEdit 0, the same call must draw no cursor at any clock phase.
    Calm();
    Call("Cave");
    EXPECT_EQ(Line().text, "Title : Cave") << "no cursor while not edited";
}

// A level read with a megabyte title: the field keeps it whole while it is not
// edited, and its line shows what the whole line would, built of no more.
TEST_F(TextFieldTest, AMegabyteTitleIsKeptWholeAndDrawnAsFarAsItShows) {
    // Measuring and drawing glyph quads needs an open display; it is opened at the virtual screen
    // size.
    ASSERT_TRUE(pf::Graphics(JScrw, JScrh));
    std::string title;
    while (title.size() < (1u << 20)) title += "Cave of Winds ";
    Calm();
    Point(0, 0);
    StringEdit = 0;
    EXPECT_EQ(Call(title), title);
    const pf::DrawCall line = Line();
    // Both limits show that only a short visible part of the megabyte was turned into text and
    // quads.
    EXPECT_LT(line.text.size(), 200u);
    EXPECT_LT(line.quads.size(), 200u);
    pf::SetImageFont(line.font);
    // Reference: the full label plus title drawn in the same font at the same origin.
    pf::DrawText("Title : " + title, kX, kY);
    const std::vector<pf::Quad> whole = h->Pending().back().quads;
    // Equal counts mean the visible part yields exactly the quads the whole line would. The loop
    // then matches each quad's left edge (x[0]) and its y[2] corner.
    ASSERT_EQ(line.quads.size(), whole.size());
    for (size_t i = 0; i < whole.size(); ++i) {
        EXPECT_EQ(line.quads[i].x[0], whole[i].x[0]) << i;
        EXPECT_EQ(line.quads[i].y[2], whole[i].y[2]) << i;
    }
    pf::EndGraphics();
}

TEST_F(TextFieldTest, ThePointerAndTheButtonsChooseTheActiveFieldAndItsColour) {
    enum { White, Orange, Yellow };
    struct Case {
        const char* what;
        float x, y;
        bool left, right;
        int canBut, field, editingBefore;
        int editingAfter, colour;
        bool newTitle;
    };
    // The border pixels are outside: x 8 and 408 and y 890 and 906. Inside is x 9 to 407 and y 891
    // to 905. A non-zero CanBut blocks only activation by the left button. Ending an edit and the
    // right-press title still happen.
    const Case cases[] = {
        {"inside, no button: hovered", 9, 891, false, false, 0, 1, 0, 0, Orange, false},
        {"on the left border", 8, 891, false, false, 0, 1, 0, 0, White, false},
        {"on the right border", 408, 891, false, false, 0, 1, 0, 0, White, false},
        {"on the top border", 9, 890, false, false, 0, 1, 0, 0, White, false},
        {"on the bottom border", 9, 906, false, false, 0, 1, 0, 0, White, false},
        {"last pixel inside", 407, 905, false, false, 0, 1, 0, 0, Orange, false},
        {"a held left button activates", 100, 895, true, false, 0, 1, 0, 1, Yellow, false},
        {"not while a stroke holds the mouse", 100, 895, true, false, 1, 1, 0, 0, Orange, false},
        {"activation moves from another field", 100, 895, true, false, 0, 1, 2, 1, Yellow, false},
        {"a left press outside ends the edit", 500, 895, true, false, 0, 1, 1, 0, White, false},
        {"even while a stroke holds the mouse", 500, 895, true, false, 1, 1, 1, 0, White, false},
        {"another field's edit is left alone", 500, 895, true, false, 0, 1, 2, 2, White, false},
        {"a right press on the title draws a title", 100, 895, false, true, 0, 1, 0, 0, Orange, true},
        {"also while a stroke holds the mouse", 100, 895, false, true, 1, 1, 0, 0, Orange, true},
        {"left and right together: new title, active", 100, 895, true, true, 0, 1, 0, 1, Yellow, true},
        {"not on a title field already in edit", 100, 895, false, true, 0, 1, 1, 1, Yellow, false},
        {"not on any other field", 100, 895, false, true, 0, 2, 0, 0, Orange, false},
        {"not with the pointer outside", 500, 895, false, true, 0, 1, 0, 0, White, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Calm();
        Point(c.x, c.y);
        StringEdit = c.editingBefore;
        CanBut = c.canBut;
        if (c.left) Button(1);
        if (c.right) Button(2);
        // Polls so the scripted presses count as held before the field reads the buttons.
        pf::PollSystem();
        // Reseeding with the same value before GimmeATitle makes it produce the same title the
        // field drew inside the call.
        pf::SeedRnd(321);
        const std::string out = Call("Cave", c.field);
        pf::SeedRnd(321);
        EXPECT_EQ(out, c.newTitle ? GimmeATitle() : "Cave");
        EXPECT_EQ(StringEdit, c.editingAfter);
        const pf::DrawCall line = Line();
        // Orange is blue 0 with green 125; any other blue-0 colour counts as yellow; everything
        // else counts as white.
        const int colour = line.b == 0 && line.g == 125 ? Orange : line.b == 0 ? Yellow : White;
        EXPECT_EQ(colour, c.colour);
        // Red is 255 and alpha is 1 in all three colours; only green and blue tell the colours
        // apart.
        EXPECT_EQ(line.r, 255);
        EXPECT_FLOAT_EQ(line.alpha, 1);
    }
    // Clears both globals so later tests start with no active field and the mouse free.
    StringEdit = 0;
    CanBut = 0;
    Calm();
}

TEST_F(TextFieldTest, WhatWasTypedBeforeTheFieldOpensIsDropped) {
    Calm();
    Point(100, 895);
    // These characters are queued while the field is still inactive, before the left press opens
    // it.
    Char('z');
    Char('y');
    Button(1);
    // The opening call returns the text unchanged, so 'z' and 'y' are not taken in.
    EXPECT_EQ(Call("Cave"), "Cave");
    EXPECT_EQ(StringEdit, 1);
    EXPECT_EQ(Call("Cave"), "Cave") << "the queue was emptied when the field opened";
    Char('q');
    // A character typed after the field opened is appended as usual.
    EXPECT_EQ(Call("Cave"), "Caveq");
    StringEdit = 0;
    Calm();
}

}  // namespace
