// Identifiers of Zembix's resources and controls, shared by app.rc and the code.
#pragma once

// Dialogs and strings.
#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
#define IDD_CHART 103
// The Machines dialog.
#define IDD_MACHINES 105

// Icon and bitmaps. Each bitmap is also drawn at 150 and 200 %, under its own
// id plus 0x1000 and 0x2000 (the dialog layer picks the drawing by that rule).
#define IDI_MAIN 128
#define IDB_GEAR_DIAGRAM 129
#define IDB_FLAG_PL 130
#define IDB_FLAG_UK 131
#define IDB_GEAR_DIAGRAM_150 0x1081
#define IDB_FLAG_PL_150 0x1082
#define IDB_FLAG_UK_150 0x1083
#define IDB_GEAR_DIAGRAM_200 0x2081
#define IDB_FLAG_PL_200 0x2082
#define IDB_FLAG_UK_200 0x2083

// Controls of IDD_MAIN.
#define IDC_EDIT_L 1000
#define IDC_EDIT_M 1001
#define IDC_EDIT_MIN 1003
#define IDC_EDIT_MAX 1004
#define IDC_EDIT_DECIMALS 1005
#define IDC_BTN_SAVE 1007
#define IDC_LIST_RESULTS 1008
#define IDC_BTN_START 1009
#define IDC_STATUS 1011
#define IDC_PROGRESS 1012
#define IDC_GRP_MAIN 1013
#define IDC_GRP_INPUT 1014
#define IDC_LBL_L 1015
#define IDC_LBL_M 1016
#define IDC_LBL_MIN 1017
#define IDC_LBL_MAX 1018
#define IDC_LBL_DECIMALS 1019
#define IDC_LANG_TEXT 1020
#define IDC_LANG_FLAG 1021
#define IDC_ABOUT_TEXT 1023

// Controls of IDD_CHART, the change-gear chart.
#define IDC_CHART_LBL_L 1100
#define IDC_CHART_L 1101
#define IDC_CHART_LBL_M 1102
#define IDC_CHART_M 1103
#define IDC_CHART_GRP_GEARS 1104
#define IDC_CHART_RANGE 1105
#define IDC_CHART_OWNED 1106
#define IDC_CHART_LBL_MIN 1107
#define IDC_CHART_MIN 1108
#define IDC_CHART_LBL_MAX 1109
#define IDC_CHART_MAX 1110
#define IDC_CHART_LBL_GEARS 1111
#define IDC_CHART_GEARS 1112
#define IDC_CHART_LBL_PLACES 1113
#define IDC_CHART_PLACES 1114
#define IDC_CHART_LBL_BEST 1115
#define IDC_CHART_BEST 1116
#define IDC_CHART_USE_CLEARANCE 1117
#define IDC_CHART_LBL_CLEARANCE 1118
#define IDC_CHART_CLEARANCE 1119
#define IDC_CHART_START 1120
#define IDC_CHART_LBL_LIST 1121
#define IDC_CHART_LIST 1122
#define IDC_CHART_STATUS 1123
#define IDC_CHART_PROGRESS 1124
#define IDC_CHART_COPY 1125
#define IDC_CHART_SAVE_CSV 1126
#define IDC_CHART_SAVE_HTML 1127
// The chart window's machine chooser, closest sets and pairs.
#define IDC_CHART_LBL_MACHINE 1128
#define IDC_CHART_MACHINE 1129
#define IDC_CHART_MACHINES 1130
#define IDC_CHART_USE_CLOSEST 1131
#define IDC_CHART_CLOSEST 1132
#define IDC_CHART_PAIRS_2 1133
#define IDC_CHART_PAIRS_3 1134
#define IDC_CHART_LBL_CLOSEST 1135

// Controls of IDD_MACHINES.
#define IDC_MACHINES_LBL_LIST 1300
#define IDC_MACHINES_LIST 1301
#define IDC_MACHINES_ADD 1302
#define IDC_MACHINES_COPY 1303
#define IDC_MACHINES_DELETE 1304
#define IDC_MACHINES_LBL_NAME 1305
#define IDC_MACHINES_NAME 1306
#define IDC_MACHINES_LBL_INDEX 1307
#define IDC_MACHINES_INDEX 1308
#define IDC_MACHINES_LBL_DIFFERENTIAL 1309
#define IDC_MACHINES_DIFFERENTIAL 1310
#define IDC_MACHINES_LBL_LEADSCREW 1311
#define IDC_MACHINES_LEADSCREW 1312
#define IDC_MACHINES_MM 1313
#define IDC_MACHINES_TPI 1314
#define IDC_MACHINES_GRP_GEARS 1315
#define IDC_MACHINES_RANGE 1316
#define IDC_MACHINES_OWNED 1317
#define IDC_MACHINES_LBL_MIN 1318
#define IDC_MACHINES_MIN 1319
#define IDC_MACHINES_LBL_MAX 1320
#define IDC_MACHINES_MAX 1321
#define IDC_MACHINES_LBL_GEARS 1322
#define IDC_MACHINES_GEARS 1323
#define IDC_MACHINES_LBL_PAIRS 1324
#define IDC_MACHINES_PAIRS 1325
#define IDC_MACHINES_LBL_CLEARANCE 1326
#define IDC_MACHINES_CLEARANCE 1327

// Controls of IDD_ABOUT (a different dialog: 1007 is IDC_BTN_SAVE only in IDD_MAIN).
#define IDC_WEB_LINK 1007

// The About and chart items appended to the main window's system menu. The
// system keeps the four low bits of a system command for itself.
#define ID_SYSMENU_ABOUT 0x0010
#define ID_SYSMENU_CHART 0x0020

// Commands of the results table's context menu, sent as WM_COMMAND with code 0
// (its save item sends IDC_BTN_SAVE, as the button does).
#define IDM_COPY 40001
#define IDM_SELECT_ALL 40002
#define IDM_SORT_DEVIATION 40003
#define IDM_CHART 40004
