#include "autosizelabel.h"
