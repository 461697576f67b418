// Identifiers of Zembix's resources and controls, shared by app.rc and the code.
#pragma once

// Dialogs and strings.
#define IDD_ABOUT 100
#define IDS_ABOUT_MENU 101
#define IDD_MAIN 102
#define IDD_CHART 103
// The gear-trains window.
#define IDD_TRAINS 104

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

// Controls of IDD_TRAINS, the gear-trains window.
#define IDC_TRAINS_INDEX 1200
#define IDC_TRAINS_LBL_L 1201
#define IDC_TRAINS_L 1202
#define IDC_TRAINS_LBL_M 1203
#define IDC_TRAINS_M 1204
#define IDC_TRAINS_THREAD 1205
#define IDC_TRAINS_LBL_KIND 1206
#define IDC_TRAINS_KIND 1207
#define IDC_TRAINS_LBL_SIZES 1208
#define IDC_TRAINS_SIZES 1209
#define IDC_TRAINS_LBL_LEADSCREW 1210
#define IDC_TRAINS_LEADSCREW 1211
#define IDC_TRAINS_LBL_UNIT 1212
#define IDC_TRAINS_UNIT 1213
#define IDC_TRAINS_LBL_FIXED 1214
#define IDC_TRAINS_FIXED 1215
#define IDC_TRAINS_LBL_LENGTH 1216
#define IDC_TRAINS_LENGTH 1217
#define IDC_TRAINS_HELIX 1218
#define IDC_TRAINS_LBL_CONSTANT 1219
#define IDC_TRAINS_CONSTANT 1220
#define IDC_TRAINS_LBL_MODULE 1221
#define IDC_TRAINS_MODULE 1222
#define IDC_TRAINS_LBL_ANGLE 1223
#define IDC_TRAINS_ANGLE 1224
#define IDC_TRAINS_LBL_TEETH 1225
#define IDC_TRAINS_TEETH 1226
#define IDC_TRAINS_LBL_STARTS 1227
#define IDC_TRAINS_STARTS 1228
#define IDC_TRAINS_GRP_JOB 1229
#define IDC_TRAINS_GRP_GEARS 1230
#define IDC_TRAINS_RANGE 1231
#define IDC_TRAINS_LBL_MIN 1232
#define IDC_TRAINS_MIN 1233
#define IDC_TRAINS_LBL_MAX 1234
#define IDC_TRAINS_MAX 1235
#define IDC_TRAINS_OWNED 1236
#define IDC_TRAINS_GEARS 1237
#define IDC_TRAINS_LBL_PAIRS 1238
#define IDC_TRAINS_PAIRS 1239
#define IDC_TRAINS_LBL_PLACES 1240
#define IDC_TRAINS_PLACES 1241
#define IDC_TRAINS_USE_CLOSEST 1242
#define IDC_TRAINS_CLOSEST 1243
#define IDC_TRAINS_LBL_BEST 1244
#define IDC_TRAINS_BEST 1245
#define IDC_TRAINS_USE_CLEARANCE 1246
#define IDC_TRAINS_CLEARANCE 1247
#define IDC_TRAINS_START 1248
#define IDC_TRAINS_ADVISE 1249
#define IDC_TRAINS_LIST 1250
#define IDC_TRAINS_NOTES 1251
#define IDC_TRAINS_STATUS 1252
#define IDC_TRAINS_PROGRESS 1253
#define IDC_TRAINS_COPY 1254
#define IDC_TRAINS_SAVE_CSV 1255
#define IDC_TRAINS_SAVE_HTML 1256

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
// The gear-trains window, from the context menu and, as a system command (its
// four low bits clear, below 0xF000), from the system menu.
#define IDM_TRAINS 0x9C50
