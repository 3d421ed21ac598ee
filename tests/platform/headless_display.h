// Platform tests that need an open (headless) display.
#pragma once
#include <gtest/gtest.h>

#include "platform/backend.h"
#include "platform/graphics.h"

class HeadlessDisplay : public ::testing::Test {
protected:
    void SetUp() override {
        hl = &pf::UseHeadless();
        ASSERT_TRUE(pf::Graphics(800, 600));
    }
    void TearDown() override { pf::EndGraphics(); }
    pf::Headless* hl = nullptr;
};
