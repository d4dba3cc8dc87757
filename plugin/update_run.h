// The package update run: brings the spell-checker package beside the host up to the
// plug-in's own version.
#pragma once

void RunPackageUpdate();
