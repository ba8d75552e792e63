#include "OptionsRecord.h"

// Written by the settings engineer: the layout constants and the codec.
