#include "bitmapbutton.h"
