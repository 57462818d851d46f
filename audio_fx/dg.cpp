#include "audio_fx/dg.h"
