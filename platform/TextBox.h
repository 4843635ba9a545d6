#pragma once

#include <QPlainTextEdit>
#include <QString>

// A multi-line, read-only text box. Text() gives back exactly what setText()
// was given, CR LF line ends included; the editor itself only ever holds LF,
// so the text is kept here as well.
class TextBox final : public QPlainTextEdit
{
    Q_OBJECT

public:
    TextBox(QWidget *parent, const QString &name, QRect placeTwips);

    const QString &Text() const { return m_text; }
    void setText(const QString &text);

private:
    QString m_text;
};
