// The options overlay that slides down on Tab, and its immediate-mode widgets.
#pragma once
#include <string>

namespace hv {

// Slide offset: -300 hidden, 20 fully open, steps of 32.
extern int optin;

// One frame of the overlay; called by fps on every call.
int Option();

// Widgets. OptionSlider and ControlButton take a screen y; OptionButton adds optin itself.
int OptionSlider(int value, int x, int y, const std::string& label);
int ControlButton(int slot, int x, int y);
int OptionButton(int slot, int x, int y, int firstFrame, const std::string& l1, const std::string& l2 = "",
                 const std::string& l3 = "", const std::string& l4 = "", const std::string& l5 = "",
                 const std::string& l6 = "");

}  // namespace hv
