/*
 * Converts between the core's 8-bit strings and QString, one byte per character, and turns "~"
 * plus a strain letter into coloured symbol runs. ParseMarkup is the base: PlainMarkup,
 * MarkupToHtml, MarkupWidth, WrapMarkup and PaintMarkup each parse again, PaintMarkup and
 * MarkupWidth one line at a time. Bytes 0x80 to 0x9F go through the HighControls table, every
 * other byte is its own code point, and ToCore reverses that mapping.
 */
#include "ui/common/Text.h"

#include <QFontMetrics>
#include <QPainter>
#include <QStringList>

#include <algorithm>
#include <array>

namespace corvane::ui {

namespace {

// Windows-1252 0x80..0x9F; the rest of the code page is Latin-1. Unused slots map to U+FFFD.
constexpr std::array<char16_t, 32> HighControls{
    0x20AC, 0xFFFD, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0xFFFD, 0x017D, 0xFFFD, 0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0xFFFD, 0x017E, 0x0178};

const QString NotrumpSign = QStringLiteral("NT");

// An empty result means the letter is not a strain, which ParseMarkup uses to leave the "~" as
// text.
QString SymbolText(QChar letter) {
    switch (letter.toUpper().unicode()) {
    case 'C': return QString(QChar(0x2663));
    case 'D': return QString(QChar(0x2666));
    case 'H': return QString(QChar(0x2665));
    case 'S': return QString(QChar(0x2660));
    case 'N': return NotrumpSign;
    default: return {};
    }
}

// Clubs and spades get an invalid colour, so they are painted in the text colour and MarkupToHtml
// adds no span.
QColor SymbolColor(QChar letter) {
    switch (letter.toUpper().unicode()) {
    case 'D':
    case 'H': return QColor(210, 0, 0);
    case 'N': return QColor(0, 0, 128);
    default: return {};
    }
}

}  // namespace

// One QChar per byte, so the result has the same length as the input.
QString FromCore(std::string_view text) {
    QString out;
    out.reserve(qsizetype(text.size()));
    for (char raw : text) {
        const auto byte = static_cast<unsigned char>(raw);
        out.append(byte >= 0x80 && byte < 0xA0 ? QChar(HighControls[byte - 0x80]) : QChar(byte));
    }
    return out;
}

// Characters below 0x80 and from 0xA0 to 0xFF are the same byte: U+00E9 becomes 0xE9. Others are
// looked up in the table to find their byte from 0x80 to 0x9F; U+FFFD never matches, and anything
// unfound becomes "?".
std::string ToCore(const QString& text) {
    std::string out;
    out.reserve(size_t(text.size()));
    for (QChar ch : text) {
        const char16_t u = ch.unicode();
        if (u < 0x80 || (u >= 0xA0 && u <= 0xFF)) {
            out.push_back(static_cast<char>(u));
            continue;
        }
        char mapped = '?';
        for (size_t i = 0; i < HighControls.size(); ++i) {
            if (HighControls[i] == u && u != 0xFFFD) mapped = static_cast<char>(0x80 + i);
        }
        out.push_back(mapped);
    }
    return out;
}

// Plain characters collect into one run until a symbol splits them. Example: "1~h x" gives "1", a
// red heart run and " x". In "~~S" the first "~" is followed by "~", which is no strain, so it
// stays plain and the second pair becomes a spade; "a~" ends in a plain "~".
std::vector<MarkupRun> ParseMarkup(const QString& text) {
    std::vector<MarkupRun> runs;
    QString plain;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'~' && i + 1 < text.size() && !SymbolText(text[i + 1]).isEmpty()) {
            if (!plain.isEmpty()) runs.push_back({plain, false, {}});
            plain.clear();
            runs.push_back({SymbolText(text[i + 1]), true, SymbolColor(text[i + 1])});
            ++i;
        } else {
            plain.append(text[i]);
        }
    }
    if (!plain.isEmpty()) runs.push_back({plain, false, {}});
    return runs;
}

