#pragma once
// A state that does nothing; nothing asks for it.
#include "frame/CGameState.h"

class CGS_Empty : public CGameState {};
