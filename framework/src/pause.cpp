/*
 * Freezes the game behind an animated pause menu and returns 1 for Continue or 99 for Quit. The
 * current display is grabbed into an image and redrawn each frame, scaled and turned, among 180
 * title copies placed by a fixed random seed: the first 140 sit under the menu and the last 40
 * over it. A latch turns each held press into one step. QuitChosen mirrors the choice every frame.
 */
#include <cmath>
#include <string>

#include "framework/draw.h"
#include "framework/frame.h"
#include "framework/globals.h"
#include "framework/input_codes.h"
#include "platform/platform.h"

namespace hv {

namespace {



// Blocks until Escape is released, so the press that opened the menu does not close it at once,
// and the press that closes it is no longer down on return.
void WaitForEscUp() {
    while (pf::KeyDown(pf::KEY_ESCAPE)) pf::Delay(1);
}

// Any of the four control sets.
bool AnySet(int action) {
    // PlayKey is asked with each set number from 1 to 4; the first set that reports the action
    // ends the search.
    for (int set = 1; set <= 4; ++set)
        if (PlayKey(action, set)) return true;
    return false;
}

// The window title, scattered with a fixed seed so every copy keeps its place.
void TitleCopies(int from, int to, float spin) {
    for (int n = from; n <= to; ++n) {
        // Each copy is turned 2 more than the one before, on top of the shared spin.
        SetRot(spin + 2.0f * n);
        int blue = pf::Rand(1, 5) * 50;
        int green = pf::Rand(1, 5) * 50;
        int red = pf::Rand(1, 5) * 50;
        SetCol(static_cast<float>(red), static_cast<float>(green), static_cast<float>(blue), 0.4f);
        // Blue, green, red, then y and x come from the generator in this fixed order; changing the
        // order or the count of calls would move every copy.
        int y = pf::Rand(0, JScrh);
        int x = pf::Rand(0, JScrw);
        Text(x, y, GameName, 1, 1);
    }
}

}  // namespace

int PauseMe() {
    WaitForEscUp();

    // Held as a picture with its own CPU copy, so an Apply that reopens the display
    // while the menu runs keeps it.
    int snapshot = pf::CreateImage(MyScrw, MyScrh, 1, pf::DYNAMICIMAGE);
    // The mid handle makes the draw at the virtual screen's centre turn and scale the picture
    // about that point.
    pf::MidHandleImage(snapshot);
    pf::GrabImage(snapshot, 0, 0, 0);

    float spin = 0, wobble = 0;
    int selection = 0;
    // Starts set, so a confirm or arrow still held when the menu opens does nothing until all of
    // them are let go.
    bool latch = true;
    int choice = 0;

    while (choice == 0) {
        CLS3d(1);
        ResetDraw();
        Blend(1);

        wobble += 0.4f;
        // Each axis sways between 1 and 2, the y axis at 1.3 times the rate, so the picture keeps
        // changing shape.
        float sx = 1.5f + 0.5f * static_cast<float>(SinDeg(wobble));
        float sy = 1.5f + 0.5f * static_cast<float>(SinDeg(1.3f * wobble));
        SetSize(sx, sy);
        spin += 0.1f;
        SetRot(spin);
        pf::SetImageFont(Font[7]);

        SetCol(255, 255, 255, 1);
        pf::DrawImage(snapshot, static_cast<float>(JScrw / 2), static_cast<float>(JScrh / 2), 0);

        // The same seed every frame keeps each copy's place and colour; only its turn changes.
        pf::SeedRnd(37171650);
        TitleCopies(1, 140, spin);

        SetRot(0);
        SetSize(1);
        SetCol(0, 0, 0, 0.5f);
        pf::DrawRect(0.1f * JScrw, 0.375f * JScrh, static_cast<float>(JScrw / 6), static_cast<float>(JScrh / 4));

        bool up = AnySet(ActUp) || pf::KeyDown(pf::KEY_UP);
        bool down = AnySet(ActDown) || pf::KeyDown(pf::KEY_DOWN);
        if (up && !latch) {
            --selection;
            latch = true;
        }
        if (down && !latch) {
            ++selection;
            latch = true;
        }
        bool confirm = AnySet(ActHold) || AnySet(ActJumpLeft) || pf::KeyDown(pf::KEY_SPACE);
        // The latch opens only when no arrow and no confirm is held, so holding down moves one
        // row, not one per frame.
        if (!confirm && !down && !up) latch = false;
        // Two rows: stepping up from 0 wraps to 1 (Quit), stepping down from 1 wraps to 0.
        if (selection < 0) selection = 1;
        if (selection > 1) selection = 0;

        pf::SetImageFont(Font[7]);
        SetSize(1);
        SetRot(0);
        static const char* const items[2] = {"Continue", "Quit"};
        static const int values[2] = {1, 99};
        int top = static_cast<int>(0.375f * JScrh);
        for (int i = 0; i < 2; ++i) {
            int left = static_cast<int>(0.1f * JScrw + 10);
            if (i == selection) {
                // Confirm acts only on the selected row and only with the latch open; a set choice
                // ends the loop once this frame is drawn.
                if (confirm && !latch) {
                    latch = true;
                    choice = values[i];
                }
                SetCol(255, 255, 0, 1);
                left = static_cast<int>(0.1f * JScrw + 30);
            } else {
                SetCol(255, 255, 255, 1);
            }
            Text(left, top + 60 * (i + 1), items[i]);
        }

        SetSize(sx, sy);
        // The menu draws no random numbers, so these 40 copies continue the seeded sequence from
        // copy 140 and keep fixed places too.
        TitleCopies(141, 180, spin);

        QuitChosen = choice == 99 ? 1 : 0;
        fps(UseFPS, 1, 1);

        // Escape acts as confirm on the current row: Quit gives 99, Continue gives 1.
        if (pf::KeyDown(pf::KEY_ESCAPE)) choice = selection == 1 ? 99 : 1;
        QuitChosen = choice == 99 ? 1 : 0;
    }

    // A clock seed so later code does not inherit the fixed sequence.
    pf::SeedRnd(pf::MilliSecs());
    WaitForEscUp();
    pf::FreeImage(snapshot);
    return choice;
}

}  // namespace hv
