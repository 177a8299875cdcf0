// Ids of the viewer's resources, controls and commands: the one place they
// are defined. Plain macros and no platform header, so that the resource
// script, the Win32 shell, the portable rules, the tools and the tests all
// take them from here.
#pragma once

// Main window controls
#define IDC_ZOOM_LABEL 106
#define IDC_ZOOM_BOX 107
#define IDC_PAGE_AREA 108
#define IDC_VERTICAL_BAR 109
#define IDC_HORIZONTAL_BAR 110
#define IDC_STATUS_BAR 111
#define IDC_TOOLBAR 112
#define IDC_INDEX_BOX 113

// Controls of the password and jump dialogs
#define IDC_DIALOG_ENTRY 101
#define IDC_DIALOG_OK 102
#define IDC_DIALOG_CANCEL 103
#define IDC_DIALOG_PROMPT 104

// Controls of the find dialog
#define IDC_FIND_TEXT 121
#define IDC_FIND_MATCH_CASE 122
#define IDC_FIND_WHOLE_WORDS 123
#define IDC_FIND_NEXT 124
#define IDC_FIND_PREVIOUS 125

// Controls of the fax dialog
#define IDC_FAX_NAME_LABEL 101
#define IDC_FAX_NAME 102
#define IDC_FAX_NUMBER_LABEL 103
#define IDC_FAX_NUMBER 104
#define IDC_FAX_LIST_LABEL 105
#define IDC_FAX_ADD 106
#define IDC_FAX_REMOVE 107
#define IDC_FAX_LIST 108
#define IDC_FAX_SUBJECT_LABEL 109
#define IDC_FAX_SUBJECT 110
#define IDC_FAX_NOTE_LABEL 111
#define IDC_FAX_NOTE 112
#define IDC_FAX_CANCEL 113
#define IDC_FAX_SEND 114

// Menu commands
#define IDM_PRINT 701
#define IDM_CLOSE 702
#define IDM_FIRST_PAGE 703
#define IDM_PREVIOUS_PAGE 704
#define IDM_NEXT_PAGE 705
#define IDM_LAST_PAGE 706
#define IDM_JUMP_TO_PAGE 707
#define IDM_EMAIL 708
#define IDM_FAX 709
#define IDM_SAVE 710
#define IDM_FIND 711
#define IDM_FIND_NEXT 712
#define IDM_FIND_PREVIOUS 713
#define IDM_COPY_PAGE 714

// Toolbar commands
#define IDT_CLOSE 751
#define IDT_FIRST_PAGE 752
#define IDT_PREVIOUS_PAGE 753
#define IDT_NEXT_PAGE 754
#define IDT_LAST_PAGE 755
#define IDT_JUMP_TO_PAGE 756
#define IDT_PRINT 757
#define IDT_EMAIL 758
#define IDT_FAX 759
#define IDT_SAVE 760

// The toolbar's strip of ten 20 x 20 images
#define IDB_TOOLBAR 501
