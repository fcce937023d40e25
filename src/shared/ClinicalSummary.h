#pragma once

// The clinical summary of the nurse workbench is written run by run: each run
// a text in its own font, size, colour and italic style. The builders collect
// the runs in a ClinicalSummary and the workbench writes them into its box.

#include <QColor>
#include <QList>
#include <QString>

class QTextCursor;

namespace shared {

struct ClinicalRun {
    QString text;
    int size = 0; // points
    QString fontName;
    qint32 colour = 0; // a Windows colour: red in the lowest byte, then green, then blue
    bool italic = false;

    bool operator==(const ClinicalRun&) const = default;
};

// A Windows colour value (0x00BBGGRR) as a QColor.
QColor fromWindowsColour(qint32 colour);

// Writes one run at the cursor of a rich-text box: the selection takes the
// font name, colour, size and italic style, and is replaced by the text
// followed by the selected text (prepend) or by the selected text followed by
// the text. Bold and underline stay as the box has them at the cursor. With
// nothing selected both insert the text at the cursor, which then stands
// behind it.
void AppendClinicalText(QTextCursor& box, const QString& text, qint16 size, const QString& fontName, qint32 colour,
                        bool italic, bool prepend);

// The summary being built: the runs in the order they were appended.
class ClinicalSummary {
public:
    // As on an emptied box with nothing selected: the run goes after the
    // previous ones, prepend or not.
    void AppendClinicalText(const QString& text, qint16 size, const QString& fontName, qint32 colour, bool italic,
                            bool prepend);

    const QList<ClinicalRun>& runs() const { return runs_; }
    QString plainText() const;
    void clear() { runs_.clear(); }

    // Empties the box's document and writes the runs into it.
    void writeTo(QTextCursor& box) const;

private:
    QList<ClinicalRun> runs_;
};

} // namespace shared
