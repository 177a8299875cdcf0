/*
 * Checks the arithmetic behind wheel and keyboard input, with no window involved. Wheel deltas
 * become whole notches, notches become scroll units, and units become a new position from 0 to
 * 100, possibly with a step to a neighbouring page. Further tests cover the position that brings
 * found text into view. For keys, keyBinding first maps a key press to an action, and
 * viewerTakesKey then decides from the focused control whether the viewer may act on it.
 */
#include <gtest/gtest.h>

#include "viewer/core/key_commands.h"
#include "viewer/core/page_scroll.h"
#include "viewer/viewer_ids.h"

namespace zuvo {
namespace {

TEST(WheelNotches, FineDeltasAddUpAndATurnStartsAfresh) {
    // One object serves the whole test, so each result depends on the remainder left by the calls
    // before it. A notch is a delta of 120.
    WheelNotches wheel;
    EXPECT_EQ(wheel.add(120), 1);
    EXPECT_EQ(wheel.add(-360), -3);
    // A high-resolution wheel: 40 at a time makes a notch every third delta.
    EXPECT_EQ(wheel.add(40), 0);
    EXPECT_EQ(wheel.add(40), 0);
    EXPECT_EQ(wheel.add(40), 1);
    EXPECT_EQ(wheel.add(100), 0);
    // Turning back drops the 100 still waiting downwards.
    EXPECT_EQ(wheel.add(-30), 0);
    // Only the -30 is still waiting, so -90 completes -120 and gives one notch back.
    EXPECT_EQ(wheel.add(-90), -1);
    // 250 holds two notches and leaves 10. Without the reset below, the 110 would complete a
    // third.
    EXPECT_EQ(wheel.add(250), 2);
    wheel.reset();
    EXPECT_EQ(wheel.add(110), 0);
}

TEST(WheelScroll, LinesPerNotchAndScreens) {
    // 3 lines a notch of 3 units each; a screen of 2000 hidden pixels in a
    // 1000-pixel area is 45 units (a tenth kept in view).
    int screen = screenScrollUnits(3000, 1000);
    EXPECT_EQ(screen, 45);
    // 1 notch x 3 lines x 3 units = 9; the sign of the notch count gives the direction.
    EXPECT_EQ(wheelScrollUnits(1, 3, screen), 9);
    EXPECT_EQ(wheelScrollUnits(-2, 3, screen), -18);
    EXPECT_EQ(wheelScrollUnits(1, 0, screen), 0);
    EXPECT_EQ(wheelScrollUnits(1, kWheelScrollsScreens, screen), 45);
    EXPECT_EQ(wheelScrollUnits(1, 40, screen), 45);  // more lines than a screen
    // 30 notches would make 270 units, but the result stops at 100, the full length of the bar.
    EXPECT_EQ(wheelScrollUnits(30, 3, screen), 100);
    // A page barely taller than the area is passed in one screen; a huge one
    // still moves a line.
    EXPECT_EQ(screenScrollUnits(1010, 1000), 100);
    // A screen is 450 of 999500 hidden pixels, less than one unit, so it is raised to the 3 units
    // of a line. The page of 800 in the next check fits the area and gives the full 100.
    EXPECT_EQ(screenScrollUnits(1000000, 500), 3);
    EXPECT_EQ(screenScrollUnits(800, 1000), 100);
}

TEST(WheelScroll, CarriesOnToTheNextAndPreviousPage) {
    struct Case {
        const char* name;
        bool barShown;
        int position, units;
        int16_t page;
        int32_t pageCount;
        // A page step of +1 or -1 asks for the next or previous page, and the position then
        // belongs to that new page: 0 is its top, 100 its bottom.
        int wantPosition, wantPageStep;
    } cases[] = {
        {"down within the page", true, 10, 9, 2, 5, 19, 0},
        {"down reaches the bottom and stays", true, 95, 9, 2, 5, 100, 0},
        {"down past the bottom: top of the next page", true, 100, 9, 2, 5, 0, +1},
        {"down past the bottom of the last page", true, 100, 9, 5, 5, 100, 0},
        {"up within the page", true, 50, -9, 2, 5, 41, 0},
        {"up reaches the top and stays", true, 4, -9, 2, 5, 0, 0},
        {"up past the top: bottom of the previous page", true, 0, -9, 2, 5, 100, -1},
        {"up past the top of the first page", true, 0, -9, 1, 5, 0, 0},
        {"a page that fits turns at once", false, 0, 9, 2, 5, 0, +1},
        {"a page that fits, backwards", false, 0, -9, 2, 5, 100, -1},
        {"a fitting last page stays", false, 0, 9, 5, 5, 0, 0},
        {"no movement", true, 100, 0, 2, 5, 100, 0},
    };
    // The page turns only when the movement starts at the edge. From 95, 9 units would reach 104
    // and stop at 100 without a turn; the next 9 units, starting at 100, turn the page. A page
    // without a bar is at both edges at once, so it turns on the first movement.
    for (const Case& c : cases) {
        VerticalScroll s = scrollAcrossPages(c.barShown, c.position, c.units, c.page, c.pageCount);
        EXPECT_EQ(s.position, c.wantPosition) << c.name;
        EXPECT_EQ(s.pageStep, c.wantPageStep) << c.name;
    }
    // The variant that stays on its page: 98 + 9 stops at 100 and 5 - 9 at 0. Without a bar the
    // position is 0, whatever was passed in.
    EXPECT_EQ(scrollWithinPage(true, 98, 9), 100);
    EXPECT_EQ(scrollWithinPage(true, 5, -9), 0);
    EXPECT_EQ(scrollWithinPage(false, 50, 9), 0);
}

TEST(FoundTextScroll, ShowsTheTextOnlyWhenItIsOutOfView) {
    // A 2000-pixel page in a 500-pixel area: 1500 hidden, position 0 shows
    // bitmap pixels 1 to 501.
    struct Case {
        const char* name;
        bool barShown;
        int position, low, high;
        int want;
    } cases[] = {
        {"in view stays", true, 0, 100, 120, 0},
        {"below: centred", true, 0, 1000, 1020, 51},
        {"above: centred", true, 100, 260, 280, 1},
        {"near the end", true, 0, 1980, 1999, 100},
        {"taller than the area: its top at the edge", true, 0, 900, 1600, 60},
        {"no bar: nothing moves", false, 30, 1000, 1020, 30},
    };
    // Centring puts the middle of the text in the middle of the area: for 1000 to 1020 the view
    // starts near 1010 - 250 = 760, and 760 of 1500 hidden pixels rounds to 51. Near the end the
    // start would lie beyond 1500, so it stops at 100. A text of 700 pixels cannot fit in 500, so
    // its top counts: 900 of 1500 is 60.
    for (const Case& c : cases)
        EXPECT_EQ(positionShowing(c.barShown, c.position, c.low, c.high, 2000, 500), c.want)
            << c.name;
}

TEST(KeyBindings, Table) {
    struct Case {
        int key;
        bool control, shift, alt;
        KeyAction action;
        // The menu command to run when the action is MenuCommand, otherwise 0.
        int command;
    } cases[] = {
        {keys::kPageDown, false, false, false, KeyAction::ScreenDown, 0},
        {keys::kPageUp, false, false, false, KeyAction::ScreenUp, 0},
        {keys::kPageDown, true, false, false, KeyAction::MenuCommand, IDM_NEXT_PAGE},
        {keys::kPageUp, true, false, false, KeyAction::MenuCommand, IDM_PREVIOUS_PAGE},
        {keys::kHome, false, false, false, KeyAction::MenuCommand, IDM_FIRST_PAGE},
        {keys::kEnd, false, false, false, KeyAction::MenuCommand, IDM_LAST_PAGE},
        {keys::kDown, false, false, false, KeyAction::LineDown, 0},
        {keys::kUp, false, false, false, KeyAction::LineUp, 0},
        {keys::kLeft, false, false, false, KeyAction::LineLeft, 0},
        {keys::kRight, false, false, false, KeyAction::LineRight, 0},
        {'P', true, false, false, KeyAction::MenuCommand, IDM_PRINT},
        {'S', true, false, false, KeyAction::MenuCommand, IDM_SAVE},
        {'G', true, false, false, KeyAction::MenuCommand, IDM_JUMP_TO_PAGE},
        {'F', true, false, false, KeyAction::MenuCommand, IDM_FIND},
        {'C', true, false, false, KeyAction::MenuCommand, IDM_COPY_PAGE},
        {keys::kF3, false, false, false, KeyAction::MenuCommand, IDM_FIND_NEXT},
        {keys::kF3, false, true, false, KeyAction::MenuCommand, IDM_FIND_PREVIOUS},
        {keys::kPlus, true, false, false, KeyAction::ZoomIn, 0},
        {keys::kNumpadAdd, true, false, false, KeyAction::ZoomIn, 0},
        {keys::kMinus, true, false, false, KeyAction::ZoomOut, 0},
        {keys::kNumpadSubtract, true, false, false, KeyAction::ZoomOut, 0},
        {'0', true, false, false, KeyAction::ZoomActualSize, 0},
        {keys::kNumpad0, true, false, false, KeyAction::ZoomActualSize, 0},
        // Left alone: Enter, Escape, letters without Ctrl, Alt with anything,
        // Shift with the page keys.
        {0x0D, false, false, false, KeyAction::None, 0},
        {0x1B, false, false, false, KeyAction::None, 0},
        {'P', false, false, false, KeyAction::None, 0},
        {'P', true, false, true, KeyAction::None, 0},
        {keys::kPageDown, false, true, false, KeyAction::None, 0},
        {keys::kPlus, false, false, false, KeyAction::None, 0},
    };
    for (const Case& c : cases) {
        // The modifiers are part of the lookup: Page Down scrolls a screen on its own, changes the
        // page with Ctrl and does nothing with Shift, while F3 searches backwards with Shift.
        KeyBinding b = keyBinding(KeyPress{c.key, c.control, c.shift, c.alt});
        EXPECT_EQ(b.action, c.action) << "key " << c.key << " ctrl " << c.control;
        EXPECT_EQ(b.menuCommand, c.command) << "key " << c.key << " ctrl " << c.control;
    }
}

TEST(KeyBindings, BoxesKeepTheKeysTheyEditAndChooseWith) {
    const KeyPress pageDown{keys::kPageDown, false, false, false};
    const KeyPress home{keys::kHome, false, false, false};
    const KeyPress print{'P', true, false, false};
    const KeyPress copy{'C', true, false, false};
    const KeyPress findNext{keys::kF3, false, false, false};
    // The same key can belong to the viewer or to the control: Ctrl+C copies the page from the
    // window but stays with the zoom box while typing, and Ctrl+P is given up only to a
    // dropped-down list.
    struct Case {
        KeyPress key;
        KeyFocus focus;
        bool viewerTakes;
    } cases[] = {
        {pageDown, KeyFocus::Window, true},        {home, KeyFocus::Window, true},
        {print, KeyFocus::Window, true},           {copy, KeyFocus::Window, true},
        {pageDown, KeyFocus::IndexBox, false},     {home, KeyFocus::IndexBox, false},
        {print, KeyFocus::IndexBox, true},         {findNext, KeyFocus::IndexBox, true},
        {home, KeyFocus::ZoomBoxTyping, false},    {copy, KeyFocus::ZoomBoxTyping, false},
        {print, KeyFocus::ZoomBoxTyping, true},    {findNext, KeyFocus::ZoomBoxTyping, true},
        {print, KeyFocus::DroppedDownList, false}, {pageDown, KeyFocus::DroppedDownList, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(viewerTakesKey(keyBinding(c.key), c.key, c.focus), c.viewerTakes)
            << "key " << c.key.virtualKey << " focus " << static_cast<int>(c.focus);
    const KeyPress enter{0x0D, false, false, false};
    // Enter has no binding, so the viewer leaves it alone even when its own window has the focus.
    EXPECT_FALSE(viewerTakesKey(keyBinding(enter), enter, KeyFocus::Window));
}

TEST(KeyBindings, MenuShortcutsNameTheKeysThatRunTheirCommand) {
    // These are the commands that the binding table above reaches through MenuCommand. A command
    // bound to a key but lacking a menu text would fail here.
    for (int command :
         {IDM_PRINT, IDM_SAVE, IDM_JUMP_TO_PAGE, IDM_FIND, IDM_FIND_NEXT, IDM_FIND_PREVIOUS,
          IDM_COPY_PAGE, IDM_FIRST_PAGE, IDM_LAST_PAGE, IDM_NEXT_PAGE, IDM_PREVIOUS_PAGE})
        EXPECT_FALSE(menuShortcutText(command).empty()) << command;
    EXPECT_EQ(menuShortcutText(IDM_PRINT), "Ctrl+P");
    EXPECT_EQ(menuShortcutText(IDM_FIND_PREVIOUS), "Shift+F3");
    EXPECT_EQ(menuShortcutText(IDM_NEXT_PAGE), "Ctrl+PgDn");
    // A command without a key of its own gets no shortcut text.
    EXPECT_EQ(menuShortcutText(IDM_CLOSE), "");
    EXPECT_EQ(menuShortcutText(IDM_EMAIL), "");
}

}  // namespace
}  // namespace zuvo
