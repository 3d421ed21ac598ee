// Everything the game needs from the machine.
#pragma once
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/graphics.h"
#include "platform/input.h"
#include "platform/joystick.h"
#include "platform/list.h"
#include "platform/random.h"
#include "platform/system.h"
