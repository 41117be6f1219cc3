#include "tests/support/scripted_dialogs.h"
