/*
 * Translates Qt key events into textual key names such as "BackSpace" or "Prior", and turns names
 * back into key strokes. key_name and key_stroke share one table of named keys and the same rules
 * for letters, digits and F1 to F35. key_stroke also reads an optional "Ctrl+" prefix. key_state
 * folds the event's modifiers into bit flags.
 */
#include "editor/key_names.hpp"

#include <QKeySequence>

#include <array>

namespace zelto::editor {

namespace {

// Each row names a Qt key and gives the character that a built stroke of that key types.
struct NamedKey {
    Qt::Key key;
    const char* name;
    char character;  // what the key types, 0 for none
};

// Both directions scan the rows in order. Return and Enter have different names, but both type a
// carriage return.
constexpr std::array NAMED_KEYS{
    NamedKey{Qt::Key_Space, "space", ' '},
    NamedKey{Qt::Key_Exclam, "exclam", '!'},
    NamedKey{Qt::Key_QuoteDbl, "quotedbl", '"'},
    NamedKey{Qt::Key_NumberSign, "numbersign", '#'},
    NamedKey{Qt::Key_Dollar, "dollar", '$'},
    NamedKey{Qt::Key_Percent, "percent", '%'},
    NamedKey{Qt::Key_Ampersand, "ampersand", '&'},
    NamedKey{Qt::Key_Apostrophe, "apostrophe", '\''},
    NamedKey{Qt::Key_ParenLeft, "parenleft", '('},
    NamedKey{Qt::Key_ParenRight, "parenright", ')'},
    NamedKey{Qt::Key_Asterisk, "asterisk", '*'},
    NamedKey{Qt::Key_Plus, "plus", '+'},
    NamedKey{Qt::Key_Comma, "comma", ','},
    NamedKey{Qt::Key_Minus, "minus", '-'},
    NamedKey{Qt::Key_Period, "period", '.'},
    NamedKey{Qt::Key_Slash, "slash", '/'},
    NamedKey{Qt::Key_Colon, "colon", ':'},
    NamedKey{Qt::Key_Semicolon, "semicolon", ';'},
    NamedKey{Qt::Key_Less, "less", '<'},
    NamedKey{Qt::Key_Equal, "equal", '='},
    NamedKey{Qt::Key_Greater, "greater", '>'},
    NamedKey{Qt::Key_Question, "question", '?'},
    NamedKey{Qt::Key_At, "at", '@'},
    NamedKey{Qt::Key_BracketLeft, "bracketleft", '['},
    NamedKey{Qt::Key_Backslash, "backslash", '\\'},
    NamedKey{Qt::Key_BracketRight, "bracketright", ']'},
    NamedKey{Qt::Key_AsciiCircum, "asciicircum", '^'},
    NamedKey{Qt::Key_Underscore, "underscore", '_'},
    NamedKey{Qt::Key_QuoteLeft, "grave", '`'},
    NamedKey{Qt::Key_BraceLeft, "braceleft", '{'},
    NamedKey{Qt::Key_Bar, "bar", '|'},
    NamedKey{Qt::Key_BraceRight, "braceright", '}'},
    NamedKey{Qt::Key_AsciiTilde, "asciitilde", '~'},
    NamedKey{Qt::Key_Return, "Return", '\r'},
    NamedKey{Qt::Key_Enter, "KP_Enter", '\r'},
    NamedKey{Qt::Key_Tab, "Tab", '\t'},
    NamedKey{Qt::Key_Backtab, "ISO_Left_Tab", 0},
    NamedKey{Qt::Key_Backspace, "BackSpace", '\b'},
    NamedKey{Qt::Key_Delete, "Delete", 0x7f},
    NamedKey{Qt::Key_Escape, "Escape", 0x1b},
    NamedKey{Qt::Key_Insert, "Insert", 0},
    NamedKey{Qt::Key_Left, "Left", 0},
    NamedKey{Qt::Key_Right, "Right", 0},
    NamedKey{Qt::Key_Up, "Up", 0},
    NamedKey{Qt::Key_Down, "Down", 0},
    NamedKey{Qt::Key_PageUp, "Prior", 0},
    NamedKey{Qt::Key_PageDown, "Next", 0},
    NamedKey{Qt::Key_Home, "Home", 0},
    NamedKey{Qt::Key_End, "End", 0},
    NamedKey{Qt::Key_cent, "cent", 0},
    NamedKey{Qt::Key_VolumeMute, "XF86AudioMute", 0},
    NamedKey{Qt::Key_Shift, "Shift_L", 0},
    NamedKey{Qt::Key_Control, "Control_L", 0},
    NamedKey{Qt::Key_Alt, "Alt_L", 0},
    NamedKey{Qt::Key_Meta, "Super_L", 0},
    NamedKey{Qt::Key_Mode_switch, "Mode_switch", 0},
    NamedKey{Qt::Key_CapsLock, "Caps_Lock", 0},
    NamedKey{Qt::Key_Menu, "Menu", 0},
};

constexpr std::string_view CONTROL_PREFIX = "Ctrl+";

bool is_function_key(int key)
{
    // The check uses Qt::Key_F1 to Qt::Key_F35 as one consecutive range.
    return key >= Qt::Key_F1 && key <= Qt::Key_F35;
}

} // namespace

std::string key_name(const QKeyEvent& event)
{
    // The checks run from the most specific to the least: letters, digits, function keys, the
    // table, the typed text, and then Qt's own text for the key.
    int key = event.key();
    if (key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The typed letter tells its case (Caps Lock included); with Control
        // no letter is typed and Shift decides.
        QString text = event.text();
        bool upper = !text.isEmpty() && text[0].isLetter() ? text[0].isUpper()
                                                           : event.modifiers().testFlag(Qt::ShiftModifier);
        // Key_A to Key_Z are consecutive, so the offset picks the letter: Key_C gives 'c' or 'C'.
        char letter = static_cast<char>((upper ? 'A' : 'a') + (key - Qt::Key_A));
        return std::string(1, letter);
    }
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return std::string(1, static_cast<char>('0' + (key - Qt::Key_0)));
    if (is_function_key(key))
        return "F" + std::to_string(key - Qt::Key_F1 + 1);
    for (const NamedKey& named : NAMED_KEYS)
        if (named.key == key)
            return named.name;
    // A key missing from the table falls back to its printable text, then to the text of its key
    // sequence.
    if (!event.text().isEmpty() && event.text()[0].isPrint())
        return event.text().toStdString();
    return QKeySequence(key).toString().toStdString();
}

int key_state(const QKeyEvent& event)
{
    Qt::KeyboardModifiers modifiers = event.modifiers();
    int state = 0;
    // Each modifier sets its own flag, so Shift with Control gives SHIFT_STATE | CONTROL_STATE.
    if (modifiers.testFlag(Qt::ShiftModifier))
        state |= SHIFT_STATE;
    if (modifiers.testFlag(Qt::ControlModifier))
        state |= CONTROL_STATE;
    if (modifiers.testFlag(Qt::AltModifier))
        state |= ALT_STATE;
    if (modifiers.testFlag(Qt::GroupSwitchModifier))
        state |= GROUP_SWITCH_STATE;
    return state;
}

std::optional<KeyStroke> key_stroke(std::string_view name)
{
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
    // The prefix counts only when something follows it, so "Ctrl+" alone is looked up as a name
    // and gives nothing.
    bool control = name.starts_with(CONTROL_PREFIX) && name.size() > CONTROL_PREFIX.size();
    if (control) {
        name.remove_prefix(CONTROL_PREFIX.size());
        modifiers |= Qt::ControlModifier;
    }
    if (name.size() == 1 && ((name[0] >= 'a' && name[0] <= 'z') || (name[0] >= 'A' && name[0] <= 'Z'))) {
        // An upper-case letter means Shift is held: "A" is Key_A with Shift, and "Ctrl+c" is Key_C
        // with Control.
        bool upper = name[0] <= 'Z';
        auto key = static_cast<Qt::Key>(Qt::Key_A + ((upper ? name[0] - 'A' : name[0] - 'a')));
        if (upper)
            modifiers |= Qt::ShiftModifier;
        // With Control a letter types its control character.
        QChar typed = control ? QChar(static_cast<char16_t>(key - Qt::Key_A + 1)) : QChar(name[0]);
        // With Control, Key_A types character 1 and Key_C types character 3.
        return KeyStroke{key, QString(typed), modifiers};
    }
    if (name.size() == 1 && name[0] >= '0' && name[0] <= '9')
        return KeyStroke{static_cast<Qt::Key>(Qt::Key_0 + (name[0] - '0')), QString(QChar(name[0])), modifiers};
    // A lone "F" was already taken as a letter. Here every following character must be a digit and
    // the number must be 1 to 35, so "F0", "F36" and "Fx" give nothing.
    if (name.size() >= 2 && name[0] == 'F') {
        int number = 0;
        for (char c : name.substr(1)) {
            if (c < '0' || c > '9')
                return std::nullopt;
            number = number * 10 + (c - '0');
        }
        if (number >= 1 && number <= 35)
            return KeyStroke{static_cast<Qt::Key>(Qt::Key_F1 + number - 1), QString(), modifiers};
        return std::nullopt;
    }
    // Names must match exactly, case included, so "return" does not find "Return".
    for (const NamedKey& named : NAMED_KEYS)
        if (name == named.name)
            return KeyStroke{named.key, named.character ? QString(QChar(named.character)) : QString(), modifiers};
    return std::nullopt;
}

} // namespace zelto::editor
