#pragma once

// Interpretations of the radiology results come as rich-text markup (RTF).
// The converter turns it into formatted text for a rich-text box: paragraphs
// and line breaks, bold, italic, underline and font size; every other control
// word and the header groups (fonts, colours, styles, pictures) are dropped.
// Text that is not markup is shown as it stands.

#include <QString>

namespace shared {

// The formatted text as HTML for QTextEdit::setHtml.
QString RichTextToHtml(const QString& markup);

// The text alone, one line per paragraph.
QString RichTextToPlain(const QString& markup);

// True when the text is rich-text markup ("{\rtf" after leading blanks).
bool IsRichTextMarkup(const QString& text);

} // namespace shared
