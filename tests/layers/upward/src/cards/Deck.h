#pragma once
#include "table/Controller.h"
