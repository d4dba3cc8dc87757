// What the host records of the plug-in's visible state at a host call:
//   dialog      none | shown <status text> <total bar> <file bar>
//   hostwindow  enabled | disabled          (with a host window)
//   staging     present | absent            (the folder "Quillon_Tmp" beside the host)
#pragma once
#include "host_log.h"
#include "host_window.h"

void LogObservation(HostLog& log, const HostWindow* window);
