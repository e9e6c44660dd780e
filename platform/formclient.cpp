#include "formclient.h"
