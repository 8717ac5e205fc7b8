#pragma once
#include "lib/h2.h"
