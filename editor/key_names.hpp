#pragma once
// Keys by the names the key handlers use, the X keysym names: "a", "A",
// "Return", "BackSpace", "Prior", "F19", "cent", "XF86AudioMute", "space".

#include <QKeyEvent>
#include <QString>

#include <optional>
#include <string>
#include <string_view>

namespace zelto::editor {

// Modifier bits of a key event as the handlers test them.
constexpr int SHIFT_STATE = 1;
constexpr int CONTROL_STATE = 4;
constexpr int ALT_STATE = 8;
constexpr int GROUP_SWITCH_STATE = 8192;

std::string key_name(const QKeyEvent& event);
int key_state(const QKeyEvent& event);

// A key press that produces the named key; a name "Ctrl+x" adds the Control
// modifier. Nothing for an unknown name.
struct KeyStroke {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
};

std::optional<KeyStroke> key_stroke(std::string_view name);

} // namespace zelto::editor
