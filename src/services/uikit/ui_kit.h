#pragma once
// The UI kit lives in framework/ui/ui_kit.h; this name stays for the code that includes it
// from here.

#include "framework/ui/ui_kit.h"
