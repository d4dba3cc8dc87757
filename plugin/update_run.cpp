#include "update_run.h"

void RunPackageUpdate() {}
