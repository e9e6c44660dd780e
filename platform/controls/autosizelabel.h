// SPDX-License-Identifier: MIT
#pragma once

#include <QLabel>

// A one-line label that is always exactly as large as its text: setText()
// and a font change resize it while its left and top edges stay where they
// are, so a longer value grows to the right. The background is the parent's.
// Text is measured and drawn with full hinting (look/wholepixelfont.h), so
// a monospaced text is exactly characters × cell width.
class AutoSizeLabel : public QLabel
{
    Q_OBJECT

public:
    explicit AutoSizeLabel(QWidget *parent = nullptr);

    // Deliberately hides QLabel::setText so that every caption written
    // through this type refits the label.
    void setText(const QString &text);

    // What the value means, for assistive technology: with a caption set,
    // the accessible name is the caption, a blank and the text ("x1 =
    // -0,50"), kept in step with every new text, so the value makes sense
    // out of context. Nothing on screen changes.
    void setSpokenCaption(const QString &caption);

protected:
    // Extra room around the text on each side (the static text keeps two).
    virtual int padding() const { return 0; }
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

    // Takes the size of the text plus padding(); left and top stay put.
    // Derived classes call it once more from their constructor, since
    // padding() does not dispatch to them while the base is being built.
    void fitToText();

private:
    void nameAfterCaption();

    QString m_spokenCaption;
};

// A fixed text that sizes itself like AutoSizeLabel plus a two-pixel margin
// on each side, drawn without a border.
class StaticText : public AutoSizeLabel
{
    Q_OBJECT

public:
    explicit StaticText(QWidget *parent = nullptr);

protected:
    int padding() const override { return 2; }
};
