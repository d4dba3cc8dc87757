// Identifiers of the plug-in's resources and of the controls in its dialog.
#pragma once

#define IDD_PROGRESS 4000
#define IDC_TOTAL_PROGRESS 4000
#define IDC_FILE_PROGRESS 4001
#define IDC_CURRENT_FILE 4004
