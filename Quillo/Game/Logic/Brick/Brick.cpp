#include "Game/Logic/Brick/Brick.h"
