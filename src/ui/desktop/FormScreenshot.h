// Pictures of single forms as they open on the screen at hand: the notrump window of the card
// editor, the preferences, and the score book and match score pad over a deal file.
#pragma once

#include <QString>

#include <string>

namespace corvane {
struct Options;
}

namespace corvane::ui {

// The form names the picture can be taken of.
inline constexpr const char* FormScreenshotNames = "nt-window, preferences, score-book, match-pad";

// Opens the named form as the program would (the score book on its table page, both score
// forms over `dealFile`), saves a PNG of it to `picture` and reports the size it opened at
// against the screen's. Returns the exit code.
int FormScreenshot(const QString& form, const std::string& folder, const Options& options,
                   const QString& dealFile, const QString& picture);

}  // namespace corvane::ui
