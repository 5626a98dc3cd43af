#include "tests/support/game_test.h"
