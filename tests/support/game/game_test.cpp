#include "support/scene_test.h"
