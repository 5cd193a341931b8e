// Forms open at a size that shows all their controls, and never larger than the screen they
// open on: what does not fit then scrolls inside the form.
#pragma once

#include <QSize>

class QWidget;

namespace corvane::ui {

// Resizes the top-level form to at least `wanted` (the size its controls need) and any size it
// was given before, bounded by the free area of its screen, and moves it wholly onto that screen.
void FitOnScreen(QWidget* form, QSize wanted);

}  // namespace corvane::ui
