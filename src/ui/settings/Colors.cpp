/*
 * Converts colours between QColor and the stored 0x00BBGGRR integers, copies a scheme into the
 * options, and builds the palettes that ApplyColors puts on a form and on its "TableCloth" child.
 * The palette steps are ordered: the four stored colours go in first, then the disabled text is
 * averaged from them.
 */
#include "ui/settings/Colors.h"

#include <QWidget>

namespace corvane::ui {

QColor FromStoredColor(std::int32_t value) {
    const auto v = static_cast<std::uint32_t>(value);
    // Red is the low byte and blue the third. For example, 0x123456 gives red 0x56, green 0x34 and
    // blue 0x12. The top byte is ignored.
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

std::int32_t ToStoredColor(const QColor& color) {
    return std::int32_t(color.red() | (color.green() << 8) | (color.blue() << 16));
}

QColor TableColor(const Options& options) {
    // A stored table colour of 0 falls back to the table colour of the second scheme in
    // ColorSchemes.
    return FromStoredColor(options.Table == 0 ? ColorSchemes[1].Table : options.Table);
}

void UseScheme(Options& options, const ColorScheme& scheme) {
    options.MainBack = scheme.MainBack;
    options.MainFore = scheme.MainFore;
    options.SecondBack = scheme.SecondBack;
    options.SecondFore = scheme.SecondFore;
    options.Table = scheme.Table;
}

QPalette WithReadableDisabledText(QPalette palette) {
    // Each disabled text colour is the integer mean of the active text and ground channels. For
    // example, black on white gives (127, 127, 127).
    const auto halfway = [&palette](QPalette::ColorRole text, QPalette::ColorRole ground) {
        const QColor ink = palette.color(QPalette::Active, text);
        const QColor under = palette.color(QPalette::Active, ground);
        palette.setColor(QPalette::Disabled, text,
                         QColor((ink.red() + under.red()) / 2, (ink.green() + under.green()) / 2,
                                (ink.blue() + under.blue()) / 2));
    };
    halfway(QPalette::WindowText, QPalette::Window);
    halfway(QPalette::Text, QPalette::Base);
    halfway(QPalette::ButtonText, QPalette::Button);
    return palette;
}

void ApplyColors(QWidget* form, const Options& options) {
    QPalette palette = form->palette();
    palette.setColor(QPalette::Window, FromStoredColor(options.MainBack));
    palette.setColor(QPalette::WindowText, FromStoredColor(options.MainFore));
    // Grids and edits keep a light ground so their text stays readable in every scheme.
    palette.setColor(QPalette::Base, FromStoredColor(options.SecondBack).lighter(175));
    palette.setColor(QPalette::Text, FromStoredColor(options.SecondFore).darker(220));
    // The disabled text is averaged only after Base and Text have their new colours, so it matches
    // what is now drawn.
    form->setPalette(WithReadableDisabledText(palette));
    // findChild searches the whole tree and returns the first match. That widget's own palette
    // overrides the Window colour it would inherit from the form.
    if (auto* cloth = form->findChild<QWidget*>(QStringLiteral("TableCloth"))) {
        QPalette clothPalette = cloth->palette();
        clothPalette.setColor(QPalette::Window, TableColor(options));
        cloth->setPalette(clothPalette);
        cloth->update();
    }
}

}  // namespace corvane::ui
