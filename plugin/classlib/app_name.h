#pragma once

// The module's application name: its file name without folder and extension.
const char* AfxGetAppName();
