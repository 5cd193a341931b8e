#pragma once
#include "solver/Search.h"
