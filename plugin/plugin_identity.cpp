/*
 * Defines the plug-in's two names; the extern declarations in the included header give these
 * consts external linkage.
 */
#include "plugin_identity.h"

const char* const g_pluginId = "Quillon Spellchecker Module";

const char kDisplayName[] = "Quillon";
