#pragma once
// The whole catalogue of framework events.

#include "framework/events/camera_events.h"
#include "framework/events/coin_events.h"
#include "framework/events/feedback_events.h"
#include "framework/events/game_events.h"
#include "framework/events/progression_events.h"
#include "framework/events/ui_events.h"
