#include "platform/TextBox.h"

#include "platform/Look.h"

TextBox::TextBox(QWidget *parent, const QString &name, QRect placeTwips) : QPlainTextEdit(parent)
{
    setObjectName(name);
    setGeometry(pixels(placeTwips));
    setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Without a horizontal scroll bar, a line too wide for the box breaks at
    // a word boundary.
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WordWrap);
    setReadOnly(true);
    // Read-only, yet the text can still be selected and copied, by mouse or
    // keyboard.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setUndoRedoEnabled(false);
}

void TextBox::setText(const QString &text)
{
    m_text = text;
    QString shown = text;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
}
