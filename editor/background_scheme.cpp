/*
 * Picks one of three fixed colour schemes from the background setting.
 */
#include "editor/background_scheme.hpp"

namespace zelto::editor {

const BackgroundScheme& background_scheme(const std::string& background_color)
{
    // The schemes are function statics, built on the first call, so the returned references stay
    // valid for the rest of the program.
    static const BackgroundScheme white{
        QColor("white"),   QColor("black"),   QColor("#EEEEEE"), QColor("#CCCCCC"),
        QColor("#CCCCCC"), QColor("#C8C8FF"), QColor("#90D9FF"), QColor("#C9FFEC"),
    };
    static const BackgroundScheme black{
        QColor("black"),   QColor("white"),   QColor("#333333"), QColor("#666666"),
        QColor("#666666"), QColor("#7676FF"), QColor("#009AED"), QColor("#005437"),
    };
    static const BackgroundScheme green{
        QColor("darkgreen"), QColor("lightyellow"), QColor("#117511"), QColor("#339733"),
        QColor("#888888"),   QColor("#7676FF"),     QColor("#009AED"), QColor("#00754C"),
    };
    if (background_color == "B")
        return black;
    if (background_color == "G")
        return green;
    // Anything but "B" or "G", an empty string included, gets the white scheme.
    return white;
}

} // namespace zelto::editor
