#pragma once
// The look the web popup gives the pages the game shows (the in-level banner, the score
// server's posting pages) where a page brings none of its own: the game font, its paper (the
// banner's strip for a strip), a picture and its button.
#include "engine/WebPopups.h"

eng::PageLook GamePageLook();
