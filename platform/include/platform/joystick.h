// Up to four game controllers, by port 0..3.
#pragma once
#include <string>

namespace pf {

int JoyCount();
std::string JoyName(int port);
int JoyButtonCount(int port);
bool JoyDown(int button, int port = 0);
int JoyHit(int button, int port = 0);
// Axes in -1..1; 0 for an axis the device lacks.
float JoyX(int port = 0);
float JoyY(int port = 0);
float JoyZ(int port = 0);
float JoyU(int port = 0);
float JoyV(int port = 0);
float JoyR(int port = 0);
// -1 when centred, else a fraction of a full turn clockwise from up (0, 0.125, ...).
float JoyHat(int port = 0);

}  // namespace pf