// Colour is dropped but the symbols stay, and "~N" becomes "NT".
QString PlainMarkup(const QString& text) {
    QString out;
    for (const MarkupRun& run : ParseMarkup(text)) out += run.Text;
    return out;
}

// Both plain text and symbols are HTML-escaped; coloured runs get a span with the colour as a hex
// name.
QString MarkupToHtml(const QString& text) {
    QString out;
    for (const MarkupRun& run : ParseMarkup(text)) {
        if (run.Color.isValid()) {
            out += QStringLiteral("<span style=\"color:%1\">%2</span>")
                       .arg(run.Color.name(), run.Text.toHtmlEscaped());
        } else {
            out += run.Text.toHtmlEscaped();
        }
    }
    return out;
}

// Each line is measured with symbols in place of their "~" letters; "~S" counts as the width of
// one spade, not two letters.
int MarkupWidth(const QFontMetrics& metrics, const QString& text) {
    int widest = 0;
    for (const QString& line : text.split(u'\n')) {
        int width = 0;
        for (const MarkupRun& run : ParseMarkup(line)) width += metrics.horizontalAdvance(run.Text);
        widest = std::max(widest, width);
    }
    return widest;
}

// Text that already fits comes back unchanged. Leading blanks stay on the first line only; each
// later line starts with the word that broke. A word wider than `width` still goes on a line of
// its own, since a word is added to an empty line without measuring.
QString WrapMarkup(const QString& text, const QFontMetrics& metrics, int width) {
    if (MarkupWidth(metrics, text) <= width) return text;
    // The text's own indent stays in front of its first line.
    qsizetype start = 0;
    while (start < text.size() && text[start] == u' ') ++start;
    QStringList lines;
    QString line = text.left(start);
    for (const QString& word : text.mid(start).split(u' ')) {
        const bool empty = line.trimmed().isEmpty();
        const QString longer = empty ? line + word : line + u' ' + word;
        if (!empty && MarkupWidth(metrics, longer) > width) {
            lines << line;
            line = word;
        } else {
            line = longer;
        }
    }
    lines << line;
    return lines.join(u'\n');
}

// The block of lines is top-aligned unless VCenter or Bottom is set. Example: a box 40 pixels high
// with two lines of 16 centres to box.top() + 4. Each line is aligned on its own, then its runs
// are drawn one after another on one baseline. The painter's pen is saved and restored around the
// drawing.
void PaintMarkup(QPainter& painter, const QRect& box, int alignment, const QString& text,
                 const QColor& textColor, bool grey) {
    const QFontMetrics metrics(painter.font());
    const QStringList lines = text.split(u'\n');
    const int block = int(lines.size()) * metrics.height();
    int top = box.top();
    if (alignment & Qt::AlignVCenter) top = box.top() + (box.height() - block) / 2;
    if (alignment & Qt::AlignBottom) top = box.bottom() + 1 - block;
    painter.save();
    for (const QString& line : lines) {
        const int width = MarkupWidth(metrics, line);
        int x = box.left();
        if (alignment & Qt::AlignRight) {
            x = box.right() - width;
        } else if (alignment & Qt::AlignHCenter) {
            x = box.left() + (box.width() - width) / 2;
        }
        // Text wider than its box keeps its start in view: a name cut at the front reads wrong.
        x = std::max(x, box.left());
        // drawText takes a baseline, so the line's top is moved down by the font's ascent.
        const int baseline = top + metrics.ascent();
        for (const MarkupRun& run : ParseMarkup(line)) {
            painter.setPen(!grey && run.Color.isValid() ? run.Color : textColor);
            painter.drawText(QPoint(x, baseline), run.Text);
            x += metrics.horizontalAdvance(run.Text);
        }
        top += metrics.height();
    }
    painter.restore();
}

}  // namespace corvane::ui
