#pragma once
#include "cards/Deck.h"
