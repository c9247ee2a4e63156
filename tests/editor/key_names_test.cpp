/*
 * Checks that key_stroke, which turns a key name into a Qt key, text and modifiers, agrees with
 * key_name, which names a QKeyEvent. Also checks the modifier state bits and rejected names.
 */
#include "harness.hpp"

#include "editor/key_names.hpp"

#include <gtest/gtest.h>

namespace zelto::editor {
namespace {

TEST(KeyNames, NamesSurviveTheRoundTripThroughAKeyEvent)
{
    // The shared application is made first because these tests build Qt key events.
    testing::ensure_application();
    for (const char* name : {"a", "Z", "7", "space", "exclam", "grave", "asciitilde", "Return", "BackSpace", "Tab",
                             "Delete", "Escape", "Prior", "Next", "Home", "End", "Up", "F1", "F13", "F22", "F35",
                             "cent", "XF86AudioMute", "Shift_L", "Control_L", "Mode_switch"}) {
        auto stroke = key_stroke(name);
        ASSERT_TRUE(stroke) << name;
        QKeyEvent event(QEvent::KeyPress, stroke->key, stroke->modifiers, stroke->text);
        EXPECT_EQ(key_name(event), name);
    }
}

TEST(KeyNames, ControlKeysTypeControlCharacters)
{
    auto stroke = key_stroke("Ctrl+e");
    ASSERT_TRUE(stroke);
    EXPECT_EQ(stroke->key, Qt::Key_E);
    EXPECT_EQ(stroke->modifiers, Qt::ControlModifier);
    // e is the fifth letter, so Ctrl+e carries the control character 5 as its text, while key_name
    // below still reports the plain letter.
    EXPECT_EQ(stroke->text, QString(QChar(5)));
    QKeyEvent event(QEvent::KeyPress, stroke->key, stroke->modifiers, stroke->text);
    EXPECT_EQ(key_name(event), "e");
    EXPECT_EQ(key_state(event), CONTROL_STATE);
}

TEST(KeyNames, StateBits)
{
    QKeyEvent event(QEvent::KeyPress, Qt::Key_M, Qt::ShiftModifier | Qt::GroupSwitchModifier, "M");
    EXPECT_EQ(key_name(event), "M");
    EXPECT_EQ(key_state(event), SHIFT_STATE | GROUP_SWITCH_STATE);
}

TEST(KeyNames, UnknownNames)
{
    // F0 and F36 fall outside F1 to F35, and "Ctrl+" with no key after it is rejected.
    for (const char* name : {"", "F0", "F36", "Fx", "Ctrl+", "nothing"})
        EXPECT_FALSE(key_stroke(name)) << name;
}

} // namespace
} // namespace zelto::editor
