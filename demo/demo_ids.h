// Control ids of the demo form, so that a test driver can find the window
// (class and caption below), click the buttons (BM_CLICK) and read the radio
// buttons (BM_GETCHECK).
#pragma once

#define ZUVO_DEMO_CLASS "TForm1"
#define ZUVO_DEMO_CAPTION "zuvo Print and Preview Demonstration"

#define IDC_LABEL1 101
#define IDC_LABEL2 102
#define IDC_GROUPBOX1 103
#define IDC_BTN_BASIC 110
#define IDC_BTN_FANCY 111
#define IDC_BTN_WRAP 112
#define IDC_BTN_GRAPHIC 113
#define IDC_BTN_BOOKMARK 114
#define IDC_BTN_LABEL 115
#define IDC_BTN_QUIT 116
#define IDC_GROUPBOX2 120
#define IDC_OPRINT 121
#define IDC_OPREVIEW 122
